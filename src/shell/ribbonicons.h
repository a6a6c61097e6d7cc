#pragma once

#include <QImage>

namespace pictavo {

// The ribbon's image strips, drawn in code: images side by side, index i at x = i x size.
// Style (32 px): 0-4 Grid, Classic, Free, Circular, Heart; 5 Fill; 6 Shuffle; 7-11 the five
// style images highlighted. Page (32 px): 0 Image, 1 Pattern. Photo (32 px): 0 Add, 1 Delete,
// 2 one place up, 3 to the top, 4 to the bottom, 5 one place down. Text (32 px): 0 Add Text,
// 1 Delete Text; text small (16 px): 2-8 bold, italic, underline, strikeout, align left,
// centre, right, 9-15 the same switched on. View (32 px): 0 Preview. Export (32 px): 0 Save as image, 1 Wallpaper,
// 2 Save (the project). Undo and redo (16 px): 0 Undo, 1 Redo.
QImage StyleStrip();
QImage PageStrip();
QImage PhotoStrip();
QImage TextStrip();
QImage TextSmallStrip();
QImage UndoRedoStrip();
QImage ViewStrip();
QImage ExportStrip();

}  // namespace pictavo
