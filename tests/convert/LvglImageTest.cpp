// LVGL images written for a picture with every kind of alpha, read back the way LVGL's
// decoders read them (header fields, stride, planes, byte order, LVGL 8's colour depths) and
// compared, pixel by pixel, with the picture composited where the format has no alpha; their
// compressed data decompressed as LVGL does, and their binary files read by their header.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "convert/Convert.h"
#include "formats/Formats.h"
#include "io/Exception.h"
#include "tests/app/TableFile.h"
#include "tests/convert/LvglImageFile.h"
#include "tests/convert/RequestFor.h"
#include "tests/png/PngFixture.h"
#include "tests/support/ArrayValues.h"
#include "tests/support/LvglRecord.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::LvglImageFile;
using testing::ReadLvglImageFile;
using testing::TempDir;

// A pixel at the precision its format keeps: 5-6-5 channels, 8-bit ones, or alpha alone.
struct Stored {
  int red = 0, green = 0, blue = 0, alpha = 255;
  bool operator==(const Stored&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Stored& pixel) {
  return out << "(" << pixel.red << ", " << pixel.green << ", " << pixel.blue << ", " << pixel.alpha
             << ")";
}

struct Rgba {
  int red, green, blue, alpha;
};

constexpr int kWidth = 11, kHeight = 5;  // odd, so that rows of 1 to 4 bits end mid-byte
constexpr int kAlphas[] = {0, 1, 64, 127, 128, 200, 254, 255, 255};

// With `colours` above 0 the picture repeats its first that many pixels.
Rgba SourcePixel(int x, int y, int colours = 0) {
  const int i = colours > 0 ? (y * kWidth + x) % colours : y * kWidth + x;
  return {(37 * i + 3) & 0xFF, (53 * i + 129) & 0xFF, (11 * i * i + 200) & 0xFF,
          kAlphas[i % std::size(kAlphas)]};
}

template <typename Pixel>
std::string PngOf(int width, int height, Pixel pixel) {
  std::string scanlines;
  for (int y = 0; y < height; ++y) {
    scanlines += '\0';
    for (int x = 0; x < width; ++x) {
      const Rgba p = pixel(x, y);
      scanlines += {static_cast<char>(p.red), static_cast<char>(p.green), static_cast<char>(p.blue),
                    static_cast<char>(p.alpha)};
    }
  }
  return testing::PngFileOf(testing::IhdrChunk(width, height, 8, 6), "", scanlines);
}

std::string FixturePng(int colours) {
  return PngOf(kWidth, kHeight, [colours](int x, int y) { return SourcePixel(x, y, colours); });
}

// The model: onto white, rounded to the nearest; luma with Rec. 601 weights, rounded.
int OverWhite(int channel, int alpha) {
  return (channel * alpha + 255 * (255 - alpha) + 127) / 255;
}
int LumaOf(int red, int green, int blue) {
  return (299 * red + 587 * green + 114 * blue + 500) / 1000;
}

enum class Kind {
  Rgb565,
  Rgb565Alpha,
  Rgb888,
  Argb8888,
  Premultiplied,
  Xrgb8888,
  L8,
  Al88,
  Alpha,
  Indexed,
  Rgb332,  // LVGL 8's 8-bit colour
  Rgb332Alpha,
  TopBit,  // LVGL 8's 1-bit colour
  TopBitAlpha,
};

// What a format keeps of a pixel, from the picture alone.
Stored Expected(Kind kind, int alphaBits, const Rgba& p) {
  const bool keepsAlpha = kind == Kind::Rgb565Alpha || kind == Kind::Argb8888 ||
                          kind == Kind::Premultiplied || kind == Kind::Al88 ||
                          kind == Kind::Rgb332Alpha || kind == Kind::TopBitAlpha;
  const int red = keepsAlpha ? p.red : OverWhite(p.red, p.alpha);
  const int green = keepsAlpha ? p.green : OverWhite(p.green, p.alpha);
  const int blue = keepsAlpha ? p.blue : OverWhite(p.blue, p.alpha);
  const int alpha = keepsAlpha ? p.alpha : 255;
  const auto premultiplied = [&](int channel) {
    return static_cast<int>(std::lround(channel * p.alpha / 255.0));
  };
  const int topBit = (red | green | blue) >= 128 ? 1 : 0;
  switch (kind) {
    case Kind::Premultiplied:
      return {premultiplied(red), premultiplied(green), premultiplied(blue), p.alpha};
    case Kind::Al88: {
      const int luma = LumaOf(red, green, blue);
      return {luma, luma, luma, p.alpha};
    }
    case Kind::Rgb332:
    case Kind::Rgb332Alpha:
      return {red >> 5, green >> 5, blue >> 6, alpha};
    case Kind::TopBit:
    case Kind::TopBitAlpha:
      return {topBit, topBit, topBit, alpha};
    case Kind::Rgb565:
      return {red >> 3, green >> 2, blue >> 3, 255};
    case Kind::Rgb565Alpha:
      return {red >> 3, green >> 2, blue >> 3, p.alpha};
    case Kind::Rgb888:
    case Kind::Xrgb8888:
      return {red, green, blue, 255};
    case Kind::Argb8888:
      return {red, green, blue, p.alpha};
    case Kind::L8: {
      const int luma = LumaOf(red, green, blue);
      return {luma, luma, luma, 255};
    }
    case Kind::Alpha:
      return {0, 0, 0, p.alpha >> (8 - alphaBits)};
    case Kind::Indexed:
      // A picture of no more colours than entries keeps them; what is wholly transparent
      // shows nothing, whatever its colour.
      if (p.alpha == 0) return {0, 0, 0, 0};
      return {p.red, p.green, p.blue, p.alpha};
  }
  return {};
}

// An image's layout as LVGL's decoders take it from the header's colour format.
struct Layout {
  Kind kind;
  int bits;            // a pixel, in the first plane
  bool bigEndian;      // 16-bit colours high byte first
  bool alphaPlane;     // RGB565A8's plane of alpha bytes after the colours, at half the stride
  bool keyed = false;  // LVGL 8's chroma-keyed: pixels of the key's colour are transparent
};

// LVGL 8's true colour at its LV_COLOR_DEPTH (lv_color.h), with an alpha byte after each
// pixel below 32 bits.
Layout TrueColour(int depth, bool alpha, bool swap) {
  switch (depth) {
    case 32:
      return {alpha ? Kind::Argb8888 : Kind::Xrgb8888, 32, false, false};
    case 8:
      return {alpha ? Kind::Rgb332Alpha : Kind::Rgb332, alpha ? 16 : 8, false, false};
    case 1:
      return {alpha ? Kind::TopBitAlpha : Kind::TopBit, alpha ? 16 : 8, false, false};
  }
  return {alpha ? Kind::Rgb565Alpha : Kind::Rgb565, alpha ? 24 : 16, swap, false};
}

Layout LayoutOf(const LvglImageFile& file) {
  const std::string cf = file.fields.at("cf");
  const bool swap8 = file.colour16Swap == 1;
  if (cf == "LV_COLOR_FORMAT_RGB565") return {Kind::Rgb565, 16, false, false};
  if (cf == "LV_COLOR_FORMAT_RGB565_SWAPPED") return {Kind::Rgb565, 16, true, false};
  if (cf == "LV_COLOR_FORMAT_RGB565A8") return {Kind::Rgb565Alpha, 16, false, true};
  // As LVGL's renderer reads it: the RGB565 word, low byte first, then the alpha byte.
  if (cf == "LV_COLOR_FORMAT_ARGB8565") return {Kind::Rgb565Alpha, 24, false, false};
  if (cf == "LV_COLOR_FORMAT_RGB888") return {Kind::Rgb888, 24, false, false};
  if (cf == "LV_COLOR_FORMAT_ARGB8888") return {Kind::Argb8888, 32, false, false};
  if (cf == "LV_COLOR_FORMAT_ARGB8888_PREMULTIPLIED")
    return {Kind::Premultiplied, 32, false, false};
  if (cf == "LV_COLOR_FORMAT_XRGB8888") return {Kind::Xrgb8888, 32, false, false};
  if (cf == "LV_COLOR_FORMAT_L8") return {Kind::L8, 8, false, false};
  if (cf == "LV_COLOR_FORMAT_AL88") return {Kind::Al88, 16, false, false};
  for (const int bits : {1, 2, 4, 8}) {
    if (cf == "LV_COLOR_FORMAT_A" + std::to_string(bits) ||
        cf == "LV_IMG_CF_ALPHA_" + std::to_string(bits) + "BIT") {
      return {Kind::Alpha, bits, false, false};
    }
  }
  for (const int bits : {1, 2, 4, 8}) {
    if (cf == "LV_COLOR_FORMAT_I" + std::to_string(bits) ||
        cf == "LV_IMG_CF_INDEXED_" + std::to_string(bits) + "BIT") {
      return {Kind::Indexed, bits, false, false};
    }
  }
  if (cf == "LV_IMG_CF_TRUE_COLOR") return TrueColour(file.colourDepth, false, swap8);
  if (cf == "LV_IMG_CF_TRUE_COLOR_ALPHA") return TrueColour(file.colourDepth, true, swap8);
  if (cf == "LV_IMG_CF_TRUE_COLOR_CHROMA_KEYED") {
    Layout layout = TrueColour(file.colourDepth, false, swap8);
    layout.keyed = true;
    return layout;
  }
  throw std::runtime_error("unknown colour format " + cf);
}

// The bytes of the palette before the pixels: 2^bits entries of 4 bytes.
size_t PaletteBytes(const Layout& layout) {
  return layout.kind == Kind::Indexed ? size_t{4} << layout.bits : 0;
}

// Palette entry k as LVGL reads it: blue, green, red, alpha.
Stored Entry(const LvglImageFile& file, int k) {
  const uint8_t* entry = file.data.data() + 4 * k;
  return {entry[2], entry[1], entry[0], entry[3]};
}

// Pixel (x, y) as LVGL reads it, its chroma key aside.
Stored DecodeColour(const LvglImageFile& file, const Layout& layout, size_t stride, int x, int y) {
  const uint8_t* row = file.data.data() + PaletteBytes(layout) + stride * y;
  if (layout.kind == Kind::Alpha || layout.kind == Kind::Indexed) {
    const int bit = x * layout.bits;
    const int value = row[bit / 8] >> (8 - layout.bits - bit % 8) & ((1 << layout.bits) - 1);
    return layout.kind == Kind::Alpha ? Stored{0, 0, 0, value} : Entry(file, value);
  }
  const uint8_t* pixel = row + static_cast<size_t>(x) * layout.bits / 8;
  switch (layout.kind) {
    case Kind::Rgb565:
    case Kind::Rgb565Alpha: {
      const int word = layout.bigEndian ? pixel[0] << 8 | pixel[1] : pixel[1] << 8 | pixel[0];
      int alpha = 255;
      if (layout.kind == Kind::Rgb565Alpha) {
        alpha = layout.alphaPlane
                    ? file.data[stride * kHeight + stride / 2 * y + static_cast<size_t>(x)]
                    : pixel[2];
      }
      return {word >> 11, word >> 5 & 0x3F, word & 0x1F, alpha};
    }
    case Kind::Rgb888:
      return {pixel[2], pixel[1], pixel[0], 255};
    case Kind::Argb8888:
      return {pixel[2], pixel[1], pixel[0], pixel[3]};
    case Kind::Xrgb8888:
      // LVGL ignores the fourth byte; it is written opaque.
      return {pixel[2], pixel[1], pixel[0], pixel[3]};
    case Kind::L8:
      return {pixel[0], pixel[0], pixel[0], 255};
    case Kind::Premultiplied:
      return {pixel[2], pixel[1], pixel[0], pixel[3]};
    case Kind::Al88:
      return {pixel[0], pixel[0], pixel[0], pixel[1]};
    case Kind::Rgb332:
    case Kind::Rgb332Alpha:
      return {pixel[0] >> 5, pixel[0] >> 2 & 7, pixel[0] & 3,
              layout.kind == Kind::Rgb332Alpha ? pixel[1] : 255};
    case Kind::TopBit:
    case Kind::TopBitAlpha:
      return {pixel[0], pixel[0], pixel[0], layout.kind == Kind::TopBitAlpha ? pixel[1] : 255};
    case Kind::Alpha:
    case Kind::Indexed:
      break;
  }
  return {};
}

// LVGL 8's default chroma key, LV_COLOR_CHROMA_KEY: #00FF00 at the colour depth.
Stored KeyOf(Kind kind) {
  return Expected(kind, 0, Rgba{0, 255, 0, 255});
}

// Pixel (x, y) as LVGL shows it: of a chroma-keyed image, the key's colour is transparent.
Stored Decode(const LvglImageFile& file, const Layout& layout, size_t stride, int x, int y) {
  Stored pixel = DecodeColour(file, layout, stride, x, y);
  if (layout.keyed && pixel == KeyOf(layout.kind)) pixel.alpha = 0;
  return pixel;
}

// What a chroma-keyed image shows of a pixel: its colour, or nothing where it was less than
// half opaque or has the key's colour.
Stored ExpectedShown(const Layout& layout, const Rgba& p) {
  const Stored colour = Expected(layout.kind, layout.bits, p);
  if (!layout.keyed) return colour;
  const Stored key = KeyOf(layout.kind);
  if (p.alpha < 128 || colour == key) return {key.red, key.green, key.blue, 0};
  return colour;
}

struct Case {
  int version;
  const char* format;
  bool swap;
  const char* constant;  // the header's colour format
  size_t stride;         // for kWidth pixels
  size_t dataSize;       // for kWidth x kHeight
  // For the indexed formats: the picture repeats that many colours, as many as the palette
  // holds, so that it keeps them all.
  int colours = 0;
  int depth = 0;  // LVGL 8's true colour: --depth, 0 for the default
  int minor = 0;  // LVGL 9: the release its colour format came with
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.version << " " << c.format << (c.swap ? " swapped" : "");
  if (c.depth != 0) *out << " at " << c.depth << " bits";
}

constexpr size_t kPixels = kWidth * kHeight;

// The strides and sizes as LVGL's headers define them, worked out by hand.
constexpr Case kCases[] = {
    {9, "rgb565", false, "LV_COLOR_FORMAT_RGB565", 22, 22 * kHeight},
    {9, "rgb565", true, "LV_COLOR_FORMAT_RGB565_SWAPPED", 22, 22 * kHeight, 0, 0, 3},
    {9, "rgb565a8", false, "LV_COLOR_FORMAT_RGB565A8", 22, 22 * kHeight + kPixels},
    {9, "argb8565", false, "LV_COLOR_FORMAT_ARGB8565", 33, 33 * kHeight, 0, 0, 1},
    {9, "rgb888", false, "LV_COLOR_FORMAT_RGB888", 33, 33 * kHeight},
    {9, "argb8888", false, "LV_COLOR_FORMAT_ARGB8888", 44, 44 * kHeight},
    {9, "argb8888_premultiplied", false, "LV_COLOR_FORMAT_ARGB8888_PREMULTIPLIED", 44, 44 * kHeight,
     0, 0, 3},
    {9, "xrgb8888", false, "LV_COLOR_FORMAT_XRGB8888", 44, 44 * kHeight},
    {9, "l8", false, "LV_COLOR_FORMAT_L8", 11, 11 * kHeight},
    {9, "al88", false, "LV_COLOR_FORMAT_AL88", 22, 22 * kHeight, 0, 0, 2},
    {9, "a1", false, "LV_COLOR_FORMAT_A1", 2, 2 * kHeight},
    {9, "a2", false, "LV_COLOR_FORMAT_A2", 3, 3 * kHeight},
    {9, "a4", false, "LV_COLOR_FORMAT_A4", 6, 6 * kHeight},
    {9, "a8", false, "LV_COLOR_FORMAT_A8", 11, 11 * kHeight},
    {9, "i1", false, "LV_COLOR_FORMAT_I1", 2, 8 + 2 * kHeight, 2},
    {9, "i2", false, "LV_COLOR_FORMAT_I2", 3, 16 + 3 * kHeight, 4},
    {9, "i4", false, "LV_COLOR_FORMAT_I4", 6, 64 + 6 * kHeight, 16},
    {9, "i8", false, "LV_COLOR_FORMAT_I8", 11, 1024 + 11 * kHeight, 256},
    {8, "indexed_1bit", false, "LV_IMG_CF_INDEXED_1BIT", 2, 8 + 2 * kHeight, 2},
    {8, "indexed_2bit", false, "LV_IMG_CF_INDEXED_2BIT", 3, 16 + 3 * kHeight, 4},
    {8, "indexed_4bit", false, "LV_IMG_CF_INDEXED_4BIT", 6, 64 + 6 * kHeight, 16},
    {8, "indexed_8bit", false, "LV_IMG_CF_INDEXED_8BIT", 11, 1024 + 11 * kHeight, 256},
    {8, "true_color", false, "LV_IMG_CF_TRUE_COLOR", 22, 22 * kHeight},
    {8, "true_color", true, "LV_IMG_CF_TRUE_COLOR", 22, 22 * kHeight},
    {8, "true_color_alpha", false, "LV_IMG_CF_TRUE_COLOR_ALPHA", 33, 33 * kHeight},
    {8, "true_color_alpha", true, "LV_IMG_CF_TRUE_COLOR_ALPHA", 33, 33 * kHeight},
    {8, "true_color_chroma_keyed", false, "LV_IMG_CF_TRUE_COLOR_CHROMA_KEYED", 22, 22 * kHeight},
    {8, "true_color_chroma_keyed", true, "LV_IMG_CF_TRUE_COLOR_CHROMA_KEYED", 22, 22 * kHeight},
    // The other colour depths: lv_color_t of 32 bits (blue, green, red, alpha or 0xFF), of 8
    // and of 1, then the alpha byte.
    {8, "true_color", false, "LV_IMG_CF_TRUE_COLOR", 44, 44 * kHeight, 0, 32},
    {8, "true_color_alpha", false, "LV_IMG_CF_TRUE_COLOR_ALPHA", 44, 44 * kHeight, 0, 32},
    {8, "true_color_chroma_keyed", false, "LV_IMG_CF_TRUE_COLOR_CHROMA_KEYED", 44, 44 * kHeight, 0,
     32},
    {8, "true_color", false, "LV_IMG_CF_TRUE_COLOR", 11, 11 * kHeight, 0, 8},
    {8, "true_color_alpha", false, "LV_IMG_CF_TRUE_COLOR_ALPHA", 22, 22 * kHeight, 0, 8},
    {8, "true_color_chroma_keyed", false, "LV_IMG_CF_TRUE_COLOR_CHROMA_KEYED", 11, 11 * kHeight, 0,
     8},
    {8, "true_color", false, "LV_IMG_CF_TRUE_COLOR", 11, 11 * kHeight, 0, 1},
    {8, "true_color_alpha", false, "LV_IMG_CF_TRUE_COLOR_ALPHA", 22, 22 * kHeight, 0, 1},
    {8, "true_color_chroma_keyed", false, "LV_IMG_CF_TRUE_COLOR_CHROMA_KEYED", 11, 11 * kHeight, 0,
     1},
    {8, "alpha_1bit", false, "LV_IMG_CF_ALPHA_1BIT", 2, 2 * kHeight},
    {8, "alpha_2bit", false, "LV_IMG_CF_ALPHA_2BIT", 3, 3 * kHeight},
    {8, "alpha_4bit", false, "LV_IMG_CF_ALPHA_4BIT", 6, 6 * kHeight},
    {8, "alpha_8bit", false, "LV_IMG_CF_ALPHA_8BIT", 11, 11 * kHeight},
};

// Converts the fixture and reads the file back.
LvglImageFile ConvertFixture(const TempDir& folder, int version, const char* format, bool swap,
                             int colours = 0, Dither dither = Dither::None, int depth = 0) {
  testing::WriteFile(folder / "pic.png", FixturePng(colours));
  Request request =
      testing::RequestFor(folder / "pic.png", folder / "pic.c", "pic", format, version);
  if (depth != 0) request.format = FindFormat(version, format, depth);
  request.choices.swapBytes = swap;
  request.choices.dither = dither;
  const Result result = Convert(request);
  EXPECT_EQ(result.size.width, kWidth);
  EXPECT_EQ(result.size.height, kHeight);
  EXPECT_FALSE(result.compressed);
  const LvglImageFile read = ReadLvglImageFile(testing::ReadFile(folder / "pic.c"));
  EXPECT_EQ(result.units, read.data.size());
  return read;
}

class LvglDecodeTest : public ::testing::TestWithParam<Case> {};

TEST_P(LvglDecodeTest, ReadsBackAsThePictureCompositedAsTheFormatSays) {
  const Case& c = GetParam();
  TempDir folder;
  const int colours = c.colours;
  const LvglImageFile file =
      ConvertFixture(folder, c.version, c.format, c.swap, colours, Dither::None, c.depth);

  EXPECT_EQ(file.fields.at("cf"), c.constant);
  EXPECT_EQ(file.Number("w"), uint32_t{kWidth});
  EXPECT_EQ(file.Number("h"), uint32_t{kHeight});
  EXPECT_EQ(file.Number("data_size"), c.dataSize);
  EXPECT_EQ(file.data.size(), c.dataSize);
  EXPECT_EQ(file.fields.at("data"), "pic_map");
  if (c.version == 9) {
    EXPECT_EQ(file.type, "lv_image_dsc_t");
    EXPECT_EQ(file.fields.at("magic"), "LV_IMAGE_HEADER_MAGIC");
    // LV_IMAGE_FLAGS_PREMULTIPLIED where the colours are.
    EXPECT_EQ(file.Flags(), std::string_view(c.format).ends_with("premultiplied") ? 1u : 0u);
    EXPECT_EQ(file.Number("stride"), c.stride);
  } else {
    EXPECT_EQ(file.type, "lv_img_dsc_t");
    EXPECT_EQ(file.Number("always_zero"), 0u);
    EXPECT_EQ(file.Number("reserved"), 0u);
  }
  const Layout layout = LayoutOf(file);
  // LVGL 8's true colour demands its configuration's depth, and at 16 bits its byte order;
  // nothing else does. An LVGL 9 colour format that came after 9.0 demands that release.
  const bool trueColour = std::string_view(c.constant).starts_with("LV_IMG_CF_TRUE_COLOR");
  const int depth = trueColour ? (c.depth != 0 ? c.depth : 16) : 0;
  EXPECT_EQ(file.colourDepth, depth);
  EXPECT_EQ(file.colour16Swap, depth == 16 ? c.swap : -1);
  EXPECT_EQ(file.minor, c.minor);
  ASSERT_EQ(file.data.size(), c.dataSize);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      EXPECT_EQ(Decode(file, layout, c.stride, x, y),
                ExpectedShown(layout, SourcePixel(x, y, colours)))
          << "at (" << x << ", " << y << ")";
    }
  }
  // Row padding: the bits past a row's last pixel are zero.
  const bool packed = layout.kind == Kind::Alpha || layout.kind == Kind::Indexed;
  if (packed && kWidth * layout.bits % 8 != 0) {
    const int spare = 8 - kWidth * layout.bits % 8;
    for (int y = 0; y < kHeight; ++y) {
      const size_t last = PaletteBytes(layout) + c.stride * y + c.stride - 1;
      EXPECT_EQ(file.data[last] & ((1 << spare) - 1), 0) << "row " << y;
    }
  }
  // A palette of the picture's own colours, in the order they first appear row by row.
  if (layout.kind == Kind::Indexed) {
    std::vector<Stored> seen;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const Stored shown = Expected(Kind::Indexed, layout.bits, SourcePixel(x, y, colours));
        if (std::find(seen.begin(), seen.end(), shown) == seen.end()) seen.push_back(shown);
      }
    }
    const Stored unused{0, 0, 0, 0};
    for (int k = 0; k < colours; ++k) {
      EXPECT_EQ(Entry(file, k), k < static_cast<int>(seen.size()) ? seen[k] : unused)
          << "entry " << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, LvglDecodeTest, ::testing::ValuesIn(kCases));

