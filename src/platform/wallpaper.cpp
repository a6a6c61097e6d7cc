/*
 * Sets the wallpaper by trying the desktop portal first and then each method listed for the
 * current desktop, stopping at the first one that works. Methods whose program is not on PATH are
 * collected for the message. When nothing works, the first real failure is reported in preference
 * to the list of missing programs, and every message ends with how to set the wallpaper by hand.
 */
#include "platform/wallpaper.h"

#include "platform/desktopwallpaper.h"
#include "platform/programrunner.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <utility>

namespace pictavo {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("WallpaperSetter", text); }

// "it would use A, which is not installed", "... A or B, neither of which is installed", ...
QString NotInstalled(const QStringList& programs) {
  // Needs at least one name; for example, {A, B, C} gives "it would use A, B or C, none of which
  // is installed".
  const QString last = programs.constLast();
  if (programs.size() == 1) return Tr("it would use %1, which is not installed").arg(last);
  const QString others = programs.mid(0, programs.size() - 1).join(QStringLiteral(", "));
  if (programs.size() == 2) {
    return Tr("it would use %1 or %2, neither of which is installed").arg(others, last);
  }
  return Tr("it would use %1 or %2, none of which is installed").arg(others, last);
}

}  // namespace

WallpaperSetter::WallpaperSetter(QProcessEnvironment environment, WallpaperPortal portal)
    : environment_(std::move(environment)), portal_(std::move(portal)) {}

WallpaperResult WallpaperSetter::Set(const QString& imagePath) const {
  // Helpers take the path as an argument; an absolute one can never pass for an option.
  const QString path = QFileInfo(imagePath).absoluteFilePath();
  const QString doItYourself =
      Tr("The picture is saved as %1; you can choose it as the wallpaper in your desktop's "
         "settings.")
          .arg(path);

  // A portal function that is not set counts as Unavailable, so the desktop helpers are tried
  // next.
  const PortalAnswer answer = portal_ ? portal_(path) : PortalAnswer::Unavailable;
  if (answer == PortalAnswer::Set) return {true, Tr("the desktop portal"), {}};
  // A refusal ends the attempt; no helper is tried after the user has cancelled.
  if (answer == PortalAnswer::Refused) {
    return {false, {}, Tr("The desktop did not allow the wallpaper to be changed.") + QLatin1Char(' ') +
                           doItYourself};
  }

  const ProgramRunner runner(environment_);
  QString desktop = environment_.value(QStringLiteral("XDG_CURRENT_DESKTOP"));
  // DESKTOP_SESSION is used only when XDG_CURRENT_DESKTOP is empty.
  if (desktop.isEmpty()) desktop = environment_.value(QStringLiteral("DESKTOP_SESSION"));
  QStringList missing;
  QString failure;
  for (const WallpaperMethod& method : WallpaperMethodsFor(desktop)) {
    // A method runs only when its program is found, so a missing program is named as missing and
    // not reported as a failed run.
    if (runner.Find(method.program).isEmpty()) {
      missing.append(method.program);
      continue;
    }
    const ProgramOutcome outcome = method.apply(runner, path);
    if (outcome.ok) return {true, method.label, {}};
    // Only the first failure's message is kept, but the remaining methods are still tried.
    if (failure.isEmpty()) failure = outcome.error;
  }

  const QString shownDesktop = desktop.isEmpty() ? Tr("an unknown desktop") : desktop;
  // A failure among installed helpers is reported rather than the missing ones, since it tells
  // more.
  if (!failure.isEmpty()) {
    return {false, {},
            Tr("The wallpaper could not be set on %1: %2.").arg(shownDesktop, failure) +
                QLatin1Char(' ') + doItYourself};
  }
  return {false, {},
          Tr("Pictavo found no way to set the wallpaper on %1 (%2).")
                  .arg(shownDesktop, NotInstalled(missing)) +
              QLatin1Char(' ') + doItYourself};
}

}  // namespace pictavo
