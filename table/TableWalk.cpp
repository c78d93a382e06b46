#include "table/TableWalk.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "picture/Colour.h"
#include "table/OrderedDither.h"

namespace quillark {

TableWalk::TableWalk(int width, int height, int columns, Dither dither, PixelRows& out)
    : width_(width),
      height_(height),
      columns_(std::clamp(columns, 0, width)),
      dither_(dither),
      out_(out),
      words_(static_cast<size_t>(width)) {
  assert(width >= 1 && height >= 1);
  // Made for this dither only; PackRow dereferences it in the same case.
  if (dither == Dither::Diffusion) diffusion_.emplace(width);
  if (columns_ < width_) padded_.assign(static_cast<size_t>(width), kInvalidColour);
}

void TableWalk::TakeRow(int y, const uint32_t* colours, const uint8_t*) {
  assert(y >= next_);
  if (next_ >= height_) return;
  // With next_ at 3, a row y of 5 first sends out rows 3 and 4 as padding.
  PadRowsUpTo(std::min(y, height_));
  if (next_ >= height_) return;
  if (!padded_.empty()) {
    std::copy_n(colours, columns_, padded_.begin());
    colours = padded_.data();
  }
  PackRow(colours);
}

void TableWalk::Finish() {
  PadRowsUpTo(height_);
}

void TableWalk::PadRowsUpTo(int rows) {
  if (next_ >= rows) return;
  // Filled anew, as a narrow row may have left its colours here.
  padded_.assign(static_cast<size_t>(width_), kInvalidColour);
  while (next_ < rows)
    PackRow(padded_.data());
  // TakeRow reads a non-empty padded_ as the sign of narrow rows, so it must be empty again for
  // full ones.
  if (columns_ == width_) padded_.clear();
}

void TableWalk::PackRow(const uint32_t* colours) {
  PixelWord* const words = words_.data();
  switch (dither_) {
    case Dither::None: {
      int x = 0;
#if defined(__SSE2__)
      // PackPixel eight pixels at a time: each channel's bits shifted to their place in the
      // lane's high word, which the shift down brings to the low word with its sign, so that
      // the signed pack keeps them.
      auto pack = [](const uint32_t* four) {
        const __m128i colour = _mm_loadu_si128(reinterpret_cast<const __m128i*>(four));
        const __m128i red = _mm_and_si128(_mm_slli_epi32(colour, 24), _mm_set1_epi32(0xF8000000));
        const __m128i green = _mm_and_si128(_mm_slli_epi32(colour, 11), _mm_set1_epi32(0x07E00000));
        const __m128i blue = _mm_and_si128(_mm_srli_epi32(colour, 3), _mm_set1_epi32(0x001F0000));
        return _mm_srai_epi32(_mm_or_si128(_mm_or_si128(red, green), blue), 16);
      };
      for (; x + 8 <= width_; x += 8) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(words + x),
                         _mm_packs_epi32(pack(colours + x), pack(colours + x + 4)));
      }
#endif
      for (; x < width_; ++x)
        words[x] = PackPixel(colours[x]);
      break;
    }
    case Dither::Ordered:
      for (int x = 0; x < width_; ++x)
        words[x] = OrderedPixel(colours[x], x, next_);
      break;
    case Dither::Diffusion:
      diffusion_->PackRow(colours, words);
      break;
    case Dither::Atkinson:
      // It keeps only three quarters of the error, which suits two or a few grey levels.
      throw std::invalid_argument("RGB565 tables are not dithered the Atkinson way");
  }
  out_.TakeRow(words, width_);
  ++next_;
}

}  // namespace quillark
