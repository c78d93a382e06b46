#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "format/LevelFormat.h"

namespace quillark {

// Writes the PNG of what the table shows (TablePicture) to `path`, through a temporary file
// that replaces any earlier one only once it is complete. Throws EPreview.
void WritePreview(const std::string& path, const std::vector<uint16_t>& words, bool compressed,
                  bool swapped);
// The same for a level table's bytes (LevelPicture).
void WriteLevelPreview(const std::string& path, const std::vector<uint8_t>& bytes,
                       const LevelFormat& format, int width, int height, bool inverted);

}  // namespace quillark
