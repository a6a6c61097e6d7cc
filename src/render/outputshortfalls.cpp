#include "render/outputshortfalls.h"

#include "platform/printablename.h"

#include <QCoreApplication>
#include <QDir>

namespace pictavo {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("OutputShortfalls", text); }

QString Shown(const QString& path) { return PrintableName(QDir::toNativeSeparators(path)); }

QString Listed(const QStringList& paths) {
  QStringList lines;
  for (const QString& path : paths) lines.append(QStringLiteral("  ") + Shown(path));
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

bool OutputShortfalls::IsEmpty() const {
  return reducedPhotos.isEmpty() && missingPhotos.isEmpty() && reducedBackground.isEmpty() &&
         missingBackground.isEmpty();
}

void OutputShortfalls::AddReducedPhoto(const QString& path) {
  if (!reducedPhotos.contains(path)) reducedPhotos.append(path);
}

void OutputShortfalls::AddMissingPhoto(const QString& path) {
  if (!missingPhotos.contains(path)) missingPhotos.append(path);
}

QString OutputShortfalls::Message() const {
  QStringList parts;
  if (!reducedPhotos.isEmpty()) {
    parts.append(Tr("These photos could not be read again at full resolution (moved, deleted, "
                    "damaged or too large), so they are drawn from the smaller copy shown on "
                    "screen:\n%1")
                     .arg(Listed(reducedPhotos)));
  }
  if (!missingPhotos.isEmpty()) {
    parts.append(Tr("These photos could not be read and are left out:\n%1")
                     .arg(Listed(missingPhotos)));
  }
  if (!reducedBackground.isEmpty()) {
    parts.append(Tr("The background picture %1 could not be read again; it is drawn from the "
                    "smaller copy shown on screen.")
                     .arg(Shown(reducedBackground)));
  }
  if (!missingBackground.isEmpty()) {
    parts.append(Tr("The background picture %1 could not be read; the page is white instead.")
                     .arg(Shown(missingBackground)));
  }
  return parts.join(QStringLiteral("\n\n"));
}

QStringList OutputShortfalls::Warnings() const {
  QStringList lines;
  for (const QString& path : reducedPhotos) {
    lines.append(Tr("cannot read the photo %1 again at full resolution; it is drawn from a "
                    "smaller copy")
                     .arg(Shown(path)));
  }
  for (const QString& path : missingPhotos) {
    lines.append(Tr("cannot read the photo %1; it is left out").arg(Shown(path)));
  }
  if (!reducedBackground.isEmpty()) {
    lines.append(Tr("cannot read the background picture %1 again; it is drawn from a smaller "
                    "copy")
                     .arg(Shown(reducedBackground)));
  }
  if (!missingBackground.isEmpty()) {
    lines.append(Tr("cannot read the background picture %1; the page is white instead")
                     .arg(Shown(missingBackground)));
  }
  return lines;
}

}  // namespace pictavo
