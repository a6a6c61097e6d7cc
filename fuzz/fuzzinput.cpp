/*
 * Hands each fuzz input to file-name readers through one in-memory file that is rewritten per
 * input, and starts a headless Qt application that lives for the whole process.
 */
#include "fuzzinput.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <sys/mman.h>
#include <unistd.h>

FuzzInputFile::FuzzInputFile() : fd_(memfd_create("pictavo-fuzz-input", 0)) {
  if (fd_ < 0) {
    std::perror("memfd_create");
    std::abort();
  }
  path_ = QStringLiteral("/proc/self/fd/%1").arg(fd_);
}

FuzzInputFile::~FuzzInputFile() { close(fd_); }

const QString& FuzzInputFile::Hold(const uint8_t* data, size_t size) {
  // Truncating first drops bytes left by a longer earlier input; a short write aborts so no reader
  // sees partial data.
  if (ftruncate(fd_, 0) != 0 || pwrite(fd_, data, size, 0) != ssize_t(size)) {
    std::perror("writing the fuzz input");
    std::abort();
  }
  return path_;
}

void StartQtForFuzzing() {
  // Qt requires argc and argv to outlive the application object, so they are static too.
  static int argc = 1;
  static char name[] = "pictavo-fuzz";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static const auto app = std::make_unique<QGuiApplication>(argc, argv);
}
