#include "formats/LvglStages.h"

#include <string>
#include <vector>

#include "emit/LvglWriter.h"
#include "format/GroupPacker.h"
#include "format/IndexQuantiser.h"
#include "format/LvglPixels.h"
#include "format/PaletteChoice.h"
#include "format/PlainQuantisers.h"
#include "format/Rgb565Quantiser.h"
#include "formats/Palettes.h"
#include "picture/Colour.h"

namespace quillark {
namespace {

// Indices into a palette over colour and alpha together, dithered as asked unless the palette
// is the picture's own; wholly transparent pixels are the one transparent colour the palette
// has for them (TransparentAsBlack). A palette given is opaque and matched over colour alone,
// its exact entries kept.
class LvglIndices final : public Quantiser {
 public:
  LvglIndices(const Palette& palette, bool given, Dither dither, int width)
      : indices_(palette.colours, palette.own ? Dither::None : dither, width, !given),
        width_(width),
        cleared_(static_cast<size_t>(width)) {
    if (given) indices_.TakeAsGiven();
  }

  void Quantise(int y, const uint32_t* colours, const uint8_t* alpha, uint32_t* values) override {
    indices_.Quantise(y, TransparentAsBlack(colours, alpha, width_, cleared_.data()), alpha,
                      values);
  }

 private:
  IndexQuantiser indices_;
  int width_;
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
std::unique_ptr<Quantiser> Indices(const Format&, const Table& table) {
  return std::make_unique<LvglIndices>(*table.palette, !table.choices.palette.empty(),
                                       table.choices.dither, table.size.width);
}

Palette ChooseImagePalette(const Format& format, const Choices& choices, RowSource& picture) {
  if (!choices.palette.empty()) return GivenPalette(choices.palette);
  return LvglPalette(picture, format.paletteEntries);
}

template <int kBytes, PutPixel Put, PutPixel Swapped = Put>
std::unique_ptr<Packer> Pixels(const Format&, const Table& table) {
  if (table.choices.swapBytes)
    return std::make_unique<PixelBytesPacker<kBytes, Swapped>>(table.size.width);
  return std::make_unique<PixelBytesPacker<kBytes, Put>>(table.size.width);
}

std::unique_ptr<Packer> PixelsThenAlpha(const Format&, const Table& table) {
  return std::make_unique<AlphaPlanePacker<2, PutRgb565>>(table.size.width, table.size.height);
}

std::unique_ptr<Packer> Bits(const Format& format, const Table& table) {
  return std::make_unique<GroupPacker>(table.size.width, 1, format.Stride(table.size.width),
                                       format.pack);
}

// The palette goes first; unused entries stay zero, transparent black.
std::unique_ptr<Packer> PaletteThenBits(const Format& format, const Table& table) {
  std::vector<DataUnit> palette(4 * static_cast<size_t>(format.paletteEntries));
  const std::vector<uint32_t>& colours = table.palette->colours;
  for (size_t i = 0; i < colours.size(); ++i) {
    palette[4 * i] = BlueOf(colours[i]);
    palette[4 * i + 1] = GreenOf(colours[i]);
    palette[4 * i + 2] = RedOf(colours[i]);
    palette[4 * i + 3] = colours[i] >> 24;
  }
  return std::make_unique<GroupPacker>(table.size.width, 1, format.Stride(table.size.width),
                                       format.pack, std::move(palette));
}

std::unique_ptr<DataWriter> Image(const Format& format, const Table& table, TextFile& file) {
  const bool swapped = table.choices.swapBytes && !format.swappedMacro.empty();
  LvglImage image{table.arrayName,
                  format.lvgl,
                  swapped ? format.swappedMacro : format.macro,
                  table.size.width,
                  table.size.height,
                  format.Stride(table.size.width),
                  {}};
  if (format.lvgl == 8 && format.rgb565Colours) image.sixteenBitSwap = table.choices.swapBytes;
  return std::make_unique<LvglWriter>(file, image);
}

constexpr Stages Direct(std::unique_ptr<Quantiser> (*quantiser)(const Format&, const Table&),
                        std::unique_ptr<Packer> (*packer)(const Format&, const Table&)) {
  return {nullptr, quantiser, packer, nullptr, Image, nullptr, nullptr};
}

}  // namespace

const Stages kLvglRgb565 = Direct(Rgb565Words, Pixels<2, PutRgb565, PutRgb565Swapped>);
const Stages kLvglRgb565Alpha =
    Direct(Rgb565Words, Pixels<3, PutRgb565Alpha, PutRgb565SwappedAlpha>);
const Stages kLvglRgb565AlphaPlane = Direct(Rgb565Words, PixelsThenAlpha);
const Stages kLvglBgr = Direct(Colours, Pixels<3, PutBgr>);
const Stages kLvglBgra = Direct(Colours, Pixels<4, PutBgra>);
const Stages kLvglBgrx = Direct(Colours, Pixels<4, PutBgrx>);
const Stages kLvglLuma = Direct(Lumas, Pixels<1, PutByte>);
const Stages kLvglAlpha = Direct(Alphas, Bits);
const Stages kLvglIndexed{
    ChooseImagePalette, Indices, PaletteThenBits, nullptr, Image, nullptr, nullptr};

}  // namespace quillark
