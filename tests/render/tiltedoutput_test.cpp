/*
 * Checks that drawing a page through an OutputPass at several scales shows each tilted photo, for
 * Free pages with plain, circular or heart shapes. Each item gets a photo of one solid colour, and
 * Render draws the page onto black at the requested scale. CheckUncoveredCentres then samples each
 * item's frame centre that no later item's turned outline covers, and requires that item's colour
 * there. One test sweeps every angle from 0 to 89 at three scales, with and without borders; the
 * other tries thirty collage seeds.
 */
#include "model/collagerandom.h"
#include "render/outputpass.h"
#include "render/quality.h"
#include "support/canvasfixture.h"
#include "support/testregistry.h"

#include <QPainter>
#include <QTest>

using namespace pictavo;
using testsupport::CanvasFixture;

namespace {

// Black differs from every colour in the item table, so a place where a photo is missing never
// passes as a photo.
constexpr QRgb kBackground = 0xFF000000;

// Ten colours are indexed modulo ten; both tests use at most ten items, so no two items share a
// colour.
QRgb ItemColor(size_t index) {
  static constexpr QRgb kColors[] = {0xFFE02020, 0xFF20C020, 0xFF2040E0, 0xFFE0E020, 0xFF20E0E0,
                                     0xFFE020E0, 0xFFF08000, 0xFF808080, 0xFF8040C0, 0xFF40A080};
  return kColors[index % std::size(kColors)];
}

// Gives every item of the current style a photo of one colour, of a shape that varies.
void FillWithSolidPhotos(CanvasFixture& f) {
  const PhotoList& items = f.canvas->CurrentPhotos();
  for (size_t i = 0; i < items.size(); ++i) {
    // Shapes vary: width 40, 60 or 80 by i%3 and height 40 or 55 by i%2, so item 4 is 60 x 40.
    QImage photo(40 + int(i % 3) * 20, 40 + int(i % 2) * 15, QImage::Format_RGB32);
    photo.fill(ItemColor(i));
    const QString path = f.dir.filePath(QStringLiteral("solid%1.png").arg(i));
    // A failed QVERIFY returns from this helper only, not from the test.
    QVERIFY(photo.save(path));
    items[i]->SetImage(path, PhotoDrawContext::ForScreen(f.canvas->collage));
  }
}

QPointF FrameCentre(const CImgRect& item) {
  return {item.frame.x + item.frame.width * 0.5, item.frame.y + item.frame.height * 0.5};
}

// The outline of an item with its border and a little room, as it lies on the window.
QPolygonF CoveredArea(const CImgRect& item, double border) {
  // The outline grows by the border plus 2 on each side; with a border of 3 it grows by 5.
  const double room = border + 2;
  const QRectF area(item.frame.x - room, item.frame.y - room, item.frame.width + 2 * room,
                    item.frame.height + 2 * room);
  const QPointF centre = FrameCentre(item);
  // The outline is turned about the frame centre by frameAngle plus frameAngleDelta, as the item
  // lies on the window.
  return RotationAbout(item.frameAngle + item.frameAngleDelta, centre.x(), centre.y())
      .map(QPolygonF(area));
}

QImage Render(Canvas& canvas, double scale) {
  // Sizes are rounded: at scale 3.125 a 400 x 300 canvas gives 1250 x 938, since 937.5 rounds up.
  const QSize size(qRound(canvas.width() * scale), qRound(canvas.height() * scale));
  QImage page(size, QImage::Format_ARGB32_Premultiplied);
  page.fill(kBackground);
  QPainter painter(&page);
  // Scales come from the rounded size, so x and y can differ slightly from the requested scale:
  // 938/300 is about 3.127.
  OutputPass pass(canvas, double(size.width()) / canvas.width(),
                  double(size.height()) / canvas.height());
  canvas.DrawOutputPass(pass, painter, 0, 0, QRect(QPoint(), size));
  return page;
}

// Every item whose frame centre no later item covers shows its photo's colour there.
void CheckUncoveredCentres(Canvas& canvas, double scale, const QString& context) {
  const QImage page = Render(canvas, scale);
  const PhotoList& items = canvas.CurrentPhotos();
  // The border widens the covered area only when borders are on.
  const double border = canvas.collage.borderOn ? canvas.collage.borderWidth : 0;
  int checked = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const QPointF centre = FrameCentre(*items[i]);
    bool covered = false;
    // Only later items are checked, since only they are drawn over item i.
    for (size_t j = i + 1; j < items.size() && !covered; ++j) {
      covered = CoveredArea(*items[j], border).containsPoint(centre, Qt::OddEvenFill);
    }
    if (covered) continue;
    // The centre is scaled to output pixels; points outside the page are skipped.
    const QPoint at((centre * scale).toPoint());
    if (!page.rect().contains(at)) continue;
    ++checked;
    const QRgb shown = page.pixel(at);
    const QRgb wanted = ItemColor(i);
    QVERIFY2(std::abs(qRed(shown) - qRed(wanted)) <= 2 &&
                 std::abs(qGreen(shown) - qGreen(wanted)) <= 2 &&
                 std::abs(qBlue(shown) - qBlue(wanted)) <= 2,
             qPrintable(QStringLiteral("%1: item %2 at angle %3 shows %4 instead of %5")
                            .arg(context)
                            .arg(i)
                            .arg(items[i]->frameAngle)
                            .arg(shown, 8, 16)
                            .arg(wanted, 8, 16)));
  }
  // At least one centre must be sampled, or the check would pass without testing anything.
  QVERIFY2(checked > 0, qPrintable(context));
}

}  // namespace

