#pragma once

#include "model/canvas.h"

#include <QRect>

class QPainter;
class QPrinter;

namespace pictavo {

// The finest resolution a print is drawn at. Photos keep every pixel they have up to it, and
// the soft shadows, rendered at device resolution, stay within reasonable memory.
inline constexpr int kMaxPrintDpi = 600;

// The page of a canvas of `canvasSize` on paper: the largest rectangle of its shape centred in
// the printable area.
QRect PrintPageRect(QSize canvasSize, const QRect& printable);

// Draws the printed page into `printable` (device pixels). In the Classic style every shadow
// is drawn before the first photo, so no shadow lies on a neighbouring cell on paper.
void DrawPrintPage(Canvas& canvas, QPainter& painter, const QRect& printable,
                   LongWork& work = WaitInPlace());

// Prints the collage on one page of `printer`, at the printer's resolution up to
// kMaxPrintDpi. False when the printer (or the file it prints to) could not be opened.
bool PrintCanvas(Canvas& canvas, QPrinter& printer, LongWork& work = WaitInPlace());

// Prints the collage into the PDF file `printer` names, with its page layout and resolution (up
// to kMaxPrintDpi), as the safe writer writes files: the file is replaced only once the whole
// PDF has reached the disk, and a failure says why.
ImageWriteResult PrintCanvasToPdfFile(Canvas& canvas, const QPrinter& printer,
                                      LongWork& work = WaitInPlace());

}  // namespace pictavo
