/*
 * Reads where dark pixels landed on a rendered image: the bounding rectangle of the ink, the
 * number of vertical runs of inked rows, and the number of runs of rows that are solid dark across
 * nearly the whole ink width. Each measure walks the image through ForEachRow, which hands every
 * scanline over as a pointer range, and Runs turns a per-row test into a count of runs.
 * UnbrokenBands calls InkRect first to learn the width a bar must span.
 */
#include "textink.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace textink {
namespace {

// The threshold is close to white, so faint antialiased edge pixels count as ink too.
bool Inked(QRgb pixel) { return qGray(pixel) < 250; }

// Calls `row` with each row of the image as ARGB pixels, from the top.
void ForEachRow(const QImage& image, const std::function<void(const QRgb*, const QRgb*)>& row) {
  // Converting first lets each scanline be read as QRgb whatever format the image came in.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y) {
    const auto* first = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    row(first, first + argb.width());
  }
}

// The number of runs of rows for which `counts` holds.
int Runs(const QImage& image, const std::function<bool(const QRgb*, const QRgb*)>& counts) {
  int runs = 0;
  bool inRun = false;
  ForEachRow(image, [&](const QRgb* begin, const QRgb* end) {
    const bool now = counts(begin, end);
    // A run is counted only at its first row: rows that test true, true, false, true give 2.
    if (now && !inRun) ++runs;
    inRun = now;
  });
  return runs;
}

}  // namespace

QRect InkRect(const QImage& image) {
  QRect ink;
  int y = 0;
  ForEachRow(image, [&](const QRgb* begin, const QRgb* end) {
    const QRgb* first = std::find_if(begin, end, Inked);
    if (first != end) {
      // Searching backwards from the end finds the last inked pixel, and base() points one past
      // it, so with ink at offsets 3 and 7, first is 3, last is 8 and the width is 5.
      const QRgb* last = std::find_if(std::reverse_iterator(end), std::reverse_iterator(first),
                                      Inked).base();
      ink |= QRect(int(first - begin), y, int(last - first), 1);
    }
    ++y;
  });
  return ink;
}

int InkBands(const QImage& image) {
  return Runs(image, [](const QRgb* begin, const QRgb* end) {
    return std::any_of(begin, end, Inked);
  });
}

int UnbrokenBands(const QImage& image) {
  const int inkWidth = InkRect(image).width();
  // This threshold is stricter than Inked, so pale antialiased pixels at a bar's ends do not count
  // as dark.
  const auto dark = [](QRgb pixel) { return qGray(pixel) < 200; };
  return Runs(image, [&](const QRgb* begin, const QRgb* end) {
    const QRgb* first = std::find_if(begin, end, dark);
    if (first == end) return false;
    const QRgb* last =
        std::find_if(std::reverse_iterator(end), std::reverse_iterator(first), dark).base();
    // The integer bound means a run for ink 200 wide must span at least 180 pixels, and every
    // pixel between its first and last dark one must be dark, so a single light pixel breaks the
    // bar.
    return (last - first) >= inkWidth * 9 / 10 && std::all_of(first, last, dark);
  });
}

}  // namespace textink
