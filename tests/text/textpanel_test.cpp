/*
 * Checks the text item's defaults, how UpdateSize measures its box, how the text wraps in a
 * narrower box, and how it draws its shadow, background, bars and lines, along with its bounds,
 * hit area, output scaling and clip. Each drawing check paints the item onto a white ARGB image
 * through Drawn, then inspects the pixels with the textink measures or with the local colour and
 * column helpers. Checks that depend on the measured size set the text and styles first and call
 * UpdateSize before reading the box. Checks that assign a box directly skip that call.
 */
#include "support/testregistry.h"
#include "textink.h"
#include "text/textpanel.h"

#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>
#include <QTest>

#include <algorithm>

using namespace pictavo;
using textink::InkBands;
using textink::InkRect;
using textink::UnbrokenBands;

namespace {

// Opaque white is both the fill of every test image and the colour expected wherever nothing was
// drawn.
constexpr QRgb kWhite = 0xFFFFFFFF;

// The caption switches as a new collage has them: no background box, a shadow, no clip
// short of the drawing.
TextDrawContext DefaultSwitches() { return {false, true, QRect(0, 0, 5000, 5000)}; }

QImage WhiteImage(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(kWhite);
  return image;
}

// With the default offsets of 0 and scales of 1, the box is drawn at its own coordinates in the
// image.
QImage Drawn(const CTextPanel& text, QSize size, const TextDrawContext& context = DefaultSwitches(),
             int tx = 0, int ty = 0, double sx = 1, double sy = 1) {
  QImage image = WhiteImage(size.width(), size.height());
  QPainter painter(&image);
  text.Draw(painter, context, tx, ty, sx, sy, PageScale{});
  return image;
}

// Pixels of a colour far from black and white: red ones are the shadow's in these tests.
int RedPixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      // Pure red (0xFFFF0000) passes this test, while the blue text colour used beside it, black,
      // white and grey do not.
      if (qRed(p) > 150 && qGreen(p) < 120 && qBlue(p) < 120) ++count;
    }
  }
  return count;
}

// The leftmost and rightmost dark columns between rows top and bottom; (-1, -1) when none.
QPair<int, int> InkColumns(const QImage& image, int top, int bottom) {
  int left = -1;
  int right = -1;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Only clearly dark pixels count, so pale antialiased edges do not widen the columns. Rows
      // run from top inclusive to bottom exclusive.
      if (qGray(image.pixel(x, y)) < 100) {
        if (left < 0 || x < left) left = x;
        if (x > right) right = x;
      }
    }
  }
  return {left, right};
}




}  // namespace

