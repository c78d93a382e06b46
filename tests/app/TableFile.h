#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quillark::testing {

// A table's C source read back: what its declaration says and its words, header first.
struct TableFile {
  std::string arrayName;
  bool compressed = false;
  std::vector<uint16_t> words;
};

// Reads the source of one table: the declaration line with its comment, the brace, the size
// word or the four words of the extended header with their comments, then words of four upper-case
// hex digits, each followed by a comma and perhaps a line end, up to the closing "};". Throws
// std::runtime_error at the first thing that does not fit.
inline TableFile ParseTable(std::string_view text) {
  const auto fail = [&](std::string_view what) {
    throw std::runtime_error("not a table: " + std::string(what) + " before \"" +
                             std::string(text.substr(0, 40)) + "\"");
  };
  const auto take = [&](std::string_view expected) {
    if (!text.starts_with(expected)) fail("no \"" + std::string(expected) + "\"");
    text.remove_prefix(expected.size());
  };
  const auto takeWord = [&] {
    take("0x");
    uint16_t word = 0;
    for (int digit = 0; digit < 4; ++digit) {
      const char c = text.empty() ? '\0' : text.front();
      const int value = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (value < 0) fail("no hex digit");
      word = static_cast<uint16_t>(word << 4 | value);
      text.remove_prefix(1);
    }
    return word;
  };

  TableFile table;
  take("const uint16_t ");
  const size_t nameEnd = text.find("[] PROGMEM =  //");
  if (nameEnd == std::string_view::npos) fail("no declaration");
  table.arrayName = text.substr(0, nameEnd);
  text.remove_prefix(nameEnd + 16);
  table.compressed = text.starts_with("Compressed");
  take(table.compressed ? "Compressed picture\r\n{\r\n" : "Uncompressed picture\r\n{\r\n");
  table.words.push_back(takeWord());
  if (table.words[0] == 0) {
    take(",  //Extended header: format, width, height\r\n");
    table.words.push_back(takeWord());
    const size_t formatEnd = text.find("\r\n");
    if (!text.starts_with(",  //Format: RGB565, ") || formatEnd == std::string_view::npos) {
      fail("no format comment");
    }
    text.remove_prefix(formatEnd + 2);
    table.words.push_back(takeWord());
    take(",  //Width\r\n");
    table.words.push_back(takeWord());
    take(",  //Height\r\n");
  } else {
    take(",  //Width (MSB)& Height (LSB)\r\n");
  }
  while (!text.starts_with("};")) {
    table.words.push_back(takeWord());
    take(",");
    if (text.starts_with("\r\n")) text.remove_prefix(2);
  }
  take("};\r\n");
  if (!text.empty()) fail("text after the table");
  return table;
}

}  // namespace quillark::testing
