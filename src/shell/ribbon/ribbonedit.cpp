/*
 * A free-text edit built on a spin box, so the style draws spin arrows without a numeric model
 * behind them. SpinText accepts any text and hands Enter, arrow steps and focus loss back to
 * RibbonEdit. RibbonEdit keeps the last committed text and fires the command through Fire() from
 * Commit.
 */
#include "shell/ribbon/ribbonedit.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace pictavo::ribbon {

// A spin box whose text is free; steps and commits are handed to the edit.
class RibbonEdit::SpinText : public QAbstractSpinBox {
 public:
  SpinText(RibbonEdit* edit) : QAbstractSpinBox(edit), edit_(edit) {
    // The arrows appear only in spin mode. The constructor adds 16 pixels to the given width in
    // that case.
    setButtonSymbols(edit->spin_ ? UpDownArrows : NoButtons);
    setKeyboardTracking(true);
  }

  QLineEdit* Line() const { return lineEdit(); }

  // Every text is Acceptable and fixup changes nothing, so the spin box never rejects or rewrites
  // what is typed.
  QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }
  void fixup(QString&) const override {}
  void stepBy(int steps) override { edit_->Step(steps); }

 protected:
  StepEnabled stepEnabled() const override {
    return edit_->spin_ && isEnabled() ? (StepUpEnabled | StepDownEnabled) : StepNone;
  }
  // Enter commits even when the text is unchanged. It is not passed on, so the base spin box does
  // not handle it as well.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      edit_->Commit();
      return;
    }
    QAbstractSpinBox::keyPressEvent(event);
  }
  void focusOutEvent(QFocusEvent* event) override {
    QAbstractSpinBox::focusOutEvent(event);
    // Runs after the base class has handled the focus loss.
    edit_->CommitIfChanged();
  }

 private:
  RibbonEdit* edit_;
};

RibbonEdit::RibbonEdit(int commandId, const QString& label, int width, bool spin, int min, int max,
                       const QString& text, QWidget* parent)
    : RibbonLabelled(commandId, label, parent),
      spin_(spin),
      min_(min),
      max_(max),
      committed_(text),
      box_(new SpinText(this)) {
  box_->Line()->setText(text);
  SetControl(box_, width + (spin ? 16 : 0));
}

QAbstractSpinBox* RibbonEdit::Control() const { return box_; }

QString RibbonEdit::Text() const { return box_->Line()->text(); }

void RibbonEdit::SetText(const QString& text) {
  committed_ = text;
  box_->Line()->setText(text);
}

void RibbonEdit::SetRange(int min, int max) {
  min_ = min;
  max_ = max;
}

void RibbonEdit::Step(int steps) {
  bool ok = false;
  // The text is parsed as 64-bit, so value + steps cannot overflow before the clamp. For example,
  // with range 0..100, "100" stepped up stays 100, and "abc" becomes 0 (min_).
  const qint64 value = Text().trimmed().toLongLong(&ok);
  const qint64 next = ok ? std::clamp<qint64>(value + steps, min_, max_) : min_;
  box_->Line()->setText(QString::number(next));
  // Every step fires the command at once.
  Commit();
}

void RibbonEdit::Commit() {
  committed_ = Text();
  Fire();
}

bool RibbonEdit::HasPendingText() const { return Text() != committed_; }

void RibbonEdit::AcceptPendingText() { committed_ = Text(); }

void RibbonEdit::DropPendingText() { box_->Line()->setText(committed_); }

// Leaving a disabled edit (the focus goes when it is disabled) does not run its command.
void RibbonEdit::CommitIfChanged() {
  // An unchanged text does nothing, so leaving the edit just after Enter does not fire a second
  // time.
  if (!HasPendingText()) return;
  if (isEnabled()) {
    Commit();
  } else {
    DropPendingText();
  }
}

}  // namespace pictavo::ribbon
