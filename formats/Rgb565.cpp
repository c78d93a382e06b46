// The RGB565 tables: one word a pixel, run-length compressed unless -u, with the size word or
// the extended header before the pixels.
#include <memory>
#include <string>

#include "cnames/DerivedNames.h"
#include "emit/TableWriter.h"
#include "format/Rgb565Quantiser.h"
#include "format/RunLengthEncoder.h"
#include "format/TableLayout.h"
#include "format/WordPacker.h"
#include "formats/Families.h"
#include "preview/TableReadBack.h"

namespace quillark {
namespace {

constexpr Dither kDithers[] = {Dither::Ordered, Dither::Diffusion};
// Facts pairs these with its values by position, so a name added, removed or moved here needs the
// same change there.
constexpr std::string_view kMacros[] = {"WIDTH",   "HEIGHT",      "WORDS", "COMPRESSED",
                                        "SWAPPED", "FIRST_PIXEL", "FORMAT"};

// The single source of the layout for the writer, the FIRST_PIXEL macro and the read-back; built
// separately, they could disagree on where the pixels start.
TableLayout LayoutOf(const Table& table) {
  return TableLayout(table.size.width, table.size.height, table.choices.compressed,
                     table.choices.swapBytes, table.choices.extended);
}

// Makes words in their plain order; the bytes are swapped by the packer that follows.
std::unique_ptr<Quantiser> Words(const Format&, const Table& table) {
  return std::make_unique<Rgb565Quantiser>(table.choices.dither, table.size.width);
}

std::unique_ptr<Packer> PackWords(const Format&, const Table& table) {
  return std::make_unique<WordPacker>(table.size.width, table.choices.swapBytes);
}

// Returning null leaves the stage out, so the packed words reach the writer as they are.
std::unique_ptr<Encoder> Runs(const Format&, const Table& table, DataSink& out) {
  if (!table.choices.compressed) return nullptr;
  return std::make_unique<RunLengthEncoder>(out);
}

std::unique_ptr<DataWriter> WordsTable(const Format&, const Table& table, TextFile& file) {
  // The include name is passed only for the table that opens its file; any other gets an empty
  // one.
  return std::make_unique<TableWriter>(file, table.opensFile ? table.includeName : "",
                                       table.arrayName, LayoutOf(table));
}

HeaderFacts Facts(const Format& format, const Table& table, size_t words) {
  const Choices& choices = table.choices;
  // The two empty lists at the end are the macros and arrays, filled in below.
  HeaderFacts facts{table.pictureName, table.arrayName, format.macro, format.id, {}, {}};
  // Has to hold one value for each entry of kMacros, in the same order, as the loop runs over the
  // names. The two flags come out as "0" or "1", because a bool is promoted to int. FIRST_PIXEL is
  // the number of header words, and so the index of the first word after them.
  const std::string values[] = {std::to_string(table.size.width),
                                std::to_string(table.size.height),
                                std::to_string(words),
                                std::to_string(choices.compressed),
                                std::to_string(choices.swapBytes),
                                std::to_string(LayoutOf(table).HeaderWords()),
                                std::string(format.macro)};
  for (size_t i = 0; i < std::size(kMacros); ++i)
    facts.macros.emplace_back(kMacros[i], values[i]);
  // There is one array and it bears the table's own name, so the format's list of array suffixes
  // stays empty.
  facts.arrays.push_back(
      {"uint16_t", std::string(table.arrayName), MacroName(table.arrayName, "WORDS")});
  return facts;
}

std::unique_ptr<ReadBack> ReadWords(const Format&, const Table& table, RowSink& rows) {
  auto readBack = std::make_unique<TableReadBack>(
      table.size.width, table.size.height, table.choices.compressed, table.choices.swapBytes, rows);
  const TableLayout layout = LayoutOf(table);
  // The header is fed in before the object is returned, so it comes ahead of the pixel words, as
  // it does in the table. The read-back is built with the same compression and byte order choices
  // as the encoder and packer, which it has to undo.
  readBack->Take(layout.Header().data(), layout.Header().size());
  return readBack;
}

// The null in first place means no palette: the words carry the colours themselves.
constexpr Stages kStages{nullptr, Words, PackWords, Runs, WordsTable, Facts, ReadWords};

const Format kFormats[] = {{
    .family = Family::Rgb565,
    .lvgl = 0,
    .name = "rgb565",
    .summary = "16-bit RGB565 words, run-length compressed unless -u",
    .macro = "QUILLARK_FORMAT_RGB565",
    .id = kFormatRgb565,
    .takes = {Option::Uncompressed, Option::Header, Option::Extended, Option::SwapBytes,
              Option::Dither, Option::Preview, Option::Background, Option::Mask},
    .ignores = {},
    .dithers = kDithers,
    .limits = kTableLimits,
    .unitBits = 16,
    .bitsPerPixel = 16,
    .rowsPerGroup = 1,
    .pack = nullptr,
    .levels = 0,
    .paletteEntries = 0,
    .keepsAlpha = false,
    .rgb565Colours = true,
    .swappedMacro = {},
    .swappedId = 0,
    .macros = kMacros,
    .arrays = {},
    .stages = kStages,
}};

}  // namespace

// Refers to the static array, so callers may keep the span.
std::span<const Format> Rgb565Formats() {
  return kFormats;
}

}  // namespace quillark