// The text item: its size, bounds, hit area and drawing at any scale.
class TextPanelTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void newItemHasTheDefaults() {
    const CTextPanel text;
    QCOMPARE(text.fontName, QStringLiteral("Arial"));
    QCOMPARE(text.fontSize, 32);
    // After UpdateSize the box keeps this x and y and only its width and height change, as the
    // measuring checks expect.
    QCOMPARE(text.box, (FloatRect{5, 5, 10, 10}));
    QCOMPARE(text.backAlpha, 80);
    QCOMPARE(text.textShadowColor, QRgb(0xFF787878));
    QCOMPARE(text.StyleBits(), 0);
  }

  void arialIsTheFontWithItsMetrics() {
    const CTextPanel text;
    // The test expects the default Arial to resolve to Liberation Sans, whose metrics the
    // measuring checks below compare against.
    QCOMPARE(QFontInfo(text.Font()).family(), QStringLiteral("Liberation Sans"));
  }

  void helloIsMeasuredWithRoomForItsShadow() {
    CTextPanel text;
    text.text = QStringLiteral("Hello");
    text.UpdateSize({});
    QFont arial(QStringLiteral("Liberation Sans"));
    arial.setPixelSize(32);
    QPainterPath outline;
    outline.addText(0, 0, arial, QStringLiteral("Hello"));
    const QRectF bounds = outline.boundingRect();
    QCOMPARE(text.box.x, 5.0f);
    QCOMPARE(text.box.y, 5.0f);
    // The measured box is expected to be the glyph outline's bounds plus 16 pixels in each
    // direction, within half a pixel.
    QVERIFY(qAbs(text.box.width - (bounds.width() + 16)) < 0.5);
    QVERIFY(qAbs(text.box.height - (bounds.height() + 16)) < 0.5);
  }

  // The box measured for a text shows it whole on the lines it was typed on: every word, the
  // foot of every letter, at any size, font, style and alignment.
  void measuredBoxShowsTheTextWhole_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("styles");  // bold 1, italic 2, underline 4, strike-out 8
    QTest::addColumn<int>("alignment");
    const QString single = QStringLiteral("Hello Ab");
    const QString lines = QStringLiteral("Hello jolly\nAb fly\nWj");
    // Three families, five sizes and three rows each give 45 cases.
    for (const char* family : {"Liberation Sans", "Liberation Serif", "DejaVu Sans"}) {
      for (const int size : {32, 96, 130, 200, 400}) {
        QTest::addRow("%s %d one line", family, size)
            << QString::fromLatin1(family) << size << single << 0 << 0;
        QTest::addRow("%s %d three lines, bold italic underlined, right", family, size)
            << QString::fromLatin1(family) << size << lines << (1 | 2 | 4) << 2;
        QTest::addRow("%s %d one line, italic struck out, centred", family, size)
            << QString::fromLatin1(family) << size << single << (2 | 8) << 1;
      }
    }
  }
  void measuredBoxShowsTheTextWhole() {
    QFETCH(QString, family);
    QFETCH(int, size);
    QFETCH(QString, typed);
    QFETCH(int, styles);
    QFETCH(int, alignment);
    TextDrawContext context = DefaultSwitches();
    // The shadow is off, so all the ink belongs to the text and the box-edge checks are not thrown
    // off by an offset copy.
    context.shadowOn = false;
    CTextPanel text;
    text.text = typed;
    text.fontName = family;
    text.fontSize = size;
    text.bold = styles & 1;
    // Each flag is shifted down to 0 or 1; for styles 7, italic becomes (7 & 2) >> 1 = 1.
    text.italic = (styles & 2) >> 1;
    text.underline = (styles & 4) >> 2;
    text.strikeout = (styles & 8) >> 3;
    text.alignment = alignment;
    text.box.x = text.box.y = 0;
    text.UpdateSize({});
    // If the family were missing, a fallback font would be measured and the check would not test
    // the named font.
    QCOMPARE(QFontInfo(text.Font()).family(), family);
    // The image is exactly the box's size, cut to whole pixels, so any ink past the box cannot
    // appear in it.
    const QImage image = Drawn(text, QSize(int(text.box.width), int(text.box.height)), context);
    const QRect ink = InkRect(image);
    // Nothing reaches the box's edge, where the glyphs would be cut ...
    QVERIFY2(ink.left() >= 2 && ink.top() >= 2 && ink.right() < image.width() - 2 &&
                 ink.bottom() < image.height() - 2,
             qPrintable(QStringLiteral("ink %1,%2 %3x%4 in %5x%6")
                            .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
                            .arg(image.width()).arg(image.height())));
    // ... all the ink the box was measured for is there, so nothing wrapped out of it ...
    QVERIFY(qAbs(ink.width() - (text.box.width - 16)) <= 3);
    // The ink is expected to fill the box less its 16-pixel margin, within 3 pixels, so no
    // measured part was lost.
    QVERIFY(qAbs(ink.height() - (text.box.height - 16)) <= 3);
    // ... on the lines it was typed on.
    QCOMPARE(InkBands(image), int(typed.count(QLatin1Char('\n'))) + 1);
  }

  // A box made narrower by hand wraps the text at words, or inside a word wider than the
  // box, and shows every line whole when it is high enough.
  void narrowerBoxWrapsTheText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("share");  // of the measured width
    QTest::addColumn<int>("lines");
    // Three quarters of the measured width holds two of the three words, and half holds one.
    QTest::newRow("two words a line") << QStringLiteral("aaaa bbbb cccc") << 0.75 << 2;
    QTest::newRow("one word a line") << QStringLiteral("aaaa bbbb cccc") << 0.5 << 3;
    QTest::newRow("inside a long word") << QStringLiteral("mmmmmmmmmm") << 0.6 << 2;
  }
  void narrowerBoxWrapsTheText() {
    QFETCH(QString, typed);
    QFETCH(double, share);
    QFETCH(int, lines);
    TextDrawContext context = DefaultSwitches();
    context.shadowOn = false;
    CTextPanel text;
    text.text = typed;
    text.fontSize = 40;
    text.box.x = text.box.y = 0;
    text.UpdateSize({});
    // The width is shrunk only after measuring, and the height is raised to 300 so that every
    // wrapped line fits.
    text.box.width = static_cast<float>(text.box.width * share);
    text.box.height = 300;
    const QImage image = Drawn(text, QSize(int(text.box.width), 300), context);
    QCOMPARE(InkBands(image), lines);
    // The last column stays blank, so no wrapped line runs past the right edge.
    QVERIFY(InkRect(image).right() < image.width() - 1);
  }

  // The bars cross the stems of the H's without punching holes, in the text and its shadow.
  void underlineAndStrikeOutLeaveNoHoles_data() {
    QTest::addColumn<bool>("shadowOnly");
    QTest::newRow("text") << false;
    QTest::newRow("shadow") << true;
  }
  void underlineAndStrikeOutLeaveNoHoles() {
    QFETCH(bool, shadowOnly);
    TextDrawContext context = DefaultSwitches();
    // In the text row the shadow is off, so only the text's bars are tested. In the shadow row the
    // text is transparent, so only the shadow's bars are tested.
    context.shadowOn = shadowOnly;
    CTextPanel text;
    text.text = QStringLiteral("HHHH");
    text.fontSize = 100;
    text.underline = text.strikeout = 1;
    text.shadowDx = text.shadowDy = 3;
    text.textShadowColor = 0xFF000000;
    text.textColor = shadowOnly ? 0x00000000 : 0xFF000000;  // a transparent text leaves its shadow
    text.box.x = text.box.y = 0;
    text.UpdateSize({});
    // Only the underline and the strike-out span nearly the whole width of "HHHH" in one unbroken
    // dark row, so exactly 2 runs are expected. A hole where a bar crosses a stem would break its
    // run.
    QCOMPARE(UnbrokenBands(Drawn(text, QSize(int(text.box.width), int(text.box.height)), context)),
             2);
  }

  // The shadow lies its offset / 0.65 away from the text, whole, also where that is beyond the
  // box the text is cut at.
  void shadowIsDrawnWholeBeyondTheBox() {
    TextDrawContext context = DefaultSwitches();
    CTextPanel text;
    text.text = QStringLiteral("IIII");
    text.fontSize = 40;
    text.textColor = 0xFF0000FF;
    text.textShadowColor = 0xFFFF0000;
    // The zero width and height, measured with a zero offset, leave the box no room for a shadow.
    text.box = {20, 20, 0, 0};
    text.shadowDx = text.shadowDy = 0;
    text.UpdateSize({});
    text.shadowDx = text.shadowDy = 10;  // the box is not measured again: it keeps no room
    const QImage image = Drawn(text, QSize(250, 150), context);
    // The box in image pixels, drawn without an offset or scaling.
    const QRect box(20, 20, int(text.box.width), int(text.box.height));
    int redBeyond = 0;
    int lowestRed = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        if (qRed(p) > 150 && qGreen(p) < 120 && qBlue(p) < 120) {
          if (!box.contains(x, y)) ++redBeyond;
          lowestRed = std::max(lowestRed, y);
        }
      }
    }
    // The default clip is far larger than the image, so red pixels outside the box show that the
    // shadow was not cut at the box.
    QVERIFY(redBeyond > 50);
    // The foot of the I's shadow lies about 15 pixels below the foot of the I.
    context.shadowOn = false;
    const int foot = InkRect(Drawn(text, QSize(250, 150), context)).bottom();
    // An offset of 10 divided by 0.65 is about 15.4, so the shadow's foot is expected 15 rows
    // below the text's foot, measured from a second drawing without the shadow, within 3 rows.
    QVERIFY2(qAbs(lowestRed - (foot + 15)) <= 3, qPrintable(QString::number(lowestRed - foot)));
  }

  void emptyTextKeepsItsBox() {
    CTextPanel text;
    text.UpdateSize({});
    // With no text, UpdateSize leaves the default box as it was.
    QCOMPARE(text.box, (FloatRect{5, 5, 10, 10}));
  }

  void secondLineAddsALineAndNotWidth() {
    CTextPanel one;
    one.text = QStringLiteral("Wide first line");
    one.UpdateSize({});
    CTextPanel two;
    two.text = QStringLiteral("Wide first line\nshort");
    two.UpdateSize({});
    // The width follows the widest line, so the short second line changes it by less than a pixel.
    QVERIFY(qAbs(two.box.width - one.box.width) < 1);
    const qreal lineSpacing = QFontMetricsF(two.Font()).lineSpacing();
    // The second line must add most of a line spacing, more than 0.7 of it, to the height.
    QVERIFY(two.box.height > one.box.height + lineSpacing * 0.7);
  }

  void styleFlagsChangeTheMeasure_data() {
    QTest::addColumn<int>("bold");
    QTest::addColumn<int>("underline");
    QTest::newRow("bold is wider") << 1 << 0;
    QTest::newRow("underline reaches lower") << 0 << 1;
  }
  void styleFlagsChangeTheMeasure() {
    QFETCH(int, bold);
    QFETCH(int, underline);
    CTextPanel plain;
    plain.text = QStringLiteral("Hello");
    plain.UpdateSize({});
    CTextPanel styled;
    styled.text = plain.text;
    styled.bold = bold;
    styled.underline = underline;
    styled.UpdateSize({});
    // The bits match the style column above: bold 1, underline 4.
    QCOMPARE(styled.StyleBits(), bold | underline * 4);
    if (bold) QVERIFY(styled.box.width > plain.box.width + 1);
    if (underline) QVERIFY(styled.box.height > plain.box.height);
  }

  void missingFontIsDrawnInLiberationSans() {
    CTextPanel missing;
    missing.fontName = QStringLiteral("No Such Font Family 4711");
    missing.text = QStringLiteral("Hello Ag");
    missing.UpdateSize({});
    CTextPanel liberation;
    liberation.fontName = QStringLiteral("Liberation Sans");
    liberation.text = missing.text;
    liberation.UpdateSize({});
    QCOMPARE(QFontInfo(missing.Font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(missing.box.width, liberation.box.width);
    const QImage page = Drawn(missing, QSize(200, 80));
    QVERIFY(InkColumns(page, 0, 80).first >= 0);
    QCOMPARE(page, Drawn(liberation, QSize(200, 80)));
  }

  void boundsHoldTheBoxAtAnyTurn_data() {
    QTest::addColumn<FloatRect>("box");
    QTest::addColumn<EdgeRect>("bounds");
    // The bounds reach the same distance each way from the box centre, so they hold the box at any
    // angle. The 30 x 40 box at (100, 100) has its centre at (115, 120) and a half-diagonal of 25,
    // and its bounds reach 26 each way. The 10 x 10 box has a half-diagonal of about 7.07, and its
    // bounds reach 8.
    QTest::newRow("30 x 40") << FloatRect{100, 100, 30, 40} << EdgeRect{89, 94, 141, 146};
    QTest::newRow("10 x 10") << FloatRect{0, 0, 10, 10} << EdgeRect{-3, -3, 13, 13};
    QTest::newRow("left of the window") << FloatRect{-20, -10, 30, 40} << EdgeRect{-31, -16, 21, 36};
  }
  void boundsHoldTheBoxAtAnyTurn() {
    QFETCH(FloatRect, box);
    QFETCH(EdgeRect, bounds);
    CTextPanel text;
    text.box = box;
    QCOMPARE(text.GetBounds(), bounds);
  }

  void hitAreaTurnsWithTheCommittedAngleOnly() {
    CTextPanel text;
    text.box = {100, 100, 100, 20};
    // The box spans x 100..200 and y 100..120, so (190, 110) is inside and (150, 140) is below it.
    QVERIFY(text.Contains(190, 110));
    QVERIFY(!text.Contains(150, 140));
    // Turned 90 degrees about its centre (150, 110), the box spans x 140..160 and y 60..160, which
    // swaps the two points.
    text.angle = 90;
    QVERIFY(!text.Contains(190, 110));
    QVERIFY(text.Contains(150, 140));
    text.angle = 0;
    // An angle still in progress does not turn the hit area, so the unturned box applies again.
    text.angleDelta = 90;
    QVERIFY(text.Contains(190, 110));
  }

  void backgroundBox_data() {
    QTest::addColumn<int>("switchOn");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<QRgb>("expected");
    // The opaque row shows that the colour comes from backColor's RGB and the opacity from
    // backAlpha. The other two rows show that zero alpha or the switch being off leaves the page
    // white.
    QTest::newRow("opaque red") << 1 << 255 << QRgb(0xFFFF0000);
    QTest::newRow("invisible") << 1 << 0 << kWhite;
    QTest::newRow("switched off") << 0 << 255 << kWhite;
  }
  void backgroundBox() {
    QFETCH(int, switchOn);
    QFETCH(int, alpha);
    QFETCH(QRgb, expected);
    TextDrawContext context = DefaultSwitches();
    context.backgroundOn = switchOn != 0;
    CTextPanel text;
    text.text = QStringLiteral("Hi");
    text.box = {10, 10, 100, 50};
    text.backColor = 0x00FF0000;  // its alpha byte is not used
    text.backAlpha = alpha;
    const QImage image = Drawn(text, QSize(150, 100), context);
    // Pixel (120, 80) lies outside the box, which spans 10..110 by 10..60.
    QCOMPARE(image.pixel(105, 55), expected);  // a corner of the box, away from the glyphs
    QCOMPARE(image.pixel(120, 80), kWhite);
  }

  void shadowNeedsAnOffset_data() {
    QTest::addColumn<int>("switchOn");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<bool>("shadow");
    // The shadow needs both the switch and a nonzero offset. An offset in one direction is enough.
    // More than 20 red pixels counts as a drawn shadow.
    QTest::newRow("no offset") << 1 << 0 << 0 << false;
    QTest::newRow("downwards only") << 1 << 0 << 3 << true;
    QTest::newRow("default offset") << 1 << 1 << 1 << true;
    QTest::newRow("switched off") << 0 << 3 << 3 << false;
  }
  void shadowNeedsAnOffset() {
    QFETCH(int, switchOn);
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(bool, shadow);
    TextDrawContext context = DefaultSwitches();
    context.shadowOn = switchOn != 0;
    CTextPanel text;
    text.text = QStringLiteral("Shadow");
    text.shadowDx = dx;
    text.shadowDy = dy;
    text.textShadowColor = 0xFFFF0000;
    text.textColor = 0xFF0000FF;
    text.UpdateSize({});
    QCOMPARE(RedPixels(Drawn(text, QSize(200, 80), context)) > 20, shadow);
  }

  void alignmentPlacesEachLine_data() {
    QTest::addColumn<int>("alignment");
    QTest::newRow("left") << 0;
    QTest::newRow("centre") << 1;
    QTest::newRow("right") << 2;
  }
  void alignmentPlacesEachLine() {
    QFETCH(int, alignment);
    TextDrawContext context = DefaultSwitches();
    context.shadowOn = false;
    CTextPanel text;
    // Twelve I's against two, in a box 300 wide, give lines of clearly different widths, and
    // splitting at one line spacing puts each line in its own band of rows.
    text.text = QStringLiteral("IIIIIIIIIIII\nII");
    text.alignment = alignment;
    text.box = {0, 0, 300, 100};
    const QImage image = Drawn(text, QSize(300, 100), context);
    const int split = QFontMetrics(text.Font()).lineSpacing();
    const QPair<int, int> first = InkColumns(image, 0, split);
    const QPair<int, int> second = InkColumns(image, split, 100);
    QVERIFY(first.first >= 0 && second.first >= 0);
    QVERIFY(second.second - second.first < first.second - first.first);
    switch (alignment) {
      case 0:
        QVERIFY(qAbs(first.first - second.first) <= 1);
        break;
      case 1:
        // Left plus right is twice a line's centre, so centred lines must agree within 3 on those
        // sums.
        QVERIFY(qAbs((first.first + first.second) - (second.first + second.second)) <= 3);
        break;
      default:
        QVERIFY(qAbs(first.second - second.second) <= 1);
        // A right-aligned line must also end near the box's right edge, past column 250 of 300.
        QVERIFY(first.second > 250);
        break;
    }
  }

  void outputScaleTurnsAboutTheBoxCentre() {
    TextDrawContext context = DefaultSwitches();
    context.backgroundOn = true;
    CTextPanel text;
    text.box = {5, 5, 100, 40};
    text.angle = 90;
    text.backColor = 0x000000FF;
    text.backAlpha = 255;
    // The clip matches the image, so only the turn and the scale decide what is painted.
    context.clip = QRect(0, 0, 300, 200);
    const QImage image = Drawn(text, QSize(300, 200), context, 0, 0, 2.0, 2.0);
    // Turned about (55, 25) and doubled: 80 wide and 200 high about (110, 50).
    QCOMPARE(image.pixel(110, 50), QRgb(0xFF0000FF));
    // The turned, doubled box spans x 70..150 and y -50..150, so these two points lie just inside
    // its corners, and x 60 and x 160 below lie just outside its sides.
    QCOMPARE(image.pixel(73, 140), QRgb(0xFF0000FF));
    QCOMPARE(image.pixel(147, 2), QRgb(0xFF0000FF));
    QCOMPARE(image.pixel(60, 50), kWhite);
    QCOMPARE(image.pixel(160, 50), kWhite);
  }

  void clipRectLimitsTheDrawing() {
    TextDrawContext context = DefaultSwitches();
    context.backgroundOn = true;
    context.clip = QRect(0, 0, 50, 50);
    CTextPanel text;
    text.box = {10, 10, 80, 80};
    text.backAlpha = 255;
    const QImage image = Drawn(text, QSize(100, 100), context);
    // Inside both the box and the clip, the opaque background shows in its default black. At (60,
    // 60), inside the box but outside the clip, the page stays white.
    QCOMPARE(image.pixel(40, 40), QRgb(0xFF000000));
    QCOMPARE(image.pixel(60, 60), kWhite);
  }

  void textOutsideItsBoxIsCut() {
    TextDrawContext context = DefaultSwitches();
    context.shadowOn = false;
    CTextPanel text;
    text.text = QStringLiteral("Hello\nHello\nHello");
    text.box = {0, 0, 200, 30};
    const QImage image = Drawn(text, QSize(200, 150), context);
    QVERIFY(InkColumns(image, 0, 30).first >= 0);
    // The box is 30 high, so only the first line may show. From row 31 down, nothing dark is
    // expected.
    QCOMPARE(InkColumns(image, 31, 150).first, -1);
  }
};

PICTAVO_TEST(TextPanelTest);

#include "textpanel_test.moc"
