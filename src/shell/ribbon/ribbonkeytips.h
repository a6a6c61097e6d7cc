#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace pictavo::ribbon {

class RibbonBar;

// Keyboard access to the ribbon: pressing and releasing Alt alone shows a letter over the
// application button, the tabs and the tab-row buttons; typing a letter opens that menu or
// category, and then shows the letters of every element of the category: a button's letter
// clicks it, an edit's, combo's or slider's puts the keyboard in it. Elements the program gave
// no letter get a free one, from their caption where it can. Esc, a click or any other key
// hides them. Covers the bar and paints the letters; never takes the pointer.
class RibbonKeyTips : public QWidget {
  Q_OBJECT

 public:
  explicit RibbonKeyTips(RibbonBar* bar);

  bool IsShowing() const { return !tips_.isEmpty(); }
  // The letters shown now, in painting order.
  QString Letters() const;
  // The letter shown over `target`; null when it has none now.
  QChar LetterOf(const QWidget* target) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Tip {
    QChar letter;
    QPoint anchor;  // where the badge hangs from, in bar coordinates
    std::function<void()> run;
    const QWidget* target;
  };

  void ShowTabTips();
  void ShowCategoryTips();
  void ShowOverlay();
  void Hide();
  void AddTip(QWidget* target, QChar letter, std::function<void()> run);
  bool Press(QChar letter);

  RibbonBar* bar_;
  QList<Tip> tips_;
  bool altAlone_ = false;
};

}  // namespace pictavo::ribbon
