#include "jpeg/PictureDecoder.h"

#include <jerror.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "jpeg/BlockSmoothing.h"
#include "jpeg/CoefficientDecoder.h"
#include "jpeg/ColourConversion.h"
#include "jpeg/ComponentSamples.h"
#include "jpeg/GreyQuantiser.h"
#include "jpeg/JpegError.h"
#include "jpeg/RowLimit.h"
#include "jpeg/Upsampler.h"

namespace quillark::jpeg {
namespace {

// The samples decoded, the columns decoded times the rows: twice the largest table's pixels,
// decoded well within a second.
constexpr int64_t kSampleBudget = int64_t{2} << 24;
// Grey pictures are dithered across whole rows, so every column is decoded; this bounds the
// samples decoded beyond the columns shown (some 7,800 columns for a full canvas), which a
// header that declares a huge width over a little data would otherwise multiply.
constexpr int64_t kHiddenSampleBudget = 2'000'000;

// Grey pictures are dithered across whole rows, so every column of a row is decoded.
void DecodeGrey(CoefficientDecoder& decoder, const Frame& frame, bool smoothing, int width,
                int height, bool dither, RowSink& sink) {
  ComponentSamples samples(decoder, frame, 0, smoothing, frame.width);
  GreyQuantiser quantiser(frame.width);
  std::vector<uint8_t> dithered(frame.width);
  std::vector<uint32_t> colours(width);
  for (int y = 0; y < height; ++y) {
    const uint8_t* levels = samples.Row(y);
    if (dither) {
      quantiser.Quantise(levels, dithered.data());
      levels = dithered.data();
    }
    for (int x = 0; x < width; ++x)
      colours[x] = RGB(levels[x], levels[x], levels[x]);
    sink.TakeRow(y, colours.data(), nullptr);
  }
}

void DecodeColour(CoefficientDecoder& decoder, const Frame& frame, bool smoothing,
                  std::vector<Upsampler>& upsamplers, const ColourConversion& conversion, int width,
                  int height, RowSink& sink) {
  const size_t count = frame.components.size();
  std::vector<ComponentSamples> samples;
  samples.reserve(count);
  for (size_t c = 0; c < count; ++c) {
    samples.emplace_back(decoder, frame, static_cast<int>(c), smoothing,
                         upsamplers[c].SamplesAcross(width));
  }
  std::vector<const uint8_t*> row(count);
  std::vector<uint32_t> colours(width);
  for (int y = 0; y < height; ++y) {
    for (size_t c = 0; c < count; ++c)
      row[c] = upsamplers[c].Row(samples[c], y, width);
    conversion.Row(row.data(), width, colours.data());
    sink.TakeRow(y, colours.data(), nullptr);
  }
}

// Sized at the first row, once the decoder has accepted the picture.
class RasterRows final : public RowSink {
 public:
  RasterRows(Raster& raster, int width, int height)
      : raster_(raster), width_(width), height_(height) {}
  void TakeRow(int y, const uint32_t* colours, const uint8_t*) override {
    if (y == 0) {
      raster_.width = width_;
      raster_.height = height_;
      raster_.colours.assign(static_cast<size_t>(width_) * height_, 0);
    }
    std::copy_n(colours, width_, &raster_.colours[static_cast<size_t>(y) * width_]);
  }

 private:
  Raster& raster_;
  int width_;
  int height_;
};

}  // namespace

PictureSize ReadPictureSize(TFileStream& file) {
  if (file.Size() == 0) return {};
  CoefficientDecoder decoder({&file});
  const Frame& frame = decoder.ReadHeader();
  return {frame.width, frame.height};
}

std::string DecodeRows(TFileStream& file, int maxWidth, int maxHeight, RowSink& sink,
                       bool ditherGrey) {
  CoefficientDecoder decoder(InputForRows(file, maxHeight));
  const Frame& header = decoder.ReadHeader();
  const int width = std::min(header.width, maxWidth);
  const int height = std::min(header.height, maxHeight);

  // What the decoder refuses before it reads any data, in its order.
  const bool grey = header.colourSpace == JCS_GRAYSCALE;
  std::optional<ColourConversion> conversion;
  if (!grey) conversion.emplace(header);
  std::vector<Upsampler> upsamplers;
  for (const Component& component : header.components)
    upsamplers.emplace_back(header, component);
  if (header.arithmetic) throw EJPEG(JERR_ARITH_NOTIMPL);
  const int64_t columns = grey ? header.width : width;
  if (columns * height > kSampleBudget || (columns - width) * height > kHiddenSampleBudget) {
    throw EJPEG(JERR_OUT_OF_MEMORY);
  }

  const Frame& frame = decoder.ReadCoefficients();
  const bool smoothing = SmoothingApplies(frame);
  if (grey) {
    DecodeGrey(decoder, frame, smoothing, width, height, ditherGrey, sink);
  } else {
    DecodeColour(decoder, frame, smoothing, upsamplers, *conversion, width, height, sink);
  }
  decoder.ReadRemainingRows();
  return decoder.Warning();
}

VisiblePart DecodeVisiblePart(TFileStream& file, int maxWidth, int maxHeight, bool ditherGrey) {
  const PictureSize size = ReadPictureSize(file);
  Raster raster;
  RasterRows rows(raster, std::min(size.width, maxWidth), std::min(size.height, maxHeight));
  std::string warning = DecodeRows(file, maxWidth, maxHeight, rows, ditherGrey);
  return {std::move(raster), std::move(warning)};
}

}  // namespace quillark::jpeg
