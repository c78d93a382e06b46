#pragma once

#include <cstddef>
#include <cstdint>

#include "format/DataSink.h"

namespace quillark {

// LVGL 9's compressed image data (lv_image_dsc.h): a header of three little-endian 32-bit
// words, the method in bits 0 to 3 of the first (its other bits 0), then the length of the
// compressed bytes and of the data they decompress to; then the compressed bytes.
enum class LvglMethod : uint32_t { Rle = 1, Lz4 = 2 };
inline constexpr size_t kLvglRecordHeaderBytes = 12;

inline void PutLvglRecordHeader(LvglMethod method, size_t compressed, size_t decompressed,
                                DataUnit* bytes) {
  const uint32_t words[3] = {static_cast<uint32_t>(method), static_cast<uint32_t>(compressed),
                             static_cast<uint32_t>(decompressed)};
  for (int i = 0; i < 12; ++i)
    bytes[i] = words[i / 4] >> (8 * (i % 4)) & 0xFF;
}

}  // namespace quillark
