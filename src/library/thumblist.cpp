/*
 * Implements the thumbnail list view over CThumbItems as a fixed two-column grid. Item places come
 * from ThumbnailPosition, and the only scrolling offset is the vertical scroll bar. Hit-testing,
 * keyboard moves, click and band selection, repainting and the scroll range are all computed from
 * that grid. Painting draws each visible cell from the shared image list. Dragging out hands the
 * selected paths to CPhotoDropSource. Drops are accepted only from outside drags that carry local
 * files, and those files go to AddDroppedFiles through the event queue.
 */
#include "library/thumblist.h"

#include "library/photodragdata.h"
#include "library/photodropsource.h"
#include "library/thumbgrid.h"
#include "library/thumbimagelist.h"
#include "library/thumbnailbitmap.h"
#include "model/photoextensions.h"
#include "shell/ribbon/ribbonlook.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace pictavo {
namespace {

// Alpha (0 to 255) of the highlight wash over selected cells.
constexpr int kSelectionAlpha = 90;
constexpr int kSelectionFrame = 2;
// 105 / 3 = 35 pixels per scroll-arrow step.
constexpr int kScrollStep = kThumbnailPitch / 3;

// In contents coordinates; row 3 gives the 95 x 95 square at (115, 115).
QRect ItemRect(int row) { return {ThumbnailPosition(row), QSize(kThumbnailSide, kThumbnailSide)}; }

}  // namespace

CThumbList::CThumbList(CThumbImageList& images, QWidget* parent)
    : QAbstractItemView(parent), extensions(PhotoFileExtensions()), images_(images), items_(images) {
  setModel(&items_);
  setSelectionMode(ExtendedSelection);
  setDragEnabled(true);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Inserted rows go through the rowsInserted override; removals and resets redo the scroll range
  // and repaint everything.
  connect(&items_, &QAbstractItemModel::rowsRemoved, this, &CThumbList::ContentsChanged);
  connect(&items_, &QAbstractItemModel::modelReset, this, &CThumbList::ContentsChanged);
}

// Loaders are stopped and waited for before the members they use are destroyed.
CThumbList::~CThumbList() { StopLoaders(); }

