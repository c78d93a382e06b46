#include "jpeg/Upsampler.h"

#include <jerror.h>

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "jpeg/Avx2.h"
#include "jpeg/JpegError.h"
#include "jpeg/UpsamplerAvx2.h"
#include "jpeg/WidenBytes.h"

namespace quillark::jpeg {
namespace {

// How the triangle filter rounds its left and right output, and its scale.
struct Rounding {
  int left;
  int right;
  int shift;
};

// sum[i] = nearer[i] * 3 + further[i] for i < count; without `further`, sum[i] = nearer[i].
// The vector loop leaves the last count % 8 to the portable loop, which narrow pictures run
// through completely.
void WeighRows(const uint8_t* nearer, const uint8_t* further, int count, int16_t* sum) {
  int i = 0;
#if defined(__SSE2__)
  if (HasAvx2()) i = WeighRowsAvx2(nearer, further, count, sum);
  for (; i + 8 <= count; i += 8) {
    __m128i weighed = WidenBytes(nearer + i);
    if (further != nullptr) {
      weighed = _mm_add_epi16(_mm_add_epi16(weighed, _mm_add_epi16(weighed, weighed)),
                              WidenBytes(further + i));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(sum + i), weighed);
  }
#endif
  for (; i < count; ++i)
    sum[i] = static_cast<int16_t>(further != nullptr ? nearer[i] * 3 + further[i] : nearer[i]);
}

// Each input gives two outputs: 3/4 of it and 1/4 of its left or right neighbour, from
// sum[-1 .. inputs].
void Interpolate(const int16_t* sum, int inputs, Rounding rounding, uint8_t* output) {
  int i = 0;
#if defined(__SSE2__)
  if (HasAvx2()) {
    i = InterpolateAvx2(sum, inputs, rounding.left, rounding.right, rounding.shift, output);
  }
  const __m128i left = _mm_set1_epi16(static_cast<int16_t>(rounding.left));
  const __m128i right = _mm_set1_epi16(static_cast<int16_t>(rounding.right));
  const __m128i shift = _mm_cvtsi32_si128(rounding.shift);
  for (; i + 8 <= inputs; i += 8) {
    const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sum + i));
    const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sum + i - 1));
    const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sum + i + 1));
    const __m128i weighed = _mm_add_epi16(here, _mm_add_epi16(here, here));
    const __m128i even = _mm_srl_epi16(_mm_add_epi16(_mm_add_epi16(weighed, before), left), shift);
    const __m128i odd = _mm_srl_epi16(_mm_add_epi16(_mm_add_epi16(weighed, after), right), shift);
    _mm_storeu_si128(
        reinterpret_cast<__m128i*>(output + 2 * i),
        _mm_packus_epi16(_mm_unpacklo_epi16(even, odd), _mm_unpackhi_epi16(even, odd)));
  }
#endif
  for (; i < inputs; ++i) {
    const int here = sum[i] * 3;
    output[2 * i] = static_cast<uint8_t>((here + sum[i - 1] + rounding.left) >> rounding.shift);
    output[2 * i + 1] =
        static_cast<uint8_t>((here + sum[i + 1] + rounding.right) >> rounding.shift);
  }
}

}  // namespace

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

const uint8_t* Upsampler::Row(ComponentSamples& samples, int y, int width) {
  if (method_ == Method::kCopy) return samples.Row(y);
  row_.resize(static_cast<size_t>(width) + 1);
  uint8_t* output = row_.data();
  if (method_ == Method::kReplicate) {
    const uint8_t* in = samples.Row(y / vExpand_);
    for (int x = 0; x < width; ++x)
      output[x] = in[x / hExpand_];
    return output;
  }
  // Past the component's edges the edge sample stands in, which leaves the outermost
  // outputs equal to the edge samples. Both ways, the rows are first weighted the same way
  // (3/4 of the nearer row, 1/4 of the row above for even rows or below for odd ones, the
  // picture's edge rows standing in beyond it), so the outputs are in sixteenths.
  const int inputs = (width + 1) / 2;
  padded_.resize(static_cast<size_t>(inputs) + 2);
  int16_t* sum = padded_.data() + 1;
  const int known = std::min(inputs + 1, sampledWidth_);
  Rounding rounding{1, 2, 2};
  if (method_ == Method::kTriangleAcross) {
    WeighRows(samples.Row(y), nullptr, known, sum);
  } else {
    const int row = y >> 1;
    const int other = (y & 1) ? std::min(row + 1, sampledHeight_ - 1) : std::max(row - 1, 0);
    WeighRows(samples.Row(row), samples.Row(other), known, sum);
    rounding = {8, 7, 4};
  }
  sum[-1] = sum[0];
  if (inputs == sampledWidth_) sum[inputs] = sum[inputs - 1];
  Interpolate(sum, inputs, rounding, output);
  return output;
}

}  // namespace quillark::jpeg
