/*
 * Shows letter badges over the ribbon and runs the element whose letter is typed. An
 * application-wide event filter watches keys and clicks in the bar's window. Pressing and
 * releasing Alt alone fills tips_ with the tab-level letters. A matching key runs that tip; for a
 * tab, that switches the category and fills tips_ again with the category's letters. A non-empty
 * tips_ is what marks the letters as showing; Hide clears it, and paintEvent draws one badge per
 * tip over the whole bar.
 */
#include "shell/ribbon/ribbonkeytips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include "shell/ribbon/ribbonapplicationbutton.h"
#include "shell/ribbon/ribbonbar.h"
#include "shell/ribbon/ribboncategory.h"
#include "shell/ribbon/ribbonlabelled.h"
#include "shell/ribbon/ribbontabrow.h"
#include "shell/ribbon/ribbontabstrip.h"

namespace pictavo::ribbon {

namespace {

constexpr int kBadge = 16;

// A letter for an element that was given none: the first letter of a word of its name, else
// another letter of it, else any letter or digit; never one in `used`.
QChar FreeLetter(const QString& name, const QString& used) {
  // For example, "Line width" with "L" already used: the candidates are "LW", then "LINE WIDTH",
  // then A to Z and 0 to 9. L is skipped and W is returned.
  QString candidates;
  bool wordStart = true;
  for (const QChar c : name) {
    if (wordStart && c.isLetterOrNumber()) candidates += c.toUpper();
    wordStart = !c.isLetterOrNumber();
  }
  candidates += name.toUpper();
  candidates += QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
  for (const QChar c : candidates) {
    // Only A to Z and 0 to 9 are taken, so a space, punctuation or an accented capital never
    // becomes a letter.
    const bool typeable = (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    if (typeable && !used.contains(c)) return c;
  }
  // Null only when every one of the 36 letters and digits is in `used`; AddTip then skips the
  // element.
  return {};
}

}  // namespace

RibbonKeyTips::RibbonKeyTips(RibbonBar* bar) : QWidget(bar), bar_(bar) {
  // The overlay covers the bar but lets every click through to the widgets under it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
  // Filtering the whole application sees key events before the widget with the focus receives
  // them.
  qApp->installEventFilter(this);
}

QString RibbonKeyTips::Letters() const {
  QString letters;
  for (const Tip& tip : tips_) letters += tip.letter;
  return letters;
}

QChar RibbonKeyTips::LetterOf(const QWidget* target) const {
  for (const Tip& tip : tips_)
    if (tip.target == target) return tip.letter;
  return {};
}

void RibbonKeyTips::AddTip(QWidget* target, QChar letter, std::function<void()> run) {
  // Hidden or disabled targets get no badge, so their letter cannot be pressed either.
  if (letter.isNull() || !target->isVisible() || !target->isEnabled()) return;
  // Under the middle of a large button; under the start of a row element, clear of its
  // neighbours in the column.
  const auto* button = qobject_cast<RibbonButton*>(target);
  const bool large = button && button->ButtonSize() == RibbonButton::Size::Large;
  // For example, a row element 60 pixels wide gets its badge at x = 16, and one 20 pixels wide at
  // x = 10. The anchor lies on the target's bottom edge.
  const int x = large ? target->width() / 2 : qMin(target->width() / 2, kBadge);
  tips_.append({letter.toUpper(), target->mapTo(bar_, QPoint(x, target->height())), std::move(run),
                target});
}

void RibbonKeyTips::ShowTabTips() {
  tips_.clear();
  RibbonApplicationButton* app = bar_->ApplicationButton();
  AddTip(app, app->KeyTip(), [app] { app->click(); });
  RibbonTabStrip* tabs = bar_->Tabs();
  const QList<RibbonCategory*> categories = bar_->Categories();
  for (int i = 0; i < categories.size(); ++i) {
    const QChar letter = categories[i]->KeyTip();
    if (letter.isNull()) continue;
    const QRect tab = tabs->TabRect(i);
    // Each tab tip is anchored under that tab's rectangle, but its target is the whole tab strip.
    tips_.append({letter.toUpper(), tabs->mapTo(bar_, QPoint(tab.center().x(), tab.bottom())),
                  [this, i] {
                    bar_->SetCurrentCategory(i);
                    // Switching the category and then showing its letters is how the keyboard goes
                    // from the tabs into a category.
                    ShowCategoryTips();
                  },
                  tabs});
  }
  for (RibbonButton* button : bar_->TabRow()->findChildren<RibbonButton*>())
    AddTip(button, button->KeyTip(), [button] { button->click(); });
  ShowOverlay();
}

void RibbonKeyTips::ShowCategoryTips() {
  tips_.clear();
  RibbonCategory* category = bar_->CurrentCategory();
  if (!category) return Hide();
  struct Element {
    QWidget* widget;
    QChar letter;
    QString name;
    std::function<void()> run;
  };
  QList<Element> elements;
  // findChildren searches recursively, so elements inside nested widgets are found. A widget that
  // is neither a RibbonButton nor a RibbonLabelled gets no tip.
  for (QWidget* widget : category->findChildren<QWidget*>()) {
    if (auto* button = qobject_cast<RibbonButton*>(widget)) {
      const QString name = button->ShownText().isEmpty() ? button->toolTip() : button->ShownText();
      elements.append({button, button->KeyTip().toUpper(), name, [button] { button->click(); }});
    } else if (auto* labelled = qobject_cast<RibbonLabelled*>(widget)) {
      const QString name = labelled->Caption().isEmpty() ? labelled->toolTip() : labelled->Caption();
      // Focus given by a shortcut selects an edit's whole text, ready to be typed over.
      elements.append({labelled, labelled->KeyTip().toUpper(), name,
                       [labelled] { labelled->setFocus(Qt::ShortcutFocusReason); }});
    }
  }
  // Given letters are collected first, so a free letter never takes one the program gave. If two
  // elements were given the same letter, both keep it, and Press runs the first in painting order.
  QString used;
  for (const Element& element : elements)
    if (!element.letter.isNull()) used += element.letter;
  for (Element& element : elements) {
    if (element.letter.isNull()) {
      element.letter = FreeLetter(element.name, used);
      used += element.letter;
    }
    AddTip(element.widget, element.letter, element.run);
  }
  // A category with no visible, enabled element hides the overlay instead of showing an empty one.
  if (tips_.isEmpty()) return Hide();
  ShowOverlay();
}

void RibbonKeyTips::ShowOverlay() {
  setGeometry(bar_->rect());
  raise();
  show();
  update();
}

void RibbonKeyTips::Hide() {
  tips_.clear();
  hide();
}

bool RibbonKeyTips::Press(QChar letter) {
  const QChar wanted = letter.toUpper();
  for (const Tip& tip : tips_) {
    if (tip.letter != wanted) continue;
    // run is copied before Hide clears tips_, because clearing destroys the Tip that holds the
    // original.
    const std::function<void()> run = tip.run;
    Hide();  // a category's letters come back in run()
    run();
    return true;
  }
  return false;
}

bool RibbonKeyTips::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease;
  const bool click = type == QEvent::MouseButtonPress;
  if (!key && !click) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != bar_->window() || !bar_->isVisible() || !bar_->isEnabled())
    return false;
  if (click) {
    if (IsShowing()) Hide();
    return false;
  }
  auto* keyEvent = static_cast<QKeyEvent*>(event);
  if (IsShowing()) {
    if (type == QEvent::KeyPress) {
      const QString text = keyEvent->text();
      // Esc, or any key that is not one character matching a shown letter, closes the letters. Key
      // releases are swallowed without acting.
      if (keyEvent->key() == Qt::Key_Escape || text.size() != 1 || !Press(text[0])) Hide();
    }
    return true;  // while letters show, the keys are theirs
  }
  if (keyEvent->key() == Qt::Key_Alt) {
    if (type == QEvent::KeyPress) {
      // altAlone_ is true only when Alt goes down with no other modifier held. Auto-repeat leaves
      // it unchanged.
      if (!keyEvent->isAutoRepeat())
        altAlone_ = (keyEvent->modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
      return false;
    }
    // The letters open on Alt's release only if no other key was pressed since Alt went down, so a
    // chord such as Alt+F stays with the program.
    if (!altAlone_) return false;
    altAlone_ = false;
    ShowTabTips();
    return true;
  }
  if (type == QEvent::KeyPress) altAlone_ = false;
  return false;
}

void RibbonKeyTips::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPalette& pal = palette();
  QFont bold = font();
  bold.setBold(true);
  painter.setFont(bold);
  for (const Tip& tip : tips_) {
    // The badge is centred on the anchor's x and starts 4 pixels above it, so it overlaps the
    // target's bottom edge.
    const QRectF badge(tip.anchor.x() - kBadge / 2.0, tip.anchor.y() - 4, kBadge, kBadge);
    painter.setPen(QPen(pal.color(QPalette::ToolTipText), 1));
    painter.setBrush(pal.color(QPalette::ToolTipBase));
    // The half-pixel inset puts the 1-pixel border on whole pixels while antialiasing is on.
    painter.drawRoundedRect(badge.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter.drawText(badge, Qt::AlignCenter, QString(tip.letter));
  }
}

}  // namespace pictavo::ribbon
