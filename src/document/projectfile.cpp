/*
 * Reads and writes project files as JSON. Writing takes CollageToJson's output, stores each photo
 * path and the background image path relative to the project's folder with the absolute path kept
 * beside it, stamps the format name and version, and writes the bytes through WriteBytesSafely.
 * Reading checks the file with ReadBytes, parses it, and checks the format with CheckFormat.
 * PathResolver then turns every stored path back into an absolute one and notes missing photos,
 * and CollageFromJson builds the collage. Any failure drops the collage and the missing list and
 * leaves only an error sentence.
 */
#include "document/projectfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "document/collagejson.h"
#include "platform/printablename.h"
#include "render/imagefilewriter.h"

namespace pictavo {
namespace {

constexpr char kFormatName[] = "pictavo-collage";
constexpr int kFormatVersion = 1;
// A project of 100 x 100 photos with captions is a few megabytes; a larger file is no project.
constexpr qint64 kMaxProjectBytes = qint64(64) << 20;

// The styles whose objects may hold a "photos" array of items with file paths.
const char* const kStyleKeys[] = {"grid", "classic", "free"};

// Stores `absolute` relative to `folder` under `key`, and as it is under `absoluteKey`.
void WriteRelative(QJsonObject& object, const char* key, const char* absoluteKey,
                   const QDir& folder) {
  const QString path = object.value(QLatin1String(key)).toString();
  // toString gives an empty string for a missing or non-string value, so such items are left as
  // they are.
  if (path.isEmpty()) return;
  const QString absolute = QFileInfo(path).absoluteFilePath();
  // For example, with the folder /a/b, the photo /a/c/p.jpg is stored as "../c/p.jpg".
  object.insert(QLatin1String(key), folder.relativeFilePath(absolute));
  object.insert(QLatin1String(absoluteKey), absolute);
}

// Applies `change` to the object at `key` of `parent`.
template <typename Change>
void ChangeObject(QJsonObject& parent, const QString& key, Change change) {
  // A missing key, or one that is not an object, is left untouched.
  if (!parent.value(key).isObject()) return;
  QJsonObject object = parent.value(key).toObject();
  change(object);
  // The object was changed as a copy, so it must be inserted back for the change to reach the
  // parent.
  parent.insert(key, object);
}

// Applies `change` to every photo item of every style.
template <typename Change>
void ChangePhotos(QJsonObject& json, Change change) {
  for (const char* style : kStyleKeys) {
    ChangeObject(json, QLatin1String(style), [&change](QJsonObject& content) {
      if (!content.value(QStringLiteral("photos")).isArray()) return;
      QJsonArray photos = content.value(QStringLiteral("photos")).toArray();
      for (qsizetype i = 0; i < photos.size(); ++i) {
        // Entries that are not objects are passed over here and left unchanged.
        if (!photos[i].isObject()) continue;
        QJsonObject photo = photos[i].toObject();
        change(photo);
        // The array is also a copy; each changed photo is written back into it, and the array then
        // back into the style.
        photos[i] = photo;
      }
      content.insert(QStringLiteral("photos"), photos);
    });
  }
}

// Finds the file a project names: relative to the project's folder first, then at the absolute
// path stored beside it. A file found at neither is listed in `missing`, under the path where
// it was last seen.
class PathResolver {
 public:
  PathResolver(const QDir& folder, QStringList& missing) : folder_(folder), missing_(missing) {}

  // Resolves the path at `key` in place; a fallback that is not a string is an error.
  void Resolve(QJsonObject& object, const char* key, const char* absoluteKey, QString& error) {
    const QJsonValue stored = object.value(QLatin1String(key));
    const QJsonValue fallback = object.value(QLatin1String(absoluteKey));
    // A missing fallback is allowed; only a fallback present with a non-string value is an error.
    if (!fallback.isUndefined() && !fallback.isString()) {
      // Only the first error is kept, as with JsonFields.
      if (error.isEmpty())
        error = QStringLiteral("\"%1\" must be a string").arg(QLatin1String(absoluteKey));
      return;
    }
    // Items with no path, or an empty one, keep it unchanged.
    if (!stored.isString() || stored.toString().isEmpty()) return;
    const QString found = Find(stored.toString(), fallback.toString());
    // The stored path is replaced with an absolute one: the file found, or where it was last seen.
    object.insert(QLatin1String(key), found);
  }

 private:
  QString Find(const QString& stored, const QString& absolute) {
    // cleanPath folds ".." parts, so "../c/p.jpg" becomes a plain absolute path.
    const QString beside = QDir::cleanPath(folder_.absoluteFilePath(stored));
    if (QFileInfo(beside).isFile()) return beside;
    if (!absolute.isEmpty() && QFileInfo(absolute).isFile()) return absolute;
    // A missing file is named by its stored absolute path when there is one, else by the path
    // beside the project.
    const QString lastSeen = absolute.isEmpty() ? beside : absolute;
    // A file named by several items is listed once.
    if (!missing_.contains(lastSeen)) missing_.append(lastSeen);
    return lastSeen;
  }

