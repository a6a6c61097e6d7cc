#pragma once

#include <QImage>
#include <QObject>
#include <QStringList>
#include <QThreadPool>

#include <map>

namespace pictavo {

// Makes the thumbnails of a list of files on worker threads of its own and hands them out on the
// thread that created it (the user-interface thread), one by one in list order. Workers touch
// nothing but their file and their result, which reaches this object as a queued call, so no
// state is shared with them. Stopping waits for the thumbnails being made at that moment, at
// most one per worker, and nothing is handed out afterwards.
class ThumbnailLoader : public QObject {
  Q_OBJECT

 public:
  explicit ThumbnailLoader(QStringList paths, QObject* parent = nullptr);
  ~ThumbnailLoader() override;

  void Start();
  void Stop();
  bool IsRunning() const { return running_; }
  int WorkerCount() const { return pool_.maxThreadCount(); }

 Q_SIGNALS:
  // `thumbnail` is the picture of MakeThumbnailPicture, null for a file that does not decode.
  void ThumbnailReady(int index, const QString& path, const QImage& thumbnail);
  // Every thumbnail was handed out (not sent when stopped).
  void Finished();

 private:
  void MakeAhead();
  void OnMade(int index, const QImage& thumbnail);
  void HandOutInOrder();

  const QStringList paths_;
  QThreadPool pool_;
  std::map<int, QImage> made_;  // made ahead of the next one to hand out
  int nextToMake_ = 0;
  int nextToHand_ = 0;
  bool running_ = false;
};

}  // namespace pictavo
