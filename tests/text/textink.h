#pragma once

#include <QImage>
#include <QRect>

// Where a caption drawn on a white page left its ink.
namespace textink {

// The smallest rectangle holding every pixel darker than white; empty when there is none.
QRect InkRect(const QImage& image);

// The number of runs of rows that hold ink, parted by rows without: the lines drawn.
int InkBands(const QImage& image);

// The number of runs of rows inked without a break over nearly the ink's whole width: the
// underline and strike-out bars of one line, when nothing punched holes in them.
int UnbrokenBands(const QImage& image);

}  // namespace textink
