#include "model/reducedimagestream.h"
#include "shell/commandids.h"
#include "shell/pictavoview.h"
#include "shell/waitdialog.h"

#include <QApplication>
#include <QEventLoop>

namespace pictavo {

// "Fill": every item gets a photo of the list. The photos are decoded on the worker threads
// in the order they are dealt and put into their items as they arrive, so the window keeps
// painting and the wait window's bar moves; the page is the same as a Fill done at once.
void CPictavoView::OnButtonSendphoto(const QStringList& photoList) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  CWaitDlg wait(this);
  wait.show();
  // The photos change under the overlays: nothing stays selected.
  canvas_.ClearSelection();

  const QStringList dealt = canvas_.DealFillPhotos(photoList);
  if (!dealt.isEmpty()) {
    PhotoList& items = canvas_.CurrentPhotos();
    const auto count = static_cast<double>(dealt.size());
    QEventLoop loop;
    ReducedImageStream stream(dealt, [&](qsizetype i, const QString& path, const SharedImage& image) {
      wait.SetPosition(static_cast<int>(static_cast<double>(i) / count * 100));
      CImgRect& item = *items[static_cast<size_t>(i)];
      item.imageAngle = 0;
      const PhotoDrawContext context = PhotoDrawContext::ForScreen(canvas_.collage);
      item.SetLoadedImage(path, image, context);
      const EdgeRect bounds = item.GetBounds(context);
      canvas_.update(bounds.left, bounds.top, bounds.Width(), bounds.Height());
    });
    connect(&stream, &ReducedImageStream::Finished, &loop, &QEventLoop::quit);
    // The user waits for the photos: input is held back, painting goes on.
    if (!stream.IsFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    canvas_.update();
  }
  wait.SetPosition(100);
  QApplication::restoreOverrideCursor();
}

// "Shuffle": the same photos in a new arrangement of the current style.
void CPictavoView::OnButtonShuffle() {
  // Frames move away from the overlays: nothing stays selected.
  canvas_.ClearSelection();
  switch (canvas_.collage.style) {
    case CollageStyle::Free:
      if (canvas_.collage.heartShape || canvas_.collage.circularShape) {
        canvas_.LayoutFree(LayoutMode::Reshape);
      } else {
        canvas_.ScatterFree();
      }
      break;
    case CollageStyle::Grid:
      canvas_.ShuffleGrid();
      break;
    case CollageStyle::Classic:
      canvas_.ShuffleClassic();
      break;
    case CollageStyle::None:
      break;
  }
}

// "Add": one more Free photo frame, as raising the Free count by one does.
void CPictavoView::OnButtonAdd() {
  if (canvas_.collage.style != CollageStyle::Free || canvas_.collage.photoCount >= kMaxPhotoCount)
    return;
  canvas_.collage.photoCount += 1;
  WriteEdit(ID_SPIN_NUM_FREE, canvas_.collage.photoCount);
  canvas_.LayoutFree(LayoutMode::CountChanged);
}

}  // namespace pictavo
