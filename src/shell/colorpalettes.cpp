/*
 * Builds three named colour lists: ten theme colours, fifty tints of them, and ten standard
 * colours. The tables store only RGB values, and Opaque gives each one full alpha. Each tint name
 * is built from its column's theme name, so the theme and tint lists stay aligned by column.
 */
#include "shell/colorpalettes.h"

#include <algorithm>
#include <array>

namespace pictavo {
namespace {

// The alpha byte is set to 255, and the RGB bytes are left as they are.
QRgb Opaque(QRgb rgb) { return 0xFF000000u | rgb; }

}  // namespace

NamedColors ThemeColors() {
  return {{Opaque(0xFFFFFF), QStringLiteral("White, Background 1")},
          {Opaque(0x000000), QStringLiteral("Black, Text 1")},
          {Opaque(0xEEECE1), QStringLiteral("Tan, Background 2")},
          {Opaque(0x1F497D), QStringLiteral("Dark Blue, Text 2")},
          {Opaque(0x4F81BD), QStringLiteral("Blue, Accent 1")},
          {Opaque(0xC0504D), QStringLiteral("Red, Accent 2")},
          {Opaque(0x9BBB59), QStringLiteral("Olive Green, Accent 3")},
          {Opaque(0x8064A2), QStringLiteral("Purple, Accent 4")},
          {Opaque(0x4BACC6), QStringLiteral("Aqua, Accent 5")},
          {Opaque(0xF59646), QStringLiteral("Orange, Accent 6")}};
}

NamedColors ThemeTintColors() {
  struct Row {
    // Columns 1 to 3 each have their own suffix, and the fourth suffix is shared by columns 4 to
    // 10.
    std::array<const char*, 4> suffixes;  // columns 1, 2, 3, and 4-10
    std::array<QRgb, 10> colors;
  };
  static const std::array<Row, 5> kRows = {{
      {{"Darker 5%", "Lighter 50%", "Darker 10%", "Lighter 80%"},
       {0xF2F2F2, 0x7F7F7F, 0xD6D4CA, 0xD2DAE5, 0xD9E4F0, 0xF4DBDA, 0xEAF1DD, 0xE5DFEB, 0xD8EDF2, 0xFFEADA}},
      {{"Darker 15%", "Lighter 35%", "Darker 25%", "Lighter 60%"},
       {0xD7D7D7, 0x595959, 0xB1B0A7, 0xA1B4C9, 0xB3CAE2, 0xE9B8B6, 0xD5E2BC, 0xCBBFD7, 0xB0DCE7, 0xFFD4B5}},
      {{"Darker 25%", "Lighter 25%", "Darker 35%", "Lighter 40%"},
       {0xBEBEBE, 0x414141, 0x767570, 0x738FAF, 0x8FB1D5, 0xDE9593, 0xC0D59B, 0xB1A0C5, 0x89CBDA, 0xFFBF91}},
      {{"Darker 35%", "Lighter 15%", "Darker 50%", "Darker 25%"},
       {0xA3A3A3, 0x2A2A2A, 0x3D3D3B, 0x14395C, 0x36608B, 0x953F3C, 0x728B47, 0x614C77, 0x298092, 0xBE703B}},
      {{"Darker 50%", "Lighter 5%", "Darker 90%", "Darker 50%"},
       {0x7E7E7E, 0x141414, 0x1D1D1C, 0x112840, 0x26425E, 0x642C2B, 0x4D5D31, 0x433551, 0x1F5663, 0x7E4D2A}},
  }};
  // Tint names start with the theme names, so renaming a theme colour also renames its tints.
  const NamedColors theme = ThemeColors();
  NamedColors tints;
  for (const Row& row : kRows) {
    // Each column indexes the theme colour of the same position. min(column, 3) gives columns 3 to
    // 9 the fourth suffix. For example, column 5 of the first row is named "Red, Accent 2, Lighter
    // 80%".
    for (size_t column = 0; column < 10; ++column) {
      const char* suffix = row.suffixes[std::min<size_t>(column, 3)];
      tints.append({Opaque(row.colors[column]),
                    theme[static_cast<qsizetype>(column)].second + QStringLiteral(", ") +
                        QString::fromLatin1(suffix)});
    }
  }
  // Five rows of ten make fifty entries, listed row by row.
  return tints;
}

NamedColors StandardColors() {
  return {{Opaque(0xC80F12), QStringLiteral("Dark Red")}, {Opaque(0xFF1418), QStringLiteral("Red")},
          {Opaque(0xFFBF28), QStringLiteral("Orange")},   {Opaque(0xFFFF31), QStringLiteral("Yellow")},
          {Opaque(0x8ACF57), QStringLiteral("Light Green")}, {Opaque(0x00AF54), QStringLiteral("Green")},
          {Opaque(0x00AEEE), QStringLiteral("Light Blue")}, {Opaque(0x006FBD), QStringLiteral("Blue")},
          {Opaque(0x00245F), QStringLiteral("Black")},    {Opaque(0x72329D), QStringLiteral("Purple")}};
}

}  // namespace pictavo
