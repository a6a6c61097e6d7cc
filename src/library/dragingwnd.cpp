/*
 * Builds the picture shown under a drag. Setup stores the path and count, reads the photo's size
 * and fits the picture into kSide x kSide with the photo's aspect, then calls Paint. Paint loads
 * the photo at that size over white, draws the count box for two or more photos, and last makes
 * every pixel equally translucent.
 */
#include "library/dragingwnd.h"

#include "platform/imageloader.h"
#include "text/fallbackfont.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace pictavo {
namespace {

constexpr int kCountFontPixels = 16;
constexpr QRgb kCountText = 0xFFFF0000;
constexpr QRgb kCountBackground = 0xFF0000FF;

}  // namespace

void CDragingWnd::Setup(const QString& path, int photoCount) {
  imagePath = path;
  count = photoCount;
  windowWidth = windowHeight = kSide;
  const QSize size = ReadImageSize(path);
  // Unsigned, so `kSide * h / w` is worked out in unsigned arithmetic: 400 x 300 gives 50 * 300 /
  // 400 = 37.
  const auto w = static_cast<unsigned>(size.width());
  const auto h = static_cast<unsigned>(size.height());
  // A very thin photo still gets a picture one pixel thick.
  if (w > h) windowHeight = std::max(1, static_cast<int>(kSide * h / w));
  if (h > w) windowWidth = std::max(1, static_cast<int>(kSide * w / h));
  Paint();
}

void CDragingWnd::Paint() {
  picture_ = QImage(windowWidth, windowHeight, QImage::Format_ARGB32_Premultiplied);
  picture_.fill(Qt::white);
  QPainter painter(&picture_);
  // The callback ignores the size it is given and always asks for the picture's size, so the photo
  // fills the picture exactly.
  const QImage photo = LoadImage(imagePath, [this](QSize) { return QSize(windowWidth, windowHeight); });
  if (!photo.isNull()) painter.drawImage(0, 0, photo);
  if (count >= 2) {
    QFont font = FontWithFallback(QStringLiteral("Arial"));
    font.setPixelSize(kCountFontPixels);
    painter.setFont(font);
    const QString number = QString::number(count);
    QRect box = QFontMetrics(font).boundingRect(number);
    box.moveCenter(picture_.rect().center());
    painter.fillRect(box, QColor::fromRgba(kCountBackground));
    painter.setPen(QColor::fromRgba(kCountText));
    painter.drawText(box, Qt::AlignCenter, number);
  }
  // The whole picture is equally translucent.
  painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  // DestinationIn keeps the colours and scales each pixel's alpha by kOpacity / 255, the white
  // background and the count box included.
  painter.fillRect(picture_.rect(), QColor(0, 0, 0, kOpacity));
}

}  // namespace pictavo
