/*
 * Covers startup pieces: where the log goes and how its lines look, the version strings, the
 * stored and applied looks, the skinned CPngButton, the About box and the help page search.
 * LogTest points XDG_DATA_HOME at its temporary folder, and LooksTest moves the QSettings user
 * files into its own; both put these back in cleanupTestCase. Both classes also keep a
 * ProgramNames object alive from initTestCase to cleanupTestCase. PngButtonTest writes a
 * four-frame strip image and checks which frame the button draws for each state, and which clicks
 * reach its parent.
 */
#include "platform/log.h"
#include "platform/privatemessages.h"
#include "shell/aboutdialog.h"
#include "shell/looks.h"
#include "shell/pngbutton.h"
#include "shell/programfiles.h"
#include "shell/version.h"
#include "support/programnames.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

using namespace pictavo;
using testsupport::ProgramNames;

namespace {

QStringList ReadLines(const QString& path) {
  QFile file(path);
  // Returns an empty list when the file cannot be opened, so a missing log shows up as a wrong
  // line count.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  // Splitting drops empty parts, so the trailing newline does not add an empty last line.
  return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

// The log: where it is, whole lines from many threads, and a log that cannot be written.
class LogTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  // A null array means the variable was unset, which is not the same as set to empty; cleanup uses
  // this to decide between unsetting it and restoring it.
  QByteArray dataHome_;
  std::unique_ptr<ProgramNames> names_;

  // The data folder is moved into the test's own folder, so runs side by side never share a
  // log.
  static void SetDataHome(const QString& path) { qputenv("XDG_DATA_HOME", path.toLocal8Bit()); }

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    dataHome_ = qgetenv("XDG_DATA_HOME");
    names_ = std::make_unique<ProgramNames>();
  }
  // init runs before each test, so every test starts with the data folder under dir_/data, even
  // after one test has moved it.
  void init() { SetDataHome(dir_.filePath(QStringLiteral("data"))); }
  void cleanupTestCase() {
    names_.reset();
    if (dataHome_.isNull()) {
      qunsetenv("XDG_DATA_HOME");
    } else {
      qputenv("XDG_DATA_HOME", dataHome_);
    }
  }

  void linesFromManyThreadsStayWholeAndInOrder() {
    // The log path is built from the redirected data folder plus organisation and program
    // subfolders.
    QCOMPARE(LogFilePath(),
             dir_.filePath(QStringLiteral("data/Vantrel Photo Pictavo/Pictavo/pictavo.log")));
    constexpr int kThreads = 8;
    constexpr int kLines = 150;
    {
      // std::jthread joins when it is destroyed, so leaving this block waits for all writers
      // before the file is read.
      std::vector<std::jthread> writers;
      for (int t = 0; t < kThreads; ++t) {
        writers.emplace_back([t] {
          for (int n = 0; n < kLines; ++n) {
            WriteLogLine(QStringLiteral("thread %1 line %2").arg(t).arg(n));
          }
        });
      }
    }

    const QStringList lines = ReadLines(LogFilePath());
    // 8 threads times 150 lines gives 1200 lines; any lost or merged line changes the count.
    QCOMPARE(lines.size(), kThreads * kLines);
    static const QRegularExpression shape(QStringLiteral(
        R"(^(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}(?:Z|[+-]\d\d:\d\d)) thread (\d+) line (\d+)$)"));
    std::array<int, kThreads> nextLine{};
    QDateTime previous;
    for (const QString& line : lines) {
      const QRegularExpressionMatch match = shape.match(line);
      QVERIFY2(match.hasMatch(), qPrintable(line));
      const QDateTime stamp = QDateTime::fromString(match.captured(1), Qt::ISODateWithMs);
      QVERIFY(stamp.isValid());
      // The stamp must be within an hour of the current time.
      QVERIFY(qAbs(stamp.secsTo(QDateTime::currentDateTime())) < 3600);
      // Timestamps must never go backwards across the whole file, whichever thread wrote the line.
      if (previous.isValid()) QVERIFY2(previous <= stamp, qPrintable(line));
      previous = stamp;
      const int thread = match.captured(2).toInt();
      // nextLine starts at zeros, so each thread's lines must appear as 0, 1, 2 and so on, with no
      // gaps or swaps.
      QCOMPARE(match.captured(3).toInt(), nextLine[thread]++);
    }
  }

