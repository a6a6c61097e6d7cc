/*
 * Turns command-line options into a CollageCommand and carries it out on a canvas that never
 * appears on screen. ReadCollageCommand parses and checks each value, sorting a project file from
 * the photos, and returns nothing with a message as soon as one check fails. RunCollageCommand
 * then builds the page either from the options or from the project, adds the texts, and writes the
 * project, the JSON dump and the image in that order. No event loop runs during the command, so
 * the code delivers the canvas's posted events by hand after each step that resizes or lays it
 * out. Problems are reported on standard error with a "pictavo:" prefix.
 */
#include "app/collagecommand.h"

#include "app/photoarguments.h"
#include "document/collagejson.h"
#include "document/projectfile.h"
#include "model/canvas.h"
#include "model/collagerandom.h"
#include "model/pagesize.h"
#include "platform/printablename.h"
#include "render/imagefilewriter.h"
#include "shell/canvasplacement.h"
#include "shell/programfiles.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pictavo {
namespace {

// The view size the page is fitted into when no window size is given.
constexpr QSize kDefaultViewSize(1200, 800);

// One row of the option table: the name after the dashes, the placeholder shown in --help for its
// value, and the help text, which is passed through Tr.
struct OptionEntry {
  const char* name;
  const char* valueName;  // nullptr for a switch
  const char* description;
};

// AddCollageOptions registers these entries, and the readers below look them up by the same names.
// A renamed entry must also be renamed in ReadCollageCommand, SplitProjectArgument and
// ReadTextArguments.
constexpr OptionEntry kOptions[] = {
    {"export", "file", "Render the page and write it to <file> (format from its extension)."},
    {"dump", "file", "Write the collage model as JSON to <file>; \"-\" for standard output."},
    {"save-project", "file",
     "Write the collage as a project to <file> (NAME.pictavo), with or without --export."},
    {"style", "name", "Layout style: grid (default), classic, free, circular or heart."},
    {"rows", "n", "Grid rows, 1..100 (default 4)."},
    {"cols", "n", "Grid columns, 1..100 (default 5)."},
    {"count", "n", "Photos of the Classic and Free styles, 0..100 (default 20)."},
    {"preset", "k", "Page-size preset 0..22 (default 0, the screen)."},
    {"size", "WxH", "Custom page size (preset 1); also the page a project is drawn at."},
    {"window", "WxH", "Canvas size the layout works in (default: the page fitted into 1200x800)."},
    {"spacing", "n", "Spacing of the layout, 0..100 (default 5)."},
    {"margins", "L,T,R,B", "Margins, each 0..100 (default 0,0,0,0)."},
    {"background", "#RRGGBB", "Background colour."},
    {"background-image", "file", "Background image, stretched over the page."},
    {"pattern", "n", "Background pattern 1..34, tiled."},
    {"transparent", nullptr, "No background: the page is transparent where nothing is drawn."},
    {"border", "W[,#RRGGBB]", "Border width 0..20 and colour (Free style)."},
    {"no-border", nullptr, "No border."},
    {"shadow", "X,Y[,#RRGGBB]", "Shadows on, with these offsets (-30..30) and colour."},
    {"seed", "n", "Seed of the random layouts and of Fill (default: the time)."},
    {"in-order", nullptr, "Put the photos into the empty items in order instead of Fill."},
    {"text", "string", "Add a text item (repeatable); the next three options change the last one."},
    {"text-at", "X,Y", "Move the last text's box to X,Y in window pixels (default 5,5)."},
    {"font", "name", "Font family of the last text (default Arial)."},
    {"font-size", "n", "Font size of the last text in page pixels, 1..1000 (default 32)."},
};

QString Tr(const char* text) { return QCoreApplication::translate("CollageCommand", text); }

// Trims the text, then converts it. toInt fails on text that is not a whole number or that
// overflows int, and a value outside min..max is refused the same way. With 1..100, " 7 " gives 7,
// while "0" and "7.5" give nothing.
std::optional<int> ParseInt(const QString& text, int min, int max) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  if (!ok || value < min || value > max) return std::nullopt;
  return value;
}

