#pragma once

// Command identifiers of the ribbon, with their numbers.
namespace pictavo {

inline constexpr int ID_BUTTON_SAVE = 32859;

}  // namespace pictavo
