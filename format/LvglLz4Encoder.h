#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "format/DataSink.h"
#include "format/Encoder.h"

namespace quillark {

// An image's data as one LZ4 block made by liblz4, inside LVGL's compressed-image record
// (LvglRecord.h), which LVGL decompresses with LZ4_decompress_safe. Data of up to 64 KiB (an
// icon's) take liblz4's high compression, which makes blocks up to a third as long in a
// millisecond or two; longer data its default compression, as the high one would take ten
// times as long, three times the conversion's time for an 800 x 480 photograph. Holds the
// data until the last unit, then hands on the record.
class LvglLz4Encoder final : public Encoder {
 public:
  // `expected`: about how many bytes the data has, so that they need not be moved as they grow.
  LvglLz4Encoder(size_t expected, DataSink& out);

  void Take(const DataUnit* units, size_t count) override;
  size_t Finish() override;

 private:
  static constexpr size_t kHighCompressionUpTo = 64 * 1024;

  DataSink& out_;
  std::vector<char> data_;
};

}  // namespace quillark
