/*
 * Tests how WallpaperSetter picks and runs a helper program for each desktop, with FakePrograms
 * providing the installed tools and recording the arguments each one receives. The portal callback
 * is asked first, and NoPortal answers Unavailable so most tests reach the desktop setters.
 * Failures must name the program that was missing or failed and where the picture is, so the user
 * can set it by hand.
 */
#include "platform/wallpaper.h"
#include "support/fakeprograms.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QUrl>

using namespace pictavo;
using testsupport::FakePrograms;

namespace {

// Always reports the portal as unavailable, which sends Set on to the desktop's own programs.
PortalAnswer NoPortal(const QString&) { return PortalAnswer::Unavailable; }

// A picture path with the characters a shell would take apart.
const QString kPicture = QStringLiteral("/tmp/My Pictures/it's \"$HOME\" & more/zozaro.bmp");

// GNOME, Cinnamon and the Plasma script expect this percent-encoded file URI. The other setters
// receive kPicture as a plain path.
QString Uri(const QString& path) { return QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded()); }

}  // namespace

// Setting the wallpaper on each kind of desktop, with fake helper programs.
class WallpaperSetterTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void eachDesktopRunsItsOwnSetter_data() {
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QList<QStringList>>("calls");
    QTest::addColumn<QString>("method");

