/*
 * Helpers for canvas tests: entering a layout style the way the editor does, a shown off-screen
 * canvas with a temporary folder for photo files, painting the screen into an image, and photo
 * names or compact JSON for comparing results.
 */
#include "support/canvasfixture.h"

#include "support/fixtures.h"

#include "document/collagejson.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QPainter>

namespace testsupport {

QStringList PhotoNames(const pictavo::PhotoList& items) {
  QStringList names;
  for (const auto& item : items) {
    // section with -1 keeps the text after the last '/', so "/tmp/x/a.jpg" gives "a.jpg".
    names.append(item->path.isEmpty() ? QStringLiteral("-")
                                      : item->path.section(QLatin1Char('/'), -1));
  }
  return names;
}

void EnterGrid(pictavo::Canvas& canvas) {
  // The current style is left first, while collage.style still names it.
  canvas.LeaveStyle(canvas.collage.style);
  canvas.collage.style = pictavo::CollageStyle::Grid;
  canvas.collage.photoCount = -1;
  canvas.collage.gridRows = 4;
  canvas.collage.gridCols = 5;
  canvas.LayoutGrid(pictavo::LayoutMode::Build);
}

void EnterClassic(pictavo::Canvas& canvas, int count) { canvas.EnterClassic(count); }

void EnterFree(pictavo::Canvas& canvas, int count, int circular, int heart) {
  canvas.collage.circularShape = circular;
  canvas.collage.heartShape = heart;
  canvas.EnterFree(count);
}

CanvasFixture::CanvasFixture(int width, int height)
    : canvas(std::make_unique<pictavo::Canvas>()) {
  canvas->setAttribute(Qt::WA_DontShowOnScreen);
  canvas->resize(width, height);
  canvas->show();
  ProcessEvents();
}

QString CanvasFixture::Photo(const QString& name, int w, int h) {
  return fixtures::WritePhoto(dir.path(), name, w, h);
}

void CanvasFixture::FillCell(int index, const QString& name, int w, int h) {
  // at() throws on an index past the grid's cells instead of reading beyond them.
  canvas->collage.gridPhotos.at(static_cast<size_t>(index))
      ->SetImage(Photo(name, w, h), pictavo::PhotoDrawContext::ForScreen(canvas->collage));
}

void CanvasFixture::ProcessEvents() {
  // Posted events are delivered first, then whatever they queued is processed.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

QImage CanvasFixture::Screen() {
  QImage image(canvas->size(), QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  canvas->PaintScreen(painter);
  return image;
}

QByteArray JsonText(const pictavo::Collage& collage) {
  return QJsonDocument(pictavo::CollageToJson(collage)).toJson(QJsonDocument::Compact);
}

}  // namespace testsupport
