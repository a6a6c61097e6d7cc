#pragma once

#include "library/thumbitems.h"
#include "library/thumbnailloader.h"

#include <QAbstractItemView>
#include <QStringList>

#include <memory>

namespace pictavo {

class CThumbImageList;

// The thumbnail list of the photo pane: a 95 x 95 thumbnail per image file in two columns, item
// i at (10 + (i mod 2) x 105, 10 + (i div 2) x 105) of its contents. It is filled from a folder
// (replacing everything) or by appending files, a folder or files dropped from a file manager;
// thumbnails are made in the background and appear one by one in list order. Selected items are
// dragged onto the collage. It tells its parent, the folder browser, when a loader starts and
// ends (ThumbsLoadingEvent, message 1567).
class CThumbList : public QAbstractItemView {
  Q_OBJECT

 public:
  // `images` is lent by the folder browser, which keeps it alive longer than the list.
  explicit CThumbList(CThumbImageList& images, QWidget* parent = nullptr);
  ~CThumbList() override;

  // Replaces the content by the supported images of `folder`.
  void LoadFolder(const QString& folder);
  // "Add File": appends the files the user picks in a dialog that opens in `startFolder`.
  void AddFiles(const QString& startFolder = QString());
  // Appends the supported images of `folder`.
  void AddFolder(const QString& folder);
  // Appends the supported ones of `files`, as a drop from a file manager does.
  void AddDroppedFiles(const QStringList& files);
  void DeleteSelected();
  void ClearAll();
  // Stops the running loaders and waits for them; always 1.
  int StopLoaders();
  // Whether the file name has a supported extension, letter case aside.
  bool IsSupportedFile(const QString& path) const;
  // While a loader runs, asks the user to wait and answers true: one loader adds at a time.
  bool RefuseWhileLoading();
  bool ReloadRunning() const { return reloadLoader_ && reloadLoader_->IsRunning(); }
  bool AppendRunning() const { return appendLoader_ && appendLoader_->IsRunning(); }

  const CThumbItems& Items() const { return items_; }
  // The selected items' paths in list order.
  QStringList SelectedPaths() const;

  QRect visualRect(const QModelIndex& index) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  QModelIndex indexAt(const QPoint& point) const override;

  // The path of every item, in item order, and during a folder load also of the items still to
  // come. Only the user-interface thread touches it; "Fill" reads it.
  QStringList paths;
  const QStringList extensions;
  // The files the next append loader makes thumbnails of.
  QStringList pendingPaths;

 Q_SIGNALS:
  // A line for the status bar: files of a folder that cannot be listed (Qt leaves out names that
  // are not valid UTF-8).
  void StatusMessage(const QString& text);

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  int horizontalOffset() const override;
  int verticalOffset() const override;
  bool isIndexHidden(const QModelIndex& index) const override;
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;
  void updateGeometries() override;
  void rowsInserted(const QModelIndex& parent, int start, int end) override;
  void paintEvent(QPaintEvent* event) override;
  void startDrag(Qt::DropActions supportedActions) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Loading (library/thumblist_loading.cpp).
  void ShowPleaseWait();
  QStringList SupportedFilesOf(const QString& folder) const;
  void ReportUndecodableNames(const QString& folder);
  void StartAppendLoader();
  void AddThumbnail(const QString& path, const QImage& thumbnail);
  void OnLoaderFinished();
  void TellBrowser(int stage, int enableAll);

  // Layout: the rows of items that meet the contents' band from `top` to `bottom`.
  int FirstRowMeeting(int top) const;
  int LastRowMeeting(int bottom) const;
  // The item at `point` of the viewport, or the one nearest to it; the list must not be empty.
  int ItemNearest(const QPoint& point) const;
  void ContentsChanged();

  CThumbImageList& images_;
  CThumbItems items_;
  std::unique_ptr<ThumbnailLoader> reloadLoader_;
  std::unique_ptr<ThumbnailLoader> appendLoader_;
};

}  // namespace pictavo
