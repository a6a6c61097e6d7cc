#pragma once

#include <QCoreApplication>
#include <QString>

namespace testsupport {

// Gives the test the program's organisation and application names, which name its settings
// and data folders, and puts the previous ones back when it ends.
class ProgramNames {
 public:
  ProgramNames()
      : organisation_(QCoreApplication::organizationName()),
        application_(QCoreApplication::applicationName()) {
    QCoreApplication::setOrganizationName(QStringLiteral("Vantrel Photo Pictavo"));
    QCoreApplication::setApplicationName(QStringLiteral("Pictavo"));
  }
  ~ProgramNames() {
    QCoreApplication::setOrganizationName(organisation_);
    QCoreApplication::setApplicationName(application_);
  }
  ProgramNames(const ProgramNames&) = delete;
  ProgramNames& operator=(const ProgramNames&) = delete;

 private:
  const QString organisation_;
  const QString application_;
};

}  // namespace testsupport
