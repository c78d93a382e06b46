#include "emit/PaletteWriter.h"

#include "cnames/ArrayName.h"

namespace quillark {

std::string PaletteArrayName(std::string_view arrayName) {
  return DerivedName(arrayName, "palette");
}

void WritePalette(TextFile& file, std::string_view arrayName, std::span<const PixelWord> words) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  static constexpr size_t kWordsPerLine = 8;
  file.Write("const uint16_t ");
  file.Write(PaletteArrayName(arrayName));
  file.WriteLine("[] PROGMEM =  //Palette: " + std::to_string(words.size()) + " RGB565 colours");
  file.WriteLine("{");
  std::string line;
  for (size_t i = 0; i < words.size(); ++i) {
    const PixelWord word = words[i];
    line += "0x";
    for (int shift = 12; shift >= 0; shift -= 4)
      line += kDigits[word >> shift & 0xF];
    line += ',';
    if ((i + 1) % kWordsPerLine == 0) {
      file.WriteLine(line);
      line.clear();
    }
  }
  file.WriteLine(line + "};");
}

}  // namespace quillark