// The distance of two colours as they show over black, each channel times its alpha, and of
// their alphas (times 255).
int64_t SquaredDistance(const Stored& a, const Stored& b) {
  const auto square = [](int64_t d) { return d * d; };
  return square(a.red * a.alpha - b.red * b.alpha) + square(a.green * a.alpha - b.green * b.alpha) +
         square(a.blue * a.alpha - b.blue * b.alpha) + square(255 * (a.alpha - b.alpha));
}

// A picture of more colours than the palette holds: each pixel, undithered, shows the entry
// nearest to its colour and alpha as a display blends them.
TEST(LvglIndexedTest, QuantisedPixelsTakeTheNearestEntry) {
  for (const auto& [version, format] : {std::pair{9, "i2"}, std::pair{8, "indexed_4bit"}}) {
    TempDir folder;
    const LvglImageFile file = ConvertFixture(folder, version, format, false);
    const Layout layout = LayoutOf(file);
    const size_t stride = (kWidth * layout.bits + 7) / 8;
    ASSERT_EQ(file.data.size(), PaletteBytes(layout) + stride * kHeight) << format;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const Stored pixel = Expected(Kind::Indexed, layout.bits, SourcePixel(x, y));
        int64_t nearest = SquaredDistance(pixel, Entry(file, 0));
        for (int k = 1; k < 1 << layout.bits; ++k)
          nearest = std::min(nearest, SquaredDistance(pixel, Entry(file, k)));
        EXPECT_EQ(SquaredDistance(pixel, Decode(file, layout, stride, x, y)), nearest)
            << format << " at (" << x << ", " << y << ")";
      }
    }
  }
}