  QDir folder_;
  QStringList& missing_;
};

QString CannotOpen(const QString& path, const QString& problem) {
  return QStringLiteral("Cannot open \"%1\": %2.").arg(PrintableName(path), problem);
}

// The file's bytes, or a problem phrase.
std::optional<QByteArray> ReadBytes(const QString& path, QString& problem) {
  // The checks come before opening, so a folder, a device or an oversized file is never read.
  const QFileInfo info(path);
  if (!info.exists()) {
    problem = QStringLiteral("the file does not exist");
  } else if (info.isDir()) {
    problem = QStringLiteral("it is a folder, not a project file");
  } else if (!info.isFile()) {
    // A FIFO or a device would block the read or never end.
    problem = QStringLiteral("it is not a regular file");
  } else if (info.size() == 0) {
    problem = QStringLiteral("the file is empty");
  } else if (info.size() > kMaxProjectBytes) {
    // Shifting by 20 gives whole mebibytes: a file of 70 MiB reports "70 MB".
    problem =
        QStringLiteral("the file is %1 MB, too large for a Pictavo project").arg(info.size() >> 20);
  }
  if (!problem.isEmpty()) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    problem = QStringLiteral("the file cannot be read (%1)").arg(file.errorString());
    return std::nullopt;
  }
  // One byte beyond the limit is requested, so a file that grew after the size check is caught
  // below.
  QByteArray bytes = file.read(kMaxProjectBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    problem = QStringLiteral("the file cannot be read (%1)").arg(file.errorString());
    return std::nullopt;
  }
  // The file may have shrunk to nothing after the size check.
  if (bytes.isEmpty()) {
    problem = QStringLiteral("the file is empty");
    return std::nullopt;
  }
  if (bytes.size() > kMaxProjectBytes) {
    problem = QStringLiteral("the file is too large for a Pictavo project");
    return std::nullopt;
  }
  return bytes;
}

// Checks the format name and version; a problem phrase, or empty.
QString CheckFormat(const QJsonObject& json) {
  // A missing or non-string format reads as an empty string, which never matches.
  if (json.value(QStringLiteral("format")).toString() != QLatin1String(kFormatName)) {
    return QStringLiteral("it is not a Pictavo project");
  }
  const QJsonValue version = json.value(QStringLiteral("version"));
  if (!version.isDouble()) return QStringLiteral("it has no format version");
  const double number = version.toDouble();
  // Later minor versions (1.1, 1.2, ...) only add keys, which this reader skips.
  if (std::isnan(number) || number < kFormatVersion) {
    return QStringLiteral("its format version %1 is not known").arg(number);
  }
  if (number >= kFormatVersion + 1) {
    return QStringLiteral(
               "it was saved by a newer Pictavo (format version %1); this one reads "
               "version %2")
        .arg(number)
        .arg(kFormatVersion);
  }
  return {};
}

}  // namespace

ProjectReadResult ReadProjectFile(const QString& path) {
  ProjectReadResult result;
  QString problem;
  const std::optional<QByteArray> bytes = ReadBytes(path, problem);
  if (!bytes) {
    result.error = CannotOpen(path, problem);
    return result;
  }
  QJsonParseError parseError;
  const QJsonDocument document = QJsonDocument::fromJson(*bytes, &parseError);
  if (parseError.error != QJsonParseError::NoError) {
    result.error = CannotOpen(path, QStringLiteral("it is not a Pictavo project, or it is damaged "
                                                   "(%1 at byte %2)")
                                        .arg(parseError.errorString())
                                        .arg(parseError.offset));
    return result;
  }
  if (!document.isObject()) {
    result.error = CannotOpen(path, QStringLiteral("it is not a Pictavo project"));
    return result;
  }
  QJsonObject json = document.object();
  problem = CheckFormat(json);
  if (!problem.isEmpty()) {
    result.error = CannotOpen(path, problem);
    return result;
  }

  // Missing photos are collected straight into the result.
  PathResolver resolver(QFileInfo(path).absoluteDir(), result.missingPhotos);
  ChangePhotos(json, [&resolver, &problem](QJsonObject& photo) {
    resolver.Resolve(photo, "path", "absolutePath", problem);
  });
  // The background's missing image goes into a separate list, so it is not reported among
  // missingPhotos.
  QStringList backgroundMissing;
  PathResolver backgroundResolver(QFileInfo(path).absoluteDir(), backgroundMissing);
  ChangeObject(json, QStringLiteral("background"),
               [&backgroundResolver, &problem](QJsonObject& background) {
                 backgroundResolver.Resolve(background, "imagePath", "absoluteImagePath", problem);
               });
  // The collage is built only when every path resolved without a type error.
  if (problem.isEmpty()) result.collage = CollageFromJson(json, problem);
  if (!problem.isEmpty()) {
    // On failure the result carries nothing but the error sentence.
    result.collage.reset();
    result.missingPhotos.clear();
    result.error = CannotOpen(path, problem);
    return result;
  }
  // The page size is read only once the collage has been read successfully.
  result.pageSize = PageSizeInJson(json);
  return result;
}

QString WriteProjectFile(const Collage& collage, const QString& path) {
  // The paths in this JSON are those in the collage; they are made relative to the project's
  // folder below.
  QJsonObject json = CollageToJson(collage);
  const QDir folder = QFileInfo(path).absoluteDir();
  ChangePhotos(json, [&folder](QJsonObject& photo) {
    WriteRelative(photo, "path", "absolutePath", folder);
  });
  ChangeObject(json, QStringLiteral("background"), [&folder](QJsonObject& background) {
    WriteRelative(background, "imagePath", "absoluteImagePath", folder);
  });
  json.insert(QStringLiteral("format"), QLatin1String(kFormatName));
  json.insert(QStringLiteral("version"), kFormatVersion);
  // Indented output keeps the file readable; the reader accepts either layout.
  const QByteArray bytes = QJsonDocument(json).toJson(QJsonDocument::Indented);
  const ImageWriteResult result = WriteBytesSafely(path, bytes);
  // An empty string means success; otherwise the writer's error sentence is passed on.
  return result.ok ? QString() : result.error;
}

}  // namespace pictavo
