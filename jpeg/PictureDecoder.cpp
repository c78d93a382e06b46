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

// Grey pictures are dithered across whole rows: this bounds the samples dithered (some
// 7,800 columns for a full canvas).
constexpr int64_t kGreySampleBudget = 2'000'000;

// Grey pictures are dithered across whole rows, so every column of a row is decoded.
void DecodeGrey(const CoefficientDecoder& decoder, const Frame& frame, bool smoothing,
                Raster& raster) {
  ComponentSamples samples(decoder, frame, 0, smoothing, frame.width);
  GreyQuantiser quantiser(frame.width);
  std::vector<uint8_t> levels(frame.width);
  for (int y = 0; y < raster.height; ++y) {
    quantiser.Quantise(samples.Row(y), levels.data());
    uint32_t* out = &raster.colours[static_cast<size_t>(y) * raster.width];
    for (int x = 0; x < raster.width; ++x)
      out[x] = RGB(levels[x], levels[x], levels[x]);
  }
}

void DecodeColour(const CoefficientDecoder& decoder, const Frame& frame, bool smoothing,
                  std::vector<Upsampler>& upsamplers, const ColourConversion& conversion,
                  Raster& raster) {
  const size_t count = frame.components.size();
  std::vector<ComponentSamples> samples;
  samples.reserve(count);
  for (size_t c = 0; c < count; ++c) {
    samples.emplace_back(decoder, frame, static_cast<int>(c), smoothing,
                         upsamplers[c].SamplesAcross(raster.width));
  }
  std::vector<const uint8_t*> row(count);
  for (int y = 0; y < raster.height; ++y) {
    for (size_t c = 0; c < count; ++c)
      row[c] = upsamplers[c].Row(samples[c], y, raster.width);
    conversion.Row(row.data(), raster.width,
                   &raster.colours[static_cast<size_t>(y) * raster.width]);
  }
}

}  // namespace

PictureSize ReadPictureSize(TFileStream& file) {
  if (file.Size() == 0) return {};
  CoefficientDecoder decoder({&file});
  const Frame& frame = decoder.ReadHeader();
  return {frame.width, frame.height};
}

VisiblePart DecodeVisiblePart(TFileStream& file, int maxWidth, int maxHeight) {
  CoefficientDecoder decoder(InputForRows(file, maxHeight));
  const Frame& header = decoder.ReadHeader();

  // What the decoder refuses before it reads any data, in its order.
  const bool grey = header.colourSpace == JCS_GRAYSCALE;
  std::optional<ColourConversion> conversion;
  if (!grey) conversion.emplace(header);
  std::vector<Upsampler> upsamplers;
  for (const Component& component : header.components)
    upsamplers.emplace_back(header, component);
  if (header.arithmetic) throw EJPEG(JERR_ARITH_NOTIMPL);
  if (grey && int64_t{header.width} * std::min(header.height, maxHeight) > kGreySampleBudget) {
    throw EJPEG(JERR_OUT_OF_MEMORY);
  }

  const Frame& frame = decoder.ReadCoefficients();
  const bool smoothing = SmoothingApplies(frame);
  Raster raster;
  raster.width = std::min(frame.width, maxWidth);
  raster.height = std::min(frame.height, maxHeight);
  raster.colours.resize(static_cast<size_t>(raster.width) * raster.height);
  if (grey) {
    DecodeGrey(decoder, frame, smoothing, raster);
  } else {
    DecodeColour(decoder, frame, smoothing, upsamplers, *conversion, raster);
  }
  return {std::move(raster), decoder.Warning()};
}

}  // namespace quillark::jpeg
