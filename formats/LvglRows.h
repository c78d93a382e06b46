#pragma once

#include <string_view>

#include "format/GroupLayouts.h"
#include "formats/Format.h"
#include "formats/LvglStages.h"

namespace quillark {

// How the rows of LVGL's colour formats are made: what each option does to an LVGL image.
// -u changes nothing (LVGL 9 compresses with --compress); a format that keeps alpha composites
// nothing (--background changes nothing); only RGB565 words, LVGL 8's 8-bit colour and palette
// indices are dithered; the indexed formats take a palette given; every image may be written as
// LVGL's binary file (--binary).
inline constexpr Dither kLvglDithers[] = {Dither::Ordered, Dither::Diffusion};

struct LvglLayout {
  const Stages& stages;
  int bitsPerPixel;
  bool keepsAlpha;
  bool rgb565Colours;
  bool dithered;
  bool swappable;  // --swap-bytes lays its RGB565 words out high byte first
  int paletteEntries = 0;
  PackGroup pack = nullptr;
  // Not dithered, although its colours drop what a dither would spread: --dither is refused.
  bool ditherRefused = false;
};

// The layouts both versions have, of 1 to 8 bits a pixel: alpha alone, and indices into a
// palette of colours with alpha.
template <int kBits>
inline constexpr LvglLayout kLvglAlphaLayout{kLvglAlpha, kBits, true, false,
                                             false,      false, 0,    PackLeftmostHigh<kBits>};
template <int kBits>
inline constexpr LvglLayout kLvglIndexedLayout{
    kLvglIndexed, kBits, true, false, true, false, 1 << kBits, PackLeftmostHigh<kBits>};

// The arrays an LVGL image's file defines: its data, NAME_map, beside the descriptor NAME.
inline constexpr std::string_view kLvglArrays[] = {"map"};

constexpr Format LvglRow(int version, std::string_view name, std::string_view summary,
                         std::string_view macro, int id, const Limits& limits,
                         const LvglLayout& layout, std::string_view swappedMacro = {},
                         int swappedId = 0) {
  Options takes{Option::Binary}, ignores{Option::Uncompressed};
  takes = version == 9 ? takes | Options{Option::Compress} : takes;
  takes = layout.dithered ? takes | Options{Option::Dither} : takes;
  ignores = layout.dithered || layout.ditherRefused ? ignores : ignores | Options{Option::Dither};
  takes = layout.keepsAlpha ? takes : takes | Options{Option::Background};
  ignores = layout.keepsAlpha ? ignores | Options{Option::Background} : ignores;
  takes = layout.swappable ? takes | Options{Option::SwapBytes} : takes;
  takes = layout.paletteEntries != 0 ? takes | Options{Option::Palette} : takes;
  return {
      .family = Family::Lvgl,
      .lvgl = version,
      .name = name,
      .summary = summary,
      .macro = macro,
      .id = id,
      .takes = takes,
      .ignores = ignores,
      .dithers = kLvglDithers,
      .limits = limits,
      .unitBits = 8,
      .bitsPerPixel = layout.bitsPerPixel,
      .rowsPerGroup = 1,
      .pack = layout.pack,
      .levels = 0,
      .paletteEntries = layout.paletteEntries,
      .keepsAlpha = layout.keepsAlpha,
      .rgb565Colours = layout.rgb565Colours,
      .swappedMacro = swappedMacro,
      .swappedId = swappedId,
      .macros = {},
      .arrays = kLvglArrays,
      .stages = layout.stages,
  };
}

}  // namespace quillark
