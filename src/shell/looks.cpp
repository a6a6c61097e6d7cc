/*
 * Holds five colour schemes in a fixed table and turns one of them into an application-wide
 * palette and style sheet. Every public function goes through LookOrBlue, so an id that is not a
 * look, including the 0 read when nothing is stored, maps to the first entry. ApplyApplicationLook
 * switches to the Fusion style before it installs the palette. StoreApplicationLook and
 * StoredApplicationLook keep the chosen id in QSettings under one key.
 */
#include "shell/looks.h"

#include <QApplication>
#include <QPalette>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <array>

namespace pictavo {
namespace {

const QString kSettingsKey = QStringLiteral("ApplicationLook");

// The colours of one look. Text colours keep a contrast of at least 4.5:1 to their background.
struct Look {
  int id;
  const char* menuText;
  QRgb window, windowText, base, alternateBase, text, button, buttonText;
  QRgb highlight, highlightedText, toolTipBase, toolTipText, link;
  QRgb disabledText, border, header, statusBar;
};

// ApplicationLooks lists the entries in this order and LookOrBlue falls back to the first one, so
// the blue look must stay at the front.
constexpr std::array<Look, 5> kLooks{{
    {ID_VIEW_APPLOOK_OFF_2007_BLUE, "Office 2007 (&Blue Style)",
     0xD6E4F5, 0x15428B, 0xFFFFFF, 0xEEF4FB, 0x000000, 0xE3EDF9, 0x15428B,
     0x2F6CB5, 0xFFFFFF, 0xFFFFFF, 0x15428B, 0x0645AD,
     0x8A9BB2, 0x8DB2E3, 0xBFD6F0, 0xC5D9F1},
    {ID_VIEW_APPLOOK_OFF_2007_BLACK, "Office 2007 (B&lack Style)",
     0x404040, 0xF2F2F2, 0x2A2A2A, 0x333333, 0xF2F2F2, 0x4D4D4D, 0xF2F2F2,
     0xF4B53F, 0x000000, 0x202020, 0xF2F2F2, 0xFFC65C,
     0x8A8A8A, 0x1C1C1C, 0x2E2E2E, 0x303030},
    {ID_VIEW_APPLOOK_OFF_2007_SILVER, "Office 2007 (&Silver Style)",
     0xE4E8EE, 0x2B2F36, 0xFFFFFF, 0xF3F4F6, 0x000000, 0xECEEF2, 0x2B2F36,
     0x5A6D8A, 0xFFFFFF, 0xFFFFFF, 0x2B2F36, 0x0645AD,
     0x9097A1, 0xA9B1BC, 0xD0D5DD, 0xD7DCE3},
    {ID_VIEW_APPLOOK_OFF_2007_AQUA, "Office 2007 (&Aqua Style)",
     0xD4E6EC, 0x0E3B4A, 0xFFFFFF, 0xEBF4F7, 0x000000, 0xDDEEF3, 0x0E3B4A,
     0x1F7490, 0xFFFFFF, 0xFFFFFF, 0x0E3B4A, 0x0645AD,
     0x86A3AD, 0x7FB3C4, 0xB7D7E1, 0xC2DEE7},
    {ID_VIEW_APPLOOK_WINDOWS_7, "Win&dows 7",
     0xF0F0F0, 0x000000, 0xFFFFFF, 0xF7F7F7, 0x000000, 0xECECEC, 0x000000,
     0xCCE8FF, 0x000000, 0xFFFFFF, 0x000000, 0x0066CC,
     0x8C8C8C, 0xBFCDDB, 0xDDE6F2, 0xF0F0F0},
}};

const Look& LookOrBlue(int id) {
  const auto found = std::find_if(kLooks.begin(), kLooks.end(),
                                  [id](const Look& look) { return look.id == id; });
  return found != kLooks.end() ? *found : kLooks.front();
}

// setColor without a group sets every colour group, so the disabled group is overwritten
// afterwards, both for the text roles and for the roles that fade.
QPalette PaletteOf(const Look& look) {
  QPalette palette;
  const auto set = [&palette](QPalette::ColorRole role, QRgb rgb) {
    palette.setColor(role, QColor::fromRgb(rgb));
  };
  set(QPalette::Window, look.window);
  set(QPalette::WindowText, look.windowText);
  set(QPalette::Base, look.base);
  set(QPalette::AlternateBase, look.alternateBase);
  set(QPalette::Text, look.text);
  set(QPalette::Button, look.button);
  set(QPalette::ButtonText, look.buttonText);
  set(QPalette::Highlight, look.highlight);
  set(QPalette::HighlightedText, look.highlightedText);
  set(QPalette::ToolTipBase, look.toolTipBase);
  set(QPalette::ToolTipText, look.toolTipText);
  set(QPalette::Link, look.link);
  set(QPalette::PlaceholderText, look.disabledText);
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, QColor::fromRgb(look.disabledText));
  }
  // A disabled control fades into the window: fields and buttons take the window colour and
  // the highlight (a slider's groove, a check mark) a grey close to it.
  const QRgb window = look.window;
  const QRgb disabled = look.disabledText;
  // Mixes 85 % of the window colour with 15 % of the disabled text, channel by channel, and
  // truncates. For the blue look red is (214*85 + 138*15)/100 = 202, and the grey comes out as
  // (202, 217, 234).
  const auto faded = [window, disabled](int (*channel)(QRgb)) {
    return (channel(window) * 85 + channel(disabled) * 15) / 100;
  };
  const QColor grey(faded(qRed), faded(qGreen), faded(qBlue));
  palette.setColor(QPalette::Disabled, QPalette::Base, QColor::fromRgb(window));
  palette.setColor(QPalette::Disabled, QPalette::Button, QColor::fromRgb(window));
  palette.setColor(QPalette::Disabled, QPalette::Highlight, grey);
  palette.setColor(QPalette::Disabled, QPalette::HighlightedText, QColor::fromRgb(window));
  return palette;
}

