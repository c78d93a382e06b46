// LVGL 8's colour formats, their constants and values as lv_img_buf.h declares them. Its true
// colour is the colour of its configuration: these are its 16-bit layouts, whose byte order
// LV_COLOR_16_SWAP sets.
#include "formats/Families.h"
#include "formats/LvglRows.h"
#include "formats/LvglStages.h"

namespace quillark {
namespace {

constexpr LvglLayout kTrueColor{kLvglRgb565, 16, false, true, true, true};
constexpr LvglLayout kTrueColorAlpha{kLvglRgb565Alpha, 24, true, true, true, true};

template <int kBits>
constexpr LvglLayout kAlpha{kLvglAlpha, kBits, true, false,
                            false,      false, 0,    PackLeftmostHigh<kBits>};
template <int kBits>
constexpr LvglLayout kIndexed{kLvglIndexed, kBits, true,       false,
                              true,         false, 1 << kBits, PackLeftmostHigh<kBits>};

constexpr Format Row(std::string_view name, std::string_view summary, std::string_view macro,
                     int id, const LvglLayout& layout) {
  return LvglRow(8, name, summary, macro, id, kLvgl8Limits, layout);
}

const Format kFormats[] = {
    Row("true_color",
        "16-bit colour (LV_COLOR_DEPTH 16), low byte first; LV_COLOR_16_SWAP with --swap-bytes",
        "LV_IMG_CF_TRUE_COLOR", 4, kTrueColor),
    Row("true_color_alpha", "those 2 bytes, then the alpha byte", "LV_IMG_CF_TRUE_COLOR_ALPHA", 5,
        kTrueColorAlpha),
    Row("indexed_1bit", "a palette of 2 colours with alpha, then 1-bit indices",
        "LV_IMG_CF_INDEXED_1BIT", 7, kIndexed<1>),
    Row("indexed_2bit", "a palette of 4 colours with alpha, then 2-bit indices",
        "LV_IMG_CF_INDEXED_2BIT", 8, kIndexed<2>),
    Row("indexed_4bit", "a palette of 16 colours with alpha, then 4-bit indices",
        "LV_IMG_CF_INDEXED_4BIT", 9, kIndexed<4>),
    Row("indexed_8bit", "a palette of 256 colours with alpha, then 8-bit indices",
        "LV_IMG_CF_INDEXED_8BIT", 10, kIndexed<8>),
    Row("alpha_1bit", "alpha alone, 1 bit a pixel", "LV_IMG_CF_ALPHA_1BIT", 11, kAlpha<1>),
    Row("alpha_2bit", "alpha alone, 2 bits a pixel", "LV_IMG_CF_ALPHA_2BIT", 12, kAlpha<2>),
    Row("alpha_4bit", "alpha alone, 4 bits a pixel", "LV_IMG_CF_ALPHA_4BIT", 13, kAlpha<4>),
    Row("alpha_8bit", "alpha alone, 1 byte a pixel", "LV_IMG_CF_ALPHA_8BIT", 14, kAlpha<8>),
};

}  // namespace

std::span<const Format> Lvgl8Formats() {
  return kFormats;
}

}  // namespace quillark
