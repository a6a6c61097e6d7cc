#include "library/imagefolder.h"

#include <QCollator>
#include <QDir>
#include <QLocale>

#include <algorithm>

namespace pictavo {
namespace {

QCollator NaturalOrder() {
  QLocale locale;
  // The C locale's collator compares code points and ignores the numeric mode.
  if (locale.language() == QLocale::C) locale = QLocale(QLocale::English);
  QCollator collator(locale);
  collator.setNumericMode(true);
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  return collator;
}

}  // namespace

QStringList ListVisibleFiles(const QString& folder) {
  const QDir dir(folder);
  QStringList names = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
  const QCollator collator = NaturalOrder();
  std::sort(names.begin(), names.end(), [&collator](const QString& a, const QString& b) {
    const int order = collator.compare(a, b);
    return order != 0 ? order < 0 : a < b;  // names equal but for case keep one order
  });
  QStringList paths;
  paths.reserve(names.size());
  for (const QString& name : names) paths.append(dir.filePath(name));
  return paths;
}

}  // namespace pictavo
