#pragma once

#include "model/canvas.h"

#include <QTemporaryDir>

#include <memory>

namespace testsupport {

// The file names of the photos of `items` in order, "-" for an empty item.
QStringList PhotoNames(const pictavo::PhotoList& items);

// Enter a style as its ribbon button does: leave the current style, then build the new one.
void EnterGrid(pictavo::Canvas& canvas);
void EnterClassic(pictavo::Canvas& canvas, int count);
void EnterFree(pictavo::Canvas& canvas, int count, int circular = 0, int heart = 0);

// A shown canvas of the given window size (so it lays itself out as in the editor), with a
// temporary folder for photo files.
struct CanvasFixture {
  explicit CanvasFixture(int width = 500, int height = 500);

  // Writes a gradient photo file of w x h into the temporary folder.
  QString Photo(const QString& name, int w, int h);
  // Gives Grid cell `index` the photo `name` (w x h).
  void FillCell(int index, const QString& name, int w = 120, int h = 80);
  // Lets posted events (the deferred refit, repaints) run.
  static void ProcessEvents();
  // What the canvas shows on screen.
  QImage Screen();

  QTemporaryDir dir;
  std::unique_ptr<pictavo::Canvas> canvas;
};

// The collage as compact JSON text, to compare two collages field by field.
QByteArray JsonText(const pictavo::Collage& collage);

}  // namespace testsupport