// A palette PNG's own palette, in its order and with its alphas, unused entries included, and
// its indices as they stand; a wholly transparent entry as transparent black.
TEST(LvglIndexedTest, PalettePngKeepsItsPalette) {
  TempDir folder;
  testing::WriteFile(folder / "pic.png",
                     testing::PalettePng(3, 2, {2, 0, 2, 1, 2, 0},
                                         {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {9, 9, 9}},
                                         std::string("\xFF\x80\xFF\x00", 4)));
  for (const auto& [version, format] : {std::pair{9, "i2"}, std::pair{8, "indexed_2bit"}}) {
    Convert(testing::RequestFor(folder / "pic.png", folder / "pic.c", "pic", format, version));
    const LvglImageFile read = ReadLvglImageFile(testing::ReadFile(folder / "pic.c"));
    // B, G, R, A of each entry, then rows of 2-bit indices, the leftmost in the top bits.
    const std::vector<uint8_t> expected{0, 0, 255, 255, 0, 255, 0, 128,  255,
                                        0, 0, 255, 0,   0, 0,   0, 0x88, 0x60};
    EXPECT_EQ(read.data, expected) << format;
  }
}

// LVGL's RGB565 is the table's RGB565: the same words, undithered and with either dither.
TEST(LvglRgb565Test, WordsAreTheTablesWords) {
  for (const Dither dither : {Dither::None, Dither::Ordered, Dither::Diffusion}) {
    TempDir folder;
    const LvglImageFile file = ConvertFixture(folder, 9, "rgb565", false, 0, dither);
    Request request = testing::RequestFor(folder / "pic.png", folder / "table.c", "table");
    request.choices.compressed = false;
    request.choices.dither = dither;
    Convert(request);
    const std::vector<uint16_t> words =
        testing::ParseTable(testing::ReadFile(folder / "table.c")).words;
    ASSERT_EQ(words.size(), 1 + kPixels);
    ASSERT_EQ(file.data.size(), 2 * kPixels);
    for (size_t i = 0; i < kPixels; ++i) {
      EXPECT_EQ(file.data[2 * i] | file.data[2 * i + 1] << 8, words[1 + i])
          << "dither " << static_cast<int>(dither) << ", pixel " << i;
    }
  }
}