QStringList CThumbList::SelectedPaths() const {
  QModelIndexList selected = selectionModel()->selectedIndexes();
  // selectedIndexes does not follow row order, so the indexes are sorted into list order.
  std::sort(selected.begin(), selected.end(),
            [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  QStringList selectedPaths;
  for (const QModelIndex& index : selected) selectedPaths.append(items_.At(index.row()).path);
  return selectedPaths;
}

QRect CThumbList::visualRect(const QModelIndex& index) const {
  if (!index.isValid() || index.row() >= items_.Count()) return {};
  // The horizontal offset is always 0, so only the vertical shift applies.
  return ItemRect(index.row()).translated(-horizontalOffset(), -verticalOffset());
}

void CThumbList::scrollTo(const QModelIndex& index, ScrollHint hint) {
  const QRect item = visualRect(index);
  if (item.isEmpty()) return;
  const int height = viewport()->height();
  QScrollBar* bar = verticalScrollBar();
  // An item already in view under EnsureVisible is left alone. Example: with a 300-pixel viewport
  // and an item bottom at 350, the bar moves by 350 + 10 - 300 + 1 = 61.
  if (hint == PositionAtTop || (hint == EnsureVisible && item.top() < 0)) {
    bar->setValue(bar->value() + item.top() - kThumbnailMargin);
  } else if (hint == PositionAtBottom || (hint == EnsureVisible && item.bottom() >= height)) {
    bar->setValue(bar->value() + item.bottom() + kThumbnailMargin - height + 1);
  } else if (hint == PositionAtCenter) {
    bar->setValue(bar->value() + item.center().y() - height / 2);
  }
}

QModelIndex CThumbList::indexAt(const QPoint& point) const {
  // Converted to contents coordinates with the margin removed, so grid cells start at 0.
  const int x = point.x() + horizontalOffset() - kThumbnailMargin;
  const int y = point.y() + verticalOffset() - kThumbnailMargin;
  // Points in the 10-pixel gaps hit nothing. In contents, x = 100 becomes 90 with 90 % 105 < 95
  // (column 0), while x = 110 becomes 100, which lies in the gap.
  if (x < 0 || y < 0 || x % kThumbnailPitch >= kThumbnailSide ||
      y % kThumbnailPitch >= kThumbnailSide) {
    return {};
  }
  const int column = x / kThumbnailPitch;
  const int row = (y / kThumbnailPitch) * kThumbnailColumns + column;
  // This catches points right of the second column and cells past the last item.
  if (column >= kThumbnailColumns || row >= items_.Count()) return {};
  return items_.index(row);
}

QModelIndex CThumbList::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
  const int count = items_.Count();
  if (count == 0) return {};
  // With no current item, moves count from the first item.
  const int current = std::max(0, currentIndex().row());
  // A page is the number of whole rows in the viewport (at least one) times two; a 320-pixel
  // viewport gives 3 rows, that is 6 items.
  const int page = std::max(1, viewport()->height() / kThumbnailPitch) * kThumbnailColumns;
  int next = current;
  switch (action) {
    case MoveLeft:
    case MovePrevious: next = current - 1; break;
    case MoveRight:
    case MoveNext: next = current + 1; break;
    case MoveUp: next = current - kThumbnailColumns; break;
    case MoveDown: next = current + kThumbnailColumns; break;
    case MovePageUp: next = current - page; break;
    case MovePageDown: next = current + page; break;
    case MoveHome: next = 0; break;
    case MoveEnd: next = count - 1; break;
  }
  // A step past the first or last item stays put; a page or Home/End goes as far as it can.
  const bool jumps = action == MovePageUp || action == MovePageDown || action == MoveHome ||
                     action == MoveEnd;
  if (!jumps && (next < 0 || next >= count)) next = current;
  // Example: PageDown from item 4 of 7 with a page of 6 reaches 10 and is clamped to 6.
  return items_.index(std::clamp(next, 0, count - 1));
}

int CThumbList::horizontalOffset() const { return 0; }

int CThumbList::verticalOffset() const { return verticalScrollBar()->value(); }

bool CThumbList::isIndexHidden(const QModelIndex&) const { return false; }

int CThumbList::FirstRowMeeting(int top) const {
  // Tops above the first cell, negative ones included, give row 0.
  return std::max(0, (top - kThumbnailMargin) / kThumbnailPitch);
}

int CThumbList::LastRowMeeting(int bottom) const {
  const int lastRow = (items_.Count() - 1) / kThumbnailColumns;
  // Capped at the last row that holds an item; 5 items give a last row of 2.
  return std::min(lastRow, std::max(0, bottom - kThumbnailMargin) / kThumbnailPitch);
}

int CThumbList::ItemNearest(const QPoint& point) const {
  const int lastRow = (items_.Count() - 1) / kThumbnailColumns;
  // Points above or below the grid clamp to the first or last row, and points in a gap count as
  // the cell before it.
  const int row = std::clamp((point.y() + verticalOffset() - kThumbnailMargin) / kThumbnailPitch, 0,
                             lastRow);
  const int column = std::clamp((point.x() + horizontalOffset() - kThumbnailMargin) / kThumbnailPitch,
                                0, kThumbnailColumns - 1);
  // An odd last row has no second item. Example: with 5 items, a point at row 2, column 1 gives 5,
  // which falls back to item 4.
  return std::min(row * kThumbnailColumns + column, items_.Count() - 1);
}

// A click reaches here as the rectangle from the anchor item's centre to the clicked point (so a
// Shift-click spans from the anchor); a band dragged from an empty spot starts off the items.
void CThumbList::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) {
  if (items_.Count() == 0) return;
  // A start point on an item means a click; otherwise it is a band.
  if (indexAt(rect.topLeft()).isValid()) {
    // From the anchor to the clicked item in list order, as file managers do, not the
    // rectangle the two make in the grid.
    const int from = indexAt(rect.topLeft()).row();
    const int to = ItemNearest(rect.bottomRight());
    selectionModel()->select(
        QItemSelection(items_.index(std::min(from, to)), items_.index(std::max(from, to))), flags);
    return;
  }
  // Moved into contents coordinates so it can be compared with ItemRect.
  const QRect band = rect.normalized().translated(horizontalOffset(), verticalOffset());
  QItemSelection selection;
  for (int row = FirstRowMeeting(band.top()); row <= LastRowMeeting(band.bottom()); ++row) {
    for (int column = 0; column < kThumbnailColumns; ++column) {
      const int item = row * kThumbnailColumns + column;
      // A band selects any cell it touches; one lying wholly in the gaps selects nothing.
      if (item < items_.Count() && ItemRect(item).intersects(band)) {
        selection.select(items_.index(item), items_.index(item));
      }
    }
  }
  selectionModel()->select(selection, flags);
}

QRegion CThumbList::visualRegionForSelection(const QItemSelection& selection) const {
  // Only what can be seen needs repainting.
  const int firstVisible = FirstRowMeeting(verticalOffset()) * kThumbnailColumns;
  const int lastVisible =
      (LastRowMeeting(verticalOffset() + viewport()->height()) + 1) * kThumbnailColumns - 1;
  QRegion region;
  for (const QItemSelectionRange& range : selection) {
    // Row numbers here are item numbers, clipped to the visible ones.
    for (int row = std::max(range.top(), firstVisible); row <= std::min(range.bottom(), lastVisible);
         ++row) {
      region += visualRect(items_.index(row));
    }
  }
  return region;
}

