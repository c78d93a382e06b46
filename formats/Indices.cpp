// The index tables: a palette of RGB565 words, given or chosen for the picture, and then 1- to
// 8-bit indices into it; and rgb332, a byte a pixel that is its own colour.
#include <memory>
#include <string>
#include <vector>

#include "cnames/DerivedNames.h"
#include "emit/ByteArrayWriter.h"
#include "emit/PaletteWriter.h"
#include "format/GroupLayouts.h"
#include "format/IndexQuantiser.h"
#include "format/PaletteChoice.h"
#include "format/PixelWord.h"
#include "formats/Families.h"
#include "formats/Palettes.h"
#include "formats/TableBytes.h"
#include "preview/IndexReadBack.h"

namespace quillark {
namespace {

// Atkinson, which the level tables list, is absent, so TakesDither answers false for it here.
constexpr Dither kDithers[] = {Dither::Ordered, Dither::Diffusion};
// COLOURS and SWAPPED are the two that PaletteTableFacts appends; a change to either place needs
// the same change in the other.
constexpr std::string_view kPaletteMacros[] = {"WIDTH",  "HEIGHT",  "BYTES",  "STRIDE",
                                               "FORMAT", "COLOURS", "SWAPPED"};
constexpr std::string_view kPaletteArrays[] = {"palette"};

// The palette's entries as the table's words, each the word nearest to its colour, before
// --swap-bytes.
std::vector<PixelWord> PaletteWords(const Table& table) {
  // The order of the colours is kept, since the indices in the data count positions in this list.
  std::vector<PixelWord> words;
  // The mask clears the top byte, so PackPixel gets the 24 bits of colour alone.
  for (const uint32_t colour : table.palette->colours)
    words.push_back(PackPixel(EntryColour(colour, kRgb565Depth) & 0x00FFFFFF));
  return words;
}

// A palette given wins, and then the picture is not read here. Otherwise the palette is chosen
// from the picture for the room the format has, 16 entries for index4, with the background passed
// on because these formats keep no alpha.
Palette ChooseTablePalette(const Format& format, const Choices& choices, RowSource& picture) {
  if (!choices.palette.empty()) return GivenPalette(choices.palette);
  return TablePalette(picture, format.paletteEntries, choices.background);
}

// Needs table.palette to be set, so the palette must have been chosen before this stage runs.
std::unique_ptr<Quantiser> Indices(const Format&, const Table& table) {
  const Palette& palette = *table.palette;
  // Each pixel shows its own colour already; dithering would only scatter others over it.
  auto indices = std::make_unique<IndexQuantiser>(
      palette.colours, palette.own ? Dither::None : table.choices.dither, table.size.width);
  // The same test as in ChooseTablePalette, so this is done for a palette from GivenPalette and
  // not for one that TablePalette chose.
  if (!table.choices.palette.empty()) indices->TakeAsGiven();
  return indices;
}

// Uses the quantiser class of the palette formats but leaves table.palette alone, which has no
// stage to fill it for this format. Each byte is the colour: pure red is 111 000 00, or 0xE0.
std::unique_ptr<Quantiser> Rgb332(const Format&, const Table& table) {
  return std::make_unique<IndexQuantiser>(
      IndexQuantiser::Rgb332(table.choices.dither, table.size.width));
}

// Writes what stands above the indices at once, the include and then the palette array, and
// returns the writer for the index array. The palette has to be complete before that writer is
// used, since both go to the same file in turn.
std::unique_ptr<DataWriter> PaletteTable(const Format& format, const Table& table, TextFile& file) {
  WriteInclude(table, file);
  std::vector<PixelWord> words = PaletteWords(table);
  // Swaps this function's own copy: 0xF800 is written as 0x00F8. ReadIndices calls PaletteWords
  // again and gets the words unswapped, so the preview does not depend on the byte order chosen.
  if (table.choices.swapBytes) {
    for (PixelWord& word : words)
      word = SwapBytes(word);
  }
  WritePalette(file, table.arrayName, words);
  file.WriteLine();
  return std::make_unique<ByteArrayWriter>(file, table.arrayName, ByteTableComment(format, table));
}

HeaderFacts PaletteTableFacts(const Format& format, const Table& table, size_t bytes) {
  HeaderFacts facts = ByteTableFacts(format, table, bytes);
  // Counts the palette's own entries, not the format's room: a palette of 5 colours in an index4
  // table gives 5, not 16.
  facts.macros.emplace_back("COLOURS", std::to_string(table.palette->colours.size()));
  // The flag converts to an integer, so the macro's value is 1 or 0.
  facts.macros.emplace_back("SWAPPED", std::to_string(table.choices.swapBytes));
  // Goes in front of the data's array, in the order in which PaletteTable writes the two. Its
  // length is given as the COLOURS macro, so declaration and macro cannot disagree.
  facts.arrays.insert(facts.arrays.begin(), {"uint16_t", PaletteArrayName(table.arrayName),
                                             MacroName(table.arrayName, "COLOURS")});
  return facts;
}

// Serves both sets of stages. The rgb332 table has no palette, hence the test for null and the
// empty list of words in its place.
std::unique_ptr<ReadBack> ReadIndices(const Format& format, const Table& table, RowSink& rows) {
  return std::make_unique<IndexReadBack>(
      format.id, table.size.width, table.size.height, format.Stride(table.size.width),
      table.palette != nullptr ? PaletteWords(table) : std::vector<PixelWord>(), rows);
}

// The first slot fills table.palette. Indices, PaletteTable and PaletteTableFacts dereference it
// without a test, so this set cannot do without that slot.
constexpr Stages kPaletteStages{ChooseTablePalette, Indices,           PackGroups, nullptr,
                                PaletteTable,       PaletteTableFacts, ReadIndices};
constexpr Stages kRgb332Stages{nullptr,   Rgb332,         PackGroups, nullptr,
                               ByteTable, ByteTableFacts, ReadIndices};

// -u is accepted where nothing is compressed.
constexpr Options kTakes{Option::Header, Option::Dither, Option::Preview, Option::Background,
                         Option::Mask};

// kBits sets the pixel size, the packing and the palette's room together, so they cannot drift
// apart. Index<2> has 4 entries and puts four pixels in a byte, leftmost highest: indices 3, 0, 1,
// 2 become 11 00 01 10, or 0xC6.
template <int kBits>
constexpr Format Index(std::string_view name, std::string_view summary, std::string_view macro,
                       int id) {
  // Designated initialisers must follow the order in which Format declares its fields. Fields not
  // named here, such as depth, keep their defaults.
  return {
      .family = Family::Indices,
      .lvgl = 0,
      .name = name,
      .summary = summary,
      .macro = macro,
      .id = id,
      .takes = kTakes | Options{Option::SwapBytes, Option::Palette},
      .ignores = {Option::Uncompressed},
      .dithers = kDithers,
      .limits = kTableLimits,
      .unitBits = 8,
      .bitsPerPixel = kBits,
      .rowsPerGroup = 1,
      .pack = PackLeftmostHigh<kBits>,
      .levels = 0,
      .paletteEntries = 1 << kBits,
      .keepsAlpha = false,
      .rgb565Colours = false,
      .swappedMacro = {},
      .swappedId = 0,
      .macros = kPaletteMacros,
      .arrays = kPaletteArrays,
      .stages = kPaletteStages,
  };
}

// The id also goes to the preview's reader, so each row needs its own. The rgb332 row is written
// out because it differs from Index in more than bits: it takes neither --swap-bytes nor
// --palette, having no palette words to swap or replace.
const Format kFormats[] = {
    Index<1>("index1", "1 bit a pixel, indices into the palette", "QUILLARK_FORMAT_INDEX1", 0x5800),
    Index<2>("index2", "2 bits a pixel, indices into the palette", "QUILLARK_FORMAT_INDEX2",
             0x5900),
    Index<4>("index4", "4 bits a pixel, indices into the palette", "QUILLARK_FORMAT_INDEX4",
             0x5A00),
    Index<8>("index8", "1 byte a pixel, indices into the palette", "QUILLARK_FORMAT_INDEX8",
             0x5B00),
    {
        .family = Family::Indices,
        .lvgl = 0,
        .name = "rgb332",
        .summary = "1 byte a pixel, RRRGGGBB",
        .macro = "QUILLARK_FORMAT_RGB332",
        .id = 0x5C00,
        .takes = kTakes,
        .ignores = {Option::Uncompressed},
        .dithers = kDithers,
        .limits = kTableLimits,
        .unitBits = 8,
        .bitsPerPixel = 8,
        .rowsPerGroup = 1,
        .pack = PackLeftmostHigh<8>,
        .levels = 0,
        .paletteEntries = 0,
        .keepsAlpha = false,
        .rgb565Colours = false,
        .swappedMacro = {},
        .swappedId = 0,
        .macros = kByteTableMacros,
        .arrays = {},
        .stages = kRgb332Stages,
    },
};

}  // namespace

// Formats() keeps pointers to these rows, so they must stay in an array that lasts as long as the
// program.
std::span<const Format> IndexFormats() {
  return kFormats;
}

}  // namespace quillark
