/*
 * Turns values into hex text in a memory block that goes to the file once it holds 64 lines. Take
 * forms whole lines of eight words through FormatBodyLines and the rest through PutUnits; it
 * accepts pieces of any length, because onLine_ and used_ carry an unfinished line over to the
 * next call. Close must come last, as it writes what the block still holds.
 */
#include "emit/HexLines.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "emit/BodyLine.h"

namespace quillark {
namespace {

// The two upper-case hex digits of every byte.
constexpr auto kHexPairs = [] {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::array<std::array<char, 2>, 256> pairs{};
  for (int byte = 0; byte < 256; ++byte)
    pairs[byte] = {kDigits[byte >> 4], kDigits[byte & 0xF]};
  return pairs;
}();

// Writes "0x", the unit's kDigits digits and a comma for each unit at `text`; returns the end.
template <int kDigits>
char* PutUnits(const DataUnit* units, size_t count, char* text) {
  for (size_t i = 0; i < count; ++i) {
    const DataUnit unit = units[i];
    text[0] = '0';
    text[1] = 'x';
    if constexpr (kDigits == 4) {
      std::memcpy(text + 2, kHexPairs[unit >> 8 & 0xFF].data(), 2);
      std::memcpy(text + 4, kHexPairs[unit & 0xFF].data(), 2);
    } else {
      std::memcpy(text + 2, kHexPairs[unit & 0xFF].data(), 2);
    }
    text[2 + kDigits] = ',';
    text += 3 + kDigits;
  }
  return text;
}

}  // namespace

// A line is its indent, digits + 3 characters a value, and CR LF: 8 * 7 + 2 = 58 for words, 2 + 16
// * 5 + 2 = 84 for indented bytes. The overrun gives room for what FormatBodyLines may write past
// the block's last line.
HexLines::HexLines(TextFile& file, HexStyle style)
    : file_(file),
      style_(style),
      wholeWordLines_(style.digits == 4 && style.perLine == kBodyLineWords && style.indent.empty()),
      lineLength_(style.indent.size() + static_cast<size_t>(style.perLine) * (style.digits + 3) +
                  2),
      block_(kLinesAtOnce * lineLength_ + kBodyLineOverrun) {}

void HexLines::Take(const DataUnit* units, size_t count) {
  count_ += count;
  const DataUnit* const end = units + count;
  while (units != end) {
    if (wholeWordLines_ && onLine_ == 0) {
      // Whole lines up to the end of the block at once.
      const size_t lines = std::min(static_cast<size_t>(end - units) / kBodyLineWords,
                                    (kLinesAtOnce * lineLength_ - used_) / lineLength_);
      // Zero means fewer than eight units are left: at a line's start the block has room for at
      // least one line, since MaybeFlush empties it when full.
      if (lines != 0) {
        FormatBodyLines(units, lines, block_.data() + used_);
        units += lines * kBodyLineWords;
        used_ += lines * lineLength_;
        MaybeFlush();
        continue;
      }
    }
    // The rest of the line begun, or what there is of it.
    const size_t part =
        std::min(static_cast<size_t>(end - units), static_cast<size_t>(style_.perLine - onLine_));
    char* text = block_.data() + used_;
    if (onLine_ == 0) {
      std::memcpy(text, style_.indent.data(), style_.indent.size());
      text += style_.indent.size();
    }
    text = style_.digits == 4 ? PutUnits<4>(units, part, text) : PutUnits<2>(units, part, text);
    units += part;
    used_ = static_cast<size_t>(text - block_.data());
    onLine_ += static_cast<int>(part);
    if (onLine_ == style_.perLine) EndLine();
  }
}

void HexLines::EndLine() {
  block_[used_++] = '\r';
  block_[used_++] = '\n';
  onLine_ = 0;
  MaybeFlush();
}

void HexLines::MaybeFlush() {
  if (used_ < kLinesAtOnce * lineLength_) return;
  file_.Write({block_.data(), used_});
  used_ = 0;
}

void HexLines::Close() {
  // A full last line has been ended already, so onLine_ is 0 and no empty line comes before the
  // closing.
  if (style_.closingLine && onLine_ != 0) EndLine();
  file_.Write({block_.data(), used_});
  used_ = 0;
  file_.WriteLine("};");
}

}  // namespace quillark
