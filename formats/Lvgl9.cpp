// LVGL 9's colour formats, their constants and values as lv_color.h declares them.
#include "formats/Families.h"
#include "formats/LvglRows.h"
#include "formats/LvglStages.h"

namespace quillark {
namespace {

// The one layout here that is swappable, and so the one whose row needs a swapped macro and id.
constexpr LvglLayout kRgb565{kLvglRgb565, 16, false, true, true, true};
// Counts 16 bits although a pixel takes three bytes in all, because the alpha lies in a plane of
// its own after the colour rows. For 100 pixels a colour row has 200 bytes, and the alpha adds 100
// more elsewhere.
constexpr LvglLayout kRgb565A8{kLvglRgb565AlphaPlane, 16, true, true, true, false};
// Here the alpha byte follows each pixel's colour, so it counts in the pixel: 16 + 8 = 24 bits.
constexpr LvglLayout kArgb8565{kLvglRgb565Alpha, 24, true, true, true, false};
constexpr LvglLayout kRgb888{kLvglBgr, 24, false, false, false, false};
constexpr LvglLayout kArgb8888{kLvglBgra, 32, true, false, false, false};
// Differs from kArgb8888 in its stages alone; the multiplying by alpha happens there and leaves
// size and options unchanged.
constexpr LvglLayout kPremultiplied{kLvglBgraPremultiplied, 32, true, false, false, false};
constexpr LvglLayout kXrgb8888{kLvglBgrx, 32, false, false, false, false};
constexpr LvglLayout kL8{kLvglLuma, 8, false, false, false, false};
// 8 bits of luma and 8 of alpha. Like the other layouts that neither dither nor refuse it, this
// one has --dither listed among its ignored options by LvglRow.
constexpr LvglLayout kAl88{kLvglLumaAlpha, 16, true, false, false, false};

// LVGL 9 gives swapped RGB565 a colour format of its own, so unlike LVGL 8's Row this one can pass
// on a second macro and id. Rows without them leave both at their empty defaults.
constexpr Format Row(std::string_view name, std::string_view summary, std::string_view macro,
                     int id, const LvglLayout& layout, std::string_view swappedMacro = {},
                     int swappedId = 0) {
  return LvglRow(9, name, summary, macro, id, kLvgl9Limits, layout, swappedMacro, swappedId);
}

// A colour format that came with LVGL 9.minor, or whose swapped one did.
constexpr Format Since(int minor, Format format) {
  // Works on the copy passed in and returns it, so that a call can wrap a Row inside the table
  // below.
  format.lvglMinor = minor;
  return format;
}
constexpr Format SwappedSince(int minor, Format format) {
  // A field of its own, because the two layouts of one row can differ in age: rgb565 carries no
  // minor version itself, but its swapped form is marked with 3.
  format.swappedLvglMinor = minor;
  return format;
}

// The ids are LVGL's own values and are written into no order here; the order of the rows is that
// of the listing. A row without Since leaves lvglMinor at its default.
const Format kFormats[] = {
    SwappedSince(
        3, Row("rgb565", "2 bytes a pixel, low byte first; high byte first with --swap-bytes",
               "LV_COLOR_FORMAT_RGB565", 0x12, kRgb565, "LV_COLOR_FORMAT_RGB565_SWAPPED", 0x1B)),
    Row("rgb565a8", "the RGB565 rows, then one alpha byte a pixel", "LV_COLOR_FORMAT_RGB565A8",
        0x14, kRgb565A8),
    Since(1, Row("argb8565", "2 bytes of RGB565, low byte first, then the alpha byte",
                 "LV_COLOR_FORMAT_ARGB8565", 0x13, kArgb8565)),
    Row("rgb888", "blue, green, red", "LV_COLOR_FORMAT_RGB888", 0x0F, kRgb888),
    Row("argb8888", "blue, green, red, alpha", "LV_COLOR_FORMAT_ARGB8888", 0x10, kArgb8888),
    Since(3, Row("argb8888_premultiplied", "blue, green, red, each multiplied by alpha, then alpha",
                 "LV_COLOR_FORMAT_ARGB8888_PREMULTIPLIED", 0x1A, kPremultiplied)),
    Row("xrgb8888", "blue, green, red, 0xFF", "LV_COLOR_FORMAT_XRGB8888", 0x11, kXrgb8888),
    Row("l8", "one byte of luma a pixel", "LV_COLOR_FORMAT_L8", 0x06, kL8),
    Since(2, Row("al88", "one byte of luma, then the alpha byte", "LV_COLOR_FORMAT_AL88", 0x15,
                 kAl88)),
    Row("a1", "alpha alone, 1 bit a pixel", "LV_COLOR_FORMAT_A1", 0x0B, kLvglAlphaLayout<1>),
    Row("a2", "alpha alone, 2 bits a pixel", "LV_COLOR_FORMAT_A2", 0x0C, kLvglAlphaLayout<2>),
    Row("a4", "alpha alone, 4 bits a pixel", "LV_COLOR_FORMAT_A4", 0x0D, kLvglAlphaLayout<4>),
    Row("a8", "alpha alone, 1 byte a pixel", "LV_COLOR_FORMAT_A8", 0x0E, kLvglAlphaLayout<8>),
    Row("i1", "a palette of 2 colours with alpha, then 1-bit indices", "LV_COLOR_FORMAT_I1", 0x07,
        kLvglIndexedLayout<1>),
    Row("i2", "a palette of 4 colours with alpha, then 2-bit indices", "LV_COLOR_FORMAT_I2", 0x08,
        kLvglIndexedLayout<2>),
    Row("i4", "a palette of 16 colours with alpha, then 4-bit indices", "LV_COLOR_FORMAT_I4", 0x09,
        kLvglIndexedLayout<4>),
    Row("i8", "a palette of 256 colours with alpha, then 8-bit indices", "LV_COLOR_FORMAT_I8", 0x0A,
        kLvglIndexedLayout<8>),
};

}  // namespace

// Formats() places these before LVGL 8's rows. Names may recur between versions, as FindFormat
// compares the version too.
std::span<const Format> Lvgl9Formats() {
  return kFormats;
}

}  // namespace quillark
