// palette-error PICTURE CANDIDATE...: for each candidate, the mean squared error over red,
// green and blue of its pixels against the picture's, each candidate pixel first taken to the
// RGB565 word nearest to it and widened again by repeating its top bits, as an index table's
// palette words show (Quillark's own previews are such words already).
//
// palette-error --alpha PICTURE CANDIDATE...: the error of 8-bit colours with alpha, as the
// LVGL indexed formats keep them: the mean squared error over red, green, blue and alpha, each
// colour channel premultiplied by its alpha (the difference a display shows over black, plus
// that of the alpha), so that the colour of a transparent pixel counts for nothing. A candidate
// is a PNG or an LVGL 9 indexed image (i1 to i8) as quillark-convert writes it.
//
// Pictures and PNG candidates are read by the converter's own readers.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "format/PaletteQuantiser.h"
#include "format/PixelWord.h"
#include "open/OpenPicture.h"

namespace {

using namespace quillark;

uint32_t AsShown(uint32_t colour) {
  return EntryColour(colour | 0xFF000000u, kRgb565Depth) & 0x00FFFFFF;
}

// A picture's pixels, whole, as 0xAABBGGRR.
struct Pixels final : RowSink {
  int width = 0, height = 0;
  std::vector<uint32_t> colours;

  void TakeRow(int y, const uint32_t* row, const uint8_t* alpha) override {
    for (int x = 0; x < width; ++x) {
      colours[static_cast<size_t>(y) * width + x] =
          (row[x] & 0x00FFFFFF) | uint32_t(alpha != nullptr ? alpha[x] : 255) << 24;
    }
  }
};

Pixels ReadPicture(const std::string& path, bool withAlpha) {
  OpenOptions options;
  if (withAlpha) options.background = kNoBackground;
  const Extent size = PictureSize(path, options);
  Pixels pixels;
  pixels.width = size.width;
  pixels.height = size.height;
  pixels.colours.assign(static_cast<size_t>(size.width) * size.height, 0);
  OpenForConversion(path, size, options)->ReadRows(pixels);
  return pixels;
}

int Field(const std::string& text, const std::string& name) {
  std::smatch match;
  if (!std::regex_search(text, match, std::regex("\\." + name + " = ([A-Z0-9_]+)")))
    throw std::runtime_error("no ." + name + " in the LVGL image");
  const std::string value = match[1];
  if (name == "cf") {
    if (value.rfind("LV_COLOR_FORMAT_I", 0) != 0)
      throw std::runtime_error("not an indexed LVGL 9 image: " + value);
    return std::stoi(value.substr(17));
  }
  return std::stoi(value);
}

// The pixels of an LVGL 9 indexed image: a palette of 2^bits entries of blue, green, red and
// alpha, then rows of `stride` bytes, the leftmost pixel in the high bits.
Pixels ReadLvglImage(const std::string& path) {
  std::ifstream file(path);
  std::stringstream buffer;
  buffer << file.rdbuf();
  const std::string text = buffer.str();
  const size_t header = text.rfind(".header");
  if (header == std::string::npos) throw std::runtime_error("no LVGL header in " + path);
  const std::string descriptor = text.substr(header);
  const int bits = Field(descriptor, "cf");
  Pixels pixels;
  pixels.width = Field(descriptor, "w");
  pixels.height = Field(descriptor, "h");
  const int stride = Field(descriptor, "stride");
  const size_t begin = text.find("_map[] = {"), end = text.find("};", begin);
  if (begin == std::string::npos || end == std::string::npos)
    throw std::runtime_error("no data array in " + path);
  std::vector<uint8_t> data;
  for (size_t at = text.find("0x", begin); at < end; at = text.find("0x", at + 2))
    data.push_back(static_cast<uint8_t>(std::stoi(text.substr(at + 2, 2), nullptr, 16)));
  const size_t entries = size_t{1} << bits;
  if (data.size() < entries * 4 + static_cast<size_t>(stride) * pixels.height)
    throw std::runtime_error(path + " is shorter than its header says");
  pixels.colours.reserve(static_cast<size_t>(pixels.width) * pixels.height);
  for (int y = 0; y < pixels.height; ++y) {
    const uint8_t* row = data.data() + entries * 4 + static_cast<size_t>(y) * stride;
    for (int x = 0; x < pixels.width; ++x) {
      const int bit = x * bits;
      const int index = row[bit / 8] >> (8 - bits - bit % 8) & ((1 << bits) - 1);
      const uint8_t* entry = data.data() + index * 4;
      pixels.colours.push_back(uint32_t(entry[2]) | uint32_t(entry[1]) << 8 |
                               uint32_t(entry[0]) << 16 | uint32_t(entry[3]) << 24);
    }
  }
  return pixels;
}

double Error(const Pixels& want, const Pixels& got, bool withAlpha) {
  double sum = 0;
  for (size_t p = 0; p < want.colours.size(); ++p) {
    const uint32_t a = want.colours[p];
    const uint32_t b = withAlpha ? got.colours[p] : AsShown(got.colours[p]) | 0xFF000000u;
    const double alphaA = withAlpha ? (a >> 24) / 255.0 : 1,
                 alphaB = withAlpha ? (b >> 24) / 255.0 : 1;
    for (int shift = 0; shift < 24; shift += 8) {
      const double difference = (a >> shift & 0xFF) * alphaA - (b >> shift & 0xFF) * alphaB;
      sum += difference * difference;
    }
    if (withAlpha) {
      const double difference = double(a >> 24) - double(b >> 24);
      sum += difference * difference;
    }
  }
  return sum / ((withAlpha ? 4.0 : 3.0) * static_cast<double>(want.colours.size()));
}

}  // namespace

int main(int argc, char** argv) {
  const bool withAlpha = argc > 1 && std::string(argv[1]) == "--alpha";
  const int first = withAlpha ? 2 : 1;
  if (argc < first + 2) {
    std::fprintf(stderr, "usage: palette-error [--alpha] PICTURE CANDIDATE...\n");
    return 2;
  }
  try {
    const Pixels want = ReadPicture(argv[first], withAlpha);
    for (int i = first + 1; i < argc; ++i) {
      const std::string path = argv[i];
      const bool lvgl = path.size() > 2 && path.substr(path.size() - 2) == ".c";
      const Pixels got = lvgl ? ReadLvglImage(path) : ReadPicture(path, withAlpha);
      if (got.width != want.width || got.height != want.height) {
        std::fprintf(stderr, "palette-error: %s is not the picture's size\n", argv[i]);
        return 1;
      }
      std::printf("%s%.4f", i > first + 1 ? " " : "", Error(want, got, withAlpha));
    }
    std::printf("\n");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "palette-error: %s\n", error.what());
    return 1;
  }
  return 0;
}
