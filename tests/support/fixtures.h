#pragma once

#include "platform/imageloader.h"

#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>

// Photos and broken files that tests write into a temporary folder.
namespace fixtures {

// A photo of w x h: a smooth colour gradient (green rises left to right, blue top to bottom,
// red stays at 64) and a solid pure-red (0xFFFF0000) square marker of side max(2, min(w,h)/8)
// in the top-left corner, so orientation and cropping can be checked. Opaque.
QImage GradientPhoto(int w, int h);

// Writes GradientPhoto(w, h) to dir/name in the format of its extension (jpg/jpeg at quality 95,
// png, bmp, gif, tif/tiff, webp, heic, avif) and returns the full path; empty when the format
// cannot be written here (e.g. no HEIC/AVIF encoder), so the test can QSKIP.
QString WritePhoto(const QString& dir, const QString& name, int w, int h);

enum class ExifByteOrder { Intel, Motorola };

// A JPEG whose stored pixels are GradientPhoto turned so that applying the EXIF `orientation`
// (1..8) written in its APP1 segment gives GradientPhoto(uprightW, uprightH), marker top-left.
QString WriteJpegWithOrientation(const QString& dir, const QString& name, int uprightW,
                                 int uprightH, int orientation,
                                 ExifByteOrder byteOrder = ExifByteOrder::Intel);

// A JPEG of GradientPhoto(w, h) whose EXIF data holds `thumbnail` as its embedded picture and
// the orientation tag `orientation`.
QString WriteJpegWithExifThumbnail(const QString& dir, const QString& name, int w, int h,
                                   const QImage& thumbnail, int orientation = 1);

enum class JpegScans { Baseline, Progressive };

// GradientPhoto(w, h) as a progressive JPEG (DC coefficients first, then the AC scans).
QString WriteProgressiveJpeg(const QString& dir, const QString& name, int w, int h);

// Which scan of a progressive JPEG to send again (see WriteJpegRepeatingScan).
enum class RepeatedScan {
  // The DC refinement scan: sent twice it breaks the rules of the progression.
  DcRefinement,
  // The last first-pass AC scan (all bits at once): sent again it is still a valid-looking
  // progression, only longer, and decodes to the same image.
  LastAcScan,
};

// GradientPhoto(w, h) as a progressive JPEG written with libjpeg from this scan script: the DC
// coefficients of all components less their lowest bit, that bit, then all AC coefficients of
// each component in one scan; with the scan `repeated` sent `times` times in all.
QString WriteJpegRepeatingScan(const QString& dir, const QString& name, int w, int h,
                               RepeatedScan repeated, int times);

// WritePhoto(dir, name, w, h) cut to half its bytes; empty when the format cannot be written.
QString WriteTruncatedPhoto(const QString& dir, const QString& name, int w, int h);

// A valid 320x240 JPEG cut to about half its bytes (for a progressive one, after its DC scans).
QString WriteTruncatedJpeg(const QString& dir, const QString& name,
                           JpegScans scans = JpegScans::Baseline);

// A small JPEG whose frame header claims w x h (at most 65535 each), so its data ends long
// before the image does.
QString WriteJpegClaimingSize(const QString& dir, const QString& name, int w, int h);

// A plain text file with an image extension.
QString WriteTextFile(const QString& dir, const QString& name);

// A PNG holding only a valid signature, an IHDR claiming w x h, one byte of image data and IEND
// (a decompression bomb header).
QString WritePngHeaderOnly(const QString& dir, const QString& name, int w, int h);

// A loader rule that always asks for `size`.
pictavo::TargetSizeRule FixedSize(QSize size);

// True when every channel of `actual` is within `tolerance` of `expected` (JPEG-safe).
bool ColorNear(QRgb actual, QRgb expected, int tolerance = 24);

}  // namespace fixtures
