#pragma once

#include <cstdint>
#include <vector>

#include "format/PaletteQuantiser.h"
#include "picture/RowSink.h"
#include "picture/RowSource.h"

namespace quillark {

// The palette of an index table of `entries` entries, its colours opaque and taken to RGB565
// (kRgb565Depth), the pixels composited onto the background:
// - the palette the picture's file holds (RowSource::FilePalette), in its order, each entry
//   composited with its alpha, when it has no more entries than the table: every pixel is one
//   of them, so they are the picture's own;
// - else the picture's colours as a pass over its rows counts them (ChoosePalette).
Palette TablePalette(RowSource& picture, int entries, uint32_t background);

// The palette of an LVGL indexed image of `entries` entries, colour and alpha together
// (kRgba8888Depth), wholly transparent pixels taken as one colour, transparent black
// (TransparentAsBlack): the file's palette in its order when it fits, else the picture's colours
// as a pass over its rows counts them.
Palette LvglPalette(RowSource& picture, int entries);

// The colours of a row with that of every wholly transparent pixel made black: what it shows
// is nothing either way, and a palette then spends one entry on them all. Returns `colours`
// itself for a row without transparency, else `cleared`, `width` colours long.
const uint32_t* TransparentAsBlack(const uint32_t* colours, const uint8_t* alpha, int width,
                                   uint32_t* cleared);

}  // namespace quillark
