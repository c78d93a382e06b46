#pragma once

#include <lz4.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace quillark::testing {

// LVGL 9's compressed image data read back as LVGL's documentation describes it: a header of
// three little-endian 32-bit words (the method in bits 0 to 3, 1 for RLE and 2 for LZ4, the
// other bits 0; the compressed length; the decompressed length), then the compressed bytes.
struct LvglRecord {
  uint32_t method = 0;
  uint32_t compressed = 0;
  uint32_t decompressed = 0;
  std::vector<uint8_t> bytes;
};

inline uint32_t LittleEndian32(const uint8_t* bytes) {
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

inline LvglRecord ReadLvglRecord(const std::vector<uint8_t>& data) {
  if (data.size() < 12) throw std::runtime_error("a record of " + std::to_string(data.size()));
  return {LittleEndian32(data.data()), LittleEndian32(data.data() + 4),
          LittleEndian32(data.data() + 8), std::vector<uint8_t>(data.begin() + 12, data.end())};
}

// LVGL's RLE: a control byte c of 128 or more is followed by c - 128 blocks to copy; one below
// 128 by one block that stands for c of them.
inline std::vector<uint8_t> DecodeLvglRle(const std::vector<uint8_t>& bytes, size_t blockBytes) {
  std::vector<uint8_t> out;
  for (size_t at = 0; at < bytes.size();) {
    const uint8_t control = bytes[at++];
    const size_t blocks = control >= 128 ? control - 128 : 1;
    if (at + blocks * blockBytes > bytes.size()) throw std::runtime_error("RLE cut short");
    for (size_t n = 0; n < (control >= 128 ? 1 : control); ++n)
      out.insert(out.end(), bytes.begin() + at, bytes.begin() + at + blocks * blockBytes);
    at += blocks * blockBytes;
  }
  return out;
}

// The data that the record decompresses to, its lengths checked against the header's; RLE's
// blocks of `blockBytes`.
inline std::vector<uint8_t> DecompressLvglRecord(const std::vector<uint8_t>& data,
                                                 size_t blockBytes) {
  const LvglRecord record = ReadLvglRecord(data);
  if (record.compressed != record.bytes.size()) throw std::runtime_error("compressed length");
  std::vector<uint8_t> out;
  if (record.method == 1) {
    out = DecodeLvglRle(record.bytes, blockBytes);
  } else if (record.method == 2) {
    out.resize(record.decompressed);
    const int length = LZ4_decompress_safe(
        reinterpret_cast<const char*>(record.bytes.data()), reinterpret_cast<char*>(out.data()),
        static_cast<int>(record.bytes.size()), static_cast<int>(out.size()));
    if (length < 0) throw std::runtime_error("not an LZ4 block");
    out.resize(static_cast<size_t>(length));
  } else {
    throw std::runtime_error("method " + std::to_string(record.method));
  }
  if (out.size() != record.decompressed) throw std::runtime_error("decompressed length");
  return out;
}

}  // namespace quillark::testing
