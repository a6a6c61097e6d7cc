/*
 * The constructor names the application and organisation and sets the file version. InitInstance
 * then logs the start with that version, sets the window icon and desktop file name, and applies
 * the stored look.
 */
#include "shell/pictavoapp.h"

#include "platform/log.h"
#include "shell/looks.h"
#include "shell/programfiles.h"
#include "shell/version.h"

namespace pictavo {

CPictavoApp::CPictavoApp(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Pictavo"));
  setOrganizationName(QStringLiteral("Vantrel Photo Pictavo"));
  setApplicationVersion(GetFileVersionString());
}

void CPictavoApp::InitInstance() {
  WriteLogLine(QStringLiteral("Start Pictavo  ") + GetFileVersionString());
  setWindowIcon(ApplicationIcon());
  setDesktopFileName(QStringLiteral("io.github.pictavo.Pictavo"));
  ApplyApplicationLook(StoredApplicationLook());
}

}  // namespace pictavo
