#pragma once

#include <QPoint>
#include <QTimer>
#include <QWidget>

namespace pictavo {

class Canvas;

// The common part of the overlays that lie over the Canvas while an item is edited: a child
// widget of the Canvas that paints only its frame and handles and leaves the rest of the page
// visible. A press, move or release that does not land on a handle is ignored, so Qt passes it
// on to the Canvas below. An overlay is attached to one item at a time; hiding detaches it.
class OverlayWidget : public QWidget {
  Q_OBJECT

 public:
  explicit OverlayWidget(Canvas& owner);

  // Hides the overlay and lets go of its item.
  void Hide();
  // Whether an item is attached and still belongs to the page.
  virtual bool IsAttached() const = 0;

  Canvas& owner;
  // 1 while the overlay drags what it edits; the pointer where the drag last stood.
  int dragging = 0;
  int lastX = 0;
  int lastY = 0;

 protected:
  // Forgets the attached item.
  virtual void Detach() = 0;
  // Lays the overlay over the whole Canvas, above the other overlays, and shows it.
  void CoverOwner();
  // Lays the overlay over `area` of the Canvas and shows it.
  void CoverOwnerArea(const QRect& area);
  void SetLastPoint(QPoint point);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void WatchOwnerWindow();
  void ShowIfAttached();

  // Re-shows the overlay a moment after the main window comes back from being minimised.
  QTimer reshowTimer_;
};

}  // namespace pictavo
