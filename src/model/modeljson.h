#pragma once

#include <QJsonObject>

namespace pictavo {

class Canvas;

// The collage model as JSON: page and window sizes, style and its parameters, and every photo
// item of the current style with its frame (the floats the model holds), photo and crop.
QJsonObject CollageToJson(const Canvas& canvas);

}  // namespace pictavo