// Takes digits, an x or X, then digits, with no sign and no inner spaces; each side must be
// 1..kMaxPageSide. "1920x1080" gives 1920 by 1080, while "-5x10" and "10 x 10" give nothing.
std::optional<QSize> ParseSize(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("^(\\d+)[xX](\\d+)$"));
  const QRegularExpressionMatch match = pattern.match(text.trimmed());
  if (!match.hasMatch()) return std::nullopt;
  const std::optional<int> w = ParseInt(match.captured(1), 1, kMaxPageSide);
  const std::optional<int> h = ParseInt(match.captured(2), 1, kMaxPageSide);
  if (!w || !h) return std::nullopt;
  return QSize(*w, *h);
}

// Only a # followed by exactly six hex digits passes. The digits become the low 24 bits and the
// alpha is forced to opaque, so "#ff8000" gives 0xFFFF8000.
std::optional<QRgb> ParseColor(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
  if (!pattern.match(text.trimmed()).hasMatch()) return std::nullopt;
  return 0xFF000000u | text.trimmed().mid(1).toUInt(nullptr, 16);
}

// Reads one option's value with `parse`; sets `error` when the value is bad.
template <typename T, typename Parse>
bool ReadValue(const QCommandLineParser& parser, const char* name, QString& error, Parse parse,
               T& out) {
  const QString option = QString::fromLatin1(name);
  // An absent option leaves `out` at its default and counts as success. This lets the callers
  // chain calls with && and stop at the first bad value.
  if (!parser.isSet(option)) return true;
  const QString text = parser.value(option);
  const auto value = parse(text);
  if (!value) {
    error = Tr("bad value \"%1\" for --%2").arg(PrintableName(text), option);
    return false;
  }
  out = *value;
  return true;
}

// Builds a range-checking parse function for ReadValue; for example, IntIn(1, 100) serves --rows.
auto IntIn(int min, int max) {
  return [min, max](const QString& text) { return ParseInt(text, min, max); };
}

// "a,b" or "a,b,#RRGGBB": two numbers in range and an optional colour.
std::optional<std::pair<QPoint, std::optional<QRgb>>> ParseOffsetAndColor(const QString& text,
                                                                          int min, int max) {
  // Splits on commas only. "3,-4" gives (3,-4) with no colour, "3,-4,#000000" adds black, and "3"
  // or four parts are refused.
  const QStringList parts = text.split(QLatin1Char(','));
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  const std::optional<int> x = ParseInt(parts[0], min, max);
  const std::optional<int> y = ParseInt(parts[1], min, max);
  if (!x || !y) return std::nullopt;
  std::optional<QRgb> color;
  if (parts.size() == 3) {
    color = ParseColor(parts[2]);
    if (!color) return std::nullopt;
  }
  return std::make_pair(QPoint(*x, *y), color);
}

// Sets one of --text-at, --font and --font-size on `text`; false when the value is bad.
bool ReadTextOption(const QString& name, const QString& value, TextArgument& text) {
  if (name == QLatin1String("text-at")) {
    // Boxes may lie partly beside the page, but not absurdly far.
    const auto at = ParseOffsetAndColor(value, -kMaxPageSide, kMaxPageSide);
    // A third, colour part is refused: a text position takes just two numbers.
    if (!at || at->second) return false;
    text.at = at->first;
    return true;
  }
  if (name == QLatin1String("font")) {
    // Surrounding spaces are dropped, and a blank name counts as a bad value.
    text.font = value.trimmed();
    return !text.font.isEmpty();
  }
  // Only font-size reaches this line, because the caller passes just text-at, font and font-size
  // here.
  text.fontSize = ParseInt(value, kSmallestFontSize, kLargestFontSize);
  return text.fontSize.has_value();
}

