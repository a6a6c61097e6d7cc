#include "model/imgrect.h"
#include "render/renderhelpers.h"
#include "render/softshadow.h"
#include "support/testregistry.h"

#include <QPainter>
#include <QTest>

using namespace pictavo;
using renderhelpers::Alpha;

namespace {

// Draws the shadow of a Free item with `frame` onto a transparent 400 x 400 surface.
QImage ShadowOf(FloatRect frame, int borderWidth, int offsetX, int offsetY, bool on = true,
                double scale = 1.0) {
  CImgRect item;
  item.frame = frame;
  PhotoDrawContext context;
  context.scaleX = context.scaleY = scale;
  context.borderWidth = borderWidth;
  context.shadowOffsetX = offsetX;
  context.shadowOffsetY = offsetY;
  context.shadowOn = on;
  QImage surface(400, 400, QImage::Format_ARGB32_Premultiplied);
  surface.fill(Qt::transparent);
  QPainter painter(&surface);
  item.DrawShadow(painter, 0xFF000000, context);
  return surface;
}

// The first and one-past-last columns of row y with any shadow.
std::pair<int, int> ShadowSpan(const QImage& image, int y) {
  int first = -1;
  int last = -1;
  for (int x = 0; x < image.width(); ++x) {
    if (Alpha(image, x, y) > 0) {
      if (first < 0) first = x;
      last = x;
    }
  }
  return {first, last + 1};
}

}  // namespace

// The soft shadow: its box, its fade and when it is drawn at all.
class SoftShadowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void fadesFromTheRimToAFlatInside() {
    // The 103-pixel box of a 100 x 100 item with offsets (5, 5): fade 5 / 103 + 0.05.
    const double fade = 5.0 / 103 + 0.05;
    const QImage shadow = RenderSoftShadow(QSize(103, 103), 5, fade, 0xFF102030, 1, 1);
    QCOMPARE(Alpha(shadow, 51, 51), 200);
    QCOMPARE(Alpha(shadow, 51, 20), 200);  // past the fade band (about 5 pixels)
    QVERIFY(Alpha(shadow, 51, 0) < 25);
    QVERIFY(Alpha(shadow, 51, 2) > Alpha(shadow, 51, 1));
    QVERIFY(Alpha(shadow, 51, 2) < 200);
    QCOMPARE(Alpha(shadow, 0, 0), 0);      // the rounded corner
    // The colour's own alpha is ignored; the inside is its colour at alpha 200.
    const QRgb inside = RenderSoftShadow(QSize(40, 40), 4, 0.1, 0x00102030, 1, 1).pixel(20, 20);
    QCOMPARE(QColor::fromRgba(inside).alpha(), 200);
    QVERIFY(std::abs(qRed(qUnpremultiply(inside)) - 0x10) <= 1);
  }

  void boxFollowsOffsetAndBorderWidth_data() {
    QTest::addColumn<int>("borderWidth");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("end");
    // Frame 100..200; box from trunc(x - b + 5 - 1) to trunc(x + w + b + 5 + 2).
    QTest::newRow("no border") << 0 << 104 << 207;
    QTest::newRow("border width counts when switched off") << 2 << 102 << 209;
  }
  void boxFollowsOffsetAndBorderWidth() {
    QFETCH(int, borderWidth);
    QFETCH(int, first);
    QFETCH(int, end);
    const QImage image = ShadowOf({100, 100, 100, 100}, borderWidth, 5, 5);
    const auto [left, right] = ShadowSpan(image, 155);
    QCOMPARE(left, first);
    QCOMPARE(right, end);
  }

  void notDrawnWithoutOffsetOrSwitch_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("on");
    QTest::newRow("zero offsets") << 0 << true;
    QTest::newRow("switched off") << 5 << false;
  }
  void notDrawnWithoutOffsetOrSwitch() {
    QFETCH(int, offset);
    QFETCH(bool, on);
    const QImage image = ShadowOf({100, 100, 100, 100}, 2, offset, offset, on);
    QCOMPARE(ShadowSpan(image, 150).first, -1);
  }

  void negativeOffsetLiesToTheLeft() {
    const QImage image = ShadowOf({100, 100, 100, 100}, 0, -30, 30);
    const auto [left, right] = ShadowSpan(image, 220);
    QCOMPARE(left, 69);
    QCOMPARE(right, 172);
    QCOMPARE(ShadowSpan(image, 110).first, -1);  // above the shifted box
  }

  void scaledShadowIsRenderedAtOutputResolution() {
    const QImage image = ShadowOf({50, 50, 100, 100}, 0, 5, 5, true, 2.0);
    const auto [left, right] = ShadowSpan(image, 200);
    QCOMPARE(left, 108);
    QCOMPARE(right, 314);
  }
};

PICTAVO_TEST(SoftShadowTest);
#include "shadow_test.moc"