// %3 appears twice, so the tooltip border and the status bar's top line share the look's border
// colour. Colours are written as #rrggbb names.
QString StyleSheetOf(const Look& look) {
  const auto hex = [](QRgb rgb) { return QColor::fromRgb(rgb).name(); };
  return QStringLiteral(
             "QToolTip { color: %1; background-color: %2; border: 1px solid %3; }\n"
             "QStatusBar { color: %4; background-color: %5; border-top: 1px solid %3; }\n"
             "QDockWidget::title { background-color: %6; padding: 3px; }\n")
      .arg(hex(look.toolTipText), hex(look.toolTipBase), hex(look.border), hex(look.windowText),
           hex(look.statusBar), hex(look.header));
}

}  // namespace

QList<QPair<int, QString>> ApplicationLooks() {
  QList<QPair<int, QString>> looks;
  for (const Look& look : kLooks) looks.append({look.id, QString::fromLatin1(look.menuText)});
  return looks;
}

void ApplyApplicationLook(int id) {
  const Look& look = LookOrBlue(id);
  // Palettes are honoured fully by Fusion; platform styles may draw their own colours.
  if (QApplication::style()->name() != QLatin1String("fusion")) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  }
  QApplication::setPalette(PaletteOf(look));
  // The style sheet colours what the palette does not reach here: tooltips, the status bar and
  // dock titles.
  qApp->setStyleSheet(StyleSheetOf(look));
}

int StoredApplicationLook() {
  // A missing key reads as 0, which is not a look, so the first run gets the blue look's id.
  return LookOrBlue(QSettings().value(kSettingsKey).toInt()).id;
}

// Because the id passes through LookOrBlue, an unknown id is stored as the blue look's id, never
// as given.
void StoreApplicationLook(int id) { QSettings().setValue(kSettingsKey, LookOrBlue(id).id); }

}  // namespace pictavo
