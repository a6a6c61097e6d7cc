#pragma once

#include "model/canvas.h"

#include <QWidget>

namespace pictavo {

// The view: holds the canvas and keeps it centred with the page's aspect.
class CPictavoView : public QWidget {
  Q_OBJECT

 public:
  explicit CPictavoView(QWidget* parent = nullptr);

  Canvas& GetCanvas() { return canvas_; }
  // Places the canvas: the largest rectangle of the page's aspect inside 96 % of the view.
  void FitCanvas();
  // "Save as image": asks for a file name and writes the page there.
  void OnButtonSave();
  // "Fill": a photo of `photoList` for every item of the current style.
  void OnButtonSendphoto(const QStringList& photoList);
  void OnButtonShuffle();
  void OnButtonAdd();

  // The most photos of the Classic and Free styles ("Num:").
  static constexpr int kMaxPhotoCount = 100;

  int transparentChecked = 0;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QString AskExportPath();

  Canvas canvas_;
};

}  // namespace pictavo
