#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include "model/canvas.h"
#include "support/canvasfixture.h"

// Collages built in code for the document tests.
namespace documenttest {

enum class Kind { Grid, Classic, Free, Circular, Heart };

// Writes six small photos (gradients of several shapes and a solid one) and a background
// picture into `folder`; returns the photos' paths.
QStringList WritePhotos(const QString& folder);

// Lays `kind` out on `canvas` on a 600 x 480 page with a fixed seed, puts `photos` in, and
// decorates it as a person would: shadows, a background picture, two captions (one turned,
// bold, on a box) and a manual re-crop of the first photo. Classic also gets a split, a merge
// and a moved split line.
void BuildCollage(pictavo::Canvas& canvas, Kind kind, const QStringList& photos,
                  const QString& backgroundPath);

using testsupport::JsonText;

// Where two pages differ first ("size" or "pixel (x, y)"), empty when they are identical.
QString FirstDifference(const QImage& a, const QImage& b);

}  // namespace documenttest