    const QString gnome = QStringLiteral("org.gnome.desktop.background");
    // The desktop value holds two colon-separated names and GNOME must still be recognised. feh is
    // installed but must not run. Both the light and the dark picture keys are set.
    QTest::newRow("GNOME") << "ubuntu:GNOME" << QStringList{"gsettings", "feh"} << "gsettings"
                           << QList<QStringList>{{"set", gnome, "picture-uri", Uri(kPicture)},
                                                 {"set", gnome, "picture-uri-dark", Uri(kPicture)}}
                           << "GNOME (gsettings)";
    QTest::newRow("Cinnamon") << "X-Cinnamon" << QStringList{"gsettings"} << "gsettings"
                              << QList<QStringList>{{"set", "org.cinnamon.desktop.background",
                                                     "picture-uri", Uri(kPicture)}}
                              << "Cinnamon (gsettings)";
    QTest::newRow("MATE") << "MATE" << QStringList{"gsettings"} << "gsettings"
                          << QList<QStringList>{{"set", "org.mate.background", "picture-filename",
                                                 kPicture}}
                          << "MATE (gsettings)";
    // With both installed, plasma-apply-wallpaperimage is preferred and dbus-send stays unused.
    QTest::newRow("KDE") << "KDE" << QStringList{"plasma-apply-wallpaperimage", "dbus-send"}
                         << "plasma-apply-wallpaperimage" << QList<QStringList>{{kPicture}}
                         << "KDE Plasma (plasma-apply-wallpaperimage)";
    QTest::newRow("LXQt") << "LXQt" << QStringList{"pcmanfm-qt"} << "pcmanfm-qt"
                          << QList<QStringList>{{"--set-wallpaper", kPicture}} << "LXQt (pcmanfm-qt)";
    // With no desktop named, feh is chosen over xwallpaper and fills the screen.
    QTest::newRow("unknown desktop") << "" << QStringList{"feh", "xwallpaper"} << "feh"
                                     << QList<QStringList>{{"--bg-fill", kPicture}} << "feh";
  }

  void eachDesktopRunsItsOwnSetter() {
    QFETCH(QString, desktop);
    QFETCH(QStringList, installed);
    QFETCH(QString, program);
    QFETCH(QList<QStringList>, calls);
    QFETCH(QString, method);
    FakePrograms fakes;
    for (const QString& name : installed) fakes.Add(name);
    const WallpaperResult result = WallpaperSetter(fakes.Environment(desktop), NoPortal).Set(kPicture);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.method, method);
    QCOMPARE(fakes.Calls(program), calls);
    // Only the chosen program may run; any call to another installed one fails the row.
    for (const QString& other : installed) {
      if (other != program) QVERIFY2(fakes.Calls(other).isEmpty(), qPrintable(other));
    }
  }

  void xfceSetsEveryBackdrop() {
    FakePrograms fakes;
    // The fake's output is what listing the channel returns: the last-image keys of two monitors
    // plus one image-style key.
    fakes.Add(QStringLiteral("xfconf-query"), 0,
              QStringLiteral("/backdrop/screen0/monitorHDMI-1/workspace0/last-image\n"
                             "/backdrop/screen0/monitorHDMI-1/workspace0/image-style\n"
                             "/backdrop/screen0/monitoreDP-1/workspace0/last-image\n"));
    const WallpaperResult result =
        WallpaperSetter(fakes.Environment(QStringLiteral("XFCE")), NoPortal).Set(kPicture);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.method, QStringLiteral("Xfce (xfconf-query)"));
    const QString channel = QStringLiteral("xfce4-desktop");
    // After one listing call, only last-image properties are set, one per monitor; image-style is
    // left alone.
    QCOMPARE(fakes.Calls(QStringLiteral("xfconf-query")),
             (QList<QStringList>{
                 {"-c", channel, "-l"},
                 {"-c", channel, "-p", "/backdrop/screen0/monitorHDMI-1/workspace0/last-image", "-s",
                  kPicture},
                 {"-c", channel, "-p", "/backdrop/screen0/monitoreDP-1/workspace0/last-image", "-s",
                  kPicture}}));
  }

  void xfceWithoutBackdropsMakesTheFirst() {
    FakePrograms fakes;
    fakes.Add(QStringLiteral("xfconf-query"));
    QVERIFY(WallpaperSetter(fakes.Environment(QStringLiteral("XFCE")), NoPortal).Set(kPicture).ok);
    // With an empty listing, the first monitor's property is created with -n and typed as a
    // string.
    QCOMPARE(fakes.Calls(QStringLiteral("xfconf-query")).last(),
             (QStringList{"-c", "xfce4-desktop", "-p",
                          "/backdrop/screen0/monitor0/workspace0/last-image", "-n", "-t", "string",
                          "-s", kPicture}));
  }

  void plasmaScriptCarriesThePathAsAStringLiteral() {
    FakePrograms fakes;
    // Without plasma-apply-wallpaperimage, KDE falls back to a script sent to the Plasma shell
    // over D-Bus.
    fakes.Add(QStringLiteral("dbus-send"));
    const WallpaperResult result =
        WallpaperSetter(fakes.Environment(QStringLiteral("KDE")), NoPortal).Set(kPicture);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.method, QStringLiteral("KDE Plasma (desktop script)"));
    const QStringList call = fakes.Calls(QStringLiteral("dbus-send")).value(0);
    QCOMPARE(call.mid(0, 6), (QStringList{"--session", "--dest=org.kde.plasmashell",
                                          "--type=method_call", "--print-reply", "/PlasmaShell",
                                          "org.kde.PlasmaShell.evaluateScript"}));
    // The path travels as an encoded file address inside a string of the script.
    QVERIFY(call.value(6).startsWith(QStringLiteral("string:")));
    // The URI sits inside a double-quoted script string, so quotes in kPicture must arrive
    // percent-encoded rather than ending the string early.
    QVERIFY(call.value(6).contains(QStringLiteral("writeConfig('Image', \"") + Uri(kPicture) +
                                   QStringLiteral("\")")));
  }

  void portalComesFirst_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("desktopAsked");
    // Set and Refused both end the attempt without running gsettings. Only Unavailable falls
    // through to the desktop setter.
    QTest::newRow("set") << int(PortalAnswer::Set) << true << false;
    QTest::newRow("refused") << int(PortalAnswer::Refused) << false << false;
    QTest::newRow("unavailable") << int(PortalAnswer::Unavailable) << true << true;
  }

  void portalComesFirst() {
    QFETCH(int, answer);
    QFETCH(bool, ok);
    QFETCH(bool, desktopAsked);
    FakePrograms fakes;
    fakes.Add(QStringLiteral("gsettings"));
    QString asked;
    const WallpaperResult result =
        WallpaperSetter(fakes.Environment(QStringLiteral("GNOME")), [&](const QString& path) {
          asked = path;
          return PortalAnswer(answer);
        }).Set(kPicture);
    QCOMPARE(asked, kPicture);
    QCOMPARE(result.ok, ok);
    QCOMPARE(!fakes.Calls(QStringLiteral("gsettings")).isEmpty(), desktopAsked);
    if (answer == int(PortalAnswer::Set)) QCOMPARE(result.method, QStringLiteral("the desktop portal"));
    // A failed result must still name the picture.
    if (!ok) QVERIFY(result.error.contains(kPicture));
  }

  void failuresSayWhatToDo_data() {
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("mentioned");
    // gsettings is installed only as the failing program, and its error text must appear in the
    // result.
    QTest::newRow("setter fails") << "GNOME" << QStringList{} << "gsettings" << kPicture
                                  << "No such schema";
    // feh would draw under GNOME's own background: never used there.
    QTest::newRow("desktop's setter missing") << "GNOME" << QStringList{"feh"} << "" << kPicture
                                              << "gsettings";
    // xwallpaper cannot read the BMP: it is not offered.
    QTest::newRow("nothing to use") << "" << QStringList{"xwallpaper"} << "" << kPicture
                                    << "it would use feh, which is not installed";
    QTest::newRow("two missing") << "KDE" << QStringList{} << "" << kPicture
                                 << "it would use plasma-apply-wallpaperimage or dbus-send, "
                                    "neither of which is installed";
    // A relative picture must be reported with its absolute path, resolved from the current
    // folder.
    QTest::newRow("relative path") << "" << QStringList{} << "" << "zozaro.bmp"
                                   << QDir::current().filePath(QStringLiteral("zozaro.bmp"));
  }

  void failuresSayWhatToDo() {
    QFETCH(QString, desktop);
    QFETCH(QStringList, installed);
    QFETCH(QString, failing);
    QFETCH(QString, picture);
    QFETCH(QString, mentioned);
    FakePrograms fakes;
    for (const QString& name : installed) fakes.Add(name);
    // The failing fake is added with status 1, no output and the error text the result is expected
    // to repeat.
    if (!failing.isEmpty()) fakes.Add(failing, 1, {}, QStringLiteral("No such schema"));
    const WallpaperResult result =
        WallpaperSetter(fakes.Environment(desktop), NoPortal).Set(picture);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(mentioned), qPrintable(result.error));
    // The user is told where the picture is, to set it by hand.
    QVERIFY2(result.error.contains(QFileInfo(picture).absoluteFilePath()), qPrintable(result.error));
    // No row may run feh, whatever is installed.
    QVERIFY(fakes.Calls(QStringLiteral("feh")).isEmpty());
  }
};

PICTAVO_TEST(WallpaperSetterTest);
#include "wallpaper_test.moc"