// L8 is the grey8 level table's luma, a grey JPEG's samples taken as decoded, and a colour
// photograph's luma.
TEST(LvglL8Test, BytesAreTheGrey8TablesBytes) {
  for (const char* name : {"grey_photo_33x250_ijg.jpg", "c420_greycontent_100x75.jpg"}) {
    TempDir folder;
    const std::string picture = std::string(QUILLARK_TEST_DATA) + "/jpeg/" + name;
    const Result image = Convert(testing::RequestFor(picture, folder / "l8.c", "l8", "l8", 9));
    const LvglImageFile file = ReadLvglImageFile(testing::ReadFile(folder / "l8.c"));

    const Result table =
        Convert(testing::RequestFor(picture, folder / "grey8.c", "grey8", "grey8"));
    EXPECT_EQ(table.units, image.units) << name;
    const std::vector<uint8_t> bytes =
        testing::ArrayBytes(testing::ReadFile(folder / "grey8.c"), "const uint8_t grey8[]");
    EXPECT_EQ(file.data, bytes) << name;
  }
}

// The data array is named as the header's derived names are: one "_" between the name and
// "map", whatever the name ends in.
TEST(LvglNamesTest, DataOfANameEndingInAnUnderscoreHasOneUnderscore) {
  TempDir folder;
  testing::WriteFile(folder / "pic.png", FixturePng(0));
  Convert(testing::RequestFor(folder / "pic.png", folder / "pic.c", "class_", "rgb565", 9));
  const std::string text = testing::ReadFile(folder / "pic.c");
  EXPECT_EQ(ReadLvglImageFile(text).fields.at("data"), "class_map");
  EXPECT_EQ(text.find("class__"), std::string::npos) << text;
}

