/*
 * Builds the fixed, decorated collages that the document tests save, copy and compare.
 * BuildCollage sets a 600 x 480 custom page and a fixed seed, enters the layout of the chosen
 * kind, then drops the photos and adds a shadow, a background picture, captions and a re-crop, in
 * that order. For Classic it also edits the split tree through EditClassicTree. WritePhotos makes
 * the input files, and FirstDifference turns a pixel mismatch into a readable failure message.
 */
#include "collagebuilder.h"

#include "model/collagerandom.h"
#include "model/pagesize.h"
#include "support/canvasfixture.h"
#include "support/fixtures.h"

using namespace pictavo;

namespace documenttest {
namespace {

// Integer midpoint of the rectangle. For example, left 10 and right 21 give x = 15.
QPoint CentreOf(const EdgeRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// A split, a merge and a moved line, as the cell menu and the split-line overlay make them.
void EditClassicTree(Canvas& canvas) {
  const PhotoList& cells = canvas.collage.classicPhotos;
  // cells is a reference, so after the split, back() already names the last cell of the changed
  // list that the merge hits.
  canvas.SplitCell(CentreOf(TruncatedFrame(cells.front()->frame)), kVerticalCut);
  canvas.MergeCell(CentreOf(TruncatedFrame(cells.back()->frame)));
  CMulitRect& root = *canvas.collage.splitRoot;
  // delta is the move the root allows for a request of -9 pixels. Both children are moved by the
  // same delta so their shared edge stays together.
  const int delta = root.ClampSplitMove(-9);
  CMulitRect& a = *root.first;
  CMulitRect& b = *root.second;
  // For a horizontal cut, a's bottom and b's top move. The ratio is then read back from a's new
  // bottom. For example, a bottom of 231 on a root from 0 that is 480 high gives 0.48125.
  if (root.orientation == kHorizontalCut) {
    a.LayoutKeepGaps({a.rect.left, a.rect.top, a.rect.right, a.rect.bottom + delta});
    b.LayoutKeepGaps({b.rect.left, b.rect.top + delta, b.rect.right, b.rect.bottom});
    root.ratio = double(a.rect.bottom - root.rect.top) / root.rect.Height();
  } else {
    a.LayoutKeepGaps({a.rect.left, a.rect.top, a.rect.right + delta, a.rect.bottom});
    b.LayoutKeepGaps({b.rect.left + delta, b.rect.top, b.rect.right, b.rect.bottom});
    root.ratio = double(a.rect.right - root.rect.left) / root.rect.Width();
  }
  // The leaves are refitted after the resize so their photos follow the moved cells.
  const PhotoDrawContext context = PhotoDrawContext::ForScreen(canvas.collage);
  a.RefitLeaves(context);
  b.RefitLeaves(context);
}

void AddCaptions(Canvas& canvas) {
  CTextPanel* first = canvas.AppendText(QStringLiteral("Summer\nby the sea"));
  // Fractional positions and a non-right angle make sure these values come through a save or copy
  // exactly.
  first->box.x = 40.5f;
  first->box.y = 60.25f;
  first->angle = 27.5;
  first->bold = 1;
  first->textColor = 0xFF1040A0;
  // UpdateSize runs after the text properties are set and uses the canvas text scale, so the box
  // matches the final font.
  first->UpdateSize(canvas.TextScale());
  CTextPanel* second = canvas.AppendText(QStringLiteral("2026"));
  second->box.x = 300;
  second->box.y = 320;
  second->fontSize = 45;
  second->alignment = 1;
  second->UpdateSize(canvas.TextScale());
  // The flag is set on the collage first, then ApplyTextBackgroundOn passes it on to the captions.
  canvas.collage.textBackgroundOn = 1;
  canvas.ApplyTextBackgroundOn();
}

// Zooms into the first photo and moves its crop by a few pixels, as the re-crop overlay does.
void Recrop(Canvas& canvas) {
  // Only the first item that holds an image is re-cropped. Empty items are skipped, and the loop
  // returns after one change.
  for (const auto& item : canvas.CurrentPhotos()) {
    if (!item->HasImage()) continue;
    // The crop loses 6 on the left and right and 4 on the top and bottom, then shifts by (3, 2).
    // For example, (0, 0, 100, 80) becomes a 88 x 72 crop starting at (9, 6).
    item->source = item->source.adjusted(6, 4, -6, -4).translated(3, 2);
    // The image mapping is updated before the cache is rebuilt, since the cache is drawn from the
    // new mapping.
    item->UpdateImageMapping();
    item->RebuildCache(PhotoDrawContext::ForScreen(canvas.collage));
    return;
  }
}

}  // namespace

// Returns six paths: five gradient photos of different shapes, then solid.png last. Callers such
// as the copy test pass that last path as the background picture.
QStringList WritePhotos(const QString& folder) {
  QStringList paths;
  const QSize sizes[] = {{120, 80}, {80, 120}, {100, 100}, {160, 90}, {90, 60}};
  for (int i = 0; i < 5; ++i) {
    paths.append(fixtures::WritePhoto(folder, QStringLiteral("photo%1.png").arg(i),
                                      sizes[i].width(), sizes[i].height()));
  }
  QImage solid(70, 50, QImage::Format_RGB32);
  solid.fill(0xFF2E8B57);
  paths.append(folder + QStringLiteral("/solid.png"));
  solid.save(paths.back());
  return paths;
}

void BuildCollage(Canvas& canvas, Kind kind, const QStringList& photos,
                  const QString& backgroundPath) {
  // The custom preset makes the 600 x 480 size below take effect. It is set before any layout is
  // entered.
  canvas.collage.pageSizePreset = kCustomPreset;
  canvas.collage.customWidth = 600;
  canvas.collage.customHeight = 480;
  // The seed is set before the layout so random placements repeat from run to run.
  SeedCollageRandom(11);
  // Grid enters no layout and keeps the canvas's current one.
  switch (kind) {
    case Kind::Grid:
      break;
    case Kind::Classic:
      canvas.EnterClassic(5);
      EditClassicTree(canvas);
      break;
    case Kind::Free:
      testsupport::EnterFree(canvas, 5);
      break;
    // Circular and Heart use the free entry with 7 and 9 items and different trailing arguments.
    case Kind::Circular:
      testsupport::EnterFree(canvas, 7, 1, 0);
      break;
    case Kind::Heart:
      testsupport::EnterFree(canvas, 9, 0, 1);
      break;
  }
  // Photos are dropped after the layout exists, so they fill its items starting at position 0.
  canvas.DropPhotoList(photos, 0);
  canvas.collage.shadowOn = 1;
  canvas.ApplyShadowOn();
  canvas.SetShadow(6, 4, 0xFF303030);
  canvas.SetBackgroundImage(backgroundPath, false);
  AddCaptions(canvas);
  Recrop(canvas);
  // Pending events are handled so the canvas has settled before callers render or serialize it.
  testsupport::CanvasFixture::ProcessEvents();
}

// Both images are converted to ARGB32 so differing formats compare pixel by pixel. The scan runs
// row by row, so the first difference in reading order is reported, with colours as 8 hex digits.
QString FirstDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return QStringLiteral("size");
  const QImage x = a.convertToFormat(QImage::Format_ARGB32);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32);
  for (int row = 0; row < x.height(); ++row) {
    for (int col = 0; col < x.width(); ++col) {
      if (x.pixel(col, row) != y.pixel(col, row)) {
        return QStringLiteral("pixel (%1, %2): %3 against %4")
            .arg(col)
            .arg(row)
            .arg(x.pixel(col, row), 8, 16)
            .arg(y.pixel(col, row), 8, 16);
      }
    }
  }
  return {};
}

}  // namespace documenttest
