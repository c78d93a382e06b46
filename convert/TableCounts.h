#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>

namespace quillark {

// How long a table's arrays came out, as its report gives them.
struct TableCounts {
  size_t units = 0;         // the data array's, in its format's units, header words included
  size_t longestArray = 0;  // those of the longest array the data is written as (one plane)
  bool compressed = false;  // the format encoded the data
  size_t plainUnits = 0;    // what it would hold uncompressed
  size_t colours = 0;       // the entries of the palette array beside it; 0 for none
  // The compressed length undithered, for a table that is compressed and dithered.
  std::optional<size_t> undithered;
  size_t maskBytes = 0;

  // Counts another table of the same file with these: the lengths summed, the longest array
  // and the palette the largest of any.
  void Add(const TableCounts& table) {
    units += table.units;
    longestArray = std::max(longestArray, table.longestArray);
    compressed = table.compressed;
    plainUnits += table.plainUnits;
    colours = std::max(colours, table.colours);
    if (table.undithered) undithered = undithered.value_or(0) + *table.undithered;
    maskBytes += table.maskBytes;
  }
};

}  // namespace quillark