// The header's bit fields bound the picture: 11 bits a side in LVGL 8, 16 bits of stride in 9.
TEST(LvglRefusalTest, RefusesPicturesTheHeaderCannotHold) {
  struct Case {
    int version;
    const char* format;
    int width;
    int height;
    const char* message;
  };
  // Refused from the picture's header, before its rows are decoded: the pixels need not be
  // there.
  const Case cases[] = {
      {8, "true_color", 2048, 1,
       "Cannot convert a picture of 2048x1 px to an LVGL 8 image: its header holds 1 to 2047 "
       "pixels in each direction"},
      {8, "alpha_1bit", 1, 2048,
       "Cannot convert a picture of 1x2048 px to an LVGL 8 image: its header holds 1 to 2047 "
       "pixels in each direction"},
      {9, "a8", 65536, 1,
       "Cannot convert a picture of 65536x1 px to an LVGL 9 image: its header holds 1 to 65535 "
       "pixels in each direction"},
      {9, "argb8888", 16384, 1,
       "Cannot convert a picture of 16384x1 px to LV_COLOR_FORMAT_ARGB8888: its rows of 65536 "
       "bytes exceed the 65535 that LVGL 9's header holds"},
      // Quillark's bound on a table's pixels holds for images too.
      {9, "rgb565a8", 32767, 65535,
       "Cannot convert a picture of 32767x65535 px to an LVGL 9 image: Quillark writes images "
       "of at most 16777216 pixels"},
      {9, "a1", 4097, 4096,
       "Cannot convert a picture of 4097x4096 px to an LVGL 9 image: Quillark writes images of "
       "at most 16777216 pixels"},
  };
  for (const Case& c : cases) {
    TempDir folder;
    testing::WriteFile(folder / "wide.png",
                       testing::PngFileOf(testing::IhdrChunk(c.width, c.height, 8, 6), "", ""));
    try {
      Convert(
          testing::RequestFor(folder / "wide.png", folder / "wide.c", "wide", c.format, c.version));
      ADD_FAILURE() << c.format << ": accepted";
    } catch (const EConversionRefused& error) {
      EXPECT_EQ(error.Message(), c.message);
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "wide.c"));
  }
  // The largest that fits is written.
  TempDir folder;
  testing::WriteFile(folder / "wide.png", testing::PngFileOf(testing::IhdrChunk(2047, 1, 8, 6), "",
                                                             std::string(1 + 4 * 2047, '\0')));
  EXPECT_EQ(
      Convert(testing::RequestFor(folder / "wide.png", folder / "wide.c", "wide", "true_color", 8))
          .units,
      2u * 2047);
}

