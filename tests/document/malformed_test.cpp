/*
 * Checks that ReadProjectFile refuses damaged or foreign files with one message that begins with
 * "Cannot open "<path>": " and names the problem, and that numbers out of range are clamped rather
 * than refused. initTestCase writes a good project once with WriteProjectFile and keeps its JSON
 * in good_. Each broken case edits a copy of that JSON through With and Changed, or writes raw
 * bytes, saves it under its own name, and reads it back. The clamping test also loads the result
 * onto a canvas to show it still draws.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "collagebuilder.h"
#include "document/projectfile.h"
#include "support/canvasfixture.h"
#include "support/testregistry.h"

using namespace pictavo;
using namespace documenttest;
using testsupport::CanvasFixture;

namespace {

// A good project as JSON: a Grid with a photo and a caption, and a Classic of four cells.
QJsonObject GoodProject(const QString& folder) {
  // Only the first photo is used, but WritePhotos writes all six into the folder.
  const QStringList photos = WritePhotos(folder);
  CanvasFixture f(400, 300);
  f.canvas->DropPhotoList({photos[0]}, 0);
  f.canvas->AppendText(QStringLiteral("caption"));
  // The grid content is added before entering Classic, so the saved file holds a filled grid
  // section and a four-cell classic tree.
  f.canvas->EnterClassic(4);
  const QString path = folder + QStringLiteral("/good.pictavo");
  // WriteProjectFile returns an error text, empty on success. Any failure gives an empty object,
  // which initTestCase rejects.
  if (!WriteProjectFile(f.canvas->collage, path).isEmpty()) return {};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object();
}

// Bytes produces indented JSON, the layout that the "deeply nested value" case searches for by its
// exact spacing.
QByteArray Bytes(const QJsonObject& json) { return QJsonDocument(json).toJson(); }

// Sets the value at a path of keys and array positions, such as {"grid", "photos", 0, "frame"}.
QJsonValue With(const QJsonValue& at, QList<QVariant> path, const QJsonValue& value) {
  // Each level takes the first step. An int step indexes an array and any other step is used as an
  // object key, and the rebuilt value is returned upward. For example, {"grid", "photos", 0,
  // "frame"} rebuilds grid, then its photos array, then element 0, then replaces that element's
  // frame.
  if (path.isEmpty()) return value;
  const QVariant step = path.takeFirst();
  // Literal positions and captured ints are stored as Int, while text steps from string literals
  // are not, so this type check separates keys from positions.
  if (step.typeId() == QMetaType::Int) {
    QJsonArray array = at.toArray();
    array[step.toInt()] = With(array[step.toInt()], path, value);
    return array;
  }
  QJsonObject object = at.toObject();
  object[step.toString()] = With(object[step.toString()], path, value);
  return object;
}

QByteArray Changed(const QJsonObject& good, const QList<QVariant>& path, const QJsonValue& value) {
  return Bytes(With(good, path, value).toObject());
}

// Gives depth opening brackets and then depth closing ones. For example, 3 gives "[[[]]]".
QByteArray NestedArrays(int depth) { return QByteArray(depth, '[') + QByteArray(depth, ']'); }

// 10001 copies of the first grid photo, one more than the 10000 the expected message allows.
QJsonArray TooManyPhotos(const QJsonObject& good) {
  const QJsonValue photo = good[QStringLiteral("grid")][QStringLiteral("photos")][0];
  QJsonArray photos;
  for (int i = 0; i < 10001; ++i) photos.append(photo);
  return photos;
}

struct BrokenCase {
  const char* name;
  std::function<QByteArray(const QJsonObject& good)> bytes;
  // Only this part has to appear in the error. The "Cannot open" prefix with the path is checked
  // for every case.
  const char* problem;  // a part of the message that names the problem
};

}  // namespace

// Files that are not good projects: each gives one clear message naming the file, and none
// crashes or hangs the reader.
class MalformedProjectTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  // Built once in initTestCase and only copied by the cases, so each case starts from the same
  // good project.
  QJsonObject good_;

 private Q_SLOTS:
  void initTestCase() {
    good_ = GoodProject(dir_.path());
    QVERIFY(!good_.isEmpty());
  }

  void brokenFilesAreRefusedWithAClearMessage() {
    const QJsonArray tree = good_[QStringLiteral("classic")][QStringLiteral("tree")].toArray();
    const int root = good_[QStringLiteral("classic")][QStringLiteral("root")].toInt();
    // leaf is the last position in the tree, which the cases below treat as a leaf of the good
    // project.
    const int leaf = int(tree.size()) - 1;
    const BrokenCase cases[] = {
        {"truncated",
         [](const QJsonObject& g) {
           const QByteArray b = Bytes(g);
           // Keeping only the first half cuts the JSON off mid-structure.
           return b.left(b.size() / 2);
         },
         "damaged"},
        {"empty", [](const QJsonObject&) { return QByteArray(); }, "the file is empty"},
        {"not JSON", [](const QJsonObject&) { return QByteArray("PK\x03\x04 a zip file"); },
         "not a Pictavo project"},
        {"a JSON array", [](const QJsonObject&) { return QByteArray("[1, 2]"); },
         "not a Pictavo project"},
        {"another format",
         [](const QJsonObject& g) { return Changed(g, {"format"}, QStringLiteral("other")); },
         "not a Pictavo project"},
        {"version 2", [](const QJsonObject& g) { return Changed(g, {"version"}, 2); },
         "newer Pictavo (format version 2)"},
        {"version as text",
         [](const QJsonObject& g) { return Changed(g, {"version"}, QStringLiteral("1")); },
         "no format version"},
        {"frame of wrong type",
         [](const QJsonObject& g) {
           return Changed(g, {"grid", "photos", 0, "frame"}, QStringLiteral("x"));
         },
         "\"grid.photos[0].frame\" must be an array"},
        {"frame of three numbers",
         [](const QJsonObject& g) {
           return Changed(g, {"grid", "photos", 0, "frame"}, QJsonArray{1, 2, 3});
         },
         "\"grid.photos[0].frame\" must hold 4 numbers"},
        {"photo that is not an object",
         [](const QJsonObject& g) {
           return Changed(g, {"free", "photos"}, QJsonArray{7});
         },
         "\"free.photos[0]\" must be an object"},
        {"missing key",
         [](const QJsonObject& g) {
           QJsonObject b = g;
           b.remove(QStringLiteral("margins"));
           return Bytes(b);
         },
         "\"margins\" is missing"},
        {"bad colour",
         [](const QJsonObject& g) {
           return Changed(g, {"border", "color"}, QStringLiteral("red"));
         },
         "\"border.color\" must be a colour"},
        {"unknown style",
         [](const QJsonObject& g) { return Changed(g, {"style"}, QStringLiteral("spiral")); },
         "\"style\" must be"},
        {"too many photos",
         [](const QJsonObject& g) {
           return Changed(g, {"grid", "photos"}, TooManyPhotos(g));
         },
         "at most 10000"},
        {"deeply nested arrays", [](const QJsonObject&) { return NestedArrays(100000); },
         "damaged"},
        {"deeply nested value",
         [](const QJsonObject& g) {
           QByteArray b = Bytes(g);
           // The search text matches only the spacing of Bytes' indented output. The value is
           // swapped for 5000 nested arrays inside an otherwise good file.
           b.replace("\"textShadowOn\": true", "\"textShadowOn\": " + NestedArrays(5000));
           return b;
         },
         "damaged"},
        {"nested value of a known key",
         [](const QJsonObject& g) {
           // The photos array holds an array instead of an object, so the error names the position
           // rather than a damaged file.
           return Changed(g, {"grid", "photos"}, QJsonArray{QJsonArray{QJsonArray{}}});
         },
         "\"grid.photos[0]\" must be an object"},
        {"tree link out of range",
         [root](const QJsonObject& g) {
           // 999 lies beyond the tree. The expected message names tree[0], so this case matches
           // only while the good project's root sits at position 0.
           return Changed(g, {"classic", "tree", root, "first"}, 999);
         },
         "\"classic.tree[0].first\" must be -1 or a position below"},
        {"tree with a cycle",
         [root, leaf](const QJsonObject& g) {
           // The last leaf becomes a cut whose children are the root's: each child then has
           // two parents, and the root sits in a loop.
           QByteArray b = Changed(g, {"classic", "tree", leaf, "isSplit"}, true);
           // Each Changed returns bytes, so the result is parsed back into an object before the
           // next edit.
           QJsonObject o = QJsonDocument::fromJson(b).object();
           b = Changed(o, {"classic", "tree", leaf, "orientation"}, 1);
           o = QJsonDocument::fromJson(b).object();
           // The root's first child is read before the leaf is rewritten, so it can become the
           // leaf's second child.
           const QJsonValue first =
               o[QStringLiteral("classic")][QStringLiteral("tree")][root][QStringLiteral("first")];
           b = Changed(o, {"classic", "tree", leaf, "first"}, root);
           o = QJsonDocument::fromJson(b).object();
           b = Changed(o, {"classic", "tree", leaf, "second"}, first);
           o = QJsonDocument::fromJson(b).object();
           return Changed(o, {"classic", "tree", leaf, "photo"}, -1);
         },
         "the Classic split tree is broken"},
        {"leaf without its photo",
         [leaf](const QJsonObject& g) {
           return Changed(g, {"classic", "tree", leaf, "photo"}, -1);
         },
         "the Classic split tree is broken"},
        {"root with a parent",
         [root, leaf](const QJsonObject& g) {
           return Changed(g, {"classic", "tree", root, "parent"}, leaf);
         },
         "the Classic split tree is broken"},
        {"tree missing for Classic photos",
         [](const QJsonObject& g) {
           return Changed(g, {"classic", "tree"}, QJsonArray{});
         },
         "the Classic photos have no split tree"},
    };
    // Each case writes its own file named after it, so the path in the message identifies the
    // case.
    for (const BrokenCase& broken : cases) {
      const QString path =
          dir_.filePath(QStringLiteral("broken %1.pictavo").arg(QLatin1String(broken.name)));
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(broken.bytes(good_));
      file.close();
      const ProjectReadResult read = ReadProjectFile(path);
      // A refused file gives no collage, and the case name becomes the failure message.
      QVERIFY2(!read.collage, broken.name);
      QVERIFY2(read.error.startsWith(QStringLiteral("Cannot open \"%1\": ").arg(path)),
               qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(broken.name), read.error)));
      QVERIFY2(read.error.contains(QLatin1String(broken.problem)),
               qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(broken.name), read.error)));
    }
  }

  void pathsThatAreNoProjectFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("problem");
    QTest::newRow("missing") << "nowhere.pictavo"
                             << "the file does not exist";
    QTest::newRow("folder") << "folder.pictavo"
                            << "it is a folder, not a project file";
  }
  void pathsThatAreNoProjectFile() {
    QFETCH(QString, name);
    QFETCH(QString, problem);
    // The folder row needs this directory. mkpath also succeeds when it already exists from an
    // earlier row.
    QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("folder.pictavo")));
    const QString path = dir_.filePath(name);
    const ProjectReadResult read = ReadProjectFile(path);
    QVERIFY(!read.collage);
    // These messages are matched exactly, including the closing full stop.
    QCOMPARE(read.error, QStringLiteral("Cannot open \"%1\": %2.").arg(path, problem));
  }

  // Numbers beyond their range are clamped, and the project opens; unknown keys of a later
  // minor version are skipped.
  void outOfRangeNumbersAreClamped() {
    QJsonObject json = good_;
    // A version of 1.4 together with the unknown "addedLater" key stands for a later minor
    // version, which must still open.
    json = With(json, {"version"}, 1.4).toObject();
    json = With(json, {"addedLater"}, QJsonObject{{QStringLiteral("x"), 1}}).toObject();
    // The margins clamp to 0 through 100: 1e300 becomes 100, -5 becomes 0, 250 becomes 100, and 40
    // stays, as checked below.
    json = With(json, {"margins"}, QJsonArray{1e300, -5, 250, 40}).toObject();
    json = With(json, {"spacing"}, QJsonArray{-1e9, 7}).toObject();
    // The checks below give the clamped results: border width 20, custom width 30000, preset 0,
    // photo count 10000, font size kLargestFontSize, back alpha 0, and image size 0 by 65535.
    json = With(json, {"border", "width"}, 99999).toObject();
    json = With(json, {"page", "customWidth"}, 1e12).toObject();
    json = With(json, {"page", "preset"}, -3).toObject();
    json = With(json, {"photoCount"}, 123456789).toObject();
    json = With(json, {"grid", "texts", 0, "fontSize"}, 1e9).toObject();
    json = With(json, {"grid", "texts", 0, "backAlpha"}, -20).toObject();
    json = With(json, {"grid", "photos", 0, "imageSize"}, QJsonArray{-4, 1e40}).toObject();
    const QString path = dir_.filePath(QStringLiteral("clamped.pictavo"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Bytes(json));
    file.close();

    ProjectReadResult read = ReadProjectFile(path);
    QVERIFY2(read.collage, qPrintable(read.error));
    const Collage& c = *read.collage;
    QCOMPARE((std::array{c.marginLeft, c.marginTop, c.marginRight, c.marginBottom}),
             (std::array{100, 0, 100, 40}));
    QCOMPARE(c.spacingX, 0);
    QCOMPARE(c.spacingY, 7);
    QCOMPARE(c.borderWidth, 20);
    QCOMPARE(c.customWidth, 30000);
    QCOMPARE(c.pageSizePreset, 0);
    QCOMPARE(c.photoCount, 10000);
    QCOMPARE(c.gridTexts.front()->fontSize, kLargestFontSize);
    QCOMPARE(c.gridTexts.front()->backAlpha, 0);
    QCOMPARE(c.gridPhotos.front()->imageWidth, 0);
    QCOMPARE(c.gridPhotos.front()->imageHeight, 65535);
    // The clamped collage is drawn like any other.
    CanvasFixture f(400, 300);
    // The clamped collage is moved onto a fresh canvas. After the events are handled, the screen
    // image must not be null.
    f.canvas->SetCollage(std::move(*read.collage));
    CanvasFixture::ProcessEvents();
    QVERIFY(!f.Screen().isNull());
  }
};

PICTAVO_TEST(MalformedProjectTest);

#include "malformed_test.moc"
