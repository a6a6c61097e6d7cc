/*
 * Ties the collage in the view to a project file: opening, saving, the recent list, autosave,
 * relinking missing photos, and the change check that marks the window modified. The change check
 * is the hub. Events caught by eventFilter, or a finished command, call ScheduleChangeCheck, and
 * OnChangeCheckDue waits out modal dialogs and a busy view. LookAtCollage then either accepts a
 * new layout for the same collage or runs CheckForChanges, which compares with ProjectState,
 * records a history step, and starts or stops autosave. Each path that loads or saves a collage
 * sets ProjectState's saved copy and informs the history, so both agree on what counts as
 * unchanged.
 */
#include "document/projectfile.h"
#include "model/missingphotos.h"
#include "platform/printablename.h"
#include "platform/privatemessages.h"
#include "shell/mainframe.h"
#include "shell/recentdocuments.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QStatusBar>

#include <utility>

namespace pictavo {
namespace {

// How often a change check waits again while a modal dialog is open: what the dialog edits
// reaches the collage only once it closes.
constexpr int kModalRetryMs = 100;
// The missing photos a message names; the rest are counted.
constexpr int kNamedMissingPhotos = 10;

QString ProjectFilter() {
  return QCoreApplication::translate("CMainFrame", "Pictavo collages (*.%1)")
      .arg(QLatin1String(kProjectExtension));
}

// Appends the extension unless the path already ends with it in any letter case, so a name that
// carries it in capitals is kept as typed.
QString WithProjectExtension(const QString& path) {
  const QString suffix = QLatin1Char('.') + QLatin1String(kProjectExtension);
  return path.endsWith(suffix, Qt::CaseInsensitive) ? path : path + suffix;
}

// Where the project dialogs open: the project's own folder, else the Documents folder (the
// home folder when there is none), never the folder the program happened to start in.
QString ProjectDialogFolder(const QString& projectPath) {
  if (!projectPath.isEmpty()) return QFileInfo(projectPath).absolutePath();
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // A Documents path that is reported but is not an existing folder also falls back to the home
  // folder.
  return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString FileNameShown(const QString& path) {
  return PrintableName(QFileInfo(path).fileName());
}

// Runs a message box named `name` (so tests can tell them apart) and returns the button.
QMessageBox::StandardButton Ask(QWidget* parent, QMessageBox::Icon icon, const QString& name,
                                const QString& title, const QString& text,
                                QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, title, text, buttons, parent);
  box.setObjectName(name);
  // Any box that offers Discard shows that button as Don't Save; boxes without it are left as they
  // are.
  if (QAbstractButton* discard = box.button(QMessageBox::Discard)) {
    discard->setText(QCoreApplication::translate("CMainFrame", "Don't Save"));
  }
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void CMainFrame::UpdateTitle() {
  // [*] is Qt's placeholder for the modified mark: setWindowModified decides whether it shows as
  // an asterisk or disappears.
  setWindowTitle(tr("%1[*] - Vantrel Photo Pictavo").arg(project_.DisplayName()));
  setWindowModified(project_.IsModified());
}

// A zero delay runs the check after the events already queued, and restarting a running timer
// merges several requests into one.
void CMainFrame::ScheduleChangeCheck() { changeCheck_.start(0); }

void CMainFrame::OnChangeCheckDue() {
  // A gesture or a command still going on is looked at once it ends, as one edit.
  if (QApplication::activeModalWidget() || view_->IsBusy()) {
    // Tries again every kModalRetryMs for as long as a dialog is modal or the view is busy.
    changeCheck_.start(kModalRetryMs);
    return;
  }
  LookAtCollage();
}

void CMainFrame::LookAtCollage() {
  changeCheck_.stop();
  // A pending new layout becomes the unchanged state in both ProjectState and the history, and the
  // flag is cleared in the same step. Edits made before it were already counted when the resize
  // arrived.
  if (std::exchange(relaidPending_, false)) {
    project_.Relaid(view_->GetCanvas().collage);
    history_.Relaid(view_->GetCanvas().collage);
    UpdateTitle();
  } else {
    CheckForChanges();
  }
}

void CMainFrame::CheckForChanges() {
  const bool wasModified = project_.IsModified();
  Canvas& canvas = view_->GetCanvas();
  const bool changed = project_.Compare(canvas.collage);
  // The name of what was done goes with this look, whether or not it changed anything.
  const QString name = std::exchange(canvas.stepName, QString());
  const bool continuing = std::exchange(canvas.stepContinues, false);
  if (changed) {
    // An unnamed change is recorded as Edit, and the canvas's continuation flag is passed on with
    // it.
    history_.Record(name.isEmpty() ? tr("Edit") : name, canvas.collage, continuing);
  } else {
    history_.NothingChanged();
  }
  // Autosave follows the modified state. When the collage is back to the saved one the timer
  // stops, a new change restarts it, and an unchanged look leaves a running timer alone.
  if (!project_.IsModified()) {
    autosave_.Stop();
    // Changed back to what the file holds: nothing is left to restore.
    if (wasModified) RemoveAutosave();
  } else if (changed) {
    autosave_.Restart();
  }
  UpdateTitle();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  // The private messages are not among QEvent's own types.
  switch (static_cast<int>(event->type())) {
    // Auto-repeated releases are skipped, so holding a key gives one check when the key finally
    // comes up.
    case QEvent::KeyRelease:
      // A held key repeats: its edit ends when the key comes up.
      if (static_cast<QKeyEvent*>(event)->isAutoRepeat()) break;
      ScheduleChangeCheck();
      break;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Drop:
    // WM_PHOTOS_DROPPED is a private event type, handled the same way as a drop.
    case WM_PHOTOS_DROPPED:
      ScheduleChangeCheck();
      break;
    case QEvent::Resize:
    case WM_CANVAS_REFIT:
      // The canvas is about to lay the same collage out again for its size. What changed
      // before is counted now (once: a resize is followed by a refit); the new layout alone is
      // no change.
      if (watched == &view_->GetCanvas()) {
        // Only the first event of a resize and refit pair compares; the second finds the flag set.
        // The zero-delay timer then leads to LookAtCollage, which takes the new layout as the
        // baseline.
        if (!relaidPending_) CheckForChanges();
        relaidPending_ = true;
        changeCheck_.start(0);
      }
      break;
    default:
      break;
  }
  // The filter never consumes an event: it only schedules checks and passes everything on.
  return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::OnAutosaveDue() {
  // Nothing is written while the collage matches the saved one.
  if (!project_.IsModified()) return;
  const QString error = WriteAutosave(view_->GetCanvas().collage, project_.Path());
  // A failing autosave must not interrupt the work every minute: the status bar says it.
  if (!error.isEmpty()) statusBar()->showMessage(tr("Autosave failed: %1").arg(error));
}

bool CMainFrame::SettleUnsavedChanges() {
  // Compares first, so an edit whose check is still scheduled is counted before the question.
  CheckForChanges();
  if (!project_.IsModified()) return true;
  switch (Ask(this, QMessageBox::Warning, QStringLiteral("saveChangesQuestion"), tr("Pictavo"),
              tr("Save changes to %1?").arg(PrintableName(project_.DisplayName())),
              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel)) {
    case QMessageBox::Save:
      // Save may go on to Save As. Cancelling that dialog, or a failed write, returns false and
      // the caller stops.
      return OnFileSave();
    case QMessageBox::Discard:
      return true;
    default:
      return false;
  }
}

void CMainFrame::OnFileNew() {
  if (!SettleUnsavedChanges()) return;
  // New replaces everything at once: the fresh page becomes the saved state with no path, the
  // history restarts, and any autosave is dropped.
  view_->StartNewCollage();
  project_.SetSaved(view_->GetCanvas().collage, QString());
  history_.Reset(view_->GetCanvas().collage);
  autosave_.Stop();
  RemoveAutosave();
  UpdateTitle();
}

void CMainFrame::OnFileOpen() {
  if (!SettleUnsavedChanges()) return;
  QFileDialog dialog(this, tr("Open"));
  dialog.setObjectName(QStringLiteral("openProjectDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(ProjectFilter());
  dialog.setDirectory(ProjectDialogFolder(project_.Path()));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  LoadProject(dialog.selectedFiles().constFirst());
}

bool CMainFrame::OpenProject(const QString& path) {
  return SettleUnsavedChanges() && LoadProject(path);
}

bool CMainFrame::LoadProject(const QString& path) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ProjectReadResult read = ReadProjectFile(path);
  // The collage is shown while the wait cursor is up. On failure the cursor is restored before the
  // message box appears.
  if (read.collage) view_->ShowCollage(std::move(*read.collage));
  QApplication::restoreOverrideCursor();
  if (!read.collage) {
    Ask(this, QMessageBox::Warning, QStringLiteral("openFailedMessage"), tr("Open"), read.error,
        QMessageBox::Ok);
    return false;
  }
  const QString absolute = QFileInfo(path).absoluteFilePath();
  // The saved copy is taken from the canvas after ShowCollage, not from the read result, so later
  // comparisons use the collage as the view holds it.
  project_.SetSaved(view_->GetCanvas().collage, absolute);
  history_.Reset(view_->GetCanvas().collage);
  autosave_.Stop();
  RemoveAutosave();
  AddRecentDocument(absolute);
  RebuildRecentMenu();
  UpdateTitle();
  // Missing photos are offered only after the title and the recent list are up to date.
  if (!read.missingPhotos.isEmpty()) OfferMissingPhotoSearch(read.missingPhotos);
  return true;
}

bool CMainFrame::OnFileSave() {
  if (project_.Path().isEmpty()) return OnFileSaveAs();
  return SaveTo(project_.Path());
}

bool CMainFrame::OnFileSaveAs() {
  QFileDialog dialog(this, tr("Save As"));
  dialog.setObjectName(QStringLiteral("saveProjectDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(ProjectFilter());
  dialog.setDefaultSuffix(QLatin1String(kProjectExtension));
  dialog.setDirectory(ProjectDialogFolder(project_.Path()));
  // An unsaved project proposes its display name with the extension; a saved one proposes its own
  // path.
  dialog.selectFile(project_.Path().isEmpty() ? WithProjectExtension(project_.DisplayName())
                                              : project_.Path());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  const QString chosen = dialog.selectedFiles().constFirst();
  // When the extension had to be appended and that longer name already exists, the question below
  // decides, and any answer but Yes cancels the save.
  const QString path = WithProjectExtension(chosen);
  // The dialog asked about replacing the name it was given, not the one with the extension.
  if (path != chosen && QFileInfo::exists(path) &&
      Ask(this, QMessageBox::Question, QStringLiteral("replaceProjectQuestion"), tr("Save As"),
          tr("%1 already exists. Do you want to replace it?").arg(FileNameShown(path)),
          QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
    return false;
  }
  return SaveTo(path);
}

bool CMainFrame::SaveTo(const QString& path) {
  const Collage& collage = view_->GetCanvas().collage;
  const QString error = WriteProjectFile(collage, path);
  if (!error.isEmpty()) {
    Ask(this, QMessageBox::Warning, QStringLiteral("saveFailedMessage"), tr("Save"), error,
        QMessageBox::Ok);
    return false;
  }
  const QString absolute = QFileInfo(path).absoluteFilePath();
  project_.SetSaved(collage, absolute);
  history_.MarkSaved();
  autosave_.Stop();
  RemoveAutosave();
  AddRecentDocument(absolute);
  RebuildRecentMenu();
  UpdateTitle();
  statusBar()->showMessage(tr("Saved %1").arg(FileNameShown(absolute)), 5000);
  return true;
}

void CMainFrame::RebuildRecentMenu() {
  recentMenu_->clear();
  const QStringList recent = RecentDocuments();
  for (qsizetype i = 0; i < recent.size(); ++i) {
    const QString path = recent[i];
    QString name = FileNameShown(path);
    // Ampersands in file names are doubled so they show as written, and the &1, &2 prefix gives
    // each entry a number key.
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* action = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
    action->setToolTip(PrintableName(QDir::toNativeSeparators(path)));
    action->setStatusTip(action->toolTip());
    // Queued: opening rebuilds this menu, which deletes the action that is still firing.
    connect(action, &QAction::triggered, this, [this, path] { OpenRecent(path); },
            Qt::QueuedConnection);
  }
  recentMenu_->setEnabled(!recent.isEmpty());
}

void CMainFrame::OpenRecent(const QString& path) {
  // A recent entry whose file is gone is reported and dropped from the list, and nothing is
  // opened.
  if (!QFileInfo(path).isFile()) {
    Ask(this, QMessageBox::Warning, QStringLiteral("recentMissingMessage"), tr("Open"),
        tr("%1 could not be found.").arg(PrintableName(QDir::toNativeSeparators(path))),
        QMessageBox::Ok);
    RemoveRecentDocument(path);
    RebuildRecentMenu();
    return;
  }
  OpenProject(path);
}

void CMainFrame::OfferMissingPhotoSearch(const QStringList& missing) {
  QStringList lines;
  lines.append(missing.size() == 1
                   ? tr("One photo of %1 could not be found:").arg(PrintableName(project_.DisplayName()))
                   : tr("%1 photos of %2 could not be found:")
                         .arg(missing.size())
                         .arg(PrintableName(project_.DisplayName())));
  // With 13 missing photos the message names the first 10 and adds "and 3 more".
  for (qsizetype i = 0; i < missing.size() && i < kNamedMissingPhotos; ++i) {
    lines.append(FileNameShown(missing[i]));
  }
  if (missing.size() > kNamedMissingPhotos) {
    lines.append(tr("and %1 more").arg(missing.size() - kNamedMissingPhotos));
  }
  lines.append(QString());
  lines.append(tr("Their places keep their frames and crops."));
  QMessageBox box(QMessageBox::Warning, tr("Missing photos"), lines.join(QLatin1Char('\n')),
                  QMessageBox::Close, this);
  box.setObjectName(QStringLiteral("missingPhotosMessage"));
  QPushButton* find = box.addButton(tr("Find missing photos..."), QMessageBox::ActionRole);
  box.setDefaultButton(find);
  box.exec();
  // Close leaves the photos missing; only the find button goes on to the folder search.
  if (box.clickedButton() == find) FindMissingPhotos(missing);
}

void CMainFrame::FindMissingPhotos(const QStringList& missing) {
  QFileDialog dialog(this, tr("Find missing photos"));
  dialog.setObjectName(QStringLiteral("missingPhotosFolderDialog"));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  if (!project_.Path().isEmpty()) dialog.setDirectory(QFileInfo(project_.Path()).absolutePath());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString folder = dialog.selectedFiles().constFirst();

  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QHash<QString, QString> found = FindPhotosByName(missing, folder);
  if (!found.isEmpty()) {
    // The relinked collage is a copy shown through ShowCollage, not an edit of the canvas in
    // place.
    Collage relinked = view_->GetCanvas().collage;
    RelinkPhotos(relinked, found);
    view_->ShowCollage(std::move(relinked));
    // The step name is set after ShowCollage, so the CheckForChanges below records the relink
    // under it.
    view_->GetCanvas().stepName = tr("Find Missing Photos");
  }
  QApplication::restoreOverrideCursor();
  // Runs whether or not anything was relinked, so the title and autosave reflect the result at
  // once.
  CheckForChanges();

  // Each further round offers only the photos still missing, so the search ends once all are found
  // or the box is closed.
  QStringList stillMissing;
  for (const QString& path : missing) {
    if (!found.contains(path)) stillMissing.append(path);
  }
  statusBar()->showMessage(tr("Found %1 of %2 missing photos.").arg(found.size()).arg(missing.size()),
                           10000);
  // Another folder may hold the rest.
  if (!stillMissing.isEmpty()) OfferMissingPhotoSearch(stillMissing);
}

void CMainFrame::OfferAutosaveRestore() {
  if (!QFileInfo::exists(AutosaveFilePath())) return;
  if (Ask(this, QMessageBox::Question, QStringLiteral("restoreQuestion"), tr("Pictavo"),
          tr("Restore the collage you were working on?"),
          QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
    // Declining deletes the kept file, so the offer is not repeated at the next start.
    RemoveAutosave();
    return;
  }
  ProjectReadResult read = ReadProjectFile(AutosaveFilePath());
  if (!read.collage) {
    Ask(this, QMessageBox::Warning, QStringLiteral("openFailedMessage"), tr("Open"), read.error,
        QMessageBox::Ok);
    // A kept file that cannot be read is left in place after the warning.
    return;
  }
  view_->ShowCollage(std::move(*read.collage));
  // Still unsaved: the kept file stays until the collage is saved or given up.
  project_.SetUnsaved(view_->GetCanvas().collage, AutosavedProjectPath());
  history_.Reset(view_->GetCanvas().collage);
  UpdateTitle();
  if (!read.missingPhotos.isEmpty()) OfferMissingPhotoSearch(read.missingPhotos);
}

}  // namespace pictavo
