/*
 * Writes the palette's declaration, counting its colours in the trailing comment, then gives
 * HexLines the whole span at once, as its words need no conversion.
 */
#include "emit/PaletteWriter.h"

#include <string>

#include "cnames/DerivedNames.h"
#include "emit/HexLines.h"

namespace quillark {

void WritePalette(TextFile& file, std::string_view arrayName, std::span<const PixelWord> words) {
  file.Write("const uint16_t ");
  file.Write(PaletteArrayName(arrayName));
  file.WriteLine("[] PROGMEM =  //Palette: " + std::to_string(words.size()) + " RGB565 colours");
  file.WriteLine("{");
  HexLines lines(file, kWordLines);
  lines.Take(words.data(), words.size());
  lines.Close();
}

}  // namespace quillark
