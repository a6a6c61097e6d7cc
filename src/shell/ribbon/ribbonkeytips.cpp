#include "shell/ribbon/ribbonkeytips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include "shell/ribbon/ribbonapplicationbutton.h"
#include "shell/ribbon/ribbonbar.h"
#include "shell/ribbon/ribboncategory.h"
#include "shell/ribbon/ribbontabrow.h"
#include "shell/ribbon/ribbontabstrip.h"

namespace pictavo::ribbon {

namespace {

constexpr int kBadge = 16;

}  // namespace

RibbonKeyTips::RibbonKeyTips(RibbonBar* bar) : QWidget(bar), bar_(bar) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
  qApp->installEventFilter(this);
}

QString RibbonKeyTips::Letters() const {
  QString letters;
  for (const Tip& tip : tips_) letters += tip.letter;
  return letters;
}

void RibbonKeyTips::AddTip(QWidget* target, QChar letter, std::function<void()> run) {
  if (letter.isNull() || !target->isVisible() || !target->isEnabled()) return;
  const QPoint anchor = target->mapTo(bar_, QPoint(target->width() / 2, target->height()));
  tips_.append({letter.toUpper(), anchor, std::move(run)});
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
    tips_.append(
        {letter.toUpper(), tabs->mapTo(bar_, QPoint(tab.center().x(), tab.bottom())), [this, i] {
           bar_->SetCurrentCategory(i);
           ShowCategoryTips();
         }});
  }
  for (RibbonButton* button : bar_->TabRow()->findChildren<RibbonButton*>())
    AddTip(button, button->KeyTip(), [button] { button->click(); });
  setGeometry(bar_->rect());
  raise();
  show();
  update();
}

void RibbonKeyTips::ShowCategoryTips() {
  tips_.clear();
  if (RibbonCategory* category = bar_->CurrentCategory())
    for (RibbonButton* button : category->findChildren<RibbonButton*>())
      AddTip(button, button->KeyTip(), [button] { button->click(); });
  if (tips_.isEmpty()) Hide();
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
      if (keyEvent->key() == Qt::Key_Escape || text.size() != 1 || !Press(text[0])) Hide();
    }
    return true;  // while letters show, the keys are theirs
  }
  if (keyEvent->key() == Qt::Key_Alt) {
    if (type == QEvent::KeyPress) {
      if (!keyEvent->isAutoRepeat())
        altAlone_ = (keyEvent->modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
      return false;
    }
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
    const QRectF badge(tip.anchor.x() - kBadge / 2.0, tip.anchor.y() - 4, kBadge, kBadge);
    painter.setPen(QPen(pal.color(QPalette::ToolTipText), 1));
    painter.setBrush(pal.color(QPalette::ToolTipBase));
    painter.drawRoundedRect(badge.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter.drawText(badge, Qt::AlignCenter, QString(tip.letter));
  }
}

}  // namespace pictavo::ribbon
