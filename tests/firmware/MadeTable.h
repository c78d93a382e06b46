// Tables of made-up pictures of any size, written from pixel words by the RGB565 format's own
// stages after the quantiser (WordPacker, RunLengthEncoder, TableWriter), for proving the
// firmware reader on tables that pictures of today's readers cannot give.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "emit/TableWriter.h"
#include "format/DataSink.h"
#include "format/PixelWord.h"
#include "format/RunLengthEncoder.h"
#include "format/TableLayout.h"
#include "format/WordPacker.h"
#include "io/TextFile.h"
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
  file.Rewrite();
  const TableLayout layout(table.width, table.height, table.compressed, table.swapBytes,
                           table.extended);
  TableWriter writer(file, "", name, layout);
  std::optional<RunLengthEncoder> encoder;
  if (table.compressed) encoder.emplace(writer);
  DataSink& body = encoder ? static_cast<DataSink&>(*encoder) : writer;
  WordPacker packer(table.width, table.swapBytes);
  std::vector<uint32_t> row(static_cast<size_t>(table.width));
  for (int y = 0; y < table.height; ++y) {
    const PixelWord* from =
        pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(table.width);
    row.assign(from, from + table.width);
    packer.Pack(y, row.data(), nullptr, body);
  }
  if (encoder) encoder->Finish();
  writer.Close(nullptr);
  file.Close();
  return static_cast<uint32_t>(writer.Units());
}

}  // namespace quillark::testing
