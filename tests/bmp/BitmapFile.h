#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "picture/Colour.h"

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

// A picture whose colour at (x, y) tells where it came from, for x below 2048 and y below
// 4096; never black.
inline uint32_t Marker(int x, int y) {
  return RGB(static_cast<uint8_t>(x), static_cast<uint8_t>(y),
             static_cast<uint8_t>(0x80 | (y >> 8 & 0x0F) << 3 | (x >> 8 & 0x07)));
}

// 24-bit pixel data of width x height Marker colours, stored bottom-up or top-down.
inline std::string MarkerRows(int width, int height, bool topDown) {
  std::string pixels;
  const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
  for (int stored = 0; stored < height; ++stored) {
    const int y = topDown ? stored : height - 1 - stored;
    std::string row(stride, '\0');
    for (int x = 0; x < width; ++x) {
      const uint32_t colour = Marker(x, y);
      row[3 * x] = static_cast<char>(BlueOf(colour));
      row[3 * x + 1] = static_cast<char>(GreenOf(colour));
      row[3 * x + 2] = static_cast<char>(RedOf(colour));
    }
    pixels += row;
  }
  return pixels;
}

}  // namespace quillark::testing
