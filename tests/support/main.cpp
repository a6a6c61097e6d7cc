#include "support/testregistry.h"

#include <QApplication>

int main(int argc, char** argv) {
  // Tests never need a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return testsupport::RunRegisteredTests(argc, argv);
}