// The --text options in the order given, each with the options that follow it. The parser
// keeps each option's values apart; the order of the option names puts them together again.
std::optional<std::vector<TextArgument>> ReadTextArguments(const QCommandLineParser& parser,
                                                           QString& error) {
  static const QStringList kTextOptions = {QStringLiteral("text"), QStringLiteral("text-at"),
                                           QStringLiteral("font"), QStringLiteral("font-size")};
  // Counts how many values of each option have been taken so far. operator[] starts an unseen name
  // at zero.
  QHash<QString, qsizetype> used;
  std::vector<TextArgument> texts;
  // optionNames lists each occurrence in command-line order. For "--text A --font X --text B" it
  // gives text, font, text: the first text takes values("text")[0] = A, the font goes to A, and
  // the second text takes [1] = B.
  for (const QString& name : parser.optionNames()) {
    if (!kTextOptions.contains(name)) continue;
    const QString value = parser.values(name).value(used[name]++);
    if (name == QLatin1String("text")) {
      // Starts a text with no position, no font name and no size; the options that follow it fill
      // these in on texts.back().
      texts.push_back({value, std::nullopt, QString(), std::nullopt});
    } else if (texts.empty()) {
      error = Tr("--%1 needs a --text before it").arg(name);
      return std::nullopt;
    } else if (!ReadTextOption(name, value, texts.back())) {
      error = Tr("bad value \"%1\" for --%2").arg(PrintableName(value), name);
      return std::nullopt;
    }
  }
  return texts;
}

// Writes one line to standard error with the "pictavo:" prefix, encoding the message as UTF-8.
void Warn(const QString& message) {
  std::fprintf(stderr, "pictavo: %s\n", qUtf8Printable(message));
}

// Standard output may be a full disk or a closed pipe: the write is checked to its end.
bool WriteToStandardOutput(const QByteArray& bytes) {
  const size_t size = static_cast<size_t>(bytes.size());
  // A short fwrite and a failed fflush both count as failure, so an error held back in the output
  // buffer is still caught. The message then reports errno.
  if (std::fwrite(bytes.constData(), 1, size, stdout) == size && std::fflush(stdout) == 0) {
    return true;
  }
  Warn(Tr("cannot write the layout to standard output: %1")
           .arg(QString::fromLocal8Bit(std::strerror(errno))));
  return false;
}

bool WriteDump(const Canvas& canvas, const QString& path) {
  const QByteArray json =
      QJsonDocument(CollageToJson(canvas.collage)).toJson(QJsonDocument::Indented);
  // "-" sends the JSON to standard output. Any other name goes through WriteBytesSafely, and its
  // error text is reported.
  if (path == QLatin1String("-")) return WriteToStandardOutput(json);
  const ImageWriteResult result = WriteBytesSafely(path, json);
  if (!result.ok) Warn(result.error);
  return result.ok;
}

std::optional<QString> ValueIfSet(const QCommandLineParser& parser, const QString& name) {
  return parser.isSet(name) ? std::optional<QString>(parser.value(name)) : std::nullopt;
}

bool IsProjectName(const QString& argument) {
  // The suffix is compared without regard to case, so NAME.PICTAVO is also taken as a project.
  return QFileInfo(argument).suffix().compare(QLatin1String(kProjectExtension),
                                              Qt::CaseInsensitive) == 0;
}

// Takes a project file out of the positional arguments. A project holds its own layout and
// photos: photos and layout options beside it are refused rather than silently dropped.
bool SplitProjectArgument(const QCommandLineParser& parser, CollageCommand& c, QString& error) {
  // Positional arguments are sorted into photos and one project. A second project stops the read
  // at once, naming both files.
  for (const QString& argument : parser.positionalArguments()) {
    if (!IsProjectName(argument)) {
      c.inputs.append(argument);
    } else if (c.projectPath.isEmpty()) {
      c.projectPath = argument;
    } else {
      error = Tr("give one project file, not %1 and %2")
                  .arg(PrintableName(c.projectPath), PrintableName(argument));
      return false;
    }
  }
  if (c.projectPath.isEmpty()) return true;
  if (!c.inputs.isEmpty()) {
    error = Tr("a project file holds its own photos: give either %1 or photos")
                .arg(PrintableName(c.projectPath));
    return false;
  }
  // Only layout options are refused here. Page size, window, decoration and text options still
  // apply to a project.
  for (const char* option : {"style", "rows", "cols", "count", "spacing", "margins", "seed",
                             "in-order"}) {
    if (parser.isSet(QString::fromLatin1(option))) {
      error = Tr("--%1 changes the layout, which the project %2 holds")
                  .arg(QLatin1String(option), PrintableName(c.projectPath));
      return false;
    }
  }
  return true;
}

