#pragma once

#include "library/thumblist.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

// Files and helpers of the photo-library tests.
namespace libraryfixtures {

// A PNG of one colour.
QString WriteSolidPhoto(const QString& dir, const QString& name, int w, int h, QColor color);

// A folder dir/folder of `count` photo files (links to one JPEG), enough that loading them
// takes a while; returns its path.
QString ManyPhotos(const QString& dir, const QString& folder, int count);

// Stands where the folder browser stands: the list's parent, noting every message 1567 as
// (stage, enableAll).
class LoadingRecorder : public QWidget {
 public:
  QList<QPair<int, int>> messages;

 protected:
  bool event(QEvent* event) override;
};

// Waits until neither loader of `list` runs; false when that takes longer than a generous limit.
bool WaitUntilLoaded(pictavo::CThumbList& list);

// Lets queued calls and posted events run for a while.
void Settle(int milliseconds = 50);

// Closes every message box that opens while it lives, noting its text.
class MessageBoxCloser : public QObject {
 public:
  MessageBoxCloser();
  QStringList texts;

 private:
  QTimer timer_;
};

}  // namespace libraryfixtures
