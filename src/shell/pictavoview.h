#pragma once

#include "model/canvas.h"

#include <QPointer>
#include <QWidget>

namespace pictavo {

namespace ribbon {
class RibbonBar;
}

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

  // Command routing (shell/pictavoview_commands.cpp): the ribbon whose commands reach the
  // canvas, one command, the enable and check rules, and the ribbon's live preview.
  void SetRibbon(ribbon::RibbonBar* ribbon);
  void OnCommand(int id);
  void UpdateCommandStates();
  void OnLivePreview(int id, int itemIndex);
  int ReadRibbonNumber(int id);
  void UpdateStatus();
  void ResetStyleButtons();
  void WriteSizeEdits();

  // The most photos of the Classic and Free styles ("Num:").
  static constexpr int kMaxPhotoCount = 100;

  int transparentChecked = 0;

 Q_SIGNALS:
  // The collage's style name index (0 None .. 5 Heart), page size and photo number changed.
  void CollageStatusChanged(int styleIndex, int width, int height, int photoNumber);

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QString AskExportPath();
  void WriteEdit(int id, int value);
  void HighlightStyleButton(int id);
  void OnStyleGrid(int id);
  void OnStyleClassic(int id);
  void OnFreeCount();
  void OnStyleFree();
  void OnShape(int id);
  void OnSpacing(int id);
  void OnPageSizePreset();
  void OnCustomSize(int id);
  void OnMargin(int id);
  void OnBackgroundImage();
  void OnPattern();
  void OnColor(int id);
  void ApplyColor(int id, QRgb color);
  // The ribbon's element of that command, or null without a ribbon.
  template <class T>
  T* FindInRibbon(int id) const;
  void OnBorderWidth();
  void OnShadowOffset(int id);

  QPointer<ribbon::RibbonBar> ribbon_;

  Canvas canvas_;
};

}  // namespace pictavo