void WarnUnreadablePhotos(const Canvas& canvas) {
  QStringList unreadable;
  for (const auto& item : canvas.CurrentPhotos()) {
    // Each unreadable path is reported once, even when several items show it. Items with no path
    // are plain empty cells and are not reported.
    if (!item->path.isEmpty() && !item->HasImage() && !unreadable.contains(item->path)) {
      unreadable.append(item->path);
      Warn(Tr("cannot read the photo %1; it is drawn as an empty cell")
               .arg(PrintableName(item->path)));
    }
  }
}

// Gives the canvas the page settings of the command.
void ApplyPage(Canvas& canvas, const CollageCommand& command) {
  // Spacing is one value for both directions; margins come in the order left, top, right, bottom.
  canvas.collage.spacingX = canvas.collage.spacingY = command.spacing;
  canvas.collage.marginLeft = command.margins[0];
  canvas.collage.marginTop = command.margins[1];
  canvas.collage.marginRight = command.margins[2];
  canvas.collage.marginBottom = command.margins[3];
  if (command.style == QLatin1String("grid")) {
    canvas.collage.gridRows = command.rows;
    canvas.collage.gridCols = command.cols;
    // The grid is laid out twice: first as a count change, then as a relayout with refitPending
    // set. After that, the canvas's posted events are delivered by hand, because no event loop
    // runs during the command.
    canvas.LayoutGrid(LayoutMode::CountChanged);
    canvas.refitPending = 1;
    canvas.LayoutGrid(LayoutMode::Relayout);
    QCoreApplication::sendPostedEvents(&canvas);
  } else {
    if (command.style == QLatin1String("classic")) {
      canvas.EnterClassic(command.count);
    } else {
      // The free, circular and heart styles all enter the Free style. The two shape flags are set
      // from the style name, so "free" clears both.
      canvas.collage.circularShape = command.style == QLatin1String("circular") ? 1 : 0;
      canvas.collage.heartShape = command.style == QLatin1String("heart") ? 1 : 0;
      canvas.EnterFree(command.count);
    }
  }

  // The transparent page is set here because ApplyDecoration leaves it to the caller.
  // ReadCollageCommand has already refused it together with any other background.
  if (command.transparent) canvas.collage.transparentBackground = 1;
  ApplyDecoration(canvas, command);
}


// The window the page is laid out in: the one asked for, else the page fitted into the default
// view. Warns and gives an empty size when the page is too thin for any window.
QSize LayoutWindow(const CollageCommand& command, QSize page) {
  // An invalid command.window means --window was not given. In that case the page's placement in
  // the default view supplies the window size.
  const QSize window =
      command.window.isValid() ? command.window : CanvasPlacement(kDefaultViewSize, page).size();
  if (window.isEmpty()) {
    // A page much thinner than the view fits into it with a side of less than a pixel.
    Warn(Tr("a page of %1 x %2 pixels fitted into the %3 x %4 view leaves a window of %5 x %6 "
            "pixels to lay it out in; give a window size with --window WxH")
             .arg(page.width())
             .arg(page.height())
             .arg(kDefaultViewSize.width())
             .arg(kDefaultViewSize.height())
             .arg(window.width())
             .arg(window.height()));
  }
  return window;
}

// Sizes the canvas before showing it, then delivers the resulting events at once, so the canvas
// has handled them before any layout runs.
void ShowAt(Canvas& canvas, QSize window) {
  canvas.resize(window);
  canvas.show();
  QCoreApplication::sendPostedEvents(&canvas);
}

