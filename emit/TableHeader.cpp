#include "emit/TableHeader.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "cnames/ArrayName.h"
#include "io/Exception.h"
#include "emit/PaletteWriter.h"
#include "cnames/PictureNames.h"
#include "format/TableLayout.h"

namespace quillark {
namespace {

bool IsControl(char c) {
  return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

std::string Capitals(std::string_view name) {
  std::string capitals(name);
  for (char& c : capitals)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return capitals;
}

// A file name may hold line breaks and other control characters, which would end the comment
// that names it.
std::string Printable(std::string_view name) {
  std::string printable(name);
  for (char& c : printable)
    if (IsControl(c)) c = '?';
  return printable;
}

// The include guard's suffix to the array's name (see DerivedName), in capitals.
constexpr std::string_view kGuardSuffix = "H";
// The suffixes of the macros of the table's facts, in the header's order.
enum Fact { kWidth, kHeight, kWords, kCompressed, kSwapped, kFirstPixel, kFormat, kFacts };
constexpr std::array<std::string_view, kFacts> kFactSuffixes{
    "WIDTH", "HEIGHT", "WORDS", "COMPRESSED", "SWAPPED", "FIRST_PIXEL", "FORMAT"};
// Those of a level table's, in its header's order.
enum LevelFact { kLevelWidth, kLevelHeight, kBytes, kStride, kLevelFormat, kLevelFacts };
constexpr std::array<std::string_view, kLevelFacts> kLevelFactSuffixes{"WIDTH", "HEIGHT", "BYTES",
                                                                       "STRIDE", "FORMAT"};

// An index table's, after a level table's, when it has a palette.
enum PaletteFact { kColours, kPaletteSwapped, kPaletteFacts };
constexpr std::array<std::string_view, kPaletteFacts> kPaletteFactSuffixes{"COLOURS", "SWAPPED"};

// The pixel format's name in the firmware header, with the value of its format word there.
constexpr std::string_view kRgb565FormatName = "QUILLARK_FORMAT_RGB565";

std::string MacroName(std::string_view arrayName, std::string_view suffix) {
  return Capitals(DerivedName(arrayName, suffix));
}

std::string Hex(PixelWord word) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text = "0x";
  for (int shift = 12; shift >= 0; shift -= 4)
    text += kDigits[word >> shift & 0xF];
  return text;
}

// The integer widths of <limits.h> since C23, which glibc also defines for C++ and GNU C.
constexpr std::array<std::string_view, 12> kLimitsWidths{
    "BOOL_WIDTH", "CHAR_WIDTH", "SCHAR_WIDTH", "UCHAR_WIDTH", "SHRT_WIDTH",  "USHRT_WIDTH",
    "INT_WIDTH",  "UINT_WIDTH", "LONG_WIDTH",  "ULONG_WIDTH", "LLONG_WIDTH", "ULLONG_WIDTH"};

// The firmware headers that a table's header is included beside, whose include guards are
// their names in capitals with "_H" for ".h": an array of the same name would take the guard.
constexpr std::array<std::string_view, 10> kFirmwareHeaders{
    "quillark_table.h",    "quillark_display.h",   "quillark_adafruit_gfx.h",
    "quillark_tft_espi.h", "quillark_lovyangfx.h", "quillark_lvgl.h",
    "quillark_levels.h",   "quillark_ssd1306.h",   "quillark_adafruit_levels.h",
    "quillark_u8g2.h"};

// The header whose macro this already is, or nothing.
std::string OwnerOf(const std::string& macro) {
  if (std::find(kLimitsWidths.begin(), kLimitsWidths.end(), macro) != kLimitsWidths.end())
    return "<limits.h>";
  if (IsStdintName(macro)) return "<stdint.h>";
  for (const std::string_view header : kFirmwareHeaders) {
    std::string guard = Capitals(header);
    guard.back() = 'H';
    guard[guard.size() - 2] = '_';
    if (guard == macro) return std::string(header);
  }
  return "";
}

}  // namespace

void CheckHeaderMacros(std::string_view arrayName) {
  const auto check = [&](std::string_view suffix) {
    const std::string macro = MacroName(arrayName, suffix);
    const std::string owner = OwnerOf(macro);
    if (!owner.empty()) {
      throw EConversionRefused("Cannot give the array \"" + std::string(arrayName) +
                               "\" a header: its macro " + macro + " is already " + owner + "'s");
    }
  };
  check(kGuardSuffix);
  for (const std::string_view suffix : kFactSuffixes)
    check(suffix);
  for (const std::string_view suffix : kLevelFactSuffixes)
    check(suffix);
  for (const std::string_view suffix : kPaletteFactSuffixes)
    check(suffix);
}

std::string HeaderPath(std::string_view tablePath) {
  return std::string(WithoutExtension(tablePath)) + ".h";
}

std::string MaskArrayName(std::string_view arrayName) {
  return DerivedName(arrayName, "mask");
}

std::string HeaderGuard(std::string_view arrayName) {
  return MacroName(arrayName, kGuardSuffix);
}

bool CanInclude(std::string_view fileName) {
  for (const char c : fileName)
    if (c == '"' || c == '\\' || IsControl(c)) return false;
  return true;
}

void WriteTableHeader(TextFile& file, const TableFacts& facts) {
  const auto macro = [&](std::string_view suffix) { return MacroName(facts.arrayName, suffix); };
  const LevelFormat* const format = facts.format;
  const IndexFormat* const indexFormat = facts.indexFormat;
  const std::string formatName(indexFormat != nullptr ? indexFormat->macro
                               : format != nullptr    ? format->macro
                                                      : kRgb565FormatName);
  const std::string formatValue =
      Hex(indexFormat != nullptr ? static_cast<PixelWord>(indexFormat->id)
          : format != nullptr    ? static_cast<PixelWord>(format->id)
                                 : kFormatRgb565);
  const bool bytes = format != nullptr || indexFormat != nullptr;
  const bool palette = indexFormat != nullptr && indexFormat->paletted;
  std::vector<std::pair<std::string_view, std::string>> values;
  if (indexFormat != nullptr) {
    values = {{kLevelFactSuffixes[kLevelWidth], std::to_string(facts.width)},
              {kLevelFactSuffixes[kLevelHeight], std::to_string(facts.height)},
              {kLevelFactSuffixes[kBytes], std::to_string(facts.bytes)},
              {kLevelFactSuffixes[kStride], std::to_string(indexFormat->RowBytes(facts.width))},
              {kLevelFactSuffixes[kLevelFormat], formatName}};
    if (palette) {
      values.emplace_back(kPaletteFactSuffixes[kColours], std::to_string(facts.colours));
      values.emplace_back(kPaletteFactSuffixes[kPaletteSwapped], std::to_string(facts.swapBytes));
    }
  } else if (format == nullptr) {
    values = {{kFactSuffixes[kWidth], std::to_string(facts.width)},
              {kFactSuffixes[kHeight], std::to_string(facts.height)},
              {kFactSuffixes[kWords], std::to_string(facts.words)},
              {kFactSuffixes[kCompressed], std::to_string(facts.compressed)},
              {kFactSuffixes[kSwapped], std::to_string(facts.swapBytes)},
              {kFactSuffixes[kFirstPixel], std::to_string(facts.firstPixel)},
              {kFactSuffixes[kFormat], formatName}};
  } else {
    values = {{kLevelFactSuffixes[kLevelWidth], std::to_string(facts.width)},
              {kLevelFactSuffixes[kLevelHeight], std::to_string(facts.height)},
              {kLevelFactSuffixes[kBytes], std::to_string(facts.bytes)},
              {kLevelFactSuffixes[kStride], std::to_string(format->GroupBytes(facts.width))},
              {kLevelFactSuffixes[kLevelFormat], formatName}};
  }

  file.Rewrite();
  file.Write("// Generated by Quillark from ");
  file.Write(Printable(facts.pictureName));
  file.WriteLine("; do not edit.");
  const std::string guard = HeaderGuard(facts.arrayName);
  file.WriteLine("#ifndef " + guard);
  file.WriteLine("#define " + guard);
  file.WriteLine();
  file.WriteLine("#include <stdint.h>");
  // PROGMEM from the toolchain wherever it has one: the table's own source may be compiled
  // with nothing else included, and an empty PROGMEM would put the table in RAM on ESP8266
  // and Teensy. The second test stays apart, as a compiler without __has_include cannot read it.
  file.WriteLine("#if defined(__AVR__)");
  file.WriteLine("#include <avr/pgmspace.h>");
  file.WriteLine("#elif defined(__has_include)");
  file.WriteLine("#if __has_include(<avr/pgmspace.h>)");
  file.WriteLine("#include <avr/pgmspace.h>");
  file.WriteLine("#elif __has_include(<pgmspace.h>)");
  file.WriteLine("#include <pgmspace.h>");
  file.WriteLine("#endif");
  file.WriteLine("#endif");
  file.WriteLine("#ifndef PROGMEM");
  file.WriteLine("#define PROGMEM");
  file.WriteLine("#endif");
  // As quillark_table.h defines it, so that the table needs no other header.
  file.WriteLine("#ifndef " + formatName);
  file.WriteLine("#define " + formatName + " " + formatValue);
  file.WriteLine("#endif");
  file.WriteLine();
  for (const auto& [suffix, value] : values)
    file.WriteLine("#define " + macro(suffix) + " " + value);
  file.WriteLine();
  // C linkage, so that C++ code can use a table compiled as C, and so that the definition,
  // compiled as C++, has external linkage although it is const.
  file.WriteLine("#ifdef __cplusplus");
  file.WriteLine("extern \"C\" {");
  file.WriteLine("#endif");
  if (palette) {
    file.Write("extern const uint16_t ");
    file.Write(PaletteArrayName(facts.arrayName));
    file.Write("[");
    file.Write(macro(kPaletteFactSuffixes[kColours]));
    file.WriteLine("] PROGMEM;");
  }
  file.Write(bytes ? "extern const uint8_t " : "extern const uint16_t ");
  file.Write(facts.arrayName);
  file.Write("[");
  file.Write(macro(bytes ? kLevelFactSuffixes[kBytes] : kFactSuffixes[kWords]));
  file.WriteLine("] PROGMEM;");
  if (facts.mask) {
    file.Write("extern const uint8_t ");
    file.Write(MaskArrayName(facts.arrayName));
    file.WriteLine("[(" + macro(kFactSuffixes[kWidth]) + " + 7) / 8 * " +
                   macro(kFactSuffixes[kHeight]) + "] PROGMEM;");
  }
  file.WriteLine("#ifdef __cplusplus");
  file.WriteLine("}");
  file.WriteLine("#endif");
  file.WriteLine();
  file.WriteLine("#endif");
  file.Finish();
}

}  // namespace quillark
