/*
 * Runs helper programs found on the PATH of a stored environment, in that environment, and waits
 * for them synchronously with a time limit. Every result, including not found, not started, timed
 * out or failed, becomes a ProgramOutcome with a translated message that names the program.
 */
#include "platform/programrunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <utility>

namespace pictavo {
namespace {

// Setting a wallpaper takes a moment; a helper that hangs must not hang the editor.
constexpr int kProgramTimeoutMs = 15000;

QString Tr(const char* text) { return QCoreApplication::translate("ProgramRunner", text); }

}  // namespace

ProgramRunner::ProgramRunner(QProcessEnvironment environment)
    : environment_(std::move(environment)) {}

QString ProgramRunner::Find(const QString& program) const {
  const QStringList folders =
      environment_.value(QStringLiteral("PATH")).split(QDir::listSeparator(), Qt::SkipEmptyParts);
  // If PATH is empty, the lookup returns empty here, because findExecutable given an empty list
  // would search the system path instead of this environment's.
  if (folders.isEmpty()) return {};
  return QStandardPaths::findExecutable(program, folders);
}

ProgramOutcome ProgramRunner::Run(const QString& program, const QStringList& arguments) const {
  const QString path = Find(program);
  // Run looks the program up itself, so callers do not have to call Find first.
  if (path.isEmpty()) return {false, {}, Tr("%1 is not installed").arg(program)};
  QProcess process;
  process.setProcessEnvironment(environment_);
  process.start(path, arguments);
  if (!process.waitForStarted()) {
    return {false, {}, Tr("%1 could not be started: %2").arg(program, process.errorString())};
  }
  // This blocks the calling thread for up to kProgramTimeoutMs.
  if (!process.waitForFinished(kProgramTimeoutMs)) {
    process.kill();
    // After the kill, waiting again lets the process end before the QProcess is destroyed.
    process.waitForFinished();
    return {false, {}, Tr("%1 did not finish").arg(program)};
  }
  // Standard output is read before the exit check, so a failed run still returns what it printed.
  const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    const QString message = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return {false, output,
            message.isEmpty() ? Tr("%1 failed with status %2").arg(program).arg(process.exitCode())
                              : Tr("%1 failed: %2").arg(program, message)};
  }
  return {true, output, {}};
}

}  // namespace pictavo
