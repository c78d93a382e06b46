// LVGL 8's colour formats, their constants and values as lv_img_buf.h declares them. Its true
// colour is the colour of its configuration, lv_color_t at LV_COLOR_DEPTH: the listed rows are
// its 16-bit layouts, whose byte order LV_COLOR_16_SWAP sets; --depth chooses those at 32 bits
// (blue, green, red, 0xFF), 8 (RRRGGGBB) and 1 (a byte, 0 or 1), as lv_color.h makes them.
#include "formats/Families.h"
#include "formats/LvglRows.h"
#include "formats/LvglStages.h"

namespace quillark {
namespace {

constexpr LvglLayout kTrueColor{kLvglRgb565, 16, false, true, true, true};
// 16 bits of colour and 8 of alpha make 24 bits, so a pixel takes three bytes.
constexpr LvglLayout kTrueColorAlpha{kLvglRgb565Alpha, 24, true, true, true, true};
// Transparency becomes a key colour within the same 16 bits, so no alpha is kept, and LvglRow
// therefore lets this format take --background.
constexpr LvglLayout kChromaKeyed{kLvglKeyedRgb565, 16, false, true, true, true};
// At the other depths.
constexpr LvglLayout kTrueColor32{kLvglBgrx, 32, false, false, false, false};
// As wide as the layout without alpha: the fourth byte, 0xFF there, carries the alpha here.
constexpr LvglLayout kTrueColorAlpha32{kLvglBgra, 32, true, false, false, false};
constexpr LvglLayout kChromaKeyed32{kLvglKeyedBgrx, 32, false, false, false, false};
// Dithered like the 16-bit layouts, since RRRGGGBB drops more of each colour still, but not
// swappable: a colour of one byte has no byte order.
constexpr LvglLayout kTrueColor8{kLvglRgb332, 8, false, false, true, false};
constexpr LvglLayout kTrueColorAlpha8{kLvglRgb332Alpha, 16, true, false, true, false};
constexpr LvglLayout kChromaKeyed8{kLvglKeyedRgb332, 8, false, false, true, false};
// The colour is one bit but fills a whole byte, hence 8 bits a pixel. The 0 and nullptr repeat the
// defaults so that the last field, ditherRefused, can be reached by position; it keeps Dither out
// of both takes and ignores in LvglRow.
constexpr LvglLayout kTrueColor1{kLvglTopBit, 8, false, false, false, false, 0, nullptr, true};
// The byte of colour and the byte of alpha make 16 bits.
constexpr LvglLayout kTrueColorAlpha1{kLvglTopBitAlpha, 16,  true, false, false, false, 0,
                                      nullptr,          true};
constexpr LvglLayout kChromaKeyed1{kLvglKeyedTopBit, 8,   false, false, false, false, 0,
                                   nullptr,          true};

// Leaves LvglRow's swapped macro and id at their defaults: in LVGL 8 the byte order belongs to the
// configuration, so a swapped image keeps its constant.
constexpr Format Row(std::string_view name, std::string_view summary, std::string_view macro,
                     int id, const LvglLayout& layout) {
  return LvglRow(8, name, summary, macro, id, kLvgl8Limits, layout);
}

// True colour for LV_COLOR_DEPTH `depth`, which --depth chooses.
constexpr Format AtDepth(int depth, Format format) {
  // The row came by value, so this changes a copy and the caller gets the result.
  format.depth = depth;
  // Added to the 16-bit rows as well, since a lookup by name alone finds those. The indexed and
  // alpha rows do not pass through here and so do not take --depth.
  format.takes = format.takes | Options{Option::Depth};
  return format;
}

// Speaks of the other depths too, because the listing shows the 16-bit row and not the rows in
// kDepthFormats.
constexpr std::string_view kTrueColorSummary =
    "16-bit colour (LV_COLOR_DEPTH 16), low byte first; LV_COLOR_16_SWAP with --swap-bytes; "
    "--depth 32, 8 or 1 for those depths";
constexpr std::string_view kAlphaSummary = "those 2 bytes, then the alpha byte";
constexpr std::string_view kChromaKeyedSummary =
    "those 2 bytes, pixels of alpha below 128 in the chroma key #00FF00";

// The rows of one name share macro and id at every depth, here LV_IMG_CF_TRUE_COLOR and 4; depth
// and layout alone tell them apart. A search by name must therefore look at depth as well, as
// FindFormat does.
constexpr Format TrueColor(int depth, const LvglLayout& layout) {
  return AtDepth(depth, Row("true_color", kTrueColorSummary, "LV_IMG_CF_TRUE_COLOR", 4, layout));
}
constexpr Format TrueColorAlpha(int depth, const LvglLayout& layout) {
  return AtDepth(depth,
                 Row("true_color_alpha", kAlphaSummary, "LV_IMG_CF_TRUE_COLOR_ALPHA", 5, layout));
}
constexpr Format ChromaKeyed(int depth, const LvglLayout& layout) {
  return AtDepth(depth, Row("true_color_chroma_keyed", kChromaKeyedSummary,
                            "LV_IMG_CF_TRUE_COLOR_CHROMA_KEYED", 6, layout));
}

// The rows that Formats() lists. Of the true colour formats it has depth 16 alone, which makes
// that the depth found when none is named.
const Format kFormats[] = {
    TrueColor(16, kTrueColor),
    TrueColorAlpha(16, kTrueColorAlpha),
    ChromaKeyed(16, kChromaKeyed),
    Row("indexed_1bit", "a palette of 2 colours with alpha, then 1-bit indices",
        "LV_IMG_CF_INDEXED_1BIT", 7, kLvglIndexedLayout<1>),
    Row("indexed_2bit", "a palette of 4 colours with alpha, then 2-bit indices",
        "LV_IMG_CF_INDEXED_2BIT", 8, kLvglIndexedLayout<2>),
    Row("indexed_4bit", "a palette of 16 colours with alpha, then 4-bit indices",
        "LV_IMG_CF_INDEXED_4BIT", 9, kLvglIndexedLayout<4>),
    Row("indexed_8bit", "a palette of 256 colours with alpha, then 8-bit indices",
        "LV_IMG_CF_INDEXED_8BIT", 10, kLvglIndexedLayout<8>),
    Row("alpha_1bit", "alpha alone, 1 bit a pixel", "LV_IMG_CF_ALPHA_1BIT", 11,
        kLvglAlphaLayout<1>),
    Row("alpha_2bit", "alpha alone, 2 bits a pixel", "LV_IMG_CF_ALPHA_2BIT", 12,
        kLvglAlphaLayout<2>),
    Row("alpha_4bit", "alpha alone, 4 bits a pixel", "LV_IMG_CF_ALPHA_4BIT", 13,
        kLvglAlphaLayout<4>),
    Row("alpha_8bit", "alpha alone, 1 byte a pixel", "LV_IMG_CF_ALPHA_8BIT", 14,
        kLvglAlphaLayout<8>),
};

// The same three names at depths 32, 8 and 1. FindFormat searches these after the list has failed,
// so a row of depth 16 does not belong here.
const Format kDepthFormats[] = {
    TrueColor(32, kTrueColor32),         TrueColorAlpha(32, kTrueColorAlpha32),
    ChromaKeyed(32, kChromaKeyed32),     TrueColor(8, kTrueColor8),
    TrueColorAlpha(8, kTrueColorAlpha8), ChromaKeyed(8, kChromaKeyed8),
    TrueColor(1, kTrueColor1),           TrueColorAlpha(1, kTrueColorAlpha1),
    ChromaKeyed(1, kChromaKeyed1),
};

}  // namespace

std::span<const Format> Lvgl8Formats() {
  return kFormats;
}

// Kept apart from Lvgl8Formats() so that Formats() can list each name once.
std::span<const Format> Lvgl8DepthFormats() {
  return kDepthFormats;
}

}  // namespace quillark
