/*
 * Builds the stage tables through which a picture becomes an LVGL image: an optional palette, a
 * quantiser that turns each row into values, a packer that turns values into bytes, an optional
 * encoder, and a writer. Each stage is a plain function that makes its object from the format's
 * row and the table being written, so formats differ only in the functions they combine. The
 * palette stage has to run before the indexed quantiser and packer, which both read it through the
 * table. The last two stages, header facts and read-back, are null throughout.
 */
#include "formats/LvglStages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "emit/LvglBinaryWriter.h"
#include "emit/LvglWriter.h"
#include "format/ChromaKeyQuantiser.h"
#include "format/GroupPacker.h"
#include "format/IndexQuantiser.h"
#include "format/LvglLz4Encoder.h"
#include "format/LvglPixels.h"
#include "format/LvglRleEncoder.h"
#include "format/PaletteChoice.h"
#include "format/PlainQuantisers.h"
#include "format/Rgb565Quantiser.h"
#include "formats/Palettes.h"
#include "io/Exception.h"
#include "picture/Colour.h"

namespace quillark {
namespace {

// Indices into a palette over colour and alpha together, dithered as asked unless the palette
// is the picture's own; wholly transparent pixels are the one transparent colour the palette
// has for them (TransparentAsBlack). A palette given is opaque and matched over colour alone,
// its exact entries kept.
class LvglIndices final : public Quantiser {
 public:
  // The picture's own palette turns dithering off here, whatever was asked for; a given palette
  // keeps the choice made. The scratch row is sized once to the width, so rows passed to Quantise
  // must have exactly that many pixels.
  LvglIndices(const Palette& palette, bool given, Dither dither, int width)
      : indices_(palette.colours, palette.own ? Dither::None : dither, width, !given),
        width_(width),
        cleared_(static_cast<size_t>(width)) {
    // Has to follow the construction of indices_ and precede the first row, since it changes how
    // entries are matched.
    if (given) indices_.TakeAsGiven();
  }

  void Quantise(int y, const uint32_t* colours, const uint8_t* alpha, uint32_t* values) override {
    // The original alpha still goes to the matcher; only the colours are replaced, through the
    // scratch row, so the caller's row is left as it was.
    indices_.Quantise(y, TransparentAsBlack(colours, alpha, width_, cleared_.data()), alpha,
                      values);
  }