  void appendsAndKeepsEachCallOnOneLine() {
    // The folder is created and the file truncated to one known line, so the test does not depend
    // on what the earlier test left behind.
    QVERIFY(QDir().mkpath(QFileInfo(LogFilePath()).path()));
    QFile old(LogFilePath());
    QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
    old.write("earlier line\n");
    old.close();

    WriteLogLine(QStringLiteral("Start Pictavo  1.2.0.0"));
    // The "\n", "\r" and "\n" each become a space, giving "two lines  " with two trailing spaces,
    // all on one line.
    WriteLogLine(QStringLiteral("two\nlines\r\n"));
    const QStringList lines = ReadLines(LogFilePath());
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QStringLiteral("earlier line"));
    QVERIFY2(lines[1].endsWith(QStringLiteral(" Start Pictavo  1.2.0.0")), qPrintable(lines[1]));
    QVERIFY2(lines[2].endsWith(QStringLiteral(" two lines  ")), qPrintable(lines[2]));
  }

  // A folder that cannot be made (a file stands in its way) costs the caller nothing; the
  // first reason is kept, later ones do not replace it.
  void aFailedWriteIsKeptNotRaised() {
    // Nothing has failed yet in this program, so the first failure recorded must still be empty.
    QVERIFY(LogFirstFailure().isEmpty());
    const QString blocker = dir_.filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    // The path runs through a regular file, so the log folder cannot be created there.
    SetDataHome(blocker + QStringLiteral("/first"));
    // The first failure is expected to print a warning containing this text.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("log cannot be written")));
    WriteLogLine(QStringLiteral("lost"));
    const QString first = LogFirstFailure();
    QVERIFY2(first.contains(blocker + QStringLiteral("/first")), qPrintable(first));

    SetDataHome(blocker + QStringLiteral("/second"));
    WriteLogLine(QStringLiteral("lost too"));
    // A second failure at another path leaves the first recorded reason in place.
    QCOMPARE(LogFirstFailure(), first);
  }
};
PICTAVO_TEST(LogTest);

// The version the log, the About box and the window show.
class VersionTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void versionComesFromTheBuild() {
    // The file version has four parts; the displayed version drops the last one.
    QCOMPARE(GetFileVersionString(), QStringLiteral("1.2.0.0"));
    QCOMPARE(DisplayVersionString(), QStringLiteral("1.2.0"));
  }
};
PICTAVO_TEST(VersionTest);

