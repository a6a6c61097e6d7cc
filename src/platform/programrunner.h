#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace pictavo {

// What one run of a helper program gave.
struct ProgramOutcome {
  bool ok = false;  // started, finished in time and exited with status 0
  QString output;   // its standard output
  QString error;    // when !ok: the program and what went wrong, for a message
};

// Runs helper programs found on the PATH of an environment, with their arguments as a list
// (never through a shell), in that environment, and waits for them a limited time.
class ProgramRunner {
 public:
  explicit ProgramRunner(QProcessEnvironment environment);

  // The full path of `program` on the environment's PATH; empty when it is not there.
  QString Find(const QString& program) const;
  ProgramOutcome Run(const QString& program, const QStringList& arguments) const;

 private:
  QProcessEnvironment environment_;
};

}  // namespace pictavo
