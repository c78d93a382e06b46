#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "format/IndexFormat.h"
#include "format/LevelFormat.h"

namespace quillark {

// Writes the PNG of what the table shows (TablePicture) to `path`, through a temporary file
// that replaces any earlier one only once it is complete. Throws EPreview.
void WritePreview(const std::string& path, const std::vector<uint16_t>& words, bool compressed,
                  bool swapped);
// The same for a level table's bytes (LevelPicture).
void WriteLevelPreview(const std::string& path, const std::vector<uint8_t>& bytes,
                       const LevelFormat& format, int width, int height, bool inverted);
// The same for an index table's bytes and palette (IndexPicture).
void WriteIndexPreview(const std::string& path, const std::vector<uint8_t>& bytes,
                       const std::vector<uint16_t>& palette, const IndexFormat& format, int width,
                       int height);

}  // namespace quillark
