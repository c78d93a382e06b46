#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillark::testing {

// Assembles a small bitmap file: file header, information header, what follows the header
// (masks, colour table), then the pixel data.
struct BitmapFile {
  uint32_t headerSize = 40;
  int32_t width = 1;
  int32_t height = 1;
  uint16_t bitCount = 24;
  uint32_t compression = 0;
  uint32_t coloursUsed = 0;
  std::string afterHeader;  // masks and colour table, as stored
  std::string pixels;
  // The pixel-data offset field; by default where the pixels are put.
  std::optional<uint32_t> pixelOffset;

  std::string Bytes() const {
    std::string header(headerSize, '\0');
    Put32(header, 0, headerSize);
    Put32(header, 4, static_cast<uint32_t>(width));
    Put32(header, 8, static_cast<uint32_t>(height));
    Put16(header, 12, 1);
    Put16(header, 14, bitCount);
    Put32(header, 16, compression);
    Put32(header, 32, coloursUsed);
    const uint32_t pixelStart = static_cast<uint32_t>(14 + header.size() + afterHeader.size());
    std::string file(14, '\0');
    file[0] = 'B';
    file[1] = 'M';
    Put32(file, 2, static_cast<uint32_t>(pixelStart + pixels.size()));
    Put32(file, 10, pixelOffset.value_or(pixelStart));
    return file + header + afterHeader + pixels;
  }

  static void Put16(std::string& bytes, size_t at, uint16_t value) {
    bytes[at] = static_cast<char>(value);
    bytes[at + 1] = static_cast<char>(value >> 8);
  }
  static void Put32(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
      bytes[at + i] = static_cast<char>(value >> (8 * i));
  }
};

// Four-byte colour-table entries, blue, green, red, reserved.
inline std::string Palette(const std::vector<uint32_t>& colours) {
  std::string bytes;
  for (uint32_t colour : colours) {
    bytes += {static_cast<char>(colour >> 16), static_cast<char>(colour >> 8),
              static_cast<char>(colour), '\0'};
  }
  return bytes;
}

inline std::string Words32(const std::vector<uint32_t>& words) {
  std::string bytes(4 * words.size(), '\0');
  for (size_t i = 0; i < words.size(); ++i)
    BitmapFile::Put32(bytes, 4 * i, words[i]);
  return bytes;
}

}  // namespace quillark::testing
