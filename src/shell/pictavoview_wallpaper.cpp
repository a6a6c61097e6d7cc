/*
 * Makes the collage the desktop wallpaper. A dialog picks a folder, the collage is written there
 * as a picture under a progress waiter, and wallpaperSetter then sets that file. A failure from
 * either step is shown in a warning box; success puts the method and path in a status message and
 * lists any output shortfalls.
 */
#include "render/wallpaperfile.h"
#include "shell/pictavoview.h"
#include "shell/progresswork.h"
#include "shell/walldialog.h"

#include <QMessageBox>

namespace pictavo {

void CPictavoView::OnButtonDeskwall() {
  Wall dialog(DefaultWallpaperFolder(), window());
  if (dialog.exec() != QDialog::Accepted) return;
  SetWallpaperFromFolder(dialog.savePath);
}

void CPictavoView::SetWallpaperFromFolder(const QString& folder) {
  const WallpaperFile file = [this, &folder] {
    ProgressWork work(this);  // gone before the desktop is asked
    return WriteWallpaperFile(canvas_, folder, work);
  }();
  // The wallpaper is set only from a picture that was written.
  const WallpaperResult result =
      file.ok ? wallpaperSetter.Set(file.path) : WallpaperResult{false, {}, file.error};
  if (!result.ok) {
    QMessageBox failure(QMessageBox::Warning, tr("Wallpaper"), result.error, QMessageBox::Ok,
                        window());
    failure.setObjectName(QStringLiteral("wallpaperFailure"));
    failure.exec();
    return;
  }
  Q_EMIT StatusMessage(tr("The wallpaper is set through %1: %2").arg(result.method, file.path));
  canvas_.ShowOutputShortfalls(tr("Wallpaper"));
}

}  // namespace pictavo
