/*
 * Holds the palettes built into the program and resolves what --palette names. A name is looked up
 * among these first and only then opened as a file, so a built-in name hides a file of the same
 * name. The other functions make the chosen colours opaque for the palette stage and say how many
 * a format accepts.
 */
#include "formats/Palettes.h"

#include <algorithm>

#include "picture/Colour.h"

namespace quillark {
namespace {

constexpr uint32_t kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255),
                   kYellow = RGB(255, 255, 0), kOrange = RGB(255, 128, 0);

constexpr uint32_t kBw[] = {kBlack, kWhite};
constexpr uint32_t kBwr[] = {kBlack, kWhite, kRed};
constexpr uint32_t kBwy[] = {kBlack, kWhite, kYellow};
constexpr uint32_t kAcep7[] = {kBlack, kWhite, kGreen, kBlue, kRed, kYellow, kOrange};
// Position is the index written out, so the second white holds entry 4 and keeps blue at 5 and
// green at 6.
constexpr uint32_t kSpectra6[] = {kBlack, kWhite, kYellow, kRed, kWhite, kBlue, kGreen};

constexpr BuiltInPalette kPalettes[] = {
    {"bw", kBw}, {"bwr", kBwr}, {"bwy", kBwy}, {"acep7", kAcep7}, {"spectra6", kSpectra6},
};

// "a, b or c".
std::string Names() {
  std::string list;
  for (size_t i = 0; i < std::size(kPalettes); ++i) {
    // With five names, the fifth is joined by " or " and the second to fourth by commas.
    if (i != 0) list += i + 1 == std::size(kPalettes) ? " or " : ", ";
    list += kPalettes[i].name;
  }
  return list;
}

}  // namespace

std::span<const BuiltInPalette> BuiltInPalettes() {
  return kPalettes;
}

const BuiltInPalette* FindBuiltInPalette(std::string_view name) {
  const auto found = std::ranges::find(kPalettes, name, &BuiltInPalette::name);
  return found != std::end(kPalettes) ? found : nullptr;
}

PaletteColours PaletteNamed(const std::string& nameOrPath) {
  if (const BuiltInPalette* palette = FindBuiltInPalette(nameOrPath))
    return {{palette->colours.begin(), palette->colours.end()}, palette->colours.size()};
  try {
    // Only a failure to open is reworded; a file that opens but does not parse keeps its own
    // message with the line number.
    return ReadPaletteFile(nameOrPath);
  } catch (const EFOpenError& error) {
    throw EPaletteFile(error.Message() + ", and no palette is built in by that name (" + Names() +
                       ")");
  }
}

Palette GivenPalette(const std::vector<uint32_t>& colours) {
  Palette palette{colours, false};
  // The colours come in with a zero top byte, which would otherwise read as transparent.
  for (uint32_t& colour : palette.colours)
    colour |= 0xFF000000;
  return palette;
}

PaletteCounts GivenPaletteCounts(const Format& format) {
  if (format.family == Family::Planes) return {3, 3};
  return {1, static_cast<size_t>(format.paletteEntries)};
}

}  // namespace quillark
