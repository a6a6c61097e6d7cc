/*
 * Checks that the screen, which keeps its photos in a layer between paints, ends up showing the
 * same pixels as a paint of the whole page from nothing. FullPaint makes that reference paint and
 * Differences compares two images pixel by pixel, within a small tolerance. BuildPage sets up a
 * Free page, and Changes holds named edits to apply to it. The tests apply each edit alone, apply
 * all of them in turn on one page, or resize the window, and each time require f.Screen() to agree
 * with FullPaint.
 */
#include "render/quality.h"
#include "render/renderhelpers.h"
#include "support/canvasfixture.h"
#include "support/fixtures.h"
#include "support/testregistry.h"

#include <QPainter>
#include <QTest>

#include <functional>

using namespace pictavo;
using namespace renderhelpers;
using testsupport::CanvasFixture;

namespace {

// The page drawn from its items, every photo again, as the screen did before it kept layers.
QImage FullPaint(Canvas& canvas) {
  QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  SetQualityHints(painter);
  // One context is built from the collage and passed to every item, so shadow, border and photo
  // are all drawn with the same settings.
  const PhotoDrawContext context = PhotoDrawContext::ForScreen(canvas.collage);
  canvas.DrawScreenBackground(painter);
  // With style None only the background is drawn: no photos and no texts.
  if (canvas.collage.style == CollageStyle::None) return image;
  // Items are drawn in list order, and each item draws shadow, then border, then photo, so a later
  // item's shadow falls over the photos drawn before it.
  for (const auto& item : canvas.CurrentPhotos()) {
    item->DrawShadow(painter, canvas.collage.shadowColor, context);
    // Borders are drawn only in the Free style, while shadows are drawn in every style that has
    // items.
    if (canvas.collage.style == CollageStyle::Free)
      item->DrawBorder(painter, canvas.collage.borderColor, context);
    item->DrawCached(painter, context);
  }
  // Texts are drawn after every photo, so captions lie on top.
  canvas.DrawTexts(painter);
  return image;
}

// The pixels on which two paints differ by more than antialiasing rounds, and the first one.
QString Differences(const QImage& shown, const QImage& expected) {
  // A size mismatch is reported at once, without scanning pixels, because pixel() would read
  // outside the smaller image.
  if (shown.size() != expected.size()) return QStringLiteral("the sizes differ");
  int count = 0;
  QPoint first;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      // A tolerance of 3 per colour absorbs antialiasing rounding between the two ways of
      // painting.
      if (fixtures::ColorNear(shown.pixel(x, y), expected.pixel(x, y), 3)) continue;
      // The post-increment test is true only for the first mismatch, so `first` keeps the earliest
      // pixel in row-major order.
      if (count++ == 0) first = QPoint(x, y);
    }
  }
  // An empty string means the images agree; the tests compare against QString() or use isEmpty().
  if (count == 0) return {};
  return QStringLiteral("%1 pixels differ, the first at (%2, %3)")
      .arg(count)
      .arg(first.x())
      .arg(first.y());
}

// A Free page of twelve overlapping photos, some turned, with shadows, borders and a caption.
void BuildPage(CanvasFixture& f) {
  Canvas& canvas = *f.canvas;
  // Rectangles are x, y, width, height and chosen to overlap: the first spans x 20 to 140 and the
  // second starts at x 100.
  ShowFreeItems(canvas, {{20, 20, 120, 80},   {100, 50, 130, 90},  {210, 30, 110, 110},
                         {300, 70, 140, 90},  {40, 150, 100, 130}, {130, 170, 150, 100},
                         {260, 160, 120, 120}, {360, 190, 110, 80}, {30, 300, 140, 100},
                         {160, 290, 120, 110}, {270, 300, 130, 90}, {380, 310, 100, 100}});
  for (size_t i = 0; i < canvas.collage.freePhotos.size(); ++i) {
    CImgRect& item = *canvas.collage.freePhotos[i];
    // Only items 1, 4, 7 and 10 are turned: item 1 gets 12*1-20 = -8, item 4 gets 28, item 7
    // (7%5=2) gets 4, and item 10 (10%5=0) gets -20 degrees.
    if (i % 3 == 1) item.frameAngle = 12.0 * static_cast<double>(i % 5) - 20;
    // Each item gets its own file, and the first size argument grows by 10 per index, so no two
    // photos are alike.
    item.SetImage(f.Photo(QStringLiteral("p%1.png").arg(i), 90 + 10 * static_cast<int>(i), 70),
                  PhotoDrawContext::ForScreen(canvas.collage));
  }
  // Each flag is set on the collage first, and then the matching Apply call is made.
  canvas.collage.shadowOn = 1;
  canvas.ApplyShadowOn();
  canvas.collage.borderOn = 1;
  canvas.ApplyBorderOn();
  canvas.SetShadow(6, 4, 0xFF203040);
  canvas.SetBorder(3, 0xFFF0E0C0);
  // The caption gives freeTexts a front element, which the caption changes below dereference.
  canvas.AppendText(QStringLiteral("Summer"));
}

