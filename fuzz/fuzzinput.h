#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// The readers under test take file names, so each input is handed to them as a file: an
// in-memory file (memfd) named by its /proc/self/fd path, rewritten for every input.
class FuzzInputFile {
 public:
  FuzzInputFile();
  ~FuzzInputFile();
  FuzzInputFile(const FuzzInputFile&) = delete;
  FuzzInputFile& operator=(const FuzzInputFile&) = delete;

  // Replaces the file's content with `data`; returns the path to read it by.
  const QString& Hold(const uint8_t* data, size_t size);

 private:
  int fd_ = -1;
  QString path_;
};

// Qt's image plugins are found through a QCoreApplication; every target makes one first.
void StartQtForFuzzing();
