#include "emit/BodyLine.h"

#include <array>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace quillark {
namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

#if defined(__x86_64__) || defined(__i386__)

// Where each byte of the line comes from, sixteen at a time: a digit of the first four words
// (kFromFirst), of the last four (kFromLast) or a fixed character (kFixed). The digits of a
// word lie in its lane low byte first: the low byte's two digits, then the high byte's.
struct LineShuffles {
  std::array<std::array<char, 16>, 4> fromFirst;
  std::array<std::array<char, 16>, 4> fromLast;
  std::array<std::array<char, 16>, 4> fixed;
};

constexpr LineShuffles kShuffles = [] {
  LineShuffles shuffles{};
  constexpr char kNone = static_cast<char>(0x80);  // a zero from the shuffle
  constexpr int kDigitLane[4] = {2, 3, 0, 1};      // the high byte's digits first
  for (int at = 0; at < 64; ++at) {
    const int part = at / 16, byte = at % 16;
    char first = kNone, last = kNone, fixed = 0;
    if (at >= kBodyLineLength) {
      // Past the line: left for the next line to replace.
    } else if (at == kBodyLineLength - 2) {
      fixed = '\r';
    } else if (at == kBodyLineLength - 1) {
      fixed = '\n';
    } else {
      const int word = at / 7, place = at % 7;
      if (place == 0) {
        fixed = '0';
      } else if (place == 1) {
        fixed = 'x';
      } else if (place == 6) {
        fixed = ',';
      } else {
        const char lane = static_cast<char>(4 * (word % 4) + kDigitLane[place - 2]);
        (word < 4 ? first : last) = lane;
      }
    }
    shuffles.fromFirst[part][byte] = first;
    shuffles.fromLast[part][byte] = last;
    shuffles.fixed[part][byte] = fixed;
  }
  return shuffles;
}();

__attribute__((target("ssse3"))) void FormatBodyLineSsse3(const PixelWord* words, char* text) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(words));
  const __m128i nibble = _mm_set1_epi8(0x0F);
  const __m128i digits = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kDigits));
  const __m128i high = _mm_shuffle_epi8(digits, _mm_and_si128(_mm_srli_epi16(bytes, 4), nibble));
  const __m128i low = _mm_shuffle_epi8(digits, _mm_and_si128(bytes, nibble));
  // Each byte's two digits side by side: the first four words, then the last four.
  const __m128i first = _mm_unpacklo_epi8(high, low);
  const __m128i last = _mm_unpackhi_epi8(high, low);
  auto load = [](const std::array<char, 16>& lanes) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes.data()));
  };
  for (int part = 0; part < 4; ++part) {
    const __m128i line =
        _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(first, load(kShuffles.fromFirst[part])),
                                  _mm_shuffle_epi8(last, load(kShuffles.fromLast[part]))),
                     load(kShuffles.fixed[part]));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(text + 16 * part), line);
  }
}

__attribute__((target("ssse3"))) void FormatBodyLinesSsse3(const PixelWord* words, size_t lines,
                                                           char* text) {
  for (size_t line = 0; line < lines; ++line)
    FormatBodyLineSsse3(words + line * kBodyLineWords, text + line * kBodyLineLength);
}

// Sixteen bytes in both lanes.
__attribute__((target("avx2"))) inline __m256i BothLanes(const std::array<char, 16>& bytes) {
  return _mm256_broadcastsi128_si256(
      _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data())));
}

// Two lines at once, one in each 128-bit lane, as FormatBodyLineSsse3 makes one. The first
// line's stores come before the second's, whose first part replaces what the first writes
// past its end.
__attribute__((target("avx2"))) void FormatBodyLinePairAvx2(const PixelWord* words, char* text) {
  const __m256i bytes = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(words + 8),
                                            reinterpret_cast<const __m128i*>(words));
  const __m256i nibble = _mm256_set1_epi8(0x0F);
  const __m256i digits =
      _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(kDigits)));
  const __m256i high =
      _mm256_shuffle_epi8(digits, _mm256_and_si256(_mm256_srli_epi16(bytes, 4), nibble));
  const __m256i low = _mm256_shuffle_epi8(digits, _mm256_and_si256(bytes, nibble));
  const __m256i first = _mm256_unpacklo_epi8(high, low);
  const __m256i last = _mm256_unpackhi_epi8(high, low);
  __m256i parts[4];
  for (int part = 0; part < 4; ++part) {
    parts[part] = _mm256_or_si256(
        _mm256_or_si256(_mm256_shuffle_epi8(first, BothLanes(kShuffles.fromFirst[part])),
                        _mm256_shuffle_epi8(last, BothLanes(kShuffles.fromLast[part]))),
        BothLanes(kShuffles.fixed[part]));
  }
  for (int part = 0; part < 4; ++part)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(text + 16 * part),
                     _mm256_castsi256_si128(parts[part]));
  for (int part = 0; part < 4; ++part)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(text + kBodyLineLength + 16 * part),
                     _mm256_extracti128_si256(parts[part], 1));
}

__attribute__((target("avx2"))) void FormatBodyLinesAvx2(const PixelWord* words, size_t lines,
                                                         char* text) {
  size_t line = 0;
  for (; line + 2 <= lines; line += 2)
    FormatBodyLinePairAvx2(words + line * kBodyLineWords, text + line * kBodyLineLength);
  if (line < lines)
    FormatBodyLineSsse3(words + line * kBodyLineWords, text + line * kBodyLineLength);
}

bool HasAvx2() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return has;
}

bool HasSsse3() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("ssse3") != 0;
  }();
  return has;
}

#endif

}  // namespace

void FormatBodyLineByWords(const PixelWord* words, char* text) {
  for (int i = 0; i < kBodyLineWords; ++i) {
    const PixelWord word = words[i];
    const char chars[7] = {'0',
                           'x',
                           kDigits[word >> 12],
                           kDigits[word >> 8 & 0xF],
                           kDigits[word >> 4 & 0xF],
                           kDigits[word & 0xF],
                           ','};
    std::memcpy(text + 7 * i, chars, sizeof chars);
  }
  std::memcpy(text + kBodyLineLength - 2, "\r\n", 2);
}

void FormatBodyLines(const PixelWord* words, size_t lines, char* text) {
#if defined(__x86_64__) || defined(__i386__)
  if (HasAvx2()) {
    FormatBodyLinesAvx2(words, lines, text);
    return;
  }
  if (HasSsse3()) {
    FormatBodyLinesSsse3(words, lines, text);
    return;
  }
#endif
  for (size_t line = 0; line < lines; ++line)
    FormatBodyLineByWords(words + line * kBodyLineWords, text + line * kBodyLineLength);
}

}  // namespace quillark
