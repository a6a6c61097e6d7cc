/*
 * Assembles the ribbon: a top row with the application button, quick-access bar, tab strip and tab
 * row, above a stacked panel row holding one RibbonCategory per tab. Command signals from these
 * parts are forwarded as the bar's own CommandTriggered, and changing tab changes the stack page.
 * A command is found by scanning widgets for a command id property and menus for actions with that
 * id, so enabling or checking it reaches each element found; no table of ids is kept.
 */
#include "shell/ribbon/ribbonbar.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QSet>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "shell/ribbon/ribbonapplicationbutton.h"
#include "shell/ribbon/ribboncategory.h"
#include "shell/ribbon/ribbonkeytips.h"
#include "shell/ribbon/ribbonlook.h"
#include "shell/ribbon/ribbonquickaccessbar.h"
#include "shell/ribbon/ribbontabrow.h"
#include "shell/ribbon/ribbontabstrip.h"

namespace pictavo::ribbon {

RibbonBar::RibbonBar(QWidget* parent)
    : QWidget(parent),
      applicationButton_(new RibbonApplicationButton(this)),
      quickAccess_(new RibbonQuickAccessBar(this)),
      tabs_(new RibbonTabStrip(this)),
      tabRow_(new RibbonTabRow(this)),
      stack_(new QStackedWidget(this)),
      keyTips_(new RibbonKeyTips(this)) {
  auto* top = new QHBoxLayout;
  top->setContentsMargins(2, 0, 2, 0);
  top->setSpacing(4);
  top->addWidget(applicationButton_, 0, Qt::AlignBottom);
  top->addWidget(quickAccess_);
  top->addWidget(tabs_, 0, Qt::AlignBottom);
  top->addStretch();
  top->addWidget(tabRow_);
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);
  rows->addLayout(top);
  rows->addWidget(stack_);
  // A fixed panel height together with a Fixed vertical policy keeps the ribbon's height the same
  // whichever category shows.
  stack_->setFixedHeight(look::kPanelRowHeight);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

  connect(applicationButton_, &RibbonButton::CommandTriggered, this, &RibbonBar::CommandTriggered);
  connect(quickAccess_, &RibbonQuickAccessBar::CommandTriggered, this,
          &RibbonBar::CommandTriggered);
  connect(tabRow_, &RibbonTabRow::CommandTriggered, this, &RibbonBar::CommandTriggered);
  // Tab index and stack index agree because AddCategory adds the page and the tab together; update
  // repaints the panel's top edge, which is open under the current tab.
  connect(tabs_, &RibbonTabStrip::CurrentChanged, this, [this](int index) {
    stack_->setCurrentIndex(index);
    update();
    Q_EMIT CurrentCategoryChanged(index);
  });
}

RibbonCategory* RibbonBar::AddCategory(const QString& name, QChar keyTip) {
  // The category is parented to the stack, which owns it.
  auto* category = new RibbonCategory(name, keyTip, stack_);
  connect(category, &RibbonCategory::CommandTriggered, this, &RibbonBar::CommandTriggered);
  connect(category, &RibbonCategory::ListItemHighlighted, this, &RibbonBar::ListItemHighlighted);
  categories_.append(category);
  stack_->addWidget(category);
  tabs_->AddTab(name);
  return category;
}

RibbonCategory* RibbonBar::CurrentCategory() const {
  // Null when the stack is empty, or when the current page is not a RibbonCategory.
  return qobject_cast<RibbonCategory*>(stack_->currentWidget());
}

void RibbonBar::SetCurrentCategory(int index) { tabs_->SetCurrent(index); }

QList<QWidget*> RibbonBar::ElementRoots() const {
  // Elements inside the tab strip are not searched for commands.
  return {stack_, tabRow_, quickAccess_, applicationButton_};
}

QList<QWidget*> RibbonBar::FindAll(int commandId) const {
  QList<QWidget*> found;
  for (QWidget* root : ElementRoots()) {
    QList<QWidget*> elements = root->findChildren<QWidget*>();
    // The root itself is checked as well as its descendants.
    elements.prepend(root);
    for (QWidget* element : elements) {
      const QVariant id = element->property(kCommandIdProperty);
      // Only widgets that have the property set can match.
      if (id.isValid() && id.toInt() == commandId) found.append(element);
    }
  }
  return found;
}

QList<QAction*> RibbonBar::FindAllActions(int commandId) const {
  QList<QAction*> found;
  // The same action can sit in several menus, so seen keeps each action once.
  QSet<QAction*> seen;
  // Only menus that are descendants of the bar are searched.
  for (const QMenu* menu : findChildren<QMenu*>())
    for (QAction* action : menu->actions())
      if (!seen.contains(action) && ActionCommandId(action) == commandId) {
        seen.insert(action);
        found.append(action);
      }
  return found;
}

QAction* RibbonBar::FindAction(int commandId) const {
  const QList<QAction*> found = FindAllActions(commandId);
  // With several matches, the first found in menu order is returned.
  return found.isEmpty() ? nullptr : found.first();
}

void RibbonBar::SetCommandEnabled(int commandId, bool enabled) {
  for (QWidget* element : FindAll(commandId)) element->setEnabled(enabled);
  for (QAction* action : FindAllActions(commandId)) action->setEnabled(enabled);
}

void RibbonBar::SetCommandChecked(int commandId, bool checked) {
  for (QWidget* element : FindAll(commandId)) {
    auto* button = qobject_cast<QAbstractButton*>(element);
    if (!button) continue;
    // An element becomes checkable the first time it is checked; unchecking leaves its
    // checkability as it is.
    if (checked) button->setCheckable(true);
    button->setChecked(checked);
  }
  for (QAction* action : FindAllActions(commandId)) {
    if (checked) action->setCheckable(true);
    action->setChecked(checked);
  }
}

void RibbonBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& pal = palette();
  painter.fillRect(rect(), pal.color(QPalette::Window));
  const QRect panels = stack_->geometry();
  painter.fillRect(panels, look::PanelBackground(pal));
  painter.setPen(look::Border(pal));
  painter.drawLine(panels.bottomLeft(), panels.bottomRight());
  // The top edge of the panel row, open under the current tab.
  const int y = panels.top();
  // With no current tab the edge runs unbroken.
  if (tabs_->Current() < 0) {
    painter.drawLine(0, y, width(), y);
    return;
  }
  // TabRect is in the strip's coordinates; adding the strip's position maps it into the bar, since
  // the strip is a direct child of the bar.
  const QRect tab = tabs_->TabRect(tabs_->Current()).translated(tabs_->pos());
  painter.drawLine(0, y, tab.left(), y);
  // QRect::right is left plus width minus 1, so right() + 1 is the first pixel past the tab and
  // the gap is exactly the tab's width.
  painter.drawLine(tab.right() + 1, y, width(), y);
}

}  // namespace pictavo::ribbon