// Lays the page out from the options and puts the photos in.
bool BuildFromOptions(Canvas& canvas, const CollageCommand& command) {
  // The preset and custom size are set before GetPageSize, so the window is derived from the page
  // the options ask for. Without --size, customWidth and customHeight keep their current values.
  canvas.collage.pageSizePreset = command.preset;
  if (command.customSize.isValid()) {
    canvas.collage.customWidth = command.customSize.width();
    canvas.collage.customHeight = command.customSize.height();
  }
  const QSize window = LayoutWindow(command, canvas.GetPageSize());
  // An empty window ends the run with exit code 1, after LayoutWindow's warning.
  if (window.isEmpty()) return false;
  ShowAt(canvas, window);
  // Seeding comes before ApplyPage and the fill, so a given --seed repeats both the random layout
  // and the photo placement.
  if (command.seed) {
    FixCollageSeed(*command.seed);
  } else {
    SeedCollageRandomFromClock();
  }
  ApplyPage(canvas, command);
  const QStringList photos = CollectPhotoArguments(canvas, command.inputs);
  // An empty photo list is not an error: the page is still laid out and written, with empty cells.
  if (photos.isEmpty()) {
    Warn(Tr("no photos found; the page has only empty cells"));
  } else if (command.inOrder) {
    // --in-order hands the list to DropPhotoList starting at position 0; otherwise FillPhotos
    // places the photos.
    canvas.DropPhotoList(photos, 0);
  } else {
    canvas.FillPhotos(photos);
  }
  return true;
}

// Opens the project, at the page size it stores unless the options give one, in the window it
// was laid out in unless the options or the new page ask for another.
bool BuildFromProject(Canvas& canvas, const CollageCommand& command) {
  ProjectReadResult project = ReadProjectFile(command.projectPath);
  // A read failure reports the reader's message, and the run exits with 1.
  if (!project.collage) {
    Warn(project.error);
    return false;
  }
  Collage& collage = *project.collage;
  // The screen preset means the screen the project was made on, not this one.
  if (collage.pageSizePreset == kScreenPreset && project.pageSize.isValid()) {
    collage.pageSizePreset = kCustomPreset;
    collage.customWidth = project.pageSize.width();
    collage.customHeight = project.pageSize.height();
  }
  // This is the page the project's texts were sized for, taken before the command can change the
  // preset. ScaleTextsToPage later scales the texts from this size to the new page.
  const QSize storedPage = PageSizeOf(collage.pageSizePreset, PrimaryScreenPixelSize(),
                                      QSize(collage.customWidth, collage.customHeight));
  // Only --preset or --size replace the project's page. ReadCollageCommand has already forced the
  // custom preset when --size was given.
  if (command.pageSizeGiven) {
    collage.pageSizePreset = command.preset;
    if (command.customSize.isValid()) {
      collage.customWidth = command.customSize.width();
      collage.customHeight = command.customSize.height();
    }
  }
  const QSize page = PageSizeOf(collage.pageSizePreset, PrimaryScreenPixelSize(),
                                QSize(collage.customWidth, collage.customHeight));
  // A project keeps the window it was laid out in, unless --window is given or the page changes.
  // In those cases the window is derived as for a new page, with the same empty-size check.
  const QSize window = command.window.isValid() || command.pageSizeGiven
                           ? LayoutWindow(command, page)
                           : collage.windowSize;
  if (window.isEmpty()) return false;
  ShowAt(canvas, window);
  // The collage is moved in only after the canvas has its size, and the posted events are
  // delivered before the texts are scaled.
  canvas.SetCollage(std::move(collage));
  QCoreApplication::sendPostedEvents(&canvas);
  canvas.ScaleTextsToPage(storedPage, page);
  if (command.transparent) canvas.collage.transparentBackground = 1;
  ApplyDecoration(canvas, command);
  return true;
}

}  // namespace