// A picture of long runs and short ones, every kind of alpha among them: a run of 192 pixels
// across rows, runs of 7 and single pixels. Its 384 pixels fill RLE's blocks of every format.
Rgba RunsPixel(int x, int y) {
  constexpr int kRunsWidth = 64;
  if (y < 3) return {20, 200, 90, 255};
  const int i = (y * kRunsWidth + x) / (x % 3 == 0 ? 1 : 7);
  return {(29 * i) & 0xFF, (71 * i + 5) & 0xFF, 255 - i % 256, kAlphas[i % std::size(kAlphas)]};
}

// RLE's block: a pixel's bytes for formats of 8 bits a pixel or more (RGB565A8's 2 bytes of
// colour), one byte for the others.
size_t RleBlock(const Layout& layout) {
  return layout.bits >= 8 ? static_cast<size_t>(layout.bits) / 8 : 1;
}

// Every LVGL 9 format, compressed either way: the descriptor says so, data_size is the record's
// length, and the record decompresses, as LVGL decompresses it, to the uncompressed image's
// data, byte for byte.
TEST(LvglCompressedTest, DecompressesToTheDataOfTheImageUncompressed) {
  TempDir folder;
  testing::WriteFile(folder / "runs.png", PngOf(64, 6, RunsPixel));
  for (const Format* format : Formats()) {
    if (format->lvgl != 9) continue;
    Request request =
        testing::RequestFor(folder / "runs.png", folder / "plain.c", "runs", format->name, 9);
    const Result plainResult = Convert(request);
    EXPECT_FALSE(plainResult.compressed);
    const LvglImageFile plain = ReadLvglImageFile(testing::ReadFile(folder / "plain.c"));
    for (const Compression compression : {Compression::Rle, Compression::Lz4}) {
      const bool rle = compression == Compression::Rle;
      SCOPED_TRACE(std::string(format->name) + (rle ? " rle" : " lz4"));
      request.outputPath = folder / "packed.c";
      request.choices.compression = compression;
      const Result result = Convert(request);
      const LvglImageFile packed = ReadLvglImageFile(testing::ReadFile(folder / "packed.c"));
      EXPECT_TRUE(result.compressed);
      EXPECT_EQ(result.units, packed.data.size());
      EXPECT_EQ(result.plainUnits, plain.data.size());
      EXPECT_EQ(packed.Flags(), plain.Flags() | 0x0008);
      EXPECT_EQ(packed.Number("data_size"), packed.data.size());
      for (const char* field : {"cf", "w", "h", "stride"})
        EXPECT_EQ(packed.fields.at(field), plain.fields.at(field)) << field;
      const testing::LvglRecord record = testing::ReadLvglRecord(packed.data);
      EXPECT_EQ(record.method, rle ? 1u : 2u);
      EXPECT_EQ(record.decompressed, plain.data.size());
      EXPECT_EQ(testing::DecompressLvglRecord(packed.data, RleBlock(LayoutOf(plain))), plain.data);
    }
  }
}

