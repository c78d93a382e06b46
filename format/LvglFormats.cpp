/*
 * Keeps one constant table of image formats for LVGL 9 and one for LVGL 8, and looks formats up in
 * them. A version number picks a table, and a name is then sought in it from the top. Results are
 * views of the tables or pointers into them, so nothing is copied and they stay valid for the
 * whole run.
 */
#include <algorithm>

#include "format/LvglFormat.h"

namespace quillark {
namespace {

using enum LvglLayout;

// bitsPerPixel counts the first plane alone: rgb565a8 says 16 and DataSize adds its alpha plane,
// so 10 x 2 pixels take 40 + 20 = 60 bytes. Only a row with a swapped constant is Swappable here.
constexpr LvglFormat kLvgl9[] = {
    {9, "rgb565", "LV_COLOR_FORMAT_RGB565", 0x12, Rgb565, 16, "LV_COLOR_FORMAT_RGB565_SWAPPED",
     0x1B},
    {9, "rgb565a8", "LV_COLOR_FORMAT_RGB565A8", 0x14, Rgb565Alpha8, 16, {}, 0},
    {9, "rgb888", "LV_COLOR_FORMAT_RGB888", 0x0F, Rgb888, 24, {}, 0},
    {9, "argb8888", "LV_COLOR_FORMAT_ARGB8888", 0x10, Argb8888, 32, {}, 0},
    {9, "xrgb8888", "LV_COLOR_FORMAT_XRGB8888", 0x11, Xrgb8888, 32, {}, 0},
    {9, "l8", "LV_COLOR_FORMAT_L8", 0x06, Luma8, 8, {}, 0},
    {9, "a1", "LV_COLOR_FORMAT_A1", 0x0B, Alpha, 1, {}, 0},
    {9, "a2", "LV_COLOR_FORMAT_A2", 0x0C, Alpha, 2, {}, 0},
    {9, "a4", "LV_COLOR_FORMAT_A4", 0x0D, Alpha, 4, {}, 0},
    {9, "a8", "LV_COLOR_FORMAT_A8", 0x0E, Alpha, 8, {}, 0},
    {9, "i1", "LV_COLOR_FORMAT_I1", 0x07, Indexed, 1, {}, 0},
    {9, "i2", "LV_COLOR_FORMAT_I2", 0x08, Indexed, 2, {}, 0},
    {9, "i4", "LV_COLOR_FORMAT_I4", 0x09, Indexed, 4, {}, 0},
    {9, "i8", "LV_COLOR_FORMAT_I8", 0x0A, Indexed, 8, {}, 0},
};

// LVGL 8's true colour is the colour of its configuration: these are its 16-bit layouts, whose
// byte order LV_COLOR_16_SWAP sets.
constexpr LvglFormat kLvgl8[] = {
    {8, "true_color", "LV_IMG_CF_TRUE_COLOR", 4, Rgb565, 16, {}, 0},
    {8, "true_color_alpha", "LV_IMG_CF_TRUE_COLOR_ALPHA", 5, Rgb565AlphaByte, 24, {}, 0},
    {8, "indexed_1bit", "LV_IMG_CF_INDEXED_1BIT", 7, Indexed, 1, {}, 0},
    {8, "indexed_2bit", "LV_IMG_CF_INDEXED_2BIT", 8, Indexed, 2, {}, 0},
    {8, "indexed_4bit", "LV_IMG_CF_INDEXED_4BIT", 9, Indexed, 4, {}, 0},
    {8, "indexed_8bit", "LV_IMG_CF_INDEXED_8BIT", 10, Indexed, 8, {}, 0},
    {8, "alpha_1bit", "LV_IMG_CF_ALPHA_1BIT", 11, Alpha, 1, {}, 0},
    {8, "alpha_2bit", "LV_IMG_CF_ALPHA_2BIT", 12, Alpha, 2, {}, 0},
    {8, "alpha_4bit", "LV_IMG_CF_ALPHA_4BIT", 13, Alpha, 4, {}, 0},
    {8, "alpha_8bit", "LV_IMG_CF_ALPHA_8BIT", 14, Alpha, 8, {}, 0},
};

}  // namespace

std::span<const LvglFormat> LvglFormats(int version) {
  // Each version but 8 gets the LVGL 9 table, so the number is not checked here.
  if (version == 8) return kLvgl8;
  return kLvgl9;
}

// The name must match exactly, in lower case as the tables spell it.
const LvglFormat* FindLvglFormat(int version, std::string_view name) {
  const std::span<const LvglFormat> formats = LvglFormats(version);
  const auto found = std::find_if(formats.begin(), formats.end(),
                                  [name](const LvglFormat& format) { return format.name == name; });
  // The address of the table's own element, which the caller must not free.
  return found != formats.end() ? &*found : nullptr;
}

// The tables share no name: "a8" is found under 9 only, "alpha_8bit" under 8 only.
bool IsLvglFormatName(std::string_view name) {
  return FindLvglFormat(8, name) != nullptr || FindLvglFormat(9, name) != nullptr;
}

}  // namespace quillark
