#pragma once

#include <cstdint>
#include <vector>

#include "format/DataSink.h"
#include "format/Packer.h"
#include "format/PixelWord.h"

namespace quillark {

// RGB565 words as a table holds them, a row at a time, their bytes exchanged when asked.
// Exchanging keeps equal words equal and different ones different, so the runs of the swapped
// words are those of the unswapped ones.
class WordPacker final : public Packer {
 public:
  WordPacker(int width, bool swapBytes)
      : swapBytes_(swapBytes), words_(static_cast<size_t>(width)) {}

  void Pack(int y, const uint32_t* values, const uint8_t* alpha, DataSink& out) override;

 private:
  bool swapBytes_;
  std::vector<DataUnit> words_;
};

}  // namespace quillark