// A named edit of the page; the name serves as the data row's name and as the failure message in
// the successive test.
struct Change {
  const char* name;
  std::function<void(CanvasFixture&)> apply;
};

// Indexes without a bounds check; the changes use indices up to 9 of the twelve items, and the
// deletion of item 7 comes after every index-based change.
CImgRect& Photo(CanvasFixture& f, size_t index) { return *f.canvas->collage.freePhotos[index]; }

// A function-local static is built once, so the data function and both tests see the same list in
// the same order; row i applies entry i.
const std::vector<Change>& Changes() {
  static const std::vector<Change> changes = {
      {"background colour", [](CanvasFixture& f) { f.canvas->SetBackgroundColor(0xFF336699); }},
      {"background image",
       [](CanvasFixture& f) {
         f.canvas->SetBackgroundImage(f.Photo(QStringLiteral("bg.png"), 200, 150), false);
       }},
      {"transparent page", [](CanvasFixture& f) { f.canvas->collage.transparentBackground = 1; }},
      {"caption colour",
       [](CanvasFixture& f) {
         // The caption is selected before its colour is set, so that the colour call has a
         // selected text to act on.
         f.canvas->selectedText = f.canvas->collage.freeTexts.front().get();
         f.canvas->SetTextColor(0xFFCC2200);
       }},
      {"caption text",
       [](CanvasFixture& f) {
         CTextPanel& text = *f.canvas->collage.freeTexts.front();
         text.text = QStringLiteral("Autumn leaves");
         // The size is recomputed at the canvas's text scale after the text changes.
         text.UpdateSize(f.canvas->TextScale());
       }},
      {"one photo moved",
       [](CanvasFixture& f) {
         Photo(f, 5).frame.x += 37;
         Photo(f, 5).frame.y -= 11;
         // The frame moves 37 right and 11 up, and the image mapping is recomputed to follow the
         // new frame.
         Photo(f, 5).UpdateImageMapping();
       }},
      {"one photo turned", [](CanvasFixture& f) { Photo(f, 6).frameAngle += 15; }},
      {"one photo replaced",
       [](CanvasFixture& f) {
         Photo(f, 2).SetImage(f.Photo(QStringLiteral("new.png"), 60, 90),
                              PhotoDrawContext::ForScreen(f.canvas->collage));
       }},
      {"one photo emptied",
       [](CanvasFixture& f) {
         // An empty path leaves the item without a photo.
         Photo(f, 9).SetImage(QString(), PhotoDrawContext::ForScreen(f.canvas->collage));
       }},
      {"crop moved",
       [](CanvasFixture& f) {
         Photo(f, 4).imageOffsetX += 12;
         // Drawing uses DrawCached, so the cache is rebuilt after the crop offset changes.
         Photo(f, 4).RebuildCache(PhotoDrawContext::ForScreen(f.canvas->collage));
       }},
      {"brought to front",
       [](CanvasFixture& f) {
         f.canvas->selectedIndex = 1;
         // Moves item 1 to the top of the stacking, which changes which photos overlap it.
         f.canvas->ChangeStackOrder(StackOperation::ToTop);
       }},
      {"photo deleted",
       [](CanvasFixture& f) {
         f.canvas->selectedIndex = 7;
         f.canvas->DeleteSelectedPhoto();
       }},
      {"every photo moved",
       [](CanvasFixture& f) {
         // Every frame moves, so no part of the photo layer can be reused as it was.
         for (auto& item : f.canvas->collage.freePhotos) item->frame.x += 5;
       }},
      {"border width", [](CanvasFixture& f) { f.canvas->SetBorder(6, 0xFFF0E0C0); }},
      {"border colour", [](CanvasFixture& f) { f.canvas->SetBorder(3, 0xFF000080); }},
      {"border off",
       [](CanvasFixture& f) {
         f.canvas->collage.borderOn = 0;
         f.canvas->ApplyBorderOn();
       }},
      {"shadow offset and colour",
       [](CanvasFixture& f) { f.canvas->SetShadow(-5, 8, 0xFF802020); }},
      {"shadow off",
       [](CanvasFixture& f) {
         f.canvas->collage.shadowOn = 0;
         f.canvas->ApplyShadowOn();
       }},
      {"style switched to Grid", [](CanvasFixture& f) { testsupport::EnterGrid(*f.canvas); }},
      {"one Grid cell's photo replaced",
       [](CanvasFixture& f) {
         // The cell is filled and the screen painted, so the layer already holds a Grid page
         // before cell 7 is replaced; the change tested is the replacement.
         testsupport::EnterGrid(*f.canvas);
         f.FillCell(2, QStringLiteral("cell.png"));
         f.Screen();
         f.FillCell(7, QStringLiteral("other.png"), 70, 120);
       }},
      {"window resized",
       [](CanvasFixture& f) {
         // The resize events are delivered before the next Screen() call.
         f.canvas->resize(540, 380);
         CanvasFixture::ProcessEvents();
       }},
  };
  return changes;
}

}  // namespace

