#pragma once

#include <span>
#include <string>
#include <string_view>

#include "io/TextFile.h"
#include "format/PixelWord.h"

namespace quillark {

// The array that holds an index table's palette.
std::string PaletteArrayName(std::string_view arrayName);

// Writes an index table's palette in the table's style: "const uint16_t NAME_palette[]
// PROGMEM =", two spaces and a comment with the number of colours, the brace, the RGB565 words
// as "0xABCD," eight a line in upper-case hex with CR LF line ends, and "};" right after the last
// word, as the table ends.
void WritePalette(TextFile& file, std::string_view arrayName, std::span<const PixelWord> words);

}  // namespace quillark
