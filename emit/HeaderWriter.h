#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "io/TextFile.h"

namespace quillark {

// An array the header declares: "extern const TYPE NAME[LENGTH] PROGMEM;".
struct HeaderArray {
  std::string_view type;  // "uint16_t"
  std::string name;
  std::string length;  // a macro of the header, or an expression of them
};

// What a table's header tells the firmware about it.
struct HeaderFacts {
  std::string_view pictureName;  // the picture's file name, without its folder
  std::string_view arrayName;
  // The firmware's name of the table's format and its value, defined unless it is already.
  std::string_view formatMacro;
  int formatValue = 0;
  // Each macro's suffix to the array's name (MacroName) and its value, in the header's order.
  std::vector<std::pair<std::string, std::string>> macros;
  std::vector<HeaderArray> arrays;
};

// Creates the header and writes it with CR LF line ends: an include guard (HeaderGuard), the
// PROGMEM of the toolchain, the format's macro, the table's macros, and the arrays declared
// with C linkage.
void WriteHeader(TextFile& file, const HeaderFacts& facts);

}  // namespace quillark
