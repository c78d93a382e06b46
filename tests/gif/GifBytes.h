#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "picture/Colour.h"

namespace quillark::testing {

// GIF files made byte by byte as the format lays them out, for the cases encoders do not write.

inline std::string Word(int value) {
  return {static_cast<char>(value & 255), static_cast<char>(value >> 8 & 255)};
}

// Codes of `width` bits packed from the low bit up, in sub-blocks after the minimum code size,
// with the block terminator.
inline std::string LzwCodes(const std::vector<int>& codes, int width, int minCode) {
  std::string packed;
  uint32_t bits = 0;
  int count = 0;
  for (const int code : codes) {
    bits |= static_cast<uint32_t>(code) << count;
    count += width;
    for (; count >= 8; count -= 8, bits >>= 8)
      packed += static_cast<char>(bits & 255);
  }
  if (count > 0) packed += static_cast<char>(bits & 255);
  std::string data(1, static_cast<char>(minCode));
  for (size_t at = 0; at < packed.size(); at += 255) {
    const std::string block = packed.substr(at, 255);
    data += static_cast<char>(block.size()) + block;
  }
  return data + '\0';
}

// The indices LZW-coded with a clear code often enough that every code keeps one width.
inline std::string Lzw(const std::vector<int>& indices, int minCode = 2) {
  const int clear = 1 << minCode;
  std::vector<int> codes{clear};
  int run = 0;
  for (const int index : indices) {
    codes.push_back(index);
    if (++run == clear - 2) {
      codes.push_back(clear);
      run = 0;
    }
  }
  codes.push_back(clear + 1);
  return LzwCodes(codes, minCode + 1, minCode);
}

// A colour table of 2^bits entries, the colours followed by black.
inline std::string Table(const std::vector<uint32_t>& colours, int bits) {
  std::string table;
  for (int i = 0; i < 1 << bits; ++i) {
    const uint32_t colour = i < static_cast<int>(colours.size()) ? colours[i] : kBlack;
    table += {static_cast<char>(RedOf(colour)), static_cast<char>(GreenOf(colour)),
              static_cast<char>(BlueOf(colour))};
  }
  return table;
}

inline std::string Header(int width, int height, const std::vector<uint32_t>& global = {},
                          int bits = 2, int background = 0) {
  const int flags = global.empty() ? 0 : 0x80 | 0x70 | (bits - 1);
  std::string header = "GIF89a" + Word(width) + Word(height);
  header += {static_cast<char>(flags), static_cast<char>(background), '\0'};
  return global.empty() ? header : header + Table(global, bits);
}

inline std::string Control(int disposal, int delay = 0, int transparent = -1) {
  std::string block = "\x21\xF9\x04";
  block += static_cast<char>(disposal << 2 | (transparent >= 0 ? 1 : 0));
  return block + Word(delay) + static_cast<char>(transparent >= 0 ? transparent : 0) + '\0';
}

inline std::string Descriptor(int left, int top, int width, int height,
                              const std::vector<uint32_t>& local = {}, int bits = 2) {
  std::string descriptor(1, '\x2C');
  descriptor += Word(left) + Word(top) + Word(width) + Word(height);
  descriptor += static_cast<char>(local.empty() ? 0 : 0x80 | (bits - 1));
  return local.empty() ? descriptor : descriptor + Table(local, bits);
}

// A frame of `width` x `height` indices at (left, top), every one `index` unless given.
inline std::string Image(int left, int top, int width, int height, int index = 0,
                         const std::vector<uint32_t>& local = {}) {
  return Descriptor(left, top, width, height, local) +
         Lzw(std::vector<int>(static_cast<size_t>(width) * height, index));
}

inline const std::string kTrailer = ";";

}  // namespace quillark::testing
