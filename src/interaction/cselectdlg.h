#pragma once

#include "interaction/overlaywidget.h"

namespace pictavo {

class CImgRect;

// The yellow outline of the selected Grid or Classic cell. It has no gestures: every pointer
// event goes through it to the Canvas.
class CSelectDlg : public OverlayWidget {
  Q_OBJECT

 public:
  explicit CSelectDlg(Canvas& owner);

  void Attach(CImgRect* cell);
  bool IsAttached() const override;

  CImgRect* item = nullptr;

 protected:
  void Detach() override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace pictavo
