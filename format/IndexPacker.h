#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "format/ByteSink.h"
#include "format/IndexFormat.h"
#include "format/IndexQuantiser.h"
#include "picture/RowSink.h"

namespace quillark {

// Takes a picture's rows, `width` colours each, from the top, chooses their indices and hands
// each row's bytes to `out`. The colours come composited already; the mask is written apart.
class IndexPacker final : public RowSink {
 public:
  IndexPacker(const IndexFormat& format, IndexQuantiser quantiser, int width, ByteSink& out);

  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override;
  // The number of bytes handed over in all.
  size_t Written() const { return written_; }

 private:
  const IndexFormat& format_;
  IndexQuantiser quantiser_;
  int width_;
  ByteSink& out_;
  std::vector<uint8_t> indices_;
  std::vector<uint8_t> bytes_;
  size_t written_ = 0;
};

}  // namespace quillark
