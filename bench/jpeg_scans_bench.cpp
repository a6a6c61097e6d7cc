// Compares the program's reduced JPEG decodes, which skip the progressive scans their scale does
// not need, with decodes of every scan at the same DCT scale: for each photo and each scale from
// 1/8 to 7/8, the PSNR of the skipping decode against the full one (goal: at least 40 dB) and
// the time of each (best of 3). Baseline photos decode the same either way (PSNR "same").
// Rows under 40 dB are marked. Exits non-zero if any photo fails to decode.
// Usage: pictavo_jpeg_scans_bench PHOTO...

#include "platform/jpegdecoder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kGoalDb = 40.0;
constexpr int kRuns = 3;

// Peak signal-to-noise ratio over the red, green and blue samples; infinity when equal.
double Psnr(const QImage& a, const QImage& b) {
  double squares = 0;
  for (int y = 0; y < a.height(); ++y) {
    const QRgb* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const QRgb* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      const int dr = qRed(rowA[x]) - qRed(rowB[x]);
      const int dg = qGreen(rowA[x]) - qGreen(rowB[x]);
      const int db = qBlue(rowA[x]) - qBlue(rowB[x]);
      squares += dr * dr + dg * dg + db * db;
    }
  }
  if (squares == 0) return std::numeric_limits<double>::infinity();
  const double mean = squares / (3.0 * a.width() * a.height());
  return 10.0 * std::log10(255.0 * 255.0 / mean);
}

struct Timed {
  QImage image;
  double bestMs = 0;
};

Timed Decode(const QString& path, QSize size, pictavo::JpegScanUse scans) {
  Timed result;
  result.bestMs = std::numeric_limits<double>::max();
  for (int run = 0; run < kRuns; ++run) {
    QElapsedTimer timer;
    timer.start();
    result.image = pictavo::DecodeJpeg(path, [size](QSize) { return size; }, scans);
    result.bestMs = std::min(result.bestMs, double(timer.nsecsElapsed()) / 1e6);
  }
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList paths = QCoreApplication::arguments().mid(1);
  QTextStream out(stdout);
  if (paths.isEmpty()) {
    QTextStream(stderr) << "usage: pictavo_jpeg_scans_bench PHOTO...\n";
    return 2;
  }
  bool ok = true;
  out << "photo                       scale   PSNR dB   all scans ms   needed scans ms\n";
  for (const QString& path : paths) {
    const QSize upright = pictavo::ReadJpegSize(path);
    if (upright.isEmpty()) {
      out << "cannot read " << path << "\n";
      ok = false;
      continue;
    }
    for (int eighths = 1; eighths < 8; ++eighths) {
      const QSize size((upright.width() * eighths + 7) / 8, (upright.height() * eighths + 7) / 8);
      const Timed all = Decode(path, size, pictavo::JpegScanUse::All);
      const Timed needed = Decode(path, size, pictavo::JpegScanUse::ScaleNeeds);
      if (all.image.isNull() || needed.image.isNull() || all.image.size() != needed.image.size()) {
        out << "failed to decode " << path << " at " << eighths << "/8\n";
        ok = false;
        continue;
      }
      const double psnr = Psnr(all.image, needed.image);
      out << QFileInfo(path).fileName().leftJustified(28) << eighths << "/8   "
          << (std::isinf(psnr) ? QStringLiteral("same") : QString::number(psnr, 'f', 1))
                 .rightJustified(7)
          << QString::number(all.bestMs, 'f', 1).rightJustified(15)
          << QString::number(needed.bestMs, 'f', 1).rightJustified(18)
          << (psnr < kGoalDb ? "   under 40 dB" : "") << "\n";
    }
  }
  return ok ? 0 : 1;
}
