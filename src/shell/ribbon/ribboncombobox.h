#pragma once

#include "shell/ribbon/ribbonlabelled.h"

class QComboBox;

namespace pictavo::ribbon {

// A ribbon combo box, with or without an edit box. Choosing an item fires the command; in an
// edit box, so does Enter and leaving it with a changed text. Moving over the items of the open
// list reports them as highlighted (live preview), -1 when the pointer leaves and kListClosed
// when the list closes. The open list is as wide as its longest item however narrow the box;
// an edit box shows the start of a chosen or committed text.
class RibbonComboBox : public RibbonLabelled {
  Q_OBJECT

 public:
  RibbonComboBox(int commandId, const QString& label, int width, bool editable,
                 QWidget* parent = nullptr);
  ~RibbonComboBox() override;

  void AddItem(const QString& text);
  int Count() const;
  int SelectedIndex() const;
  QString ItemText(int index) const;
  void SelectItem(int index);
  // Selects the item with exactly this text; false (selection unchanged) when there is none.
  bool SelectByText(const QString& text);
  // The shown text: the selected item's, or what was typed in the edit box.
  QString Text() const;
  void SetDropDownHeight(int pixels);

  QComboBox* Control() const { return combo_; }

 Q_SIGNALS:
  void ListItemHighlighted(int commandId, int index);

 protected:
  // For the font combo, which brings its own combo.
  RibbonComboBox(int commandId, const QString& label, int width, QComboBox* combo, QWidget* parent);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Commit();
  void FitListToItems();
  void ShowTextStart();

  QComboBox* combo_;  // child
  QString committed_;
  bool inEnter_ = false;
};

}  // namespace pictavo::ribbon
