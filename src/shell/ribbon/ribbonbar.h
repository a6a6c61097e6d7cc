#pragma once

#include <QAction>
#include <QList>
#include <QWidget>
#include <type_traits>

#include "shell/ribbon/ribboncommands.h"

class QStackedWidget;

namespace pictavo::ribbon {

class RibbonApplicationButton;
class RibbonCategory;
class RibbonKeyTips;
class RibbonQuickAccessBar;
class RibbonTabRow;
class RibbonTabStrip;

// The ribbon: a tab row (application button, quick-access buttons, one tab per category and
// buttons at the right end) over the panels of the current category. Every element and menu
// action carries a command id; the bar reports them all through one signal and reaches every
// element of an id at once for the program's update rules.
class RibbonBar : public QWidget {
  Q_OBJECT

 public:
  explicit RibbonBar(QWidget* parent = nullptr);

  RibbonCategory* AddCategory(const QString& name, QChar keyTip);
  QList<RibbonCategory*> Categories() const { return categories_; }
  RibbonCategory* CurrentCategory() const;
  void SetCurrentCategory(int index);

  RibbonApplicationButton* ApplicationButton() const { return applicationButton_; }
  RibbonQuickAccessBar* QuickAccess() const { return quickAccess_; }
  RibbonTabRow* TabRow() const { return tabRow_; }
  RibbonTabStrip* Tabs() const { return tabs_; }
  RibbonKeyTips* KeyTips() const { return keyTips_; }

  // The first element of type T with this command id, searching the categories before the tab
  // row and the quick-access bar (a QAction type searches the menus' actions); null when there
  // is none.
  template <class T>
  T* Find(int commandId) const;
  QAction* FindAction(int commandId) const;
  // Every element and menu action with this id.
  QList<QWidget*> FindAll(int commandId) const;
  QList<QAction*> FindAllActions(int commandId) const;

  void SetCommandEnabled(int commandId, bool enabled);
  // Check boxes, buttons and menu actions with this id; a radio action unchecks its group.
  void SetCommandChecked(int commandId, bool checked);

 Q_SIGNALS:
  void CommandTriggered(int commandId);
  // The pointer is over item `itemIndex` of an open list (colour palette, font or size list,
  // gallery); -1 when it leaves.
  void ListItemHighlighted(int commandId, int itemIndex);
  void CurrentCategoryChanged(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Where elements live, in search order.
  QList<QWidget*> ElementRoots() const;

  RibbonApplicationButton* applicationButton_;
  RibbonQuickAccessBar* quickAccess_;
  RibbonTabStrip* tabs_;
  RibbonTabRow* tabRow_;
  QStackedWidget* stack_;
  RibbonKeyTips* keyTips_;
  QList<RibbonCategory*> categories_;
};

template <class T>
T* RibbonBar::Find(int commandId) const {
  if constexpr (std::is_base_of_v<QAction, T>) {
    return qobject_cast<T*>(FindAction(commandId));
  } else {
    for (QWidget* root : ElementRoots()) {
      QList<T*> elements = root->findChildren<T*>();
      if (auto* self = qobject_cast<T*>(root)) elements.prepend(self);
      for (T* element : elements) {
        const QVariant id = element->property(kCommandIdProperty);
        if (id.isValid() && id.toInt() == commandId) return element;
      }
    }
    return nullptr;
  }
}

}  // namespace pictavo::ribbon
