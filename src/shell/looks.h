#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace pictavo {

// The five application looks, by their command ids.
inline constexpr int ID_VIEW_APPLOOK_OFF_2007_BLUE = 215;
inline constexpr int ID_VIEW_APPLOOK_OFF_2007_BLACK = 216;
inline constexpr int ID_VIEW_APPLOOK_OFF_2007_SILVER = 217;
inline constexpr int ID_VIEW_APPLOOK_OFF_2007_AQUA = 218;
inline constexpr int ID_VIEW_APPLOOK_WINDOWS_7 = 219;

// The looks in menu order: command id and menu text (with its mnemonic).
QList<QPair<int, QString>> ApplicationLooks();

// Gives the whole application the palette and style sheet of a look. An id that is not a look
// gives the blue look.
void ApplyApplicationLook(int id);

// The look kept in the settings as "ApplicationLook"; the blue look when none or an unknown
// value is stored.
int StoredApplicationLook();

// Keeps the look in the settings (only ids of looks are stored).
void StoreApplicationLook(int id);

}  // namespace pictavo
