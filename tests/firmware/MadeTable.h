// Tables of made-up pictures of any size, written by the table writer from pixel words, for
// proving the firmware reader on tables that pictures of today's readers cannot give.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "io/TextFile.h"
#include "format/BodyWriter.h"
#include "format/PixelWord.h"
#include "format/TableLayout.h"
#include "emit/TableWriter.h"
#include "tests/support/Xorshift.h"

namespace quillark::testing {

// `pixels` pixel words: a run of `longRun` of one colour first, then single pixels and short
// runs of pseudo-random colours, each colour differing from the one before, some equal to the
// length of the run before them.
inline std::vector<PixelWord> MadePixels(uint32_t pixels, uint32_t longRun = 0) {
  std::vector<PixelWord> words(longRun < pixels ? longRun : pixels, PixelWord{0x07E0});
  Xorshift random;
  PixelWord colour = 0x07E0;
  uint32_t run = static_cast<uint32_t>(words.size());
  while (words.size() < pixels) {
    PixelWord next;
    do {
      next = random.Below(4) == 0 ? static_cast<PixelWord>(run)
                                  : static_cast<PixelWord>(random.Next());
    } while (next == colour);
    colour = next;
    run = random.Below(3) == 0 ? 1 : 2 + random.Below(7);
    for (uint32_t i = 0; i < run && words.size() < pixels; ++i)
      words.push_back(colour);
  }
  return words;
}

struct MadeTable {
  int width;
  int height;
  bool compressed;
  bool swapBytes = false;
  bool extended = false;  // asked for; sides above 255 have it anyway
};

// Writes the table of the width x height picture `pixels` (unswapped) to `path` as the array
// `name`, the rows handed over one by one as the converter does, and returns its length in
// words.
inline uint32_t WriteMadeTable(const std::string& path, const std::string& name,
                               const MadeTable& table, std::vector<PixelWord> pixels) {
  TextFile file;
  file.Assign(path);
  TableWriter writer(file);
  const TableLayout layout(table.width, table.height, table.compressed, table.swapBytes,
                           table.extended);
  writer.OpenTable("", name, layout);
  BodyWriter body(writer, table.compressed, table.swapBytes);
  for (int y = 0; y < table.height; ++y)
    body.TakeRow(pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(table.width),
                 table.width);
  const uint32_t words = static_cast<uint32_t>(layout.HeaderWords()) + body.Finish();
  writer.CloseTable();
  file.Close();
  return words;
}

}  // namespace quillark::testing
