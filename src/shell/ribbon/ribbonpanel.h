#pragma once

#include <QList>
#include <QSize>
#include <QWidget>

class QHBoxLayout;
class QVBoxLayout;

namespace pictavo::ribbon {

class RibbonButton;
class RibbonButtonGroup;
class RibbonCheckBox;
class RibbonColorButton;
class RibbonComboBox;
class RibbonEdit;
class RibbonFontComboBox;
class RibbonGalleryButton;
class RibbonImageStrips;
class RibbonLabelled;
class RibbonSlider;

// A group of elements with a caption under it. Elements are laid out in columns in the order
// they are added: a large button takes a column of its own, small elements stack three to a
// column.
class RibbonPanel : public QWidget {
  Q_OBJECT

 public:
  RibbonPanel(const QString& caption, const RibbonImageStrips* strips, QWidget* parent = nullptr);

  QString Caption() const { return caption_; }
  QSize sizeHint() const override;

  RibbonButton* AddLargeButton(int id, const QString& text, int imageIndex, QChar keyTip = {});
  RibbonButton* AddSmallButton(int id, const QString& text, int imageIndex, QChar keyTip = {});
  RibbonButtonGroup* AddButtonGroup();
  RibbonEdit* AddEdit(int id, const QString& label, int width, bool spin, int min, int max,
                      const QString& text);
  RibbonComboBox* AddComboBox(int id, const QString& label, int width, bool editable);
  RibbonFontComboBox* AddFontComboBox(int id, int width);
  RibbonSlider* AddSlider(int id, const QString& label, int width, int min, int max, int position);
  RibbonCheckBox* AddCheckBox(int id, const QString& text);
  RibbonColorButton* AddColorButton(int id, const QString& text, int imageIndex,
                                    bool large = false);
  RibbonGalleryButton* AddGalleryButton(int id, const QString& text, int imageIndex,
                                        QSize itemSize);

 Q_SIGNALS:
  void CommandTriggered(int commandId);
  void ListItemHighlighted(int commandId, int index);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  template <class T>
  T* Adopt(T* element);
  void AddLarge(QWidget* element);
  void AddSmall(QWidget* element);
  void AlignLabels();

  QString caption_;
  const RibbonImageStrips* strips_;
  QHBoxLayout* columns_;
  QVBoxLayout* smallColumn_ = nullptr;  // the column small elements go to; null after a large one
  QList<RibbonLabelled*> smallColumnLabelled_;
};

}  // namespace pictavo::ribbon
