/*
 * Appends time-stamped lines to the log file. The file is opened, written and flushed on every
 * call under one mutex, so no handle stays open between lines. A write that fails is reported once
 * through qWarning, and that first failure is kept for LogFirstFailure.
 */
#include "platform/log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

namespace pictavo {
namespace {

QMutex logMutex;
QString firstFailure;  // guarded by logMutex

void RememberFailure(const QString& failure) {
  // Only the first failure is kept and warned about, so a log that stays broken does not repeat
  // the warning on every line.
  if (!firstFailure.isEmpty()) return;
  firstFailure = failure;
  qWarning("pictavo: the log cannot be written: %s", qUtf8Printable(failure));
}

QString TimeStamp() {
  const QDateTime now = QDateTime::currentDateTime();
  // A fixed UTC offset makes the ISO text end with the offset, for example "+02:00".
  return now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

}  // namespace

QString LogFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
         QStringLiteral("/pictavo.log");
}

void WriteLogLine(const QString& line) {
  QString oneLine = line;
  // Line breaks are replaced before the lock is taken, which keeps the locked part short.
  oneLine.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));

  // One lock covers making the folder, opening the file, writing and recording a failure, so lines
  // from different threads never interleave.
  const QMutexLocker lock(&logMutex);
  const QString path = LogFilePath();
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder)) {
    RememberFailure(QStringLiteral("cannot make the folder %1").arg(folder));
    return;
  }
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
    RememberFailure(QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
    return;
  }
  const QByteArray bytes = (TimeStamp() + QLatin1Char(' ') + oneLine + QLatin1Char('\n')).toUtf8();
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    RememberFailure(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
  }
}

QString LogFirstFailure() {
  const QMutexLocker lock(&logMutex);
  return firstFailure;
}

}  // namespace pictavo
