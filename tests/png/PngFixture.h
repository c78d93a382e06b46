#pragma once

#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quillark::testing {

// PNG files put together chunk by chunk, for what no corpus file shows.

inline std::string BigEndian32(uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

inline std::string PngSignature() {
  return std::string("\x89PNG\r\n\x1A\n", 8);
}

// A chunk with its length and checksum; `crcDelta` spoils the checksum.
inline std::string PngChunk(std::string_view type, std::string_view data, uint32_t crcDelta = 0) {
  std::string body = std::string(type) + std::string(data);
  const auto* bytes = reinterpret_cast<const Bytef*>(body.data());
  const uint32_t crc = static_cast<uint32_t>(crc32(0, bytes, static_cast<uInt>(body.size())));
  return BigEndian32(static_cast<uint32_t>(data.size())) + body + BigEndian32(crc + crcDelta);
}

inline std::string IhdrChunk(uint32_t width, uint32_t height, int depth, int colourType,
                             bool interlaced = false) {
  return PngChunk("IHDR", BigEndian32(width) + BigEndian32(height) +
                              std::string{static_cast<char>(depth), static_cast<char>(colourType),
                                          0, 0, static_cast<char>(interlaced)});
}

// The zlib stream of `scanlines` (each with its filter byte) at `level`.
inline std::string Compressed(std::string_view scanlines, int level = Z_DEFAULT_COMPRESSION) {
  uLongf size = compressBound(static_cast<uLong>(scanlines.size()));
  std::string compressed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(compressed.data()), &size,
                reinterpret_cast<const Bytef*>(scanlines.data()),
                static_cast<uLong>(scanlines.size()), level) != Z_OK) {
    throw std::runtime_error("compress failed");
  }
  compressed.resize(size);
  return compressed;
}

// The zlib stream of `scanlines` in one IDAT chunk.
inline std::string IdatChunk(std::string_view scanlines, int level = Z_DEFAULT_COMPRESSION) {
  return PngChunk("IDAT", Compressed(scanlines, level));
}

inline std::string IendChunk() {
  return PngChunk("IEND", "");
}

// A whole file: header, the chunks between, the image data and the end.
inline std::string PngFileOf(const std::string& ihdr, const std::string& between,
                             std::string_view scanlines) {
  return PngSignature() + ihdr + between + IdatChunk(scanlines) + IendChunk();
}

struct PaletteRgb {
  uint8_t red, green, blue;
};

// A palette PNG of `width` columns whose pixels are `indices`, packed at `depth` bits, with
// those PLTE entries and tRNS alphas (no tRNS when there are none).
inline std::string PalettePng(int width, int depth, const std::vector<uint8_t>& indices,
                              const std::vector<PaletteRgb>& entries,
                              const std::string& alphas = "") {
  std::string plte;
  for (const PaletteRgb& entry : entries)
    plte += {static_cast<char>(entry.red), static_cast<char>(entry.green),
             static_cast<char>(entry.blue)};
  const size_t rowBytes = (static_cast<size_t>(width) * depth + 7) / 8;
  const size_t rows = indices.size() / width;
  std::string scanlines;
  for (size_t y = 0; y < rows; ++y) {
    std::string row(rowBytes, '\0');
    for (int x = 0; x < width; ++x) {
      const size_t bit = static_cast<size_t>(x) * depth;
      row[bit / 8] =
          static_cast<char>(row[bit / 8] | indices[y * width + x] << (8 - depth - bit % 8));
    }
    scanlines += '\0' + row;
  }
  const std::string trns = alphas.empty() ? "" : PngChunk("tRNS", alphas);
  return PngFileOf(IhdrChunk(width, static_cast<uint32_t>(rows), depth, 3),
                   PngChunk("PLTE", plte) + trns, scanlines);
}

}  // namespace quillark::testing
