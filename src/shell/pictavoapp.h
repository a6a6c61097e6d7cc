#pragma once

#include <QApplication>

namespace pictavo {

// The application: its names (which also name the settings and the log folder) and version.
// InitInstance prepares the editor: the start line of the log, the icon and the stored look.
class CPictavoApp : public QApplication {
 public:
  CPictavoApp(int& argc, char** argv);

  void InitInstance();
};

}  // namespace pictavo
