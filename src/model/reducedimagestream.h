#pragma once

#include "model/reducedimagecache.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <vector>

namespace pictavo {

// Decodes the reduced images of a list of photos on the worker threads and hands them to the
// user-interface thread strictly in list order, each as soon as it and all before it are
// ready. A photo listed several times is decoded once; one already shown is not decoded again.
class ReducedImageStream : public QObject {
  Q_OBJECT

 public:
  // Called for position i of the list with its image (null when the file cannot be decoded).
  using Arrival = std::function<void(qsizetype i, const QString& path, const SharedImage& image)>;

  ReducedImageStream(const QStringList& paths, Arrival arrival, QObject* parent = nullptr);
  ~ReducedImageStream() override;

  bool IsFinished() const { return next_ >= paths_.size(); }

 Q_SIGNALS:
  void Finished();

 private:
  void OnDecoded(int uniqueIndex);
  void DeliverReady();

  QStringList paths_;
  Arrival arrival_;
  QStringList unique_;                 // the distinct paths that need decoding
  std::vector<int> uniqueOf_;          // for each position: its index in unique_, or -1
  std::vector<SharedImage> images_;    // per position, once delivered or already known
  std::vector<bool> decoded_;          // per unique path
  std::vector<SharedImage> uniqueImages_;
  qsizetype next_ = 0;
  QFutureWatcher<QImage> watcher_;
};

}  // namespace pictavo
