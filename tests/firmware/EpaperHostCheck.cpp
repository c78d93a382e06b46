// Reads one picture's planes and draws them and its index table as EpaperFirmware.cpp does, on
// the host, through the stand-in Adafruit GFX, and prints each pass's pixels as a checksum line,
// the lines that the simulated firmware must print for the same tables. Fails where the planes
// as written and as inverted read differently, where the inks drawn are not the inks read, and
// where the canvas of the index table is not each pixel's palette word.
//   QUILLARK_PLANES_TABLE, QUILLARK_INVERTED_TABLE, QUILLARK_INDEXED_TABLE, QUILLARK_SIDE as
//   there.
#include <cstdint>
#include <cstdio>
#include <vector>

#define PROGMEM
#include QUILLARK_PLANES_TABLE
#include QUILLARK_INVERTED_TABLE
#include QUILLARK_INDEXED_TABLE
#include "firmware/quillark_adafruit_epaper.h"
#include "tests/firmware/PixelChecksum.h"

namespace {

constexpr int16_t kSide = QUILLARK_SIDE;

std::vector<uint16_t> Inks(const uint8_t* black, const uint8_t* colour, uint32_t bytes,
                           int inverted) {
  std::vector<uint16_t> inks;
  for (uint16_t y = 0; y < kSide; ++y)
    for (uint16_t x = 0; x < kSide; ++x)
      inks.push_back(static_cast<uint16_t>(
          quillark_plane_pixel(black, colour, bytes, kSide, kSide, inverted, x, y)));
  return inks;
}

void Print(const char* pass, const std::vector<uint16_t>& pixels) {
  pixel_checksum sum = {0, 0, 0};
  for (const uint16_t pixel : pixels)
    checksum_add(&sum, pixel);
  checksum_print(pass, &sum);
  std::putchar('\n');
}

}  // namespace

int main() {
  bool failed = false;
  const std::vector<uint16_t> inks =
      Inks(planes_black, planes_colour, QUILLARK_LENGTH(planes_black), 0);
  if (Inks(inverted_black, inverted_colour, QUILLARK_LENGTH(inverted_black), 1) != inks) {
    std::fprintf(stderr, "the inverted planes read differently\n");
    failed = true;
  }
  GFXcanvas16 planes(kSide, kSide);
  quillark_draw_planes(planes, 0, 0, planes_black, planes_colour, QUILLARK_LENGTH(planes_black),
                       kSide, kSide, 1, 2);
  const std::vector<uint16_t> drawn(planes.getBuffer(), planes.getBuffer() + kSide * kSide);
  if (drawn != inks) {
    std::fprintf(stderr, "the inks drawn are not the inks read\n");
    failed = true;
  }
  GFXcanvas16 indexedCanvas(kSide, kSide);
  quillark_draw_indexed(indexedCanvas, 0, 0, indexed, QUILLARK_LENGTH(indexed),
                        QUILLARK_FORMAT_INDEX4, kSide, kSide, indexed_palette,
                        QUILLARK_LENGTH(indexed_palette));
  std::vector<uint16_t> words;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const int index = quillark_index(indexed, QUILLARK_LENGTH(indexed), QUILLARK_FORMAT_INDEX4,
                                       kSide, kSide, x, y);
      words.push_back(
          quillark_palette_colour(indexed_palette, QUILLARK_LENGTH(indexed_palette), index));
    }
  }
  if (std::vector<uint16_t>(indexedCanvas.getBuffer(), indexedCanvas.getBuffer() + kSide * kSide) !=
      words) {
    std::fprintf(stderr, "the canvas does not hold each pixel's palette word\n");
    failed = true;
  }
  Print("planes", inks);
  Print("drawn-planes", drawn);
  Print("drawn-indices", words);
  return failed ? 1 : 0;
}
