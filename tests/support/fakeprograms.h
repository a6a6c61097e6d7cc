#pragma once

#include <QFile>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace testsupport {

// A folder of fake helper programs. Each records the arguments of every call in <name>.log,
// one per line, and a line "--" after each call, then exits with the status it was made with.
class FakePrograms {
 public:
  FakePrograms() { QVERIFY(dir_.isValid()); }

  void Add(const QString& name, int status = 0, const QString& output = {},
           const QString& error = {}) {
    QFile script(dir_.filePath(name));
    QVERIFY(script.open(QIODevice::WriteOnly));
    QString text = QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> "
                                  "\"$0.log\"\necho -- >> \"$0.log\"\n");
    if (!output.isEmpty()) text += QStringLiteral("printf '%s' '%1'\n").arg(output);
    if (!error.isEmpty()) text += QStringLiteral("echo '%1' >&2\n").arg(error);
    text += QStringLiteral("exit %1\n").arg(status);
    script.write(text.toUtf8());
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
  }

  // The calls made to `name`, each as its argument list.
  QList<QStringList> Calls(const QString& name) const {
    QFile log(dir_.filePath(name + QStringLiteral(".log")));
    QList<QStringList> calls;
    if (!log.open(QIODevice::ReadOnly)) return calls;
    QStringList current;
    for (const QString& line : QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'))) {
      if (line == QLatin1String("--")) {
        calls.append(current);
        current.clear();
      } else if (!line.isEmpty()) {
        current.append(line);
      }
    }
    return calls;
  }

  // An environment whose PATH holds only these programs, on the named desktop.
  QProcessEnvironment Environment(const QString& desktop) const {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), dir_.path());
    if (!desktop.isEmpty()) environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), desktop);
    return environment;
  }

 private:
  QTemporaryDir dir_;
};

}  // namespace testsupport