 private:
  IndexQuantiser indices_;
  int width_;
  // One row of working space, overwritten by each call to Quantise, so an instance can serve only
  // one row at a time.
  std::vector<uint32_t> cleared_;
};

std::unique_ptr<Quantiser> Rgb565Words(const Format&, const Table& table) {
  return std::make_unique<Rgb565Quantiser>(table.choices.dither, table.size.width);
}
std::unique_ptr<Quantiser> Colours(const Format&, const Table& table) {
  return std::make_unique<ColourValues>(table.size.width);
}
std::unique_ptr<Quantiser> Lumas(const Format&, const Table& table) {
  return std::make_unique<LumaValues>(table.size.width);
}
std::unique_ptr<Quantiser> Alphas(const Format& format, const Table& table) {
  return std::make_unique<AlphaValues>(table.size.width, format.bitsPerPixel);
}
// Dereferences table.palette, so this works only in a Stages that also has a palette stage.
// Whether the palette was given is judged by the same test as in ChooseImagePalette, which keeps
// the two in agreement.
std::unique_ptr<Quantiser> Indices(const Format&, const Table& table) {
  return std::make_unique<LvglIndices>(*table.palette, !table.choices.palette.empty(),
                                       table.choices.dither, table.size.width);
}
// LVGL 8's 8-bit colour: RRRGGGBB, each channel's top bits, dithered as asked.
std::unique_ptr<Quantiser> Rgb332s(const Format&, const Table& table) {
  return std::make_unique<IndexQuantiser>(
      IndexQuantiser::Rgb332(table.choices.dither, table.size.width));
}
std::unique_ptr<Quantiser> TopBits(const Format&, const Table& table) {
  return std::make_unique<AnyTopBitValues>(table.size.width);
}

// The values of `Colours`, with pixels of alpha below 128 given LVGL 8's default chroma key
// (LV_COLOR_CHROMA_KEY, #00FF00) as those values have it at the format's colour depth.
template <std::unique_ptr<Quantiser> (*Colours)(const Format&, const Table&)>
std::unique_ptr<Quantiser> Keyed(const Format& format, const Table& table) {
  // The key is found by quantising a single green pixel with the same quantiser, so it cannot
  // drift from the values the picture gets. RGB565 gives 0x07E0, RRRGGGBB gives 0x1C and the
  // one-bit colour gives 1. The copy is cut to 1x1 without dithering, so that no threshold or
  // carried error can shift the key.
  Table pixel = table;
  pixel.size = {1, 1};
  pixel.choices.dither = Dither::None;
  const uint32_t green = RGB(0, 255, 0);
  uint32_t key = 0;
  // The quantiser made here is a temporary that lives to the end of this statement, by when the
  // key has been written. One pixel in and one value out match the 1x1 size set above.
  Colours(format, pixel)->Quantise(0, &green, nullptr, &key);
  // Built from the full table this time, so the picture keeps its own width and dithering.
  return std::make_unique<ChromaKeyQuantiser>(Colours(format, table), key, "#00FF00",
                                              table.size.width);
}

// The picture is read only when no palette was given; a palette made from it is limited to the
// format's entry count.
Palette ChooseImagePalette(const Format& format, const Choices& choices, RowSource& picture) {
  if (!choices.palette.empty()) return GivenPalette(choices.palette);
  return LvglPalette(picture, format.paletteEntries);
}

// Swapped defaults to Put, so a format without a swapped form packs the same bytes whatever
// swapBytes says. Swapping happens here and not in the quantiser, so the values passed between the
// stages do not depend on byte order.
template <int kBytes, PutPixel Put, PutPixel Swapped = Put>
std::unique_ptr<Packer> Pixels(const Format&, const Table& table) {
  if (table.choices.swapBytes)
    return std::make_unique<PixelBytesPacker<kBytes, Swapped>>(table.size.width);
  return std::make_unique<PixelBytesPacker<kBytes, Put>>(table.size.width);
}

// The height is needed as well as the width because the alpha bytes follow the last colour row
// instead of each pixel.
std::unique_ptr<Packer> PixelsThenAlpha(const Format&, const Table& table) {
  return std::make_unique<AlphaPlanePacker<2, PutRgb565>>(table.size.width, table.size.height);
}

// The 1 is the number of rows in a group: each row is packed by itself, into Stride bytes, with
// format.pack setting the order of the bits.
std::unique_ptr<Packer> Bits(const Format& format, const Table& table) {
  return std::make_unique<GroupPacker>(table.size.width, 1, format.Stride(table.size.width),
                                       format.pack);
}

// The palette goes first; unused entries stay zero, transparent black.
std::unique_ptr<Packer> PaletteThenBits(const Format& format, const Table& table) {
  // Sized by the format and not by the colours in use, so the indices always start at the same
  // offset. With 16 entries it is 64 bytes; 10 colours fill the first 40 and the other 24 stay
  // zero.
  std::vector<DataUnit> palette(4 * static_cast<size_t>(format.paletteEntries));
  const std::vector<uint32_t>& colours = table.palette->colours;
  // The loop is bounded by the colours, so there must be no more of them than paletteEntries or it
  // would write past the end.
  for (size_t i = 0; i < colours.size(); ++i) {
    // Colours hold red in the low byte and alpha in the top one, while the entry is stored blue
    // first: opaque red, 0xFF0000FF, becomes 00 00 FF FF.
    palette[4 * i] = BlueOf(colours[i]);
    palette[4 * i + 1] = GreenOf(colours[i]);
    palette[4 * i + 2] = RedOf(colours[i]);
    palette[4 * i + 3] = colours[i] >> 24;
  }
  return std::make_unique<GroupPacker>(table.size.width, 1, format.Stride(table.size.width),
                                       format.pack, std::move(palette));
}

// The data compressed as --compress asks, for LVGL 9, where its blocks for RLE are a pixel's
// bytes, or one byte for formats of fewer than 8 bits a pixel. `expected` is about the data's
// length.
std::unique_ptr<Encoder> Encoding(const Format& format, const Table& table, DataSink& out,
                                  size_t expected) {
  // No compression falls through to the null return, which stands for data that goes to the writer
  // unencoded.
  switch (table.choices.compression) {
    case Compression::None:
      break;
    case Compression::Rle:
      // Formats of 1, 2 or 4 bits divide to 0 and are raised to blocks of 1 byte; 16 bits gives 2
      // and 24 gives 3.
      return std::make_unique<LvglRleEncoder>(std::max(format.bitsPerPixel / 8, 1),
                                              table.counted.packed, table.counted.encoded, out);
    case Compression::Lz4:
      return std::make_unique<LvglLz4Encoder>(expected, out);
  }
  return nullptr;
}

// Both sides are widened before multiplying, so the product is not computed in int.
size_t Pixels(const Table& table) {
  return static_cast<size_t>(table.size.width) * static_cast<size_t>(table.size.height);
}

std::unique_ptr<Encoder> Compressed(const Format& format, const Table& table, DataSink& out) {
  // Palette bytes plus whole rows: 16 entries, a stride of 50 and 10 rows give 64 + 500 = 564. A
  // format with no palette entries adds nothing for them.
  const size_t expected = 4 * static_cast<size_t>(format.paletteEntries) +
                          format.Stride(table.size.width) * static_cast<size_t>(table.size.height);
  return Encoding(format, table, out, expected);
}

// RGB565A8's alpha plane makes 3 bytes a pixel, in RLE's blocks of 2: an odd number of pixels
// does not fill the last block.
std::unique_ptr<Encoder> CompressedPlanes(const Format& format, const Table& table, DataSink& out) {
  const size_t pixels = Pixels(table);
  // Three bytes a pixel is odd exactly when the pixel count is odd. A 5x3 picture has 45 bytes, 22
  // blocks and one byte over, and is refused; 4x3 has 36 and fills 18 blocks. LZ4 is not held to
  // this rule.
  if (table.choices.compression == Compression::Rle && pixels % 2 != 0) {
    throw EConversionRefused(
        "Cannot compress " + std::string(format.macro) + " of " + std::to_string(pixels) +
        " pixels with RLE: its " + std::to_string(3 * pixels) +
        " bytes do not fill LVGL's blocks of 2 bytes; give the picture an even number of pixels, "
        "or use --compress lz4");
  }
  return Encoding(format, table, out, 3 * pixels);
}

LvglImage ImageOf(const Format& format, const Table& table) {
  // A format with no swapped macro keeps its plain name and id even when swapping is asked for.
  // Macro, id and minor version all follow this one flag, so they cannot disagree.
  const bool swapped = table.choices.swapBytes && !format.swappedMacro.empty();
  LvglImage image{table.arrayName,
                  format.lvgl,
                  swapped ? format.swappedMacro : format.macro,
                  swapped ? format.swappedId : format.id,
                  table.size.width,
                  table.size.height,
                  format.Stride(table.size.width)};
  image.compressed = table.choices.compression != Compression::None;
  image.minor = swapped ? format.swappedLvglMinor : format.lvglMinor;
  image.colourDepth = format.depth;
  // Depends on the colour depth and the choice alone, not on whether the format has a swapped
  // macro of its own.
  image.sixteenBitSwap = format.depth == 16 && table.choices.swapBytes;
  image.opensFile = table.opensFile;
  return image;
}

// Both writers are given the same description, so the facts about an image are settled in ImageOf
// before the output kind is chosen.
std::unique_ptr<DataWriter> Written(const LvglImage& image, const Table& table, TextFile& file) {
  if (table.choices.binary) return std::make_unique<LvglBinaryWriter>(file, image);
  return std::make_unique<LvglWriter>(file, image);
}

std::unique_ptr<DataWriter> Image(const Format& format, const Table& table, TextFile& file) {
  return Written(ImageOf(format, table), table, file);
}

std::unique_ptr<DataWriter> PremultipliedImage(const Format& format, const Table& table,
                                               TextFile& file) {
  // The flag is set before the writer is made from the description. It only declares the
  // multiplication; the packer in the stage table performs it.
  LvglImage image = ImageOf(format, table);
  image.premultiplied = true;
  return Written(image, table, file);
}

// Covers the formats that need no palette and use the common encoder and writer. Being constexpr
// and called with constant arguments, it lets the tables below be initialised before any dynamic
// initialisation, so tables in other files can use them regardless of order.
constexpr Stages Direct(std::unique_ptr<Quantiser> (*quantiser)(const Format&, const Table&),
                        std::unique_ptr<Packer> (*packer)(const Format&, const Table&)) {
  return {nullptr, quantiser, packer, Compressed, Image, nullptr, nullptr};
}

}  // namespace

// A const at namespace scope is local to its file by default; the extern declarations in the
// header are what make these visible elsewhere, so the include must stay.
const Stages kLvglRgb565 = Direct(Rgb565Words, Pixels<2, PutRgb565, PutRgb565Swapped>);
const Stages kLvglRgb565Alpha =
    Direct(Rgb565Words, Pixels<3, PutRgb565Alpha, PutRgb565SwappedAlpha>);
// Written out in full because its encoder has to check the pixel count first.
const Stages kLvglRgb565AlphaPlane{nullptr, Rgb565Words, PixelsThenAlpha, CompressedPlanes,
                                   Image,   nullptr,     nullptr};
const Stages kLvglBgr = Direct(Colours, Pixels<3, PutBgr>);
const Stages kLvglBgra = Direct(Colours, Pixels<4, PutBgra>);
const Stages kLvglBgraPremultiplied{
    nullptr, Colours, Pixels<4, PutBgraPremultiplied>, Compressed, PremultipliedImage,
    nullptr, nullptr};
const Stages kLvglBgrx = Direct(Colours, Pixels<4, PutBgrx>);
const Stages kLvglLuma = Direct(Lumas, Pixels<1, PutByte>);
const Stages kLvglLumaAlpha = Direct(Lumas, Pixels<2, PutByteAlpha>);
const Stages kLvglAlpha = Direct(Alphas, Bits);
// These first three stages belong together: the quantiser and the packer both dereference the
// palette that the first one provides.
const Stages kLvglIndexed{
    ChooseImagePalette, Indices, PaletteThenBits, Compressed, Image, nullptr, nullptr};
const Stages kLvglRgb332 = Direct(Rgb332s, Pixels<1, PutByte>);
const Stages kLvglRgb332Alpha = Direct(Rgb332s, Pixels<2, PutByteAlpha>);
const Stages kLvglTopBit = Direct(TopBits, Pixels<1, PutByte>);
const Stages kLvglTopBitAlpha = Direct(TopBits, Pixels<2, PutByteAlpha>);
// The key goes through the packer like any other value, so with swapped bytes 0x07E0 is written 07
// E0, in step with the pixels around it.
const Stages kLvglKeyedRgb565 = Direct(Keyed<Rgb565Words>, Pixels<2, PutRgb565, PutRgb565Swapped>);
const Stages kLvglKeyedBgrx = Direct(Keyed<Colours>, Pixels<4, PutBgrx>);
const Stages kLvglKeyedRgb332 = Direct(Keyed<Rgb332s>, Pixels<1, PutByte>);
const Stages kLvglKeyedTopBit = Direct(Keyed<TopBits>, Pixels<1, PutByte>);

}  // namespace quillark
