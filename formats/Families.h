#pragma once

#include <span>

#include "format/TableLayout.h"
#include "formats/Format.h"

namespace quillark {

// The rows of each family, one file each; Formats.h gathers them.
std::span<const Format> Rgb565Formats();
std::span<const Format> LevelFormats();
std::span<const Format> IndexFormats();
std::span<const Format> PlaneFormats();
std::span<const Format> Lvgl9Formats();
std::span<const Format> Lvgl8Formats();
// LVGL 8's true colour at the depths other than 16, which --depth chooses and the registry
// does not list.
std::span<const Format> Lvgl8DepthFormats();

// The limits of what Quillark's tables hold: 1 to 65535 pixels a side (a word each), and at
// most 16,777,216 pixels in all (4096 x 4096), whose plain RGB565 table (32 MiB) is already
// beyond any microcontroller's flash. LVGL images keep that bound on their pixels.
inline constexpr Limits kTableLimits{kMaxExtendedSide, 1u << 24, 0};

}  // namespace quillark
