#include "platform/desktopwallpaper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace pictavo {
namespace {

const QString kGsettings = QStringLiteral("gsettings");
const QString kXfconfQuery = QStringLiteral("xfconf-query");
const QString kXfceChannel = QStringLiteral("xfce4-desktop");
// The backdrop property of a fresh Xfce desktop that has never had a wallpaper set.
const QString kXfceFirstBackdrop = QStringLiteral("/backdrop/screen0/monitor0/workspace0/last-image");

QString FileUri(const QString& path) {
  return QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
}

// The same picture for the light and the dark style; desktops before GNOME 42 have no dark
// key, so failing to set it is no failure.
ProgramOutcome SetGnomeBackground(const ProgramRunner& runner, const QString& imagePath) {
  const QString schema = QStringLiteral("org.gnome.desktop.background");
  const ProgramOutcome light = runner.Run(
      kGsettings, {QStringLiteral("set"), schema, QStringLiteral("picture-uri"), FileUri(imagePath)});
  if (light.ok) {
    runner.Run(kGsettings, {QStringLiteral("set"), schema, QStringLiteral("picture-uri-dark"),
                            FileUri(imagePath)});
  }
  return light;
}

// Every backdrop that already has a picture (one per monitor and workspace) gets this one;
// a desktop without any gets the first one made.
ProgramOutcome SetXfceBackdrops(const ProgramRunner& runner, const QString& imagePath) {
  const ProgramOutcome list =
      runner.Run(kXfconfQuery, {QStringLiteral("-c"), kXfceChannel, QStringLiteral("-l")});
  if (!list.ok) return list;
  QStringList backdrops;
  for (const QString& property : list.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    if (property.trimmed().endsWith(QLatin1String("/last-image"))) backdrops.append(property.trimmed());
  }
  if (backdrops.isEmpty()) {
    return runner.Run(kXfconfQuery,
                      {QStringLiteral("-c"), kXfceChannel, QStringLiteral("-p"), kXfceFirstBackdrop,
                       QStringLiteral("-n"), QStringLiteral("-t"), QStringLiteral("string"),
                       QStringLiteral("-s"), imagePath});
  }
  ProgramOutcome outcome;
  for (const QString& backdrop : backdrops) {
    outcome = runner.Run(kXfconfQuery, {QStringLiteral("-c"), kXfceChannel, QStringLiteral("-p"),
                                        backdrop, QStringLiteral("-s"), imagePath});
    if (!outcome.ok) return outcome;
  }
  return outcome;
}

// Plasma's desktop scripting: every desktop shows the picture with the image plugin. The
// picture's address goes into the script as a JSON string, which is a valid script literal
// whatever characters the path holds.
QString PlasmaWallpaperScript(const QString& imagePath) {
  const QString json =
      QString::fromUtf8(QJsonDocument(QJsonArray{FileUri(imagePath)}).toJson(QJsonDocument::Compact));
  const QString literal = json.mid(1, json.size() - 2);
  return QStringLiteral(
             "var all = desktops();"
             "for (var i = 0; i < all.length; ++i) {"
             "  var d = all[i];"
             "  d.wallpaperPlugin = 'org.kde.image';"
             "  d.currentConfigGroup = ['Wallpaper', 'org.kde.image', 'General'];"
             "  d.writeConfig('Image', %1);"
             "}")
      .arg(literal);
}

// A method that runs `program` once with `leading` arguments and the picture's path last.
WallpaperMethod PathSetter(const QString& label, const QString& program, const QStringList& leading) {
  return {label, program, [program, leading](const ProgramRunner& runner, const QString& imagePath) {
            return runner.Run(program, QStringList(leading) << imagePath);
          }};
}

WallpaperMethod GsettingsSetter(const QString& label, const QString& schema, const QString& key,
                                bool asUri) {
  return {label, kGsettings,
          [schema, key, asUri](const ProgramRunner& runner, const QString& imagePath) {
            return runner.Run(kGsettings, {QStringLiteral("set"), schema, key,
                                           asUri ? FileUri(imagePath) : imagePath});
          }};
}

std::vector<WallpaperMethod> MethodsOfDesktop(const QString& name) {
  if (name == QLatin1String("gnome") || name == QLatin1String("unity") ||
      name == QLatin1String("budgie") || name == QLatin1String("pantheon")) {
    return {{QStringLiteral("GNOME (gsettings)"), kGsettings, SetGnomeBackground}};
  }
  if (name == QLatin1String("x-cinnamon") || name == QLatin1String("cinnamon")) {
    return {GsettingsSetter(QStringLiteral("Cinnamon (gsettings)"),
                            QStringLiteral("org.cinnamon.desktop.background"),
                            QStringLiteral("picture-uri"), true)};
  }
  if (name == QLatin1String("mate")) {
    return {GsettingsSetter(QStringLiteral("MATE (gsettings)"), QStringLiteral("org.mate.background"),
                            QStringLiteral("picture-filename"), false)};
  }
  if (name == QLatin1String("xfce")) {
    return {{QStringLiteral("Xfce (xfconf-query)"), kXfconfQuery, SetXfceBackdrops}};
  }
  if (name == QLatin1String("kde")) {
    const QString dbusSend = QStringLiteral("dbus-send");
    return {PathSetter(QStringLiteral("KDE Plasma (plasma-apply-wallpaperimage)"),
                       QStringLiteral("plasma-apply-wallpaperimage"), {}),
            {QStringLiteral("KDE Plasma (desktop script)"), dbusSend,
             [dbusSend](const ProgramRunner& runner, const QString& imagePath) {
               return runner.Run(dbusSend, {QStringLiteral("--session"),
                                            QStringLiteral("--dest=org.kde.plasmashell"),
                                            QStringLiteral("--type=method_call"),
                                            QStringLiteral("--print-reply"), QStringLiteral("/PlasmaShell"),
                                            QStringLiteral("org.kde.PlasmaShell.evaluateScript"),
                                            QStringLiteral("string:") + PlasmaWallpaperScript(imagePath)});
             }}};
  }
  if (name == QLatin1String("lxqt")) {
    return {PathSetter(QStringLiteral("LXQt (pcmanfm-qt)"), QStringLiteral("pcmanfm-qt"),
                       {QStringLiteral("--set-wallpaper")})};
  }
  if (name == QLatin1String("lxde")) {
    return {PathSetter(QStringLiteral("LXDE (pcmanfm)"), QStringLiteral("pcmanfm"),
                       {QStringLiteral("--set-wallpaper")})};
  }
  return {};
}

}  // namespace

std::vector<WallpaperMethod> WallpaperMethodsFor(const QString& currentDesktop) {
  for (const QString& name : currentDesktop.toLower().split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
    std::vector<WallpaperMethod> methods = MethodsOfDesktop(name.trimmed());
    if (!methods.empty()) return methods;
  }
  // xwallpaper is no choice: it cannot read the BMP the picture is written as.
  return {PathSetter(QStringLiteral("feh"), QStringLiteral("feh"), {QStringLiteral("--bg-fill")})};
}

}  // namespace pictavo
