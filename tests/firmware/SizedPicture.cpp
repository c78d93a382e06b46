// Writes the plain and the compressed table of a 255 x 240 picture whose compressed table is
// exactly WORDS words long, size word included, so that a table can be made to fill a given
// flash memory: sized-picture WORDS PLAIN_OUT COMPRESSED_OUT
//
// The picture mixes single pixels and runs of 2 to over a thousand pixels in pseudo-random
// order and colours; runs go on across rows, and some single pixels equal the count of the run
// before them.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "convert/Convert.h"
#include "format/PixelWord.h"
#include "picture/Colour.h"
#include "tests/convert/RequestFor.h"
#include "tests/support/FakeSource.h"
#include "tests/support/Xorshift.h"

namespace quillark {
namespace {

constexpr int kWidth = 255, kHeight = 240;
constexpr uint32_t kPixels = kWidth * kHeight;

// The surface colour that packs to exactly this pixel word.
uint32_t ColourOf(PixelWord word) {
  return RGB(static_cast<uint8_t>((word >> 8) & 0xF8), static_cast<uint8_t>((word >> 3) & 0xFC),
             static_cast<uint8_t>((word << 3) & 0xF8));
}

// Run lengths of at least 2 that add up to `pixels`: most short, a few longer than a row.
std::vector<uint32_t> RunLengths(uint32_t runs, uint32_t pixels, testing::Xorshift& random) {
  std::vector<uint32_t> weights(runs);
  uint64_t total = 0;
  for (uint32_t& weight : weights) {
    weight = random.Below(64) == 0 ? 1000 + random.Below(4000) : random.Below(24);
    total += weight;
  }
  const uint32_t spare = pixels - 2 * runs;
  std::vector<uint32_t> lengths(runs);
  uint32_t given = 0;
  for (uint32_t i = 0; i < runs; ++i) {
    lengths[i] = 2 + static_cast<uint32_t>(total ? spare * uint64_t{weights[i]} / total : 0);
    given += lengths[i];
  }
  for (; given < pixels; ++given)
    ++lengths[random.Below(runs)];
  return lengths;
}

// Every item's colour differs from the one before, so that no two items merge.
PixelWord NextColour(PixelWord previous, uint32_t previousRun, testing::Xorshift& random) {
  PixelWord colour;
  do {
    const uint32_t pick = random.Below(8);
    colour = pick == 0   ? 0x0000
             : pick == 1 ? 0xFFFF
             : pick == 2 ? static_cast<PixelWord>(previousRun)
                         : static_cast<PixelWord>(random.Next());
  } while (colour == previous);
  return colour;
}

std::vector<PixelWord> SizedPicture(uint32_t words) {
  // words = 1 + singles + 3 x runs, with singles + all run pixels = kPixels.
  const uint32_t runs = (words - 1) / 4;
  const uint32_t singles = words - 1 - 3 * runs;
  if (words < 5 || singles + 2 * runs > kPixels) {
    throw std::runtime_error("no 255 x 240 picture has a compressed table of " +
                             std::to_string(words) + " words");
  }
  testing::Xorshift random;
  const std::vector<uint32_t> lengths = RunLengths(runs, kPixels - singles, random);
  std::vector<PixelWord> pixels;
  pixels.reserve(kPixels);
  PixelWord colour = 0x1234;
  uint32_t previousRun = 0, singlesLeft = singles, runsLeft = runs;
  while (singlesLeft + runsLeft != 0) {
    colour = NextColour(colour, previousRun, random);
    if (random.Below(singlesLeft + runsLeft) < singlesLeft) {
      --singlesLeft;
      pixels.push_back(colour);
      previousRun = 0;
    } else {
      previousRun = lengths[--runsLeft];
      pixels.insert(pixels.end(), previousRun, colour);
    }
  }
  return pixels;
}

size_t WriteTable(testing::FakeSource& surface, const std::string& path, const std::string& name,
                  bool compressed) {
  Request request = testing::RequestFor("sized.bmp", path, name);
  request.choices.compressed = compressed;
  return Convert(request, surface).units;
}

}  // namespace
}  // namespace quillark

int main(int argc, char** argv) {
  using namespace quillark;
  if (argc != 4) {
    std::fprintf(stderr, "usage: sized-picture WORDS PLAIN_OUT COMPRESSED_OUT\n");
    return 2;
  }
  try {
    const uint32_t words = static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10));
    Raster picture{kWidth, kHeight, {}};
    for (const PixelWord pixel : SizedPicture(words))
      picture.colours.push_back(ColourOf(pixel));
    testing::FakeSource surface(std::move(picture));
    WriteTable(surface, argv[2], "plain", false);
    const size_t written = WriteTable(surface, argv[3], "compressed", true);
    if (written != words) {
      throw std::runtime_error("the compressed table came out " + std::to_string(written) +
                               " words long, not " + std::to_string(words));
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "sized-picture: %s\n", error.what());
    return 1;
  }
  return 0;
}