// After ReadCollageCommand's checks, at most one of colour, image and pattern is set. The last
// argument of SetBackgroundImage is false for the stretched image and true for the tiled pattern,
// matching the option help.
void ApplyDecoration(Canvas& canvas, const CollageCommand& command) {
  if (command.backgroundColor) canvas.SetBackgroundColor(*command.backgroundColor);
  if (!command.backgroundImage.isEmpty()) canvas.SetBackgroundImage(command.backgroundImage, false);
  if (command.pattern > 0) canvas.SetBackgroundImage(PatternPath(command.pattern), true);

  // Giving only a width or only a colour keeps the collage's current value for the other; for
  // example, --border 3 keeps the border colour.
  if (command.borderWidth || command.borderColor) {
    canvas.SetBorder(command.borderWidth.value_or(canvas.collage.borderWidth),
                     command.borderColor.value_or(canvas.collage.borderColor));
  }
  // This runs after --border, so "--border 3 --no-border" stores the width but leaves the border
  // off.
  if (command.noBorder) {
    canvas.collage.borderOn = 0;
    canvas.ApplyBorderOn();
  }
  // A shadow colour is stored only together with offsets, so a colour alone never reaches this
  // line. Shadows are switched on after their values are set.
  if (command.shadowOffset) {
    canvas.SetShadow(command.shadowOffset->x(), command.shadowOffset->y(),
                     command.shadowColor.value_or(canvas.collage.shadowColor));
    canvas.collage.shadowOn = 1;
    canvas.ApplyShadowOn();
  }
}

void AddCollageOptions(QCommandLineParser& parser) {
  // Entries with no value name become switches. The rest take a value, shown under the value name
  // in --help.
  for (const OptionEntry& entry : kOptions) {
    QCommandLineOption option(QString::fromLatin1(entry.name), Tr(entry.description));
    if (entry.valueName) option.setValueName(QString::fromLatin1(entry.valueName));
    parser.addOption(option);
  }
}

bool WantsCollageCommand(const QCommandLineParser& parser) {
  return parser.isSet(QStringLiteral("export")) || parser.isSet(QStringLiteral("dump")) ||
         parser.isSet(QStringLiteral("save-project"));
}

