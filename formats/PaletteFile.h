#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "io/Exception.h"

namespace quillark {

// A palette file's colours, 0x00BBGGRR in the file's order.
struct PaletteColours {
  std::vector<uint32_t> colours;  // the first kMostPaletteColours of them
  size_t count = 0;               // all of them
};
// The most colours any format indexes; a palette of more is refused by its count alone.
inline constexpr size_t kMostPaletteColours = 256;

// A palette file that cannot be read or parsed; the message names the file and the line.
class EPaletteFile : public Exception {
 public:
  using Exception::Exception;
};

// Reads a palette file, of one of two kinds:
// - a GIMP palette: the first line "GIMP Palette", then on each line red, green and blue in
//   decimal (0 to 255) and perhaps a name after them; lines beginning with "#" (comments),
//   "Name:" or "Columns:" are skipped;
// - one colour a line, #RRGGBB, RRGGBB or 0xRRGGBB, the digits in either case; lines
//   beginning with ";" or "//" are skipped.
// Either kind may end its lines with CR LF, start with a UTF-8 byte order mark, and have blank
// lines and spaces or tabs around a line's text. Raises EPaletteFile at the first line that is
// none of these (its number counted from 1), for a line of more than 1024 bytes and for a file
// of no colours, and the io/ layer's errors when the file cannot be opened or read.
PaletteColours ReadPaletteFile(const std::string& path);

}  // namespace quillark