// RGB565A8 of an odd number of pixels has 3 bytes a pixel that RLE's blocks of 2 do not
// fill: refused before anything is written. LZ4 takes it.
TEST(LvglCompressedTest, RefusesRleOfRgb565A8OfAnOddNumberOfPixels) {
  TempDir folder;
  testing::WriteFile(folder / "pic.png", FixturePng(0));
  Request request = testing::RequestFor(folder / "pic.png", folder / "pic.c", "pic", "rgb565a8", 9);
  request.choices.compression = Compression::Rle;
  try {
    Convert(request);
    ADD_FAILURE() << "accepted";
  } catch (const EConversionRefused& error) {
    EXPECT_EQ(error.Message(),
              "Cannot compress LV_COLOR_FORMAT_RGB565A8 of 55 pixels with RLE: its 165 bytes do "
              "not fill LVGL's blocks of 2 bytes; give the picture an even number of pixels, or "
              "use --compress lz4");
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "pic.c"));
  request.choices.compression = Compression::Lz4;
  EXPECT_EQ(testing::DecompressLvglRecord(
                ReadLvglImageFile((Convert(request), testing::ReadFile(folder / "pic.c"))).data, 1)
                .size(),
            3 * kPixels);
}

// An LVGL image file's header, read as LVGL's file decoder reads it.
struct BinaryHeader {
  uint32_t cf, flags, width, height, stride;
  size_t bytes;  // the header's
};

BinaryHeader ReadBinaryHeader(int version, const std::string& file) {
  const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(file[i])); };
  const auto half = [&](size_t i) { return byte(i) | byte(i + 1) << 8; };
  if (version == 9) {
    EXPECT_EQ(byte(0), 0x19u) << "LV_IMAGE_HEADER_MAGIC";
    EXPECT_EQ(half(10), 0u) << "reserved";
    return {byte(1), half(2), half(4), half(6), half(8), 12};
  }
  // cf: 5 bits, always_zero: 3, reserved: 2, w: 11, h: 11.
  const uint32_t word = half(0) | half(2) << 16;
  EXPECT_EQ(word >> 5 & 0x1F, 0u) << "always_zero and reserved";
  return {word & 0x1F, 0, word >> 10 & 0x7FF, word >> 21, 0, 4};
}