void CThumbList::updateGeometries() {
  const int height = viewport()->height();
  // Example: 5 items take 3 rows, so the contents are 220 + 105 = 325 high; a 300-pixel viewport
  // then scrolls from 0 to 25.
  verticalScrollBar()->setRange(0, std::max(0, ThumbnailContentsHeight(items_.Count()) - height));
  verticalScrollBar()->setPageStep(height);
  verticalScrollBar()->setSingleStep(kScrollStep);
  QAbstractItemView::updateGeometries();
}

void CThumbList::rowsInserted(const QModelIndex& parent, int start, int end) {
  QAbstractItemView::rowsInserted(parent, start, end);
  // New rows lengthen the contents, so the scroll range is redone and only the new cells are
  // repainted.
  updateGeometries();
  for (int row = start; row <= end; ++row) viewport()->update(visualRect(items_.index(row)));
}

void CThumbList::ContentsChanged() {
  updateGeometries();
  viewport()->update();
}

void CThumbList::paintEvent(QPaintEvent* event) {
  if (items_.Count() == 0) return;
  QPainter painter(viewport());
  // The dirty area in contents coordinates, used to pick the rows to draw.
  const QRect area = event->rect().translated(0, verticalOffset());
  const QPalette& pal = palette();
  const QColor highlight = pal.color(QPalette::Highlight);
  QColor wash = highlight;
  wash.setAlpha(kSelectionAlpha);
  // The square around each picture in the look's colours, so it reads on a dark list too.
  const QColor cell = pal.color(QPalette::Base);
  const QColor text = pal.color(QPalette::Text);
  // A quarter of the way from the cell colour to the text colour; a white cell with black text
  // gives (191, 191, 191).
  const QColor edge((cell.red() * 3 + text.red()) / 4, (cell.green() * 3 + text.green()) / 4,
                    (cell.blue() * 3 + text.blue()) / 4);
  const QColor selectionFrame = ribbon::look::MarkColor(pal, cell);
  for (int row = FirstRowMeeting(area.top()); row <= LastRowMeeting(area.bottom()); ++row) {
    for (int item = row * kThumbnailColumns;
         item < std::min(items_.Count(), (row + 1) * kThumbnailColumns); ++item) {
      const QModelIndex index = items_.index(item);
      const QRect rect = visualRect(index);
      painter.fillRect(rect, cell);
      const QImage picture = images_.Image(items_.At(item).image);
      // A null picture leaves a framed empty cell.
      if (!picture.isNull())
        painter.drawImage(rect.topLeft() + ThumbnailPicturePosition(picture.size()), picture);
      painter.setPen(edge);
      // Inset by one so the 1-pixel frame stays inside the 95-pixel cell.
      painter.drawRect(rect.adjusted(0, 0, -1, -1));
      if (selectionModel()->isSelected(index)) {
        painter.fillRect(rect, wash);
        painter.setPen(QPen(selectionFrame, kSelectionFrame));
        // Inset by one more, so most of the 2-pixel pen falls inside the cell.
        painter.drawRect(rect.adjusted(1, 1, -1, -1));
      }
    }
  }
}

void CThumbList::startDrag(Qt::DropActions) {
  const QStringList dragged = SelectedPaths();
  if (dragged.isEmpty()) return;
  // Run returns only when the drag has ended; the actions the view offers are ignored, since only
  // copying is offered.
  CPhotoDropSource(dragged.first(), static_cast<int>(dragged.size()))
      .Run(this, ThumbnailDragData(dragged));
}

// Files come in from a file manager; the list's own thumbnails and the canvas's photos do not.
void CThumbList::dragEnterEvent(QDragEnterEvent* event) {
  // The program's own drags are refused, so thumbnails dragged from the list do not come back into
  // it.
  if (!IsOwnPhotoDrag(*event->mimeData()) && !DraggedFiles(*event->mimeData()).isEmpty()) {
    event->acceptProposedAction();
  }
}

void CThumbList::dragMoveEvent(QDragMoveEvent* event) {
  // Any outside drag is accepted while moving; dropEvent then ignores one without local files.
  if (!IsOwnPhotoDrag(*event->mimeData())) event->acceptProposedAction();
}

void CThumbList::dropEvent(QDropEvent* event) {
  if (IsOwnPhotoDrag(*event->mimeData())) return;
  const QStringList files = DraggedFiles(*event->mimeData());
  if (files.isEmpty()) return;
  // Accepted before queueing, so the source sees the drop as done.
  event->acceptProposedAction();
  // A message box would hold the file manager in its drag; it waits for the drop to end.
  QMetaObject::invokeMethod(this, [this, files] { AddDroppedFiles(files); }, Qt::QueuedConnection);
}

}  // namespace pictavo
