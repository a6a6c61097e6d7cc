/*
 * Shows the path of a just-written image, selectable with the mouse, above three buttons. Open
 * Image and Open Folder hand a local-file URL to the desktop and then accept the dialog, while
 * Close rejects it. The dialog's result therefore tells an open request from a plain close.
 */
#include "render/saveddialog.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace pictavo {

CSaved::CSaved(const QString& path, QWidget* parent) : QDialog(parent), path_(path) {
  setWindowTitle(QStringLiteral("Save Success !"));
  auto* layout = new QVBoxLayout(this);
  auto* where = new QLabel(QDir::toNativeSeparators(path), this);
  where->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(where);

  auto* buttons = new QHBoxLayout;
  auto* openImage = new QPushButton(tr("Open Image"), this);
  auto* openFolder = new QPushButton(tr("Open Folder"), this);
  auto* close = new QPushButton(tr("Close"), this);
  openImage->setObjectName(QStringLiteral("openImage"));
  openFolder->setObjectName(QStringLiteral("openFolder"));
  close->setObjectName(QStringLiteral("close"));
  // Close is the default button, so pressing Enter dismisses the dialog without opening anything.
  close->setDefault(true);
  buttons->addWidget(openImage);
  buttons->addWidget(openFolder);
  buttons->addWidget(close);
  layout->addLayout(buttons);

  connect(openImage, &QPushButton::clicked, this, &CSaved::OnOpenImage);
  connect(openFolder, &QPushButton::clicked, this, &CSaved::OnOpenFolder);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void CSaved::OnOpenImage() {
  // The dialog is accepted whether or not a program took the file.
  QDesktopServices::openUrl(QUrl::fromLocalFile(path_));
  accept();
}

void CSaved::OnOpenFolder() {
  // The folder is taken from the stored path as the absolute directory that holds the file.
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path_).absolutePath()));
  accept();
}

}  // namespace pictavo