// The five looks: kept in the settings, applied to the whole application, readable.
class LooksTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  std::unique_ptr<ProgramNames> names_;
  QPalette palette_;
  QString styleSheet_;

  static double Luminance(const QColor& colour) {
    const auto linear = [](double c) {
      // Converts a 0 to 1 channel value to linear light, using the sRGB curve with the 0.03928
      // threshold of the WCAG contrast formula.
      return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
  }
  static double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Lighter luminance plus 0.05 divided by darker plus 0.05. Black on white gives 1.05 / 0.05 =
    // 21; equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
  }

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    names_ = std::make_unique<ProgramNames>();
    // NativeFormat user-scope settings are written under dir_, so the tests never touch the real
    // settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    palette_ = QApplication::palette();
    styleSheet_ = qApp->styleSheet();
  }
  // Clears the stored values before each test, so a look stored by one test is not read by the
  // next.
  void init() { QSettings().clear(); }
  void cleanupTestCase() {
    QApplication::setPalette(palette_);
    qApp->setStyleSheet(styleSheet_);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    names_.reset();
  }

  void theMenuOffersFiveLooks() {
    const QList<QPair<int, QString>> expected{
        {215, QStringLiteral("Office 2007 (&Blue Style)")},
        {216, QStringLiteral("Office 2007 (B&lack Style)")},
        {217, QStringLiteral("Office 2007 (&Silver Style)")},
        {218, QStringLiteral("Office 2007 (&Aqua Style)")},
        {219, QStringLiteral("Win&dows 7")}};
    QCOMPARE(ApplicationLooks(), expected);
  }

  void storedLookComesBack_data() {
    QTest::addColumn<int>("look");
    for (const auto& [id, text] : ApplicationLooks()) QTest::newRow(qPrintable(text)) << id;
  }
  void storedLookComesBack() {
    QFETCH(int, look);
    StoreApplicationLook(look);
    QCOMPARE(StoredApplicationLook(), look);
    // It is the program's own settings file that holds it.
    QSettings file(dir_.filePath(QStringLiteral("Vantrel Photo Pictavo/Pictavo.conf")),
                   QSettings::NativeFormat);
    // The value is stored as an int under the key ApplicationLook.
    QCOMPARE(file.value(QStringLiteral("ApplicationLook")).toInt(), look);
  }

  void unknownStoredValueGivesBlue_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("nothing stored") << QVariant();
    // 214 and 220 sit just outside 215 to 219, 205 is a real command id that is not a look, and
    // there is also a negative value and a string. Every one must read back as blue.
    QTest::newRow("below the looks") << QVariant(214);
    QTest::newRow("above the looks") << QVariant(220);
    QTest::newRow("another command id") << QVariant(205);
    QTest::newRow("negative") << QVariant(-219);
    QTest::newRow("not a number") << QVariant(QStringLiteral("Windows 7"));
  }
  void unknownStoredValueGivesBlue() {
    QFETCH(QVariant, stored);
    // For the invalid row nothing is written, which covers the key being absent altogether.
    if (stored.isValid()) QSettings().setValue(QStringLiteral("ApplicationLook"), stored);
    QCOMPARE(StoredApplicationLook(), ID_VIEW_APPLOOK_OFF_2007_BLUE);
  }

  void storingAnUnknownLookKeepsBlue() {
    StoreApplicationLook(ID_VIEW_APPLOOK_WINDOWS_7);
    StoreApplicationLook(300);
    // After 300 is stored, the read gives blue, not the Windows 7 value stored just before.
    QCOMPARE(StoredApplicationLook(), ID_VIEW_APPLOOK_OFF_2007_BLUE);
  }

  void everyLookIsReadable_data() {
    QTest::addColumn<int>("look");
    QTest::addColumn<bool>("dark");
    QTest::newRow("blue") << 215 << false;
    QTest::newRow("black") << 216 << true;
    QTest::newRow("silver") << 217 << false;
    QTest::newRow("aqua") << 218 << false;
    QTest::newRow("windows 7") << 219 << false;
  }
  void everyLookIsReadable() {
    QFETCH(int, look);
    QFETCH(bool, dark);
    ApplyApplicationLook(look);
    const QPalette palette = QApplication::palette();
    // Only the black look may have a dark window colour, with lightness under 128 out of 255.
    QCOMPARE(palette.color(QPalette::Window).lightness() < 128, dark);
    const std::array<std::pair<QPalette::ColorRole, QPalette::ColorRole>, 6> pairs{{
        {QPalette::WindowText, QPalette::Window},
        {QPalette::Text, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button},
        {QPalette::HighlightedText, QPalette::Highlight},
        {QPalette::ToolTipText, QPalette::ToolTipBase},
        {QPalette::Link, QPalette::Base},
    }};
    // Every text role must reach at least 4.5:1 against the background it is drawn on.
    for (const auto& [foreground, background] : pairs) {
      const double contrast = Contrast(palette.color(foreground), palette.color(background));
      QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("roles %1 on %2: %3:1")
                                               .arg(int(foreground))
                                               .arg(int(background))
                                               .arg(contrast)));
    }
    // Each look also sets an application style sheet.
    QVERIFY(!qApp->styleSheet().isEmpty());
  }

  void looksDifferAndUnknownIdsLookBlue() {
    QList<QRgb> windows;
    for (const auto& [id, text] : ApplicationLooks()) {
      ApplyApplicationLook(id);
      const QRgb window = QApplication::palette().color(QPalette::Window).rgb();
      // No two looks share a window colour.
      QVERIFY2(!windows.contains(window), qPrintable(text));
      windows.append(window);
    }
    ApplyApplicationLook(ID_VIEW_APPLOOK_OFF_2007_BLUE);
    const QPalette blue = QApplication::palette();
    const QString blueSheet = qApp->styleSheet();
    ApplyApplicationLook(ID_VIEW_APPLOOK_WINDOWS_7);
    // Id 0 is not a look, yet after Windows 7 it must give exactly blue's palette and style sheet.
    ApplyApplicationLook(0);
    QCOMPARE(QApplication::palette(), blue);
    QCOMPARE(qApp->styleSheet(), blueSheet);
  }
};
PICTAVO_TEST(LooksTest);

