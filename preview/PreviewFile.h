#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillark {

// Writes the PNG of what the table shows (TablePicture) to `path`, through a temporary file
// that replaces any earlier one only once it is complete. Throws EPreview.
void WritePreview(const std::string& path, const std::vector<uint16_t>& words, bool compressed,
                  bool swapped);

}  // namespace quillark