std::optional<CollageCommand> ReadCollageCommand(const QCommandLineParser& parser,
                                                 QString& error) {
  CollageCommand c;
  c.exportPath = ValueIfSet(parser, QStringLiteral("export"));
  c.dumpPath = ValueIfSet(parser, QStringLiteral("dump"));
  c.saveProjectPath = ValueIfSet(parser, QStringLiteral("save-project"));
  // The project split runs before any value is read. A layout option beside a project is therefore
  // reported even when its value is also bad.
  if (!SplitProjectArgument(parser, c, error)) return std::nullopt;
  c.transparent = parser.isSet(QStringLiteral("transparent"));
  c.noBorder = parser.isSet(QStringLiteral("no-border"));
  c.inOrder = parser.isSet(QStringLiteral("in-order"));
  // value() gives an empty string when the option is absent, and an empty string here means no
  // background image.
  c.backgroundImage = parser.value(QStringLiteral("background-image"));

  if (parser.isSet(QStringLiteral("style"))) {
    // The style is lowercased before checking, so "--style Heart" is accepted as heart.
    c.style = parser.value(QStringLiteral("style")).toLower();
    static const QStringList known = {QStringLiteral("grid"), QStringLiteral("classic"),
                                      QStringLiteral("free"), QStringLiteral("circular"),
                                      QStringLiteral("heart")};
    if (!known.contains(c.style)) {
      error = Tr("unknown style \"%1\" (grid, classic, free, circular or heart)").arg(c.style);
      return std::nullopt;
    }
  }

  const auto optionalSize = [](const QString& text) { return ParseSize(text); };
  // Needs exactly four comma-separated numbers, each 0..100, in the order left, top, right,
  // bottom. "10,0,10,0" gives side margins of 10.
  const auto margins = [](const QString& text) -> std::optional<std::array<int, 4>> {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4) return std::nullopt;
    std::array<int, 4> values{};
    for (size_t i = 0; i < 4; ++i) {
      const std::optional<int> v = ParseInt(parts[static_cast<qsizetype>(i)], 0, 100);
      if (!v) return std::nullopt;
      values[i] = *v;
    }
    return values;
  };
  const auto border = [](const QString& text) -> std::optional<std::pair<int, std::optional<QRgb>>> {
    // Without a comma, indexOf gives -1 and left(-1) returns the whole text. So "3" is a width
    // with no colour, and "3,#ff0000" is width 3 in red.
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    const std::optional<int> width = ParseInt(text.left(comma), 0, 20);
    if (!width) return std::nullopt;
    if (comma < 0) return std::make_pair(*width, std::optional<QRgb>());
    const std::optional<QRgb> color = ParseColor(text.mid(comma + 1));
    if (!color) return std::nullopt;
    return std::make_pair(*width, color);
  };
  const auto shadow = [](const QString& text) { return ParseOffsetAndColor(text, -30, 30); };
  const auto seed = [](const QString& text) -> std::optional<unsigned> {
    bool ok = false;
    // Any text that toUInt reads as an unsigned number is accepted as the seed.
    const unsigned value = text.trimmed().toUInt(&ok);
    return ok ? std::optional<unsigned>(value) : std::nullopt;
  };

  // Scratch values for parsed options. They reach the command only through the isSet checks below,
  // so the -1 width is never stored.
  std::pair<int, std::optional<QRgb>> borderValue{-1, std::nullopt};
  std::pair<QPoint, std::optional<QRgb>> shadowValue{QPoint(), std::nullopt};
  QSize customSize;
  QRgb color = 0;
  unsigned seedValue = 0;
  // The && chain stops at the first bad value, whose message stays in `error`. Options read before
  // it may already be in c, which is then discarded.
  const bool ok =
      ReadValue(parser, "rows", error, IntIn(1, 100), c.rows) &&
      ReadValue(parser, "cols", error, IntIn(1, 100), c.cols) &&
      ReadValue(parser, "count", error, IntIn(0, 100), c.count) &&
      ReadValue(parser, "preset", error, IntIn(0, kPageSizePresetCount - 1), c.preset) &&
      ReadValue(parser, "size", error, optionalSize, customSize) &&
      ReadValue(parser, "window", error, optionalSize, c.window) &&
      ReadValue(parser, "spacing", error, IntIn(0, 100), c.spacing) &&
      ReadValue(parser, "margins", error, margins, c.margins) &&
      ReadValue(parser, "background", error, ParseColor, color) &&
      ReadValue(parser, "pattern", error, IntIn(1, 34), c.pattern) &&
      ReadValue(parser, "border", error, border, borderValue) &&
      ReadValue(parser, "shadow", error, shadow, shadowValue) &&
      ReadValue(parser, "seed", error, seed, seedValue);
  if (!ok) return std::nullopt;

  // --size forces the custom preset and overrides any --preset given with it.
  if (parser.isSet(QStringLiteral("size"))) {
    c.customSize = customSize;
    c.preset = kCustomPreset;
  }
  // Either option counts here, because BuildFromProject replaces the project's page only when this
  // flag is set.
  c.pageSizeGiven = parser.isSet(QStringLiteral("size")) || parser.isSet(QStringLiteral("preset"));
  if (parser.isSet(QStringLiteral("background"))) c.backgroundColor = color;
  if (parser.isSet(QStringLiteral("border"))) {
    c.borderWidth = borderValue.first;
    c.borderColor = borderValue.second;
  }
  if (parser.isSet(QStringLiteral("shadow"))) {
    c.shadowOffset = shadowValue.first;
    c.shadowColor = shadowValue.second;
  }
  if (parser.isSet(QStringLiteral("seed"))) c.seed = seedValue;
  std::optional<std::vector<TextArgument>> texts = ReadTextArguments(parser, error);
  if (!texts) return std::nullopt;
  c.texts = std::move(*texts);

  if (c.exportPath && !c.exportPath->isEmpty()) {
    // The image format comes from the suffix of the export name. An empty --export name skips this
    // check.
    const QString suffix = QFileInfo(*c.exportPath).suffix();
    if (!ImageFileFormatFromWord(suffix)) {
      error = Tr("cannot write %1: unknown image format \"%2\" (use jpg, png, bmp, gif or tif)")
                  .arg(PrintableName(*c.exportPath), PrintableName(suffix));
      return std::nullopt;
    }
  }
  // The suffix must equal kProjectExtension exactly, case included.
  if (c.saveProjectPath && QFileInfo(*c.saveProjectPath).suffix() != QLatin1String(kProjectExtension)) {
    error = Tr("cannot write the project %1: its name must end in .%2")
                .arg(PrintableName(*c.saveProjectPath), QLatin1String(kProjectExtension));
    return std::nullopt;
  }
  // Width times height is computed in 64 bits, so two large sides cannot overflow int before the
  // comparison.
  if (c.window.isValid() && qint64(c.window.width()) * c.window.height() > kMaxWindowPixels) {
    error = Tr("--window %1x%2 is too large: the window may have at most %3 pixels (8192 x 8192)")
                .arg(c.window.width())
                .arg(c.window.height())
                .arg(kMaxWindowPixels);
    return std::nullopt;
  }
  // Counts the background choices given. Refusing more than one means ApplyDecoration never has to
  // choose between them.
  const int backgrounds = (c.backgroundColor ? 1 : 0) + (c.backgroundImage.isEmpty() ? 0 : 1) +
                          (c.pattern > 0 ? 1 : 0) + (c.transparent ? 1 : 0);
  if (backgrounds > 1) {
    error = Tr("choose one of --background, --background-image, --pattern and --transparent");
    return std::nullopt;
  }
  // A missing pattern or unreadable background image fails here, before any layout work starts.
  if (c.pattern > 0 && !QFileInfo::exists(PatternPath(c.pattern))) {
    error = Tr("pattern %1 is not installed (%2)").arg(c.pattern).arg(PatternPath(c.pattern));
    return std::nullopt;
  }
  if (!c.backgroundImage.isEmpty() && !QFileInfo(c.backgroundImage).isReadable()) {
    error = Tr("cannot read the background image %1").arg(PrintableName(c.backgroundImage));
    return std::nullopt;
  }
  return c;
}

