#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace pictavo {

using SharedImage = std::shared_ptr<const QImage>;

// Finds the reduced image of a photo again by its path while anything still holds it, so a
// photo that several items show (repeats of Fill, a restored model, a style switch) is decoded
// once. The cache holds no image alive by itself; an entry whose file changed on disk is
// decoded again. Used on the user-interface thread only.
class ReducedImageCache {
 public:
  // What a reduced copy holds: the photo's pixels (for the window), or only its size, read from
  // the file's header, over plain grey (for the command line, which lays the page out and then
  // reads each photo once, at the size it covers in the output).
  enum class Copies { Decoded, SizeOnly };

  static ReducedImageCache& Instance();

  void SetCopies(Copies copies) { copies_ = copies; }
  bool HoldsPixels() const { return copies_ == Copies::Decoded; }

  // The reduced image of `path`, decoding it if no live copy exists; null when the file
  // cannot be decoded.
  SharedImage Acquire(const QString& path);

  // Decodes the paths that have no live copy, in parallel, and returns the images so the
  // caller keeps them alive while it hands them out with Acquire.
  std::vector<SharedImage> Prefetch(const QStringList& paths);

  // The live reduced image of `path`, or null; never decodes.
  SharedImage Find(const QString& path) const;

  // Keeps a reduced image decoded elsewhere and hands it out; null for a null image.
  SharedImage Adopt(const QString& path, QImage image) { return Store(path, std::move(image)); }

 private:
  struct Entry {
    std::weak_ptr<const QImage> image;
    QDateTime modified;
    qint64 size = -1;
  };

  SharedImage Store(const QString& path, QImage image);
  void DropExpired();
  QImage MakeCopy(const QString& path) const;

  QHash<QString, Entry> entries_;
  Copies copies_ = Copies::Decoded;
};

}  // namespace pictavo
