#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/Format.h"
#include "formats/PaletteFile.h"

namespace quillark {

// A palette built into the program, as --palette names it.
struct BuiltInPalette {
  std::string_view name;              // "bwr"
  std::span<const uint32_t> colours;  // 0x00BBGGRR, in the order the panel indexes its inks
};

// bw, bwr, bwy, acep7 and spectra6, in that order: the inks of black-and-white, three-colour,
// seven-colour and six-colour e-paper panels (spectra6's entry 4, which those panels leave
// unused, is white, and never taken over entry 1).
std::span<const BuiltInPalette> BuiltInPalettes();
// The built-in palette of that name, or null.
const BuiltInPalette* FindBuiltInPalette(std::string_view name);

// The palette --palette names: the built-in one of that name, or else the palette file at
// that path (ReadPaletteFile), a file that cannot be opened refused with the names built in.
PaletteColours PaletteNamed(const std::string& nameOrPath);

// The palette stage's palette for colours given (Choices::palette): those colours, opaque, in
// their order, matched as they are.
Palette GivenPalette(const std::vector<uint32_t>& colours);

// How many colours a palette given for the format may hold: index tables and LVGL's indexed
// images up to their entries, planes exactly their three inks.
struct PaletteCounts {
  size_t least;
  size_t most;
};
PaletteCounts GivenPaletteCounts(const Format& format);

}  // namespace quillark
