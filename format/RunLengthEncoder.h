#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "format/DataSink.h"
#include "format/Encoder.h"
#include "format/PixelWord.h"
#include "format/TableLayout.h"

namespace quillark {

// Writes pixels as a run-length stream: a pixel that differs from the next is written once; a
// stretch of n >= 2 equal pixels v is written v, v, n. A stretch longer than kMaxRunLength is
// written as runs of kMaxRunLength and then the rest, a rest of one pixel as a single v. The
// pixels come in pieces (a table's rows); runs go on from one piece to the next.
class RunLengthEncoder final : public Encoder {
 public:
  explicit RunLengthEncoder(DataSink& out) : out_(out) {}

  void Take(const DataUnit* units, size_t count) override {
    Encode(units, static_cast<uint32_t>(count));
  }
  void Encode(const PixelWord* pixels, uint32_t count) {
    uint32_t position = 0;
    if (length_ > 0) {
      position = StretchEnd(pixels, 0, count, colour_);
      length_ += position;
      if (position == count) return;
      EndRun(colour_, length_);
      length_ = 0;
    }
    // Locals, which the stores of the words need not make the loop read again.
    PixelWord* const held = words_.data();
    size_t used = held_;
    while (position < count) {
#if defined(__SSE2__)
      // Pixels that each differ from the next are written as they are, eight compared at once.
      while (count - position > 8 && used + 8 <= kHeldWords) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + position));
        const __m128i next =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + position + 1));
        // Two bits for each pixel equal to the next.
        const unsigned equal =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(here, next)));
        const uint32_t single = equal == 0 ? 8 : static_cast<uint32_t>(__builtin_ctz(equal)) / 2;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(held + used), here);
        used += single;
        position += single;
        if (single < 8) break;
      }
#endif
      const uint32_t start = position;
      const PixelWord colour = pixels[position];
      position = StretchEnd(pixels, position + 1, count, colour);
      if (position == count) {
        // The last run may go on in the next piece.
        colour_ = colour;
        length_ = position - start;
        break;
      }
      if (position - start == 1 && used < kHeldWords) {
        held[used++] = colour;
        continue;
      }
      held_ = used;
      EndRun(colour, position - start);
      used = held_;
    }
    held_ = used;
  }
  // Writes the last run and returns the number of words written in all.
  size_t Finish() override {
    if (length_ > 0) EndRun(colour_, length_);
    length_ = 0;
    WriteOut();
    return handed_;
  }

 private:
  // The words go to the sink in stretches of this many at most.
  static constexpr size_t kHeldWords = 4096;

  // The first pixel from `position` on that is not `colour`, or `count`.
  static uint32_t StretchEnd(const PixelWord* pixels, uint32_t position, uint32_t count,
                             PixelWord colour) {
#if defined(__SSE2__)
    const __m128i same = _mm_set1_epi16(static_cast<short>(colour));
    while (count - position >= 8) {
      const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + position));
      const unsigned equal = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(here, same)));
      if (equal != 0xFFFF) return position + static_cast<uint32_t>(__builtin_ctz(~equal)) / 2;
      position += 8;
    }
#endif
    while (position < count && pixels[position] == colour)
      ++position;
    return position;
  }
  void EndRun(PixelWord colour, uint32_t length) {
    if (length == 1) {
      if (held_ == kHeldWords) WriteOut();
      words_[held_++] = colour;
      return;
    }
    while (length > kMaxRunLength) {
      WriteRun(colour, kMaxRunLength);
      length -= kMaxRunLength;
    }
    if (length == 1) {
      EndRun(colour, 1);
    } else {
      WriteRun(colour, length);
    }
  }
  void WriteRun(PixelWord colour, uint32_t length) {
    if (held_ + 3 > kHeldWords) WriteOut();
    words_[held_] = colour;
    words_[held_ + 1] = colour;
    words_[held_ + 2] = static_cast<PixelWord>(length);
    held_ += 3;
  }
  void WriteOut() {
    out_.Take(words_.data(), held_);
    handed_ += static_cast<uint32_t>(held_);
    held_ = 0;
  }

  DataSink& out_;
  PixelWord colour_ = 0;
  uint32_t length_ = 0;  // of the run not yet written; never more than a table's pixels
  size_t held_ = 0;      // words not yet handed to the sink
  uint32_t handed_ = 0;  // words handed to the sink
  std::array<PixelWord, kHeldWords> words_;
};

}  // namespace quillark
