#include "lvgl/LvglConversion.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "format/ColourCensus.h"
#include "format/PaletteQuantiser.h"
#include "io/Path.h"
#include "lvgl/LvglEncoder.h"
#include "lvgl/LvglWriter.h"
#include "open/OpenPicture.h"
#include "table/ArrayName.h"
#include "table/ConvertPicture.h"

namespace quillark {
namespace {

// The header's bit fields: LVGL 8 holds 11 bits a side; LVGL 9 16 bits a side and 16 bits of
// stride.
constexpr int kLvgl8Side = 2047;
constexpr int kLvgl9Side = 65535;
constexpr size_t kLvgl9Stride = 65535;

void CheckSize(const LvglFormat& format, int width, int height) {
  const int side = format.version == 8 ? kLvgl8Side : kLvgl9Side;
  const std::string size = std::to_string(width) + "x" + std::to_string(height) + " px";
  if (width < 1 || height < 1 || width > side || height > side) {
    throw EConversionRefused("Cannot convert a picture of " + size + " to an LVGL " +
                             std::to_string(format.version) + " image: its header holds 1 to " +
                             std::to_string(side) + " pixels in each direction");
  }
  if (format.version == 9 && format.Stride(width) > kLvgl9Stride) {
    throw EConversionRefused("Cannot convert a picture of " + size + " to " +
                             std::string(format.constant) + ": its rows of " +
                             std::to_string(format.Stride(width)) +
                             " bytes exceed the 65535 that LVGL 9's header holds");
  }
  if (format.DataSize(width, height) > UINT32_MAX) {
    throw EConversionRefused("Cannot convert a picture of " + size + " to " +
                             std::string(format.constant) + ": its " +
                             std::to_string(format.DataSize(width, height)) +
                             " bytes exceed the 4294967295 that data_size holds");
  }
}

void CheckStandardOutputIsNotThePicture(const std::string& picturePath) {
  const std::optional<FileId> output = StandardOutputId();
  if (output && output == FileIdOf(picturePath)) {
    throw EConversionRefused("Cannot write the image to standard output: it is the picture itself");
  }
}

// Hands rows on with the colour of every fully transparent pixel made black: what it shows
// is nothing either way, and a palette then spends one entry on them all.
class TransparentAsOne final : public RowSink {
 public:
  TransparentAsOne(int width, RowSink& out) : out_(out), colours_(static_cast<size_t>(width)) {}

  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override {
    for (size_t x = 0; x < colours_.size(); ++x)
      colours_[x] = alpha != nullptr && alpha[x] == 0 ? kBlack : colours[x];
    out_.TakeRow(y, colours_.data(), alpha);
  }

 private:
  RowSink& out_;
  std::vector<uint32_t> colours_;
};

// The palette of an indexed format: a first pass over the picture's colours with their alpha.
std::vector<uint32_t> ChooseLvglPalette(TGraphic& picture, const LvglFormat& format, int width,
                                        bool* own) {
  // A palette PNG's own palette, in its order, when it fits: index i is the file's entry i.
  // Its wholly transparent entries become the one transparent colour the pixels are taken to.
  std::vector<uint32_t> stored = picture.FilePalette();
  if (!stored.empty() && stored.size() <= static_cast<size_t>(format.PaletteEntries())) {
    for (uint32_t& entry : stored)
      if (entry >> 24 == 0) entry = kBlack;
    *own = true;
    return stored;
  }
  ColourCensus census(width, kRgba8888Depth, true);
  TransparentAsOne cleared(width, census);
  picture.ReadRows(cleared);
  Palette palette = ChoosePalette(census, format.PaletteEntries());
  *own = palette.own;
  return std::move(palette.colours);
}

// Writes the image into the file, which replaces an earlier file of its name only once all
// is written.
LvglResult Write(const LvglRequest& request, TextFile& file, const LvglImage& image,
                 const std::string& warning) {
  if (request.outputPath == "-") {
    file.AssignStandardOutput();
  } else {
    file.Assign(request.outputPath);
  }
  file.Rewrite();
  WriteLvglImage(file, image);
  file.Close();
  return {image.width, image.height, image.data.size(), warning};
}

}  // namespace

LvglResult ConvertToLvgl(const LvglRequest& request, TextFile& file) {
  const LvglFormat& format = *request.format;
  CheckArrayName(request.arrayName);
  if (request.outputPath == "-") {
    CheckStandardOutputIsNotThePicture(request.picturePath);
  } else {
    CheckNotOverwriting("image", request.outputPath, "picture", request.picturePath);
  }
  OpenOptions open;
  open.background = format.KeepsAlpha() ? kNoBackground : request.background;
  // RGB565 takes a grey JPEG as a table does; the 8-bit formats keep its samples as decoded.
  open.ditherGreyJpeg = format.SixteenBitColour();
  // The size is refused before the reader takes the memory and time of the picture.
  const Extent size = PictureSize(request.picturePath, open);
  const int width = size.width, height = size.height;
  CheckSize(format, width, height);
  const std::unique_ptr<TGraphic> picture = OpenForConversion(request.picturePath, size, open);
  if (format.layout != LvglLayout::Indexed) {
    LvglEncoder encoder(format, width, height, request.swapBytes, request.dither);
    picture->ReadRows(encoder);
    return Write(request, file,
                 {request.arrayName, format, request.swapBytes, width, height, encoder.Data()},
                 picture->Warning());
  }
  bool own = false;
  const std::vector<uint32_t> palette = ChooseLvglPalette(*picture, format, width, &own);
  // Each pixel shows its own colour already; dithering would only scatter others over it.
  LvglEncoder encoder(format, width, height, false, own ? Dither::None : request.dither, palette);
  TransparentAsOne cleared(width, encoder);
  picture->ReadRows(cleared);
  return Write(request, file, {request.arrayName, format, false, width, height, encoder.Data()},
               picture->Warning());
}

}  // namespace quillark
