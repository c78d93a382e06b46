#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "firmware/quillark_table.h"
#include "format/PixelWord.h"
#include "picture/RowSink.h"
#include "preview/ReadBack.h"

namespace quillark {

// Reads a table of a `width` x `height` px picture back as its words come (header first)
// through the firmware header's reader for its kind, and hands what a panel set up for the
// table's byte order shows to `rows`, a row at a time from the top: each pixel swapped back
// when the table's bytes are exchanged, each channel widened to 8 bits by repeating its top
// bits. Throws EPreview when the table's header is not that of the picture and its kind, or the
// reader runs out of words before the last pixel or leaves words after it.
class TableReadBack final : public ReadBack {
 public:
  TableReadBack(int width, int height, bool compressed, bool swapped, RowSink& rows);

  void Take(const DataUnit* words, size_t count) override {
    for (size_t i = 0; i < count; ++i) {
      words_.push_back(words[i]);
      if (words_.size() == kHeldWords) Read(/*last=*/false);
    }
  }
  void Finish() override;

 private:
  // Words held before the reader goes through them; only those of an item not yet whole stay.
  static constexpr size_t kHeldWords = 4096;

  void Read(bool last);
  void ReadRuns(bool last);
  void ReadPlain();
  void Show(PixelWord word, uint32_t count);
  [[noreturn]] void Refuse() const;

  const int width_, height_;
  const bool compressed_, swapped_;
  RowSink& rows_;
  std::vector<PixelWord> words_;  // not read yet
  quillark_reader reader_{};
  bool begun_ = false;
  std::vector<uint32_t> row_;
  int column_ = 0, y_ = 0;
};

}  // namespace quillark
