#include "core/TableWriter.h"

#include <array>
#include <string>

namespace quillark {
namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

// Upper-case hex with at least `digits` digits; nothing is ever cut.
std::string Hex(uint32_t value, int digits) {
  std::string text;
  while (value != 0 || digits > 0) {
    text.insert(text.begin(), kDigits[value & 0xF]);
    value >>= 4;
    --digits;
  }
  return text;
}

// The two hex digits of every byte, so a word takes two lookups.
constexpr auto kBytePairs = [] {
  std::array<char, 512> pairs{};
  for (int byte = 0; byte < 256; ++byte) {
    pairs[2 * byte] = kDigits[byte >> 4];
    pairs[2 * byte + 1] = kDigits[byte & 0xF];
  }
  return pairs;
}();

}  // namespace

void TableWriter::OpenTable(std::string_view arrayName, bool compressed, int width, int height) {
  file_.Rewrite();
  file_.Write("const uint16_t ");
  file_.Write(arrayName);
  file_.Write("[] PROGMEM =");
  file_.WriteLine(compressed ? "  //Compressed picture" : "  //Uncompressed picture");
  file_.WriteLine("{");
  file_.Write("0x");
  file_.Write(Hex(static_cast<uint32_t>(width), 2));
  file_.Write(Hex(static_cast<uint32_t>(height), 2));
  file_.WriteLine(",  //Width (MSB)& Height (LSB)");
  wordsInLine_ = 0;
}

void TableWriter::WriteWord(PixelWord word) {
  char* text = line_ + wordsInLine_ * kWordLength;
  text[0] = '0';
  text[1] = 'x';
  text[2] = kBytePairs[2 * (word >> 8)];
  text[3] = kBytePairs[2 * (word >> 8) + 1];
  text[4] = kBytePairs[2 * (word & 0xFF)];
  text[5] = kBytePairs[2 * (word & 0xFF) + 1];
  text[6] = ',';
  if (++wordsInLine_ == kWordsPerLine) {
    text[7] = '\r';
    text[8] = '\n';
    file_.Write({line_, sizeof line_});
    wordsInLine_ = 0;
  }
}

void TableWriter::CloseTable() {
  file_.Write({line_, static_cast<size_t>(wordsInLine_ * kWordLength)});
  wordsInLine_ = 0;
  file_.WriteLine("};");
  file_.Close();
}

}  // namespace quillark
