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

void Upsampler::Row(const SamplePlane& samples, int y, int width, uint8_t* output) const {
  const int last = sampledWidth_ - 1;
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
    case Method::kTriangleAcross: {
      // 3/4 of the nearer sample and 1/4 of the further one, rounding alternately down and
      // up; the outermost output columns take the edge samples as they are.
      const uint8_t* in = samples.Row(y);
      for (int x = 0; x < width; ++x) {
        const int i = x >> 1;
        if (x & 1) {
          output[x] = i == last ? in[i] : static_cast<uint8_t>((in[i] * 3 + in[i + 1] + 2) >> 2);
        } else {
          output[x] = i == 0 ? in[0] : static_cast<uint8_t>((in[i] * 3 + in[i - 1] + 1) >> 2);
        }
      }
      return;
    }
    case Method::kTriangleBoth: {
      // First down (3/4 of the nearer row, 1/4 of the row above for even rows or below for
      // odd ones, the picture's edge rows standing in beyond it), then across as above with
      // the weights 9/3/3/1 in sixteenths.
      const int row = y >> 1;
      const int other = (y & 1) ? std::min(row + 1, sampledHeight_ - 1) : std::max(row - 1, 0);
      const uint8_t* nearer = samples.Row(row);
      const uint8_t* further = samples.Row(other);
      auto sum = [&](int i) { return nearer[i] * 3 + further[i]; };
      for (int x = 0; x < width; ++x) {
        const int i = x >> 1;
        if (x & 1) {
          output[x] = static_cast<uint8_t>(i == last ? (sum(i) * 4 + 7) >> 4
                                                     : (sum(i) * 3 + sum(i + 1) + 7) >> 4);
        } else {
          output[x] = static_cast<uint8_t>(i == 0 ? (sum(0) * 4 + 8) >> 4
                                                  : (sum(i) * 3 + sum(i - 1) + 8) >> 4);
        }
      }
      return;
    }
  }
}

}  // namespace quillark::jpeg
