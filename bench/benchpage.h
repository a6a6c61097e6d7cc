#pragma once

// What the paint benchmarks share: drawn photos, pointer events and a paint counter.

#include "model/canvas.h"
#include "model/collagerandom.h"

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

namespace benchpage {

// A photo of its own: a diagonal gradient of two colours that change with `seed`.
inline QString DrawPhoto(const QTemporaryDir& dir, int seed) {
  QImage image(600, 400, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, 600, 400);
  gradient.setColorAt(0, QColor::fromHsv(seed * 37 % 360, 200, 230));
  gradient.setColorAt(1, QColor::fromHsv(seed * 91 % 360, 160, 90));
  painter.fillRect(image.rect(), gradient);
  painter.end();
  const QString path = dir.filePath(QStringLiteral("photo%1.png").arg(seed));
  image.save(path);
  return path;
}

// The photos named on the command line, else `count` gradients drawn into `dir`.
inline QStringList PhotosOrDrawn(const QTemporaryDir& dir, int count) {
  QStringList photos = QCoreApplication::arguments().mid(1);
  if (photos.isEmpty()) {
    for (int i = 0; i < count; ++i) photos.append(DrawPhoto(dir, i));
  }
  return photos;
}

inline void SendMouse(QWidget& widget, QEvent::Type type, QPoint point, Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(point), QPointF(widget.mapToGlobal(point)),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, {});
  QApplication::sendEvent(&widget, &event);
}

// Counts the paints, so that every timed frame is known to have painted.
struct PaintCounter : QObject {
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

// A Free page of `count` photos in a 1600 x 1000 window, with shadows when `shadows` is set.
inline void BuildFreePage(pictavo::Canvas& canvas, const QStringList& photos, int count,
                          bool shadows) {
  canvas.resize(1600, 1000);
  canvas.show();
  pictavo::SeedCollageRandom(1);
  canvas.EnterFree(count);
  if (shadows) {
    canvas.collage.shadowOn = 1;
    canvas.ApplyShadowOn();
  }
  for (int i = 0; i < count; ++i) {
    canvas.collage.freePhotos[size_t(i)]->SetImage(
        photos[i % photos.size()], pictavo::PhotoDrawContext::ForScreen(canvas.collage));
  }
  QCoreApplication::processEvents();
}

}  // namespace benchpage
