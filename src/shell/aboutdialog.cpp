/*
 * Builds the About box and opens the help page. The box shows the application icon when there is
 * one, the name and version, and two link labels. Both links call OpenHelp, which looks up the
 * page's place only when a link is clicked. When the page is missing or no program opens it,
 * OpenHelp shows a warning over the dialog.
 */
#include "shell/aboutdialog.h"

#include "shell/programfiles.h"
#include "shell/version.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QUrl>
#include <QVBoxLayout>

namespace pictavo {
namespace {

constexpr int kIconSize = 64;

// A link that opens the help page; the page's place is found when it is clicked.
QLabel* HelpLink(const QString& text, QWidget* dialog) {
  // The label renders rich text, so the visible text is HTML-escaped. The href is only a marker:
  // the activation handler ignores it.
  auto* link = new QLabel(QStringLiteral("<a href=\"help\">%1</a>").arg(text.toHtmlEscaped()));
  link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  // The dialog is the connection's context, so the handler is disconnected when the dialog is
  // destroyed.
  QObject::connect(link, &QLabel::linkActivated, dialog, [dialog] { OpenHelp(dialog); });
  return link;
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("About Pictavo"));

  auto* text = new QVBoxLayout;
  text->addWidget(new QLabel(QStringLiteral("<b>Pictavo</b>")));
  text->addWidget(new QLabel(QStringLiteral("Version: %1").arg(DisplayVersionString())));
  auto* links = new QFormLayout;
  links->addRow(QStringLiteral("Support:"), HelpLink(QStringLiteral("Help page"), this));
  links->addRow(QStringLiteral("Homepage:"), HelpLink(QStringLiteral("Pictavo help"), this));
  text->addLayout(links);

  auto* top = new QHBoxLayout;
  const QIcon icon = ApplicationIcon();
  // Without an icon, the text column stands alone at the left.
  if (!icon.isNull()) {
    auto* picture = new QLabel;
    picture->setPixmap(icon.pixmap(kIconSize, kIconSize));
    top->addWidget(picture, 0, Qt::AlignTop);
  }
  top->addLayout(text);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(buttons);
  // SetFixedSize keeps the dialog at its layout's size hint, so the box cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool OpenHelp(QWidget* parent) {
  const QString page = HelpPagePath();
  // An empty path from HelpPagePath means no installed help page was found.
  if (page.isEmpty()) {
    QMessageBox::warning(parent, QStringLiteral("Help"),
                         QStringLiteral("The help page (help.html) is not installed with "
                                        "this copy of Pictavo."));
    return false;
  }
  // openUrl returns false when no program accepted the file.
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(page))) {
    QMessageBox::warning(parent, QStringLiteral("Help"),
                         QStringLiteral("No program could show the help page %1.").arg(page));
    return false;
  }
  return true;
}

}  // namespace pictavo
