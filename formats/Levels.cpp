// The level tables for monochrome and greyscale panels: each pixel's grey level from its luma,
// packed a row, or a page of eight rows, at a time into a byte array.
#include <memory>
#include <string>

#include "cnames/DerivedNames.h"
#include "emit/ByteArrayWriter.h"
#include "format/GroupLayouts.h"
#include "format/GroupPacker.h"
#include "format/LevelQuantiser.h"
#include "formats/Families.h"
#include "formats/TableBytes.h"
#include "preview/LevelReadBack.h"

namespace quillark {
namespace {

// Every level format gets this list, grey8 too; whether --dither has an effect is settled by takes
// and ignores in Level.
constexpr Dither kDithers[] = {Dither::Ordered, Dither::Diffusion, Dither::Atkinson};

// The number of levels comes from the format, the rest from the user's choices. The threshold is
// handed over whatever the number of levels, although the two-level formats alone take the option.
std::unique_ptr<Quantiser> Levels(const Format& format, const Table& table) {
  const Choices& choices = table.choices;
  return std::make_unique<LevelQuantiser>(
      format.levels, LevelChoice{choices.dither, choices.threshold, choices.invert},
      table.size.width);
}

// The reader gets the same invert flag as the quantiser, because the packed bytes do not show
// whether they were inverted. It also needs rowsPerGroup: in a pages table one byte covers eight
// rows of one column.
std::unique_ptr<ReadBack> ReadLevels(const Format& format, const Table& table, RowSink& rows) {
  return std::make_unique<LevelReadBack>(format.id, table.size.width, table.size.height,
                                         format.Stride(table.size.width), format.rowsPerGroup,
                                         table.choices.invert, rows);
}

// One set of stages serves all the level formats, so what sets them apart must be in their Format
// fields. The first slot, which chooses a palette for the index tables, is empty.
constexpr Stages kStages{nullptr,   Levels,         PackGroups, nullptr,
                         ByteTable, ByteTableFacts, ReadLevels};

// What every level format takes; -u is accepted where nothing is compressed.
constexpr Options kTakes{Option::Header, Option::Invert, Option::Preview, Option::Background,
                         Option::Mask};

// Nothing here checks the arguments against each other: levels must fit in bitsPerPixel, as 16
// levels do in 4 bits, and pack must suit both bitsPerPixel and rowsPerGroup.
constexpr Format Level(std::string_view name, std::string_view summary, std::string_view macro,
                       int id, int levels, int bitsPerPixel, int rowsPerGroup, PackGroup pack) {
  // One threshold parts the luma into two levels, so the option goes with two-level formats and no
  // others.
  const bool oneBit = levels == 2;
  // 256 grey levels are the luma itself: there is nothing left over to spread.
  const bool dithered = levels < 256;
  // Dither lands in exactly one of takes and ignores, while Threshold is in takes or in neither.
  // So mono takes both, grey4 takes Dither alone, and grey8 ignores Dither and does not know
  // Threshold.
  return {
      .family = Family::Levels,
      .lvgl = 0,
      .name = name,
      .summary = summary,
      .macro = macro,
      .id = id,
      .takes = kTakes | (oneBit ? Options{Option::Threshold} : Options{}) |
               (dithered ? Options{Option::Dither} : Options{}),
      .ignores =
          dithered ? Options{Option::Uncompressed} : Options{Option::Uncompressed, Option::Dither},
      .dithers = kDithers,
      .limits = kTableLimits,
      .unitBits = 8,
      .bitsPerPixel = bitsPerPixel,
      .rowsPerGroup = rowsPerGroup,
      .pack = pack,
      .levels = levels,
      .paletteEntries = 0,
      .keepsAlpha = false,
      .rgb565Colours = false,
      .swappedMacro = {},
      .swappedId = 0,
      .macros = kByteTableMacros,
      .arrays = {},
      .stages = kStages,
  };
}

// The first three rows differ just in where a pixel's bit goes. With the leftmost of eight pixels
// set, mono gives 0x80 and xbm 0x01; in pages the eight pixels stand in a column, and the top one
// alone gives 0x01, the bottom one 0x80. In grey4, levels 10 and 3 side by side give 0xA3.
const Format kFormats[] = {
    Level("mono", "1 bit a pixel, most significant bit leftmost", "QUILLARK_FORMAT_MONO", 0x5200, 2,
          1, 1, PackMostSignificantFirst),
    Level("xbm", "1 bit a pixel, least significant bit leftmost", "QUILLARK_FORMAT_XBM", 0x5300, 2,
          1, 1, PackLeastSignificantFirst),
    Level("pages", "1 bit a pixel, pages of 8 rows, bit 0 the top row", "QUILLARK_FORMAT_PAGES",
          0x5400, 2, 1, 8, PackPages),
    Level("grey2", "2 bits a pixel, leftmost pixel in the top bits", "QUILLARK_FORMAT_GREY2",
          0x5500, 4, 2, 1, PackLeftmostHigh<2>),
    Level("grey4", "4 bits a pixel, leftmost pixel in the high nibble", "QUILLARK_FORMAT_GREY4",
          0x5600, 16, 4, 1, PackLeftmostHigh<4>),
    Level("grey8", "1 byte a pixel", "QUILLARK_FORMAT_GREY8", 0x5700, 256, 8, 1,
          PackLeftmostHigh<8>),
};

}  // namespace

// The order of the rows is the order in which Formats() lists them.
std::span<const Format> LevelFormats() {
  return kFormats;
}

}  // namespace quillark
