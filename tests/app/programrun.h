#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// The program run as a separate process by the command-line tests.
namespace apptest {

struct Run {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

// Runs the program; `noDisplay` also takes away the platform the tests choose and any display;
// `standardOutput` names a file that takes the program's standard output.
inline Run Pictavo(const QStringList& arguments, bool noDisplay = false,
                   const QString& standardOutput = {}) {
  QProcess process;
  if (!standardOutput.isEmpty()) process.setStandardOutputFile(standardOutput);
  if (noDisplay) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
      environment.remove(QString::fromLatin1(name));
    }
    process.setProcessEnvironment(environment);
  }
  process.start(QStringLiteral(PICTAVO_BINARY), arguments);
  process.waitForFinished(120000);
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput(), process.readAllStandardError()};
}

}  // namespace apptest
