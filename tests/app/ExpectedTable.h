#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "picture/Raster.h"

namespace quillark::testing {

// The table that a picture's pixels should give, built from the table format's rules
// independently of the conversion code: RGB565 words, and for compressed tables each maximal
// stretch of equal words of two or more as the word twice and the count.
inline std::vector<uint16_t> TableBody(const Raster& picture, bool compressed) {
  std::vector<uint16_t> pixels;
  for (const uint32_t colour : picture.colours) {
    const unsigned red = RedOf(colour), green = GreenOf(colour), blue = BlueOf(colour);
    pixels.push_back(static_cast<uint16_t>((red & 0xF8) << 8 | (green & 0xFC) << 3 | blue >> 3));
  }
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

}  // namespace quillark::testing
