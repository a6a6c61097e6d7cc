#include "text/textedit.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QSize>
#include <QVBoxLayout>

namespace pictavo {
namespace {

// 261 x 118 units of the classic 8-point dialog font.
constexpr QSize kDialogSize(392, 192);

}  // namespace

TextEdit::TextEdit(QWidget* parent) : QDialog(parent), edit_(new QPlainTextEdit(this)) {
  setWindowTitle(tr("Edit Text"));
  edit_->setObjectName(QStringLiteral("textEdit"));
  // Lines run on past the right edge and scroll, as typed.
  edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
  edit_->setTabChangesFocus(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &TextEdit::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &TextEdit::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(edit_);
  layout->addWidget(buttons);
  resize(kDialogSize);
}

void TextEdit::showEvent(QShowEvent* event) {
  edit_->setPlainText(text);
  edit_->selectAll();
  edit_->setFocus();
  QDialog::showEvent(event);
}

void TextEdit::accept() {
  text = edit_->toPlainText();
  QDialog::accept();
}

}  // namespace pictavo
