#pragma once

#include <span>
#include <string_view>

#include "format/PixelWord.h"
#include "io/TextFile.h"

namespace quillark {

// Writes an index table's palette in the table's style: "const uint16_t NAME_palette[]
// PROGMEM =", two spaces and a comment with the number of colours, the brace, then the RGB565
// words eight a line (kWordLines) and "};" right after the last word, as the table ends.
void WritePalette(TextFile& file, std::string_view arrayName, std::span<const PixelWord> words);

}  // namespace quillark
