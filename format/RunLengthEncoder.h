#pragma once

#include <algorithm>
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
#if defined(__SSE2__)
    // The last pixels of the piece, copied where a window may read past them.
    PixelWord last[80] = {};
#endif
    while (position < count) {
#if defined(__SSE2__)
      // Windows of 64 pixels, a bit for each telling whether it equals the next: the bits
      // give where each stretch begins and ends, apart from the words written before it, so
      // that stretch after stretch is written without waiting for the one before. A stretch
      // that goes on past the window is left to the loop below, and so is the piece's last
      // pixel, which may go on into the next piece.
      for (;;) {
        const uint32_t left = count - position;
        const PixelWord* from = pixels + position;
        uint64_t equal = 0;
        if (left < 72) {
          std::copy_n(from, left, last);
          from = last;
          if (left <= 64) equal = ~uint64_t{0} << (left - 1);
        }
        for (int part = 0; part < 4; ++part) {
          auto load = [&](int at) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 16 * part + at));
          };
          const __m128i low = _mm_cmpeq_epi16(load(0), load(1));
          const __m128i high = _mm_cmpeq_epi16(load(8), load(9));
          equal |= static_cast<uint64_t>(
                       static_cast<uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(low, high))))
                   << (16 * part);
        }
        // A window writes 96 words at most (a run for every two pixels), and stores a few
        // past them.
        if (used + 128 > kHeldWords) {
          held_ = used;
          WriteOut();
          used = 0;
        }
        // A window begins with a stretch, so a bit without one below it begins one; a stretch
        // of pixels first..last has the bits first..last - 1.
        uint64_t firsts = equal & ~(equal << 1);
        uint64_t lasts = equal & ~(equal >> 1);
        uint32_t end = 64;  // the pixels written here
        if (equal >> 63) {
          end = 63 - static_cast<uint32_t>(__builtin_clzll(firsts));
          firsts ^= uint64_t{1} << end;
        }
        // The pixels from `next` up to `stop`, each unlike the next, eight stored at a time.
        auto singles = [&](uint32_t next, uint32_t stop) {
          uint32_t stored = 0;
          do {
            _mm_storeu_si128(
                reinterpret_cast<__m128i*>(held + used + stored),
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + next + stored)));
            stored += 8;
          } while (stored < stop - next);
          used += stop - next;
        };
        uint32_t next = 0;
        while (firsts != 0) {
          const uint32_t first = static_cast<uint32_t>(__builtin_ctzll(firsts));
          const uint32_t lastOne = static_cast<uint32_t>(__builtin_ctzll(lasts)) + 1;
          singles(next, first);
          held[used] = from[first];
          held[used + 1] = from[first];
          held[used + 2] = static_cast<PixelWord>(lastOne - first + 1);
          used += 3;
          next = lastOne + 1;
          firsts &= firsts - 1;
          lasts &= lasts - 1;
        }
        singles(next, end);
        position += end;
        if (end < 64) break;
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