// The colour formats' values, as LVGL's lv_color.h and lv_img_buf.h define them.
uint32_t ValueOf(const std::string& constant) {
  const std::map<std::string, uint32_t> values{
      {"LV_COLOR_FORMAT_RGB565", 0x12},   {"LV_COLOR_FORMAT_RGB565_SWAPPED", 0x1B},
      {"LV_COLOR_FORMAT_ARGB8565", 0x13}, {"LV_COLOR_FORMAT_AL88", 0x15},
      {"LV_COLOR_FORMAT_I4", 0x09},       {"LV_COLOR_FORMAT_ARGB8888_PREMULTIPLIED", 0x1A},
      {"LV_IMG_CF_TRUE_COLOR", 4},        {"LV_IMG_CF_TRUE_COLOR_CHROMA_KEYED", 6},
      {"LV_IMG_CF_INDEXED_2BIT", 8},      {"LV_IMG_CF_ALPHA_4BIT", 13},
  };
  return values.at(constant);
}

// A binary file is what the C file's descriptor and data array hold: its header the
// descriptor's fields, then the data, compressed or not.
TEST(LvglBinaryTest, HoldsTheHeaderAndTheDataOfTheCFile) {
  struct Case {
    int version;
    const char* format;
    int depth;
    Compression compression;
    bool swap;
  } const cases[] = {
      {9, "rgb565", 0, Compression::None, true},
      {9, "argb8565", 0, Compression::Rle, false},
      {9, "al88", 0, Compression::Lz4, false},
      {9, "i4", 0, Compression::None, false},
      {9, "argb8888_premultiplied", 0, Compression::Lz4, false},
      {8, "true_color", 16, Compression::None, false},
      {8, "true_color_chroma_keyed", 32, Compression::None, false},
      {8, "indexed_2bit", 0, Compression::None, false},
      {8, "alpha_4bit", 0, Compression::None, false},
  };
  TempDir folder;
  testing::WriteFile(folder / "pic.png", PngOf(64, 6, RunsPixel));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    Request request = testing::RequestFor(folder / "pic.png", folder / "pic.c", "pic");
    request.format = FindFormat(c.version, c.format, c.depth);
    request.choices.compression = c.compression;
    request.choices.swapBytes = c.swap;
    Convert(request);
    const LvglImageFile source = ReadLvglImageFile(testing::ReadFile(folder / "pic.c"));
    request.outputPath = folder / "pic.bin";
    request.choices.binary = true;
    // A binary file names nothing in C: any name goes.
    request.arrayName = "lv_taken";
    const Result result = Convert(request);
    const std::string file = testing::ReadFile(folder / "pic.bin");
    const BinaryHeader header = ReadBinaryHeader(c.version, file);
    EXPECT_EQ(result.units, file.size());
    EXPECT_EQ(header.cf, ValueOf(source.fields.at("cf")));
    EXPECT_EQ(header.width, source.Number("w"));
    EXPECT_EQ(header.height, source.Number("h"));
    if (c.version == 9) {
      EXPECT_EQ(header.flags, source.Flags());
      EXPECT_EQ(header.stride, source.Number("stride"));
    }
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + static_cast<ptrdiff_t>(header.bytes), file.end()),
              source.data);
  }
}

// A visible pixel of the chroma key's colour disappears with the transparent ones: the
// warning counts them, at the depth's precision of #00FF00.
TEST(LvglChromaKeyTest, WarnsOfVisiblePixelsInTheKeysColour) {
  struct Case {
    int depth;
    const char* warning;
  } const cases[] = {
      // #04FC03 is #00FF00 in RGB565; #1FE03F in RGB332 as well; #10FF10 only at 8 bits.
      {16, "2 visible pixels have the chroma key's colour #00FF00 and are drawn transparent"},
      {32, "1 visible pixel has the chroma key's colour #00FF00 and is drawn transparent"},
      {8, "4 visible pixels have the chroma key's colour #00FF00 and are drawn transparent"},
  };
  const Rgba row[] = {{0, 255, 0, 255},   {0, 255, 0, 100},   {4, 252, 3, 255},
                      {31, 224, 63, 255}, {16, 255, 16, 255}, {0, 0, 255, 255}};
  TempDir folder;
  testing::WriteFile(folder / "green.png", PngOf(static_cast<int>(std::size(row)), 1,
                                                 [&](int x, int) { return row[x]; }));
  for (const Case& c : cases) {
    Request request = testing::RequestFor(folder / "green.png", folder / "green.c", "green");
    request.format = FindFormat(8, "true_color_chroma_keyed", c.depth);
    EXPECT_EQ(Convert(request).stageWarning, c.warning) << c.depth;
  }
  Request request = testing::RequestFor(folder / "green.png", folder / "green.c", "green",
                                        "true_color_chroma_keyed", 8);
  request.choices.background = 0x0000FF;  // red: nothing composites to green
  testing::WriteFile(folder / "green.png", PngOf(2, 1, [&](int x, int) {
                       return Rgba{0, 255, 0, x == 0 ? 0 : 90};
                     }));
  EXPECT_EQ(Convert(request).stageWarning, "");
}

}  // namespace
}  // namespace quillark