namespace {

// A 120 x 30 strip of four 30 x 30 looks, each one colour with a transparent 4 x 4 corner.
constexpr std::array<QRgb, 4> kFrameColours{0xFF2080F0, 0xFF20C040, 0xFFF0A000, 0xFF808080};
// The colour expected at (1, 1), inside each frame's transparent corner, so whatever shows through
// transparent pixels must be exactly this.
constexpr QRgb kUnderTransparent = 0xFF640000;
// The control id given to every button, and expected back in the parent's recorded clicks.
constexpr int kButtonId = 12041;

QString WriteStrip(const QString& folder) {
  // The strip is 120 x 30: frames 0 to 3 start at x 0, 30, 60 and 90.
  QImage strip(120, 30, QImage::Format_ARGB32);
  for (int frame = 0; frame < 4; ++frame) {
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 30; ++x) {
        // In each frame, the pixels with x and y both below 4 are white with alpha 0; every other
        // pixel is the frame's colour.
        strip.setPixel(frame * 30 + x, y, x < 4 && y < 4 ? 0x00FFFFFF : kFrameColours[frame]);
      }
    }
  }
  const QString path = folder + QStringLiteral("/strip.png");
  // Returns an empty string if saving fails, which initTestCase checks for.
  return strip.save(path) ? path : QString();
}

// The button's parent: notes the ids of the clicks it receives.
class ClickRecorder : public QWidget {
 public:
  QList<int> clicks;
  bool deleteButtonOnClick = false;

 protected:
  // Events of any other type go on to QWidget. Click events are recorded by control id and marked
  // handled; if asked, the button is deleted inside its own click.
  bool event(QEvent* event) override {
    if (event->type() != WM_BUTTON_CLICKED) return QWidget::event(event);
    clicks.append(static_cast<ButtonClickedEvent*>(event)->controlId);
    if (deleteButtonOnClick) qDeleteAll(findChildren<CPngButton*>());
    return true;
  }
};

void Hover(CPngButton& button) {
  // The enter point (10, 10) is given as local, window and screen position alike.
  QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
  QCoreApplication::sendEvent(&button, &enter);
}

void Leave(CPngButton& button) {
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(&button, &leave);
}

}  // namespace

