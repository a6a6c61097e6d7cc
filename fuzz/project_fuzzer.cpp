// Feeds arbitrary bytes to the project reader as opening a NAME.pictavo file does. A project it
// accepts must survive writing: written and read again, it gives the same JSON.
#include <QJsonDocument>
#include <cstdio>
#include <cstdlib>

#include "document/collagejson.h"
#include "document/projectfile.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartQtForFuzzing();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzInputFile input;
  const pictavo::ProjectReadResult read = pictavo::ReadProjectFile(input.Hold(data, size));
  if (!read.collage) {
    if (read.error.isEmpty()) std::abort();  // a refusal always says why
    return 0;
  }
  const QJsonObject written = pictavo::CollageToJson(*read.collage);
  QString error;
  const std::optional<pictavo::Collage> again = pictavo::CollageFromJson(written, error);
  if (!again || pictavo::CollageToJson(*again) != written) {
    std::fprintf(stderr, "a read project does not read back: %s\n", qPrintable(error));
    std::abort();
  }
  return 0;
}
