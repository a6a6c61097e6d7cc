#include "model/canvas.h"

#include "model/pagesize.h"
#include "model/photoextensions.h"
#include "platform/privatemessages.h"

#include <QEvent>
#include <QResizeEvent>
#include <QTimerEvent>

namespace pictavo {
namespace {

// How long the window's size must stay the same before the exact paint replaces the
// stretched one.
constexpr int kResizeSettleMs = 150;

}  // namespace

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);  // the paint covers the whole window: no erase
  setAcceptDrops(true);
  // Hovering shows the Classic split lines; a click takes the keys for Escape, arrows, Delete.
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  SwitchToGridOnCreation();
}

Canvas::~Canvas() = default;

void Canvas::SwitchToGridOnCreation() {
  if (collage.style != CollageStyle::Grid) {
    if (collage.style != CollageStyle::None) LeaveStyle(collage.style);
    collage.style = CollageStyle::Grid;
    collage.photoCount = -1;
    collage.gridRows = 4;
    collage.gridCols = 5;
    LayoutGrid(LayoutMode::Build);
  } else if (collage.gridRows != 4 || collage.gridCols != 5) {
    collage.gridRows = 4;
    collage.gridCols = 5;
    LayoutGrid(LayoutMode::CountChanged);
  }
  imageExtensions = PhotoFileExtensions();
}

PhotoList& Canvas::PhotosOf(CollageStyle of) { return collage.PhotosOf(of); }

int Canvas::GetPhotoCount() const {
  if (collage.style == CollageStyle::None) return 0;
  return static_cast<int>(CurrentPhotos().size());
}

EdgeRect Canvas::ContentArea() const {
  return {collage.marginLeft, collage.marginTop, width() - collage.marginRight,
          height() - collage.marginBottom};
}

void Canvas::Repaint() { update(); }

bool Canvas::event(QEvent* event) {
  if (event->type() == WM_CANVAS_REFIT) {
    OnRefitAll();
    return true;
  }
  if (event->type() == WM_CANVAS_REPAINT) {
    OnRepaintRect(static_cast<CanvasRepaintEvent*>(event)->area);
    return true;
  }
  if (event->type() == QEvent::Timer &&
      static_cast<QTimerEvent*>(event)->timerId() == resizeSettle_.timerId()) {
    resizeSettle_.stop();
    update();
    return true;
  }
  if (event->type() == WM_PHOTOS_DROPPED) {
    // A selection whose overlay is gone must not be acted on by Delete.
    ClearSelection();
    OnPhotosDropped(static_cast<PhotosDroppedEvent*>(event)->text, 1);
    return true;
  }
  return QWidget::event(event);
}

void Canvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (isVisible() && !photoLayer_.Image().isNull()) resizeSettle_.start(kResizeSettleMs, this);
  ClearSelection();
  HideSplitOverlay();
  if (width() < 100 || height() < 100) return;
  // Caches made for the old size would be stretched; refit them to the new frames.
  refitPending = 1;
  RelayoutCurrentStyle();
}

}  // namespace pictavo
