#include "render/softshadow.h"

#include <algorithm>
#include <cmath>

namespace pictavo {
namespace {

// How far (x, y), taken from the centre, lies toward the rim of a rounded rectangle of half
// sizes a x b with corner radius rc: 0 at the centre, 1 on the rim, above 1 outside. This is
// the factor by which the shape must be scaled about its centre to pass through the point.
double RimFraction(double x, double y, double a, double b, double rc) {
  const double straight = std::max(x / a, y / b);
  const double cx = a - rc;
  const double cy = b - rc;
  if (rc <= 0 || x <= straight * cx || y <= straight * cy) return straight;
  // In a corner: solve |(x, y) - s (cx, cy)| = s rc for the smallest s.
  const double qa = cx * cx + cy * cy - rc * rc;
  const double qb = -2 * (x * cx + y * cy);
  const double qc = x * x + y * y;
  const double discriminant = qb * qb - 4 * qa * qc;
  if (qa <= 0 || discriminant < 0) return straight;
  return (-qb - std::sqrt(discriminant)) / (2 * qa);
}

}  // namespace

QImage RenderSoftShadow(QSize box, int cornerDiameter, double fade, QRgb color, double scaleX,
                        double scaleY) {
  const int width = static_cast<int>(std::ceil(box.width() * std::abs(scaleX)));
  const int height = static_cast<int>(std::ceil(box.height() * std::abs(scaleY)));
  if (width <= 0 || height <= 0 || fade <= 0) return {};
  QImage shadow(width, height, QImage::Format_ARGB32_Premultiplied);

  const double a = box.width() / 2.0;
  const double b = box.height() / 2.0;
  const double rc = std::min({cornerDiameter / 2.0, a, b});
  const double unitX = static_cast<double>(box.width()) / width;
  const double unitY = static_cast<double>(box.height()) / height;
  constexpr double kInnerAlpha = 200;

  for (int j = 0; j < height; ++j) {
    auto* line = reinterpret_cast<QRgb*>(shadow.scanLine(j));
    const double y = std::abs((j + 0.5) * unitY - b);
    for (int i = 0; i < width; ++i) {
      const double x = std::abs((i + 0.5) * unitX - a);
      const double towardCentre = 1 - RimFraction(x, y, a, b, rc);
      const double alpha =
          towardCentre <= 0 ? 0 : kInnerAlpha * std::min(1.0, towardCentre / fade);
      const auto premultiply = [alpha](int channel) {
        return static_cast<int>(channel * alpha / 255 + 0.5);
      };
      line[i] = qRgba(premultiply(qRed(color)), premultiply(qGreen(color)),
                      premultiply(qBlue(color)), static_cast<int>(alpha + 0.5));
    }
  }
  return shadow;
}

}  // namespace pictavo
