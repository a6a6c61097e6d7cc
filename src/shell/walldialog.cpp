/*
 * Builds the "Set Wallpaper" confirmation: a question, an editable folder path with a Browse
 * button, and OK and Cancel. The folder passed in seeds both savePath and the edit. Browse writes
 * a picked folder into both. accept copies the edit's text back into savePath before closing, so a
 * path typed after browsing wins. Cancel leaves savePath at whatever it was last set to, which may
 * be a browsed folder.
 */
#include "shell/walldialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pictavo {

Wall::Wall(const QString& folder, QWidget* parent)
    : QDialog(parent), savePath(folder), pathEdit_(new QLineEdit(folder, this)) {
  setObjectName(QStringLiteral("wallDialog"));
  setWindowTitle(QStringLiteral("Set Wallpaper"));
  pathEdit_->setObjectName(QStringLiteral("savePath"));
  pathEdit_->setMinimumWidth(360);
  auto* browse = new QPushButton(QStringLiteral("Browse..."), this);
  // Keeps Browse from becoming the dialog's default button, so Enter in the path edit goes to OK
  // rather than opening the folder picker.
  browse->setAutoDefault(false);
  connect(browse, &QPushButton::clicked, this, &Wall::OnBrowse);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &Wall::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &Wall::reject);

  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Are you sure to set the collage as wallpaper?"), this),
                    0, 0, 1, 3);
  layout->addWidget(new QLabel(QStringLiteral("Save path:"), this), 1, 0);
  layout->addWidget(pathEdit_, 1, 1);
  layout->addWidget(browse, 1, 2);
  layout->addWidget(buttons, 2, 0, 1, 3);
  // Fixes the height at the layout's natural height, so the dialog can only be widened.
  setFixedHeight(sizeHint().height());
}

void Wall::OnBrowse() {
  QFileDialog dialog(this, QStringLiteral("Select Image Folder\uFF1A"), pathEdit_->text());
  dialog.setObjectName(QStringLiteral("selectImageFolder"));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  // A cancelled picker or an empty selection leaves both savePath and the edit unchanged.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  savePath = dialog.selectedFiles().constFirst();
  pathEdit_->setText(savePath);
}

void Wall::accept() {
  savePath = pathEdit_->text();
  QDialog::accept();
}

}  // namespace pictavo