// The screen keeps its photos in a layer between paints; after any change it must show what
// a paint of every item from nothing shows.
class ScreenLayersTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // One row per change, named by the change and carrying its index.
  void layeredPaintMatchesTheFullPaint_data() {
    QTest::addColumn<int>("change");
    const std::vector<Change>& changes = Changes();
    for (size_t i = 0; i < changes.size(); ++i) {
      QTest::newRow(changes[i].name) << static_cast<int>(i);
    }
  }
  void layeredPaintMatchesTheFullPaint() {
    QFETCH(int, change);
    CanvasFixture f(500, 420);
    BuildPage(f);
    const QImage before = f.Screen();
    // The screen must match before the change, so a later mismatch comes from the change alone.
    QCOMPARE(Differences(before, FullPaint(*f.canvas)), QString());
    Changes()[static_cast<size_t>(change)].apply(f);
    const QImage expected = FullPaint(*f.canvas);
    // The change must alter the page, or the final comparison would pass without testing anything.
    QVERIFY2(!Differences(before, expected).isEmpty(), "the change shows on the page");
    // The second Screen() call must redraw from the kept layer and reach the new full paint.
    QCOMPARE(Differences(f.Screen(), expected), QString());
  }

  // Changes one after the other: each partial redraw starts from the last one's layer.
  void successiveChangesStayExact() {
    CanvasFixture f(500, 420);
    BuildPage(f);
    // Changes pile up on one page, so later steps (Grid, resize) start from everything before
    // them, and the failing step is named by its name.
    for (const Change& step : Changes()) {
      step.apply(f);
      QVERIFY2(Differences(f.Screen(), FullPaint(*f.canvas)).isEmpty(), step.name);
    }
  }

  // While the window's size changes the page may be stretched; once the size settles the
  // window shows the exact page again.
  void resizedWindowSettlesOnTheExactPaint() {
    CanvasFixture f(500, 420);
    BuildPage(f);
    // The first grab paints at full size so that a layer exists before the resize.
    f.canvas->grab();
    f.canvas->resize(460, 400);
    CanvasFixture::ProcessEvents();
    const QImage stretched = f.canvas->grab().toImage().convertToFormat(
        QImage::Format_ARGB32_Premultiplied);
    // The widget already has its new size right after the resize, even if its content is still
    // stretched.
    QCOMPARE(stretched.size(), QSize(460, 400));
    // Grabs are retried for up to 2000 ms, until the settled paint matches FullPaint.
    QTRY_VERIFY_WITH_TIMEOUT(
        Differences(f.canvas->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                    FullPaint(*f.canvas))
            .isEmpty(),
        2000);
  }
};

PICTAVO_TEST(ScreenLayersTest);
#include "screenlayers_test.moc"
