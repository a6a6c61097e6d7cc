#pragma once

#include "document/collage.h"
#include "render/longwork.h"
#include "render/outputshortfalls.h"

#include <QFuture>
#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

namespace pictavo {

class Canvas;

// One output's photos. The pass keeps the collage as it was when the pass started, so that
// nothing done while it waits (a repaint, a resize that lays the page out again) changes what
// it draws, and reads the photo file of every item of the current style on the worker threads
// at the resolution it covers on the output, the largest files first, while the caller draws
// the page's background and then each photo as soon as it and those under it are read.
class OutputPass {
 public:
  OutputPass(const Canvas& canvas, double scaleX, double scaleY);
  // Waits for the reads still running: they write into this object.
  ~OutputPass();
  OutputPass(const OutputPass&) = delete;
  OutputPass& operator=(const OutputPass&) = delete;

  const Collage& Drawn() const { return drawn_; }
  // Page pixels per window pixel when the pass started, the scale captions are set in.
  const PageScale& TextScale() const { return textScale_; }
  double ScaleX() const { return scaleX_; }
  double ScaleY() const { return scaleY_; }

  // Notes in `shortfalls` the photos whose files could not be read even for the screen.
  void NoteMissingPhotos(OutputShortfalls& shortfalls) const;

  // The photo of item `index` of the drawn style, waiting for its read (null for an item
  // without one or without area). A photo whose file cannot be read again is drawn from its
  // reduced copy, or left empty when the copies hold no pixels; each case is noted in
  // `shortfalls`.
  QImage Photo(size_t index, LongWork& work, OutputShortfalls& shortfalls);

 private:
  // One file to decode at one size; items that show the same photo at the same size share it.
  struct PhotoRead {
    QString path;
    QSize covered;  // output pixels the whole photo spans
    qint64 bytes = 0;
    QImage photo;
    QFuture<void> read;
  };

  Collage drawn_;
  PageScale textScale_;
  double scaleX_;
  double scaleY_;
  std::vector<PhotoRead> reads_;
  std::vector<int> readOfItem_;
  QStringList missing_;
};

}  // namespace pictavo
