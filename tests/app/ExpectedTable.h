#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "picture/Raster.h"

namespace quillark::testing {

// The tables that a picture's pixels should give, built from the table format's rules
// independently of the conversion code.

// RGB565 words, each channel's low bits dropped.
inline std::vector<uint16_t> PixelWords(const Raster& picture) {
  std::vector<uint16_t> pixels;
  for (const uint32_t colour : picture.colours) {
    const unsigned red = RedOf(colour), green = GreenOf(colour), blue = BlueOf(colour);
    pixels.push_back(static_cast<uint16_t>((red & 0xF8) << 8 | (green & 0xFC) << 3 | blue >> 3));
  }
  return pixels;
}

// RGB565 words dithered with the 8 x 8 Bayer matrix M at each pixel's place (x, y):
// r5 = min(31, (r + M[y mod 8][x mod 8] / 8) / 8), g6 likewise with / 16 and / 4, b5 as r5.
inline std::vector<uint16_t> OrderedPixelWords(const Raster& picture) {
  static constexpr int kMatrix[8][8] = {
      {0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
      {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
      {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
      {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21},
  };
  std::vector<uint16_t> words;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const uint32_t colour = picture.colours[static_cast<size_t>(y * picture.width + x)];
      const int m = kMatrix[y % 8][x % 8];
      const int r5 = std::min(31, (RedOf(colour) + m / 8) / 8);
      const int g6 = std::min(63, (GreenOf(colour) + m / 16) / 4);
      const int b5 = std::min(31, (BlueOf(colour) + m / 8) / 8);
      words.push_back(static_cast<uint16_t>(r5 * 2048 + g6 * 32 + b5));
    }
  }
  return words;
}

// The body of a table of these pixels: the pixels themselves, or for a compressed table each
// maximal stretch of equal words of two or more as the word twice and the count.
inline std::vector<uint16_t> TableBody(const std::vector<uint16_t>& pixels, bool compressed) {
  if (!compressed) return pixels;
  std::vector<uint16_t> body;
  for (size_t start = 0, end = 0; start < pixels.size(); start = end) {
    while (end < pixels.size() && pixels[end] == pixels[start])
      ++end;
    body.push_back(pixels[start]);
    if (end - start >= 2) body.insert(body.end(), {pixels[start], uint16_t(end - start)});
  }
  return body;
}

inline std::vector<uint16_t> TableBody(const Raster& picture, bool compressed) {
  return TableBody(PixelWords(picture), compressed);
}

// The body with every pixel word's bytes exchanged and the run counts as they were; the
// items are found in the unswapped words, as a reader finds them.
inline std::vector<uint16_t> SwappedBody(const std::vector<uint16_t>& body, bool compressed) {
  std::vector<uint16_t> swapped = body;
  for (size_t i = 0; i < body.size(); ++i) {
    swapped[i] = static_cast<uint16_t>(body[i] << 8 | body[i] >> 8);
    if (compressed && i + 1 < body.size() && body[i + 1] == body[i]) {
      swapped[i + 1] = swapped[i];
      i += 2;
    }
  }
  return swapped;
}

inline std::string TableText(const std::string& name, bool compressed, int width, int height,
                             const std::vector<uint16_t>& body) {
  char word[16];
  std::snprintf(word, sizeof word, "0x%02X%02X", width, height);
  std::string text = "const uint16_t " + name + "[] PROGMEM =  //" +
                     (compressed ? "Compressed" : "Uncompressed") + " picture\r\n{\r\n" + word +
                     ",  //Width (MSB)& Height (LSB)\r\n";
  for (size_t i = 0; i < body.size(); ++i) {
    std::snprintf(word, sizeof word, "0x%04X,", body[i]);
    text += word;
    if (i % 8 == 7) text += "\r\n";
  }
  return text + "};\r\n";
}

// The words of a table's text, size word first: every "0x" number in it.
inline std::vector<uint16_t> TableWords(const std::string& text) {
  std::vector<uint16_t> words;
  for (size_t at = text.find("0x"); at != std::string::npos; at = text.find("0x", at + 2))
    words.push_back(static_cast<uint16_t>(std::stoul(text.substr(at + 2, 4), nullptr, 16)));
  return words;
}

}  // namespace quillark::testing