// The outputs draw every tilted photo whole, at any angle and scale, as the screen shows it.
class TiltedOutputTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Three shapes, three scales and border on or off give 18 rows.
  void everyAngleAndScaleShowsThePhoto_data() {
    QTest::addColumn<int>("circular");
    QTest::addColumn<int>("heart");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("border");
    for (const auto& [name, circular, heart] :
         {std::tuple{"free", 0, 0}, std::tuple{"circular", 1, 0}, std::tuple{"heart", 0, 1}}) {
      for (double scale : {1.0, 2.5, 3.125}) {
        for (bool border : {true, false}) {
          QTest::addRow("%s x%g %s", name, scale, border ? "border" : "no border")
              << circular << heart << scale << border;
        }
      }
    }
  }

  void everyAngleAndScaleShowsThePhoto() {
    QFETCH(int, circular);
    QFETCH(int, heart);
    QFETCH(double, scale);
    QFETCH(bool, border);
    CanvasFixture f(400, 300);
    // A fixed seed keeps the random layout the same on each run.
    FixCollageSeed(3);
    f.canvas->collage.borderOn = border ? 1 : 0;
    f.canvas->ApplyBorderOn();
    f.canvas->collage.circularShape = circular;
    f.canvas->collage.heartShape = heart;
    f.canvas->EnterFree(10);
    FillWithSolidPhotos(f);
    PhotoList& items = f.canvas->CurrentPhotos();
    // Ten items at a time, until every angle from 0 to 89 has been drawn.
    for (int first = 0; first < 90; first += static_cast<int>(items.size())) {
      // With ten items, the loop runs for first = 0, 10, ..., 80, and item i gets angle first+i,
      // so the nine rounds cover every angle from 0 to 89.
      for (size_t i = 0; i < items.size(); ++i) items[i]->frameAngle = (first + int(i)) % 90;
      CheckUncoveredCentres(*f.canvas, scale, QStringLiteral("angles from %1").arg(first));
      // Stops at the first failing round so that only one failure is reported.
      if (QTest::currentTestFailed()) return;
    }
  }

  void everySeedShowsEveryPhoto_data() {
    QTest::addColumn<int>("circular");
    QTest::addColumn<int>("heart");
    QTest::newRow("free") << 0 << 0;
    QTest::newRow("circular") << 1 << 0;
    QTest::newRow("heart") << 0 << 1;
  }

  void everySeedShowsEveryPhoto() {
    QFETCH(int, circular);
    QFETCH(int, heart);
    // Each seed gets a new fixture with six items, checked at scale 3.
    for (unsigned seed = 1; seed <= 30; ++seed) {
      CanvasFixture f(400, 300);
      FixCollageSeed(seed);
      f.canvas->collage.circularShape = circular;
      f.canvas->collage.heartShape = heart;
      f.canvas->EnterFree(6);
      FillWithSolidPhotos(f);
      CheckUncoveredCentres(*f.canvas, 3.0, QStringLiteral("seed %1").arg(seed));
      if (QTest::currentTestFailed()) return;
    }
  }
};

PICTAVO_TEST(TiltedOutputTest);
#include "tiltedoutput_test.moc"
