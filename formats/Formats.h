#pragma once

#include <span>
#include <string_view>

#include "formats/Format.h"
#include "picture/Graphic.h"

namespace quillark {

// The registry: every format Quillark writes, one row each, Quillark's own first and then
// LVGL 9's and LVGL 8's, in the order --list-formats and the help give them.
std::span<const Format* const> Formats();
// The format of that name among Quillark's own (lvgl 0) or that LVGL version's, or null; with
// a depth, its row for that LV_COLOR_DEPTH (Format::depth), which for depths other than the
// default is not among Formats().
const Format* FindFormat(int lvgl, std::string_view name, int depth = 0);
// The colour depths that --depth may name, for LVGL 8's true colour: 16 is the default.
inline constexpr int kLvgl8Depths[] = {1, 8, 16, 32};
// What --format is without it: rgb565, or LVGL 8's true_color.
const Format& DefaultFormat(int lvgl);

// Refuses with EConversionRefused a picture of a size that the format's header cannot state,
// naming the size and the limits, before anything is read or written.
void CheckSize(const Format& format, Extent size);

}  // namespace quillark
