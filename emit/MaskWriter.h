#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "io/TextFile.h"

namespace quillark {

// Writes a mask (MaskRows) as a second array after its table, in the table's style (CR LF
// line ends, upper-case hex, a fixed number of values a line): "const uint8_t NAME_mask[]
// PROGMEM" (MaskArrayName).
void WriteMask(TextFile& file, std::string_view arrayName, const std::vector<uint8_t>& bytes);

}  // namespace quillark