// The skinned button: which look it draws, and when it reports a click.
class PngButtonTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString strip_;

  // Checks that the button shows look `frame` over its whole face, dark red in the corner.
  static void VerifyShows(CPngButton& button, int frame) {
    // Besides the corner, three points are checked: (4, 4), the first pixel past the transparent
    // corner, the centre, and (29, 29), the last pixel of a 30 x 30 face.
    const QImage face = button.grab().toImage();
    QCOMPARE(face.pixel(1, 1), kUnderTransparent);
    for (const QPoint at : {QPoint(4, 4), QPoint(15, 15), QPoint(29, 29)}) {
      QCOMPARE(face.pixel(at), kFrameColours[frame]);
    }
  }

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    strip_ = WriteStrip(dir_.path());
    QVERIFY(!strip_.isEmpty());
  }

  void drawsTheLookOfItsState_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("hover");
    QTest::addColumn<bool>("press");
    QTest::addColumn<bool>("leave");
    QTest::addColumn<int>("frame");
    QTest::newRow("normal") << true << false << false << false << 0;
    // Frame 0 is the resting look and frame 1 the hovered look, which is still shown while pressed
    // over the button. Frame 2 shows pressed with the pointer gone; frame 3 shows disabled
    // whatever the mouse does.
    QTest::newRow("hovered") << true << true << false << false << 1;
    QTest::newRow("pressed while hovered") << true << true << true << false << 1;
    QTest::newRow("pressed, then left") << true << true << true << true << 2;
    QTest::newRow("hovered, then left") << true << true << false << true << 0;
    QTest::newRow("disabled") << false << false << false << false << 3;
    QTest::newRow("disabled and hovered") << false << true << false << false << 3;
    QTest::newRow("disabled, hovered and pressed") << false << true << true << false << 3;
  }
  void drawsTheLookOfItsState() {
    QFETCH(bool, enabled);
    QFETCH(bool, hover);
    QFETCH(bool, press);
    QFETCH(bool, leave);
    QFETCH(int, frame);
    ClickRecorder parent;
    CPngButton button(kButtonId, &parent);
    button.SetImagePath(strip_);
    // The size hint is one frame of the strip: 120 / 4 by 30.
    QCOMPARE(button.sizeHint(), QSize(30, 30));
    button.resize(button.sizeHint());
    button.SetButtonEnabled(enabled);
    if (hover) Hover(button);
    if (press) QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
    if (leave) Leave(button);
    VerifyShows(button, frame);
  }

  void dragOffWhilePressedShowsPressed() {
    ClickRecorder parent;
    CPngButton button(kButtonId, &parent);
    button.SetImagePath(strip_);
    button.resize(button.sizeHint());
    Hover(button);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
    // Moving to x = 50, outside the 30-pixel face, while still pressed shows frame 2; moving back
    // inside shows frame 1 again.
    QTest::mouseMove(&button, QPoint(50, 10));
    VerifyShows(button, 2);
    QTest::mouseMove(&button, QPoint(12, 10));
    VerifyShows(button, 1);
  }

  void clicksGoToTheParent_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<QList<int>>("clicks");
    QTest::newRow("released on the button") << true << Qt::LeftButton << QPoint(10, 10)
                                            << QList<int>{kButtonId};
    QTest::newRow("released off the button") << true << Qt::LeftButton << QPoint(45, 10)
                                             << QList<int>{};
    QTest::newRow("right button") << true << Qt::RightButton << QPoint(10, 10) << QList<int>{};
    QTest::newRow("disabled") << false << Qt::LeftButton << QPoint(10, 10) << QList<int>{};
  }
  void clicksGoToTheParent() {
    QFETCH(bool, enabled);
    QFETCH(Qt::MouseButton, mouseButton);
    QFETCH(QPoint, release);
    QFETCH(QList<int>, clicks);
    ClickRecorder parent;
    CPngButton button(kButtonId, &parent);
    button.SetImagePath(strip_);
    button.resize(button.sizeHint());
    button.SetButtonEnabled(enabled);
    QTest::mousePress(&button, mouseButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&button, mouseButton, {}, release);
    QCOMPARE(parent.clicks, clicks);
    // The click is over: the button shows its resting look again.
    VerifyShows(button, enabled ? 0 : 3);
  }

  // A press on a disabled button must not leave it pressed once its owner enables it.
  void pressWhileDisabledDoesNotStick() {
    ClickRecorder parent;
    CPngButton button(kButtonId, &parent);
    button.SetImagePath(strip_);
    button.resize(button.sizeHint());
    button.SetButtonEnabled(false);
    // Press and release while disabled; the state they leave behind is checked after enabling.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
    button.SetButtonEnabled(true);
    VerifyShows(button, 0);
    QVERIFY(parent.clicks.isEmpty());
  }

  void withoutItsImageItStillClicks() {
    ClickRecorder parent;
    CPngButton button(kButtonId, &parent);
    button.SetImagePath(dir_.filePath(QStringLiteral("missing.png")));
    // Without its image the size hint is 0 x 0, so the button is resized by hand to put (10, 10)
    // inside it.
    QCOMPARE(button.sizeHint(), QSize(0, 0));
    button.resize(30, 30);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(parent.clicks, QList<int>{kButtonId});
  }

  // The parent's action runs before the button finishes the click, and may remove it.
  void theParentMayRemoveTheButtonOnClick() {
    ClickRecorder parent;
    parent.deleteButtonOnClick = true;
    // Heap-allocated because the parent deletes it inside the click; a stack object would then be
    // destroyed twice.
    auto* button = new CPngButton(kButtonId, &parent);
    button->SetImagePath(strip_);
    button->resize(button->sizeHint());
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(parent.clicks, QList<int>{kButtonId});
    // The button is gone once the release returns, and the click was still recorded exactly once.
    QVERIFY(parent.findChildren<CPngButton*>().isEmpty());
  }
};
PICTAVO_TEST(PngButtonTest);

