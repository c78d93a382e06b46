#include "platform/jpeg/Upsampler.h"

#include <jerror.h>

#include <algorithm>

#include "platform/Exceptions.h"

namespace quillark::jpeg {

Upsampler::Upsampler(const Frame& frame, const Component& component)
    : hExpand_(frame.maxHSamp / component.hSamp),
      vExpand_(frame.maxVSamp / component.vSamp),
      sampledWidth_(component.sampledWidth),
      sampledHeight_(component.sampledHeight) {
  if (frame.maxHSamp % component.hSamp != 0 || frame.maxVSamp % component.vSamp != 0) {
    throw EJPEG(JERR_FRACT_SAMPLE_NOTIMPL);
  }
  if (hExpand_ == 1 && vExpand_ == 1) {
    method_ = Method::kCopy;
  } else if (hExpand_ == 2 && vExpand_ == 1 && sampledWidth_ > 2) {
    method_ = Method::kTriangleAcross;
  } else if (hExpand_ == 2 && vExpand_ == 2 && sampledWidth_ > 2) {
    method_ = Method::kTriangleBoth;
  } else {
    method_ = Method::kReplicate;
  }
}

// One sample beyond the last that replication reaches: the triangle filter's neighbour.
int Upsampler::SamplesAcross(int columns) const {
  return std::min(sampledWidth_, (columns + hExpand_ - 1) / hExpand_ + 1);
}

int Upsampler::SamplesDown(int rows) const {
  return std::min(sampledHeight_, (rows + vExpand_ - 1) / vExpand_ + 1);
}

void Upsampler::Row(const SamplePlane& samples, int y, int width, uint8_t* output) {
  switch (method_) {
    case Method::kCopy:
      std::copy_n(samples.Row(y), width, output);
      return;
    case Method::kReplicate: {
      const uint8_t* in = samples.Row(y / vExpand_);
      for (int x = 0; x < width; ++x)
        output[x] = in[x / hExpand_];
      return;
    }
    case Method::kTriangleAcross:
    case Method::kTriangleBoth:
      break;
  }
  // Each input sample gives two outputs: 3/4 of it and 1/4 of its left or right neighbour,
  // rounding alternately down and up. Past the component's edges the edge sample stands in,
  // which leaves the outermost outputs equal to the edge samples. Both ways, the rows are
  // first weighted the same way (3/4 of the nearer row, 1/4 of the row above for even rows
  // or below for odd ones, the picture's edge rows standing in beyond it), so the outputs are
  // in sixteenths.
  const int inputs = (width + 1) / 2;
  padded_.resize(inputs + 2);
  int* sum = padded_.data() + 1;
  // Rounding of the left and the right output, and the scale.
  int roundLeft = 1;
  int roundRight = 2;
  int shift = 2;
  if (method_ == Method::kTriangleAcross) {
    const uint8_t* in = samples.Row(y);
    for (int i = 0; i <= inputs && i < sampledWidth_; ++i)
      sum[i] = in[i];
  } else {
    const int row = y >> 1;
    const int other = (y & 1) ? std::min(row + 1, sampledHeight_ - 1) : std::max(row - 1, 0);
    const uint8_t* nearer = samples.Row(row);
    const uint8_t* further = samples.Row(other);
    for (int i = 0; i <= inputs && i < sampledWidth_; ++i)
      sum[i] = nearer[i] * 3 + further[i];
    roundLeft = 8;
    roundRight = 7;
    shift = 4;
  }
  sum[-1] = sum[0];
  if (inputs == sampledWidth_) sum[inputs] = sum[inputs - 1];
  for (int i = 0; i < inputs; ++i) {
    const int here = sum[i] * 3;
    output[2 * i] = static_cast<uint8_t>((here + sum[i - 1] + roundLeft) >> shift);
    output[2 * i + 1] = static_cast<uint8_t>((here + sum[i + 1] + roundRight) >> shift);
  }
}

}  // namespace quillark::jpeg
