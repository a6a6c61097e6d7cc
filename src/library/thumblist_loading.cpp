/*
 * Fills the thumbnail list from a folder, from chosen files or from dropped files, each through a
 * ThumbnailLoader that hands thumbnails back in list order. A folder load sets all of `paths` at
 * once and adds items as the thumbnails come. An add appends each path only when its thumbnail
 * arrives. The parent browser gets sent events when a load starts and ends, and the viewport shows
 * a busy cursor meanwhile.
 */
#include "library/imagefolder.h"
#include "library/thumbimagelist.h"
#include "library/thumblist.h"
#include "library/thumbsloadingevent.h"
#include "platform/printablename.h"
#include "platform/undecodablenames.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace pictavo {
namespace {

// The wait cursor for as long as the folder is read.
class WaitCursor {
 public:
  // Qt stacks override cursors; the destructor pops this one on every way out of the scope, and
  // copying is deleted so each push is popped once.
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

const QString kAddFileFilter = QStringLiteral(
    "All File(*.*);;BMP (*.bmp);;JPEG (*.jpeg *.jpg);;PNG (*.png);;GIF (*.gif);;"
    "TIFF (*.tif *.tiff);;WebP (*.webp);;HEIC (*.heic *.heif);;AVIF (*.avif)");

}  // namespace

bool CThumbList::IsSupportedFile(const QString& path) const {
  const QString name = QFileInfo(path).fileName();
  // The extension follows the last dot: "photo.JPG" gives "JPG", matched ignoring case; a name
  // with no dot, or with only a leading one as in ".png", gives false.
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return dot > 0 && extensions.contains(name.mid(dot + 1), Qt::CaseInsensitive);
}

QStringList CThumbList::SupportedFilesOf(const QString& folder) const {
  const WaitCursor wait;
  QStringList files = ListVisibleFiles(folder);
  files.removeIf([this](const QString& file) { return !IsSupportedFile(file); });
  return files;
}

void CThumbList::LoadFolder(const QString& folder) {
  if (folder.isEmpty()) return;
  // Stops both loaders first, so no thumbnail of the old list is added after the list is cleared.
  StopLoaders();
  paths = SupportedFilesOf(folder);
  ReportUndecodableNames(folder);
  TellBrowser(ThumbsLoadingEvent::kReloadStarts, 0);
  images_.RemoveAll();
  items_.Clear();
  // Assigning destroys any previous loader; `paths` already holds every file, so the handler only
  // adds the item.
  reloadLoader_ = std::make_unique<ThumbnailLoader>(paths);
  connect(reloadLoader_.get(), &ThumbnailLoader::ThumbnailReady, this,
          [this](int, const QString& path, const QImage& thumbnail) { AddThumbnail(path, thumbnail); });
  connect(reloadLoader_.get(), &ThumbnailLoader::Finished, this, &CThumbList::OnLoaderFinished);
  viewport()->setCursor(Qt::BusyCursor);
  reloadLoader_->Start();
}

void CThumbList::AddFiles(const QString& startFolder) {
  if (RefuseWhileLoading()) return;
  const QStringList chosen =
      QFileDialog::getOpenFileNames(this, QString(), startFolder, kAddFileFilter);
  if (chosen.isEmpty()) return;
  TellBrowser(ThumbsLoadingEvent::kAddFilesStarts, 0);
  pendingPaths.clear();
  // The dialog can be set to "All File", so unsupported picks are dropped here.
  for (const QString& file : chosen) {
    if (IsSupportedFile(file)) pendingPaths.append(file);
  }
  StartAppendLoader();
}

void CThumbList::AddFolder(const QString& folder) {
  if (folder.isEmpty() || RefuseWhileLoading()) return;
  TellBrowser(ThumbsLoadingEvent::kAddFolderStarts, 0);
  pendingPaths = SupportedFilesOf(folder);
  ReportUndecodableNames(folder);
  StartAppendLoader();
}

void CThumbList::ReportUndecodableNames(const QString& folder) {
  const int skipped = CountUndecodableNames(folder);
  if (skipped == 0) return;
  Q_EMIT StatusMessage(
      tr("%n file(s) in %1 skipped: their names are not valid UTF-8", nullptr, skipped)
          .arg(PrintableName(QDir::toNativeSeparators(folder))));
}

void CThumbList::AddDroppedFiles(const QStringList& files) {
  if (RefuseWhileLoading()) return;
  pendingPaths.clear();
  for (const QString& file : files) {
    if (IsSupportedFile(file)) pendingPaths.append(file);
  }
  StartAppendLoader();
}

// Two loaders at once would both add items at the end.
bool CThumbList::RefuseWhileLoading() {
  if (!ReloadRunning() && !AppendRunning()) return false;
  ShowPleaseWait();
  return true;
}

void CThumbList::ShowPleaseWait() {
  QMessageBox::information(this, QStringLiteral("Info"),
                           QStringLiteral("Please wait for the end of current adding process."));
}

void CThumbList::StartAppendLoader() {
  // Each path joins `paths` only when its thumbnail arrives, so items and `paths` grow together in
  // list order.
  appendLoader_ = std::make_unique<ThumbnailLoader>(pendingPaths);
  connect(appendLoader_.get(), &ThumbnailLoader::ThumbnailReady, this,
          [this](int, const QString& path, const QImage& thumbnail) {
            paths.append(path);
            AddThumbnail(path, thumbnail);
          });
  connect(appendLoader_.get(), &ThumbnailLoader::Finished, this, &CThumbList::OnLoaderFinished);
  viewport()->setCursor(Qt::BusyCursor);
  appendLoader_->Start();
}

void CThumbList::AddThumbnail(const QString& path, const QImage& thumbnail) {
  items_.Append(path, images_.Add(thumbnail));
}

void CThumbList::OnLoaderFinished() {
  // The busy cursor goes only once neither loader runs, but the browser is sent the end with
  // enableAll 1 after each loader.
  if (!ReloadRunning() && !AppendRunning()) viewport()->unsetCursor();
  TellBrowser(ThumbsLoadingEvent::kLoaderEnded, 1);
}

int CThumbList::StopLoaders() {
  if (reloadLoader_) reloadLoader_->Stop();
  if (appendLoader_) appendLoader_->Stop();
  viewport()->unsetCursor();
  // The result is 1 in every case.
  return 1;
}

void CThumbList::DeleteSelected() {
  std::vector<int> rows;
  for (const QModelIndex& index : selectionModel()->selectedIndexes()) rows.push_back(index.row());
  if (rows.empty()) return;
  // Items are a prefix of `paths` (a folder load lists its files ahead of their items), so the
  // same positions go from both.
  std::vector<bool> deleted(static_cast<size_t>(paths.size()), false);
  for (const int row : rows) {
    // With `paths` [a, b, c] and rows {1}, `kept` becomes [a, c]; a row past the end of `paths`
    // changes nothing there, and a repeated row only sets its flag again.
    if (row < paths.size()) deleted[static_cast<size_t>(row)] = true;
  }
  QStringList kept;
  for (qsizetype i = 0; i < paths.size(); ++i) {
    if (!deleted[static_cast<size_t>(i)]) kept.append(paths[i]);
  }
  paths = kept;
  items_.RemoveRows(rows);
}

void CThumbList::ClearAll() {
  // Stops the loaders before emptying, so no late thumbnail lands in the cleared list.
  StopLoaders();
  images_.RemoveAll();
  items_.Clear();
  paths.clear();
}

void CThumbList::TellBrowser(int stage, int enableAll) {
  // Without a parent nothing is sent; sendEvent delivers before this returns.
  if (QWidget* browser = parentWidget()) {
    ThumbsLoadingEvent message(stage, enableAll);
    QCoreApplication::sendEvent(browser, &message);
  }
}

}  // namespace pictavo
