#pragma once

#include <QString>

class QWidget;

namespace pictavo {

// Waits until `window` has been shown and laid out, then saves a picture of it to `path`.
// Returns false and says why on standard error when the file cannot be written.
bool SaveWindowScreenshot(QWidget& window, const QString& path);

}  // namespace pictavo