// The About box and where the help page is found.
class AboutTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void aboutBoxShowsNameVersionAndLinks() {
    CAboutDlg about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About Pictavo"));
    QStringList texts;
    int links = 0;
    for (const QLabel* label : about.findChildren<QLabel*>()) {
      texts.append(label->text());
      // A label counts as a link when its text contains an anchor tag.
      if (label->text().contains(QStringLiteral("<a href="))) ++links;
    }
    QVERIFY2(texts.contains(QStringLiteral("Version: 1.2.0")), qPrintable(texts.join(u'|')));
    QVERIFY(texts.contains(QStringLiteral("Support:")));
    QVERIFY(texts.contains(QStringLiteral("Homepage:")));
    QCOMPARE(links, 2);

    auto* buttons = about.findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    // Clicking Ok must accept the dialog.
    buttons->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(about.result(), int(QDialog::Accepted));
  }

  // The test programs have no help page beside them, so Help must say so, not fail quietly.
  void missingHelpPageIsReported() {
    // Precondition: no help page can be found beside the test programs.
    QVERIFY(HelpPagePath().isEmpty());
    QString shown;
    QTimer answer;
    // The timer fires every 5 ms while OpenHelp's message box runs its own loop. It records the
    // box's text and accepts it so that OpenHelp can return.
    connect(&answer, &QTimer::timeout, this, [&shown] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        shown = box->text();
        box->accept();
      }
    });
    answer.start(5);
    // OpenHelp returns false when there is no page to open.
    QVERIFY(!OpenHelp(nullptr));
    QVERIFY2(shown.contains(QStringLiteral("help.html")), qPrintable(shown));
  }

  void helpPageIsFoundBesideTheProgramOrInstalled_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("found");
    const QString built = QStringLiteral("bin/help.html");
    const QString installed = QStringLiteral("share/pictavo/help.html");
    QTest::newRow("build tree") << QStringList{built} << built;
    QTest::newRow("installed") << QStringList{installed} << installed;
    // When both files exist, the one in bin, beside the program, wins over the installed one.
    QTest::newRow("both: the one beside the program") << QStringList{installed, built} << built;
    QTest::newRow("neither") << QStringList{} << QString();
  }
  void helpPageIsFoundBesideTheProgramOrInstalled() {
    QFETCH(QStringList, files);
    QFETCH(QString, found);
    QTemporaryDir prefix;
    // bin is always created, since it is passed as the program folder even in the rows without
    // files.
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    for (const QString& file : files) {
      QVERIFY(QDir(prefix.path()).mkpath(QFileInfo(file).path()));
      QFile page(prefix.filePath(file));
      // Opening for writing creates an empty file; the page only needs to exist.
      QVERIFY(page.open(QIODevice::WriteOnly));
    }
    QCOMPARE(FindProgramFile(prefix.filePath(QStringLiteral("bin")), QStringLiteral("help.html")),
             found.isEmpty() ? QString() : prefix.filePath(found));
  }
};
PICTAVO_TEST(AboutTest);

#include "startup_test.moc"
