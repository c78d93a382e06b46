// The planes of three-colour e-paper: each pixel takes the nearest of three inks (the black ink,
// the paper and the colour ink: bwr unless --palette gives others), written as two arrays of
// 1 bit a pixel, NAME_black and NAME_colour.
#include <array>
#include <memory>
#include <string>

#include "cnames/ArrayName.h"
#include "cnames/DerivedNames.h"
#include "emit/PlanesWriter.h"
#include "format/GroupLayouts.h"
#include "format/IndexQuantiser.h"
#include "format/PlanesPacker.h"
#include "formats/Families.h"
#include "formats/Palettes.h"
#include "formats/TableBytes.h"
#include "preview/PlanesReadBack.h"

namespace quillark {
namespace {

constexpr Dither kDithers[] = {Dither::Ordered, Dither::Diffusion};
constexpr std::string_view kMacros[] = {"WIDTH",  "HEIGHT", "BYTES",
                                        "STRIDE", "FORMAT", "PLANE_BYTES"};
// These suffixes name the arrays in the header. PlanesTable passes the same two words for the
// comments, so a change to one has to be made in both places.
constexpr std::string_view kArrays[] = {"black", "colour"};

// The size of one plane, not of both: a stride of 32 and 122 rows give 3904 bytes.
size_t PlaneBytes(const Format& format, const Table& table) {
  return format.Stride(table.size.width) * static_cast<size_t>(table.size.height);
}

// The picture is not looked at: the inks are fixed by the panel or by the user. A palette is
// returned in either case, because the quantiser and the read-back both dereference table.palette.
Palette Inks(const Format&, const Choices& choices, RowSource&) {
  if (!choices.palette.empty()) return GivenPalette(choices.palette);
  const std::span<const uint32_t> bwr = FindBuiltInPalette("bwr")->colours;
  // Passed through GivenPalette so that the built-in inks come out opaque, just as given ones do.
  return GivenPalette({bwr.begin(), bwr.end()});
}

std::unique_ptr<Quantiser> NearestInks(const Format&, const Table& table) {
  auto inks = std::make_unique<IndexQuantiser>(table.palette->colours, table.choices.dither,
                                               table.size.width);
  // Makes the quantiser keep the inks as they stand. An index must go on meaning the same ink,
  // since the planes are told apart by it.
  inks->TakeAsGiven();
  return inks;
}

// Inversion is applied while packing, so the indices that reach this stage are the same with or
// without it.
std::unique_ptr<Packer> TwoPlanes(const Format& format, const Table& table) {
  return std::make_unique<PlanesPacker>(table.size.width, table.size.height,
                                        format.Stride(table.size.width), format.pack,
                                        table.choices.invert);
}

// The polarity is spelled out because it depends on a choice: a set bit means ink normally, and a
// clear bit does when inverted.
std::string PlaneComment(const Format& format, const Table& table, std::string_view plane) {
  return std::string(format.name) + ": the " + std::string(plane) + " plane, 1 bit a pixel, " +
         (table.choices.invert ? "0" : "1") + " = ink, " + std::to_string(table.size.width) + "x" +
         std::to_string(table.size.height) + " px";
}

std::unique_ptr<DataWriter> PlanesTable(const Format& format, const Table& table, TextFile& file) {
  // Comes before the writer is made, so that the include precedes the arrays in the file.
  WriteInclude(table, file);
  return std::make_unique<PlanesWriter>(file, table.arrayName, PlaneBytes(format, table),
                                        PlaneComment(format, table, "black"),
                                        PlaneComment(format, table, "colour"));
}

HeaderFacts PlanesFacts(const Format& format, const Table& table, size_t bytes) {
  HeaderFacts facts = ByteTableFacts(format, table, bytes);
  facts.macros.emplace_back("PLANE_BYTES", std::to_string(PlaneBytes(format, table)));
  // The general facts describe a single array of bytes, which this format does not have; the entry
  // is replaced by one for each plane. Both take PLANE_BYTES as their length, since BYTES would
  // not be the length of either.
  facts.arrays.clear();
  for (const std::string_view plane : kArrays) {
    facts.arrays.push_back({"uint8_t", DerivedName(table.arrayName, plane),
                            MacroName(table.arrayName, "PLANE_BYTES")});
  }
  return facts;
}

std::unique_ptr<ReadBack> ReadPlanes(const Format&, const Table& table, RowSink& rows) {
  // The palette stage set the top byte to 0xFF, and it is masked off again here: red goes from
  // 0xFF0000FF to 0x000000FF. Exactly three colours are read, which is why GivenPaletteCounts
  // demands three for planes.
  std::array<uint32_t, 3> inks{};
  for (size_t i = 0; i < inks.size(); ++i)
    inks[i] = table.palette->colours[i] & 0x00FFFFFF;
  return std::make_unique<PlanesReadBack>(table.size.width, table.size.height, table.choices.invert,
                                          inks, rows);
}

// The null in fourth place is the encoder, so the planes are always written uncompressed.
constexpr Stages kStages{Inks,        NearestInks, TwoPlanes, nullptr,
                         PlanesTable, PlanesFacts, ReadPlanes};

// Designated initialisers have to follow the order in which the fields are declared, so a new
// field goes in at its declared place. One bit a pixel describes a single plane, which is what
// PlaneBytes relies on when it multiplies the stride by the height.
const Format kFormats[] = {
    {
        .family = Family::Planes,
        .lvgl = 0,
        .name = "planes",
        .summary = "two planes of 1 bit a pixel, black ink and colour ink, most significant bit "
                   "leftmost",
        .macro = "QUILLARK_FORMAT_PLANES",
        .id = 0x5D00,
        .takes = {Option::Header, Option::Dither, Option::Invert, Option::Preview,
                  Option::Background, Option::Mask, Option::Palette},
        // -u is accepted where nothing is compressed.
        .ignores = {Option::Uncompressed},
        .dithers = kDithers,
        .limits = kTableLimits,
        .unitBits = 8,
        .bitsPerPixel = 1,
        .rowsPerGroup = 1,
        .pack = PackMostSignificantFirst,
        .levels = 0,
        .paletteEntries = 3,
        .keepsAlpha = false,
        .rgb565Colours = false,
        .swappedMacro = {},
        .swappedId = 0,
        .macros = kMacros,
        .arrays = kArrays,
        .stages = kStages,
    },
};

}  // namespace

// The span points at the static array above, so it stays valid for as long as the program runs.
std::span<const Format> PlaneFormats() {
  return kFormats;
}

}  // namespace quillark
