#pragma once

#include <QPainter>
#include <QTransform>

namespace pictavo {

// Every surface the renderer makes draws with antialiasing and smooth image scaling.
inline void SetQualityHints(QPainter& painter) {
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                         QPainter::TextAntialiasing);
}

// A rotation by `degrees` (clockwise on screen) about (cx, cy).
inline QTransform RotationAbout(double degrees, double cx, double cy) {
  return QTransform::fromTranslate(-cx, -cy) * QTransform().rotate(degrees) *
         QTransform::fromTranslate(cx, cy);
}

}  // namespace pictavo
