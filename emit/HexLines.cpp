#include "emit/HexLines.h"

#include <algorithm>
#include <cstring>

#include "emit/BodyLine.h"

namespace quillark {
namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

}  // namespace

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
      if (lines != 0) {
        FormatBodyLines(units, lines, block_.data() + used_);
        units += lines * kBodyLineWords;
        used_ += lines * lineLength_;
        MaybeFlush();
        continue;
      }
    }
    PutUnit(*units++);
  }
}

void HexLines::PutUnit(DataUnit unit) {
  char* text = block_.data() + used_;
  if (onLine_ == 0) {
    std::memcpy(text, style_.indent.data(), style_.indent.size());
    text += style_.indent.size();
  }
  *text++ = '0';
  *text++ = 'x';
  for (int shift = 4 * (style_.digits - 1); shift >= 0; shift -= 4)
    *text++ = kDigits[unit >> shift & 0xF];
  *text++ = ',';
  used_ = static_cast<size_t>(text - block_.data());
  if (++onLine_ == style_.perLine) EndLine();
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
  if (style_.closingLine && onLine_ != 0) EndLine();
  file_.Write({block_.data(), used_});
  used_ = 0;
  file_.WriteLine("};");
}

}  // namespace quillark
