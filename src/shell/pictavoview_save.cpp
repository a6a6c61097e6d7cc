/*
 * Saves the collage as an image file. AskExportPath gets a path from a save dialog whose default
 * suffix follows the chosen filter. OnButtonSave then settles an existing file and hands the path,
 * and the text after its last dot as the format, to the canvas with a progress waiter.
 */
#include "render/autorename.h"
#include "shell/pictavoview.h"
#include "shell/progresswork.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace pictavo {

QString CPictavoView::AskExportPath() {
  QFileDialog dialog(window(), tr("Save as image"));
  dialog.setObjectName(QStringLiteral("saveAsImageDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The overwrite question is asked afterwards, with the choice of a new name.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setNameFilters({QStringLiteral("JPG (*.jpg)"), QStringLiteral("BMP (*.bmp)"),
                         QStringLiteral("PNG (*.png)"), QStringLiteral("GIF (*.gif)"),
                         QStringLiteral("TIFF (*.tiff)")});
  dialog.setDefaultSuffix(QStringLiteral("jpg"));
  connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
    // The suffix follows the chosen filter: "PNG (*.png)" gives "png".
    const qsizetype dot = filter.lastIndexOf(QLatin1Char('.'));
    // mid after the last dot gives "png)", and chopped(1) drops the closing parenthesis, so every
    // filter must end in one pattern and ")".
    dialog.setDefaultSuffix(filter.mid(dot + 1).chopped(1));
  });
  dialog.selectFile(QStringLiteral("Name"));
  // A cancelled dialog gives an empty path, which OnButtonSave treats as nothing to do.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

void CPictavoView::OnButtonSave() {
  QString path = AskExportPath();
  if (path.isEmpty()) return;
  if (QFileInfo::exists(path)) {
    QMessageBox question(
        QMessageBox::Information, QStringLiteral("Information"),
        QStringLiteral("This file name has existent.Click [Yes] to replace existing file or "
                       "Click [No] to auto rename file? "),
        QMessageBox::Yes | QMessageBox::No, this);
    question.setObjectName(QStringLiteral("replaceQuestion"));
    // Any answer but Yes, including closing the box, keeps the old file and saves under the name
    // MakeAutoRenamePath gives.
    if (question.exec() != QMessageBox::Yes) path = MakeAutoRenamePath(path);
  }
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  // A path without a dot gives an empty format, passed on as it is.
  const QString format = dot < 0 ? QString() : path.mid(dot + 1);
  ProgressWork work(this);
  canvas_.SaveAsImage(path, format, 0, work);
}

}  // namespace pictavo
