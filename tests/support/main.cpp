#include "support/dialogwatchdog.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  // Tests never need a display, and never touch the user's settings, data or log.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
  qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
  QApplication app(argc, argv);
  const testsupport::DialogWatchdog watchdog;
  return testsupport::RunRegisteredTests(argc, argv);
}
