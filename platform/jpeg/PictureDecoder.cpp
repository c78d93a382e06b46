/*
 * Turns a JPEG file's bytes into the top-left part of its picture. The header is read first and
 * unsupported kinds are refused on it alone; then the coefficients are read and go through
 * ComponentSamples into sample planes. From there grey pictures are dithered row by row, while
 * others are upsampled and converted to colours. Errors are raised as EJPEG.
 */
#include "platform/jpeg/PictureDecoder.h"

#include <jerror.h>

#include <algorithm>
#include <optional>

#include "platform/Exceptions.h"
#include "platform/jpeg/BlockSmoothing.h"
#include "platform/jpeg/CoefficientDecoder.h"
#include "platform/jpeg/ColourConversion.h"
#include "platform/jpeg/ComponentSamples.h"
#include "platform/jpeg/GreyQuantiser.h"
#include "platform/jpeg/RowLimit.h"
#include "platform/jpeg/Upsampler.h"

namespace quillark::jpeg {
namespace {

// Grey pictures are dithered across whole rows: this bounds the samples dithered (some
// 7,800 columns for a full canvas).
constexpr int64_t kGreySampleBudget = 2'000'000;

// Rounds up, so a partly used block counts: 17 samples need 3 blocks.
int Blocks(int samples) {
  return (samples + 7) / 8;
}

// Grey pictures are dithered across whole rows, so every column of a row is decoded, one
// block row at a time.
void DecodeGrey(const CoefficientDecoder& decoder, const Frame& frame, bool smoothing,
                Raster& raster) {
  const Component& component = frame.components[0];
  const ComponentSamples samples(decoder, frame, 0, smoothing);
  SamplePlane plane(component.widthInBlocks * 8, 8);
  // Carries errors from row to row, so one quantiser serves the whole picture and must get its
  // rows from the top without gaps.
  GreyQuantiser quantiser(frame.width);
  for (int blockRow = 0; blockRow * 8 < raster.height; ++blockRow) {
    samples.Decode(blockRow, 1, component.widthInBlocks, plane);
    for (int row = 0; row < 8 && blockRow * 8 + row < raster.height; ++row) {
      uint8_t* levels = plane.Row(row);
      // Runs over the full frame width before the visible columns are copied: alternate rows go
      // right to left, so errors from hidden columns reach visible ones.
      quantiser.Quantise(levels);
      uint32_t* out = &raster.colours[static_cast<size_t>(blockRow * 8 + row) * raster.width];
      for (int x = 0; x < raster.width; ++x)
        out[x] = RGB(levels[x], levels[x], levels[x]);
    }
  }
}

void DecodeColour(const CoefficientDecoder& decoder, const Frame& frame, bool smoothing,
                  std::vector<Upsampler>& upsamplers, const ColourConversion& conversion,
                  Raster& raster) {
  const size_t count = frame.components.size();
  std::vector<SamplePlane> planes;
  for (size_t c = 0; c < count; ++c) {
    // Only the blocks that the visible columns need: 100 columns at a horizontal expansion of 2
    // take up to 51 samples, hence 7 blocks or 56 samples.
    const int blockColumns = Blocks(upsamplers[c].SamplesAcross(raster.width));
    const int blockRows = Blocks(upsamplers[c].SamplesDown(raster.height));
    planes.emplace_back(blockColumns * 8, blockRows * 8);
    ComponentSamples(decoder, frame, static_cast<int>(c), smoothing)
        .Decode(0, blockRows, blockColumns, planes.back());
  }
  // The triangle filters write outputs in pairs, so an odd width needs one spare byte: width 5
  // gives 3 pairs, 6 bytes.
  std::vector<std::vector<uint8_t>> rows(count, std::vector<uint8_t>(raster.width + 1));
  std::vector<const uint8_t*> row(count);
  for (size_t c = 0; c < count; ++c)
    row[c] = rows[c].data();
  for (int y = 0; y < raster.height; ++y) {
    for (size_t c = 0; c < count; ++c)
      upsamplers[c].Row(planes[c], y, raster.width, rows[c].data());
    conversion.Row(row.data(), raster.width,
                   &raster.colours[static_cast<size_t>(y) * raster.width]);
  }
}

}  // namespace

PictureSize ReadPictureSize(const std::vector<uint8_t>& bytes) {
  // An empty file gives a default size rather than an error.
  if (bytes.empty()) return {};
  CoefficientDecoder decoder({bytes.data(), bytes.size()});
  const Frame& frame = decoder.ReadHeader();
  return {frame.width, frame.height};
}

Raster DecodeVisiblePart(const std::vector<uint8_t>& bytes, int maxWidth, int maxHeight) {
  CoefficientDecoder decoder(InputForRows(bytes, maxHeight));
  const Frame& header = decoder.ReadHeader();

  // What the decoder refuses before it reads any data, in its order.
  const bool grey = header.colourSpace == JCS_GRAYSCALE;
  std::optional<ColourConversion> conversion;
  if (!grey) conversion.emplace(header);
  std::vector<Upsampler> upsamplers;
  for (const Component& component : header.components)
    upsamplers.emplace_back(header, component);
  if (header.arithmetic) throw EJPEG(JERR_ARITH_NOTIMPL);
  // Checked before the coefficients are read, in 64 bits as the product may exceed an int: 10,000
  // columns by 200 rows just pass, 201 rows do not.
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
  return raster;
}

}  // namespace quillark::jpeg
