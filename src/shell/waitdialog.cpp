/*
 * Shows a progress bar alone in a frameless tool window with a translucent background. The window
 * is sized 324 by 23 and centred once, at construction. SetPosition clamps its value into the
 * bar's 0..90 range, and Escape is swallowed.
 */
#include "shell/waitdialog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace pictavo {
namespace {

constexpr int kFullBar = 90;
constexpr QSize kSize(324, 23);

}  // namespace

CWaitDlg::CWaitDlg(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
  setAttribute(Qt::WA_TranslucentBackground);
  setObjectName(QStringLiteral("waitWindow"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(&bar_);
  bar_.setRange(0, kFullBar);
  bar_.setTextVisible(false);
  resize(kSize);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Moves the widget's own centre onto the primary screen's centre. With no primary screen, the
    // window stays wherever the window system places it.
    move(screen->geometry().center() - rect().center());
  }
}

void CWaitDlg::SetPosition(int percent) { bar_.setValue(std::clamp(percent, 0, kFullBar)); }

// Escape does not close the window; its user ends it.
void CWaitDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) QWidget::keyPressEvent(event);
}

}  // namespace pictavo