int RunCollageCommand(const CollageCommand& command) {
  // No window shows the page: the layout needs only the photos' sizes, and the export reads
  // each photo once, at the size it covers.
  ReducedImageCache& copies = ReducedImageCache::Instance();
  copies.SetCopies(ReducedImageCache::Copies::SizeOnly);
  // The scope guard sets the cache back to decoded copies on every return, including the early
  // ones.
  const auto restoreCopies =
      qScopeGuard([&copies] { copies.SetCopies(ReducedImageCache::Copies::Decoded); });
  Canvas canvas;
  // ShowAt shows the canvas, and this attribute keeps it off the screen.
  canvas.setAttribute(Qt::WA_DontShowOnScreen);
  const bool built = command.projectPath.isEmpty() ? BuildFromOptions(canvas, command)
                                                   : BuildFromProject(canvas, command);
  // A failed build has already reported why; the exit code is 1.
  if (!built) return 1;
  // An export names the photos it could not draw itself, after writing.
  if (!command.exportPath) WarnUnreadablePhotos(canvas);
  // Texts are added after the layout and before any output, so the project, the dump and the image
  // all contain them.
  AddTextArguments(canvas, command.texts);

  // Outputs are written project first, then dump, then image. The first failure returns 1 and
  // skips the outputs after it.
  if (command.saveProjectPath) {
    const QString error = WriteProjectFile(canvas.collage, *command.saveProjectPath);
    if (!error.isEmpty()) {
      Warn(error);
      return 1;
    }
  }
  if (command.dumpPath && !WriteDump(canvas, *command.dumpPath)) return 1;
  if (command.exportPath) {
    const ImageWriteResult result =
        canvas.SaveAsImage(*command.exportPath, QFileInfo(*command.exportPath).suffix(), 1);
    if (!result.ok) {
      Warn(result.error);
      return 1;
    }
    // Shortfall warnings are reported only after the export has been written.
    for (const QString& warning : canvas.outputShortfalls.Warnings()) Warn(warning);
  }
  return 0;
}

}  // namespace pictavo
