#pragma once

#include <QDialog>

namespace pictavo {

// The About box: the program's icon and version, links to the help page, and OK.
class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
};

// Opens the help page in the default browser. When the page is missing or no browser takes it,
// says so in a message box over `parent` and returns false.
bool OpenHelp(QWidget* parent);

}  // namespace pictavo
