/*
 * Turns a component's coefficient blocks into sample rows on demand. Row serves them from two
 * cached block rows; on a miss DecodeBlockRow fetches blocks from the decoder and transforms them,
 * working on smoothed copies when smoothing is on. Construction reads the quantisers, so they must
 * be known by then.
 */
#include "jpeg/ComponentSamples.h"

#include <algorithm>
#include <cstring>

#include "jpeg/BlockSmoothing.h"

namespace quillark::jpeg {

// Rounds up to whole blocks: 17 columns take 3, a stride of 24. component_ refers into the frame,
// which must outlive this object.
ComponentSamples::ComponentSamples(CoefficientDecoder& decoder, const Frame& frame, int component,
                                   bool smoothing, int columns)
    : decoder_(decoder),
      component_(frame.components[component]),
      index_(component),
      smoothing_(smoothing),
      multipliers_(MultipliersFor(frame.components[component].quantisers)),
      blockColumns_((columns + 7) / 8),
      samples_(static_cast<size_t>(blockColumns_) * 8 * 16) {}

const uint8_t* ComponentSamples::Row(int y) {
  const int blockRow = y / 8;
  const int slot = blockRow & 1;
  const size_t stride = static_cast<size_t>(blockColumns_) * 8;
  uint8_t* slotSamples = samples_.data() + slot * 8 * stride;
  if (decodedBlockRow_[slot] != blockRow) {
    DecodeBlockRow(blockRow, slotSamples);
    // Set last: when BlockRow raises, no sample has been written and the slot still holds its
    // former row.
    decodedBlockRow_[slot] = blockRow;
  }
  return slotSamples + (y % 8) * stride;
}

void ComponentSamples::DecodeBlockRow(int row, uint8_t* samples) {
  const ptrdiff_t stride = ptrdiff_t{blockColumns_} * 8;
  if (!smoothing_) {
    const JBLOCKROW blocks = decoder_.BlockRow(index_, row);
    for (int column = 0; column < blockColumns_; ++column)
      InverseDct(blocks[column], multipliers_, samples + column * 8, stride);
    return;
  }
  // Smoothing applies to files whose coefficients are all kept, where any row may be asked.
  const int lastRow = component_.heightInBlocks - 1;
  const int lastColumn = component_.widthInBlocks - 1;
  const JBLOCKROW rows[3] = {decoder_.BlockRow(index_, std::max(row - 1, 0)),
                             decoder_.BlockRow(index_, row),
                             decoder_.BlockRow(index_, std::min(row + 1, lastRow))};
  for (int column = 0; column < blockColumns_; ++column) {
    // Past an edge the nearest block stands in; dc[4] is the block itself.
    int dc[9];
    for (int dy = 0; dy < 3; ++dy) {
      for (int dx = -1; dx <= 1; ++dx)
        dc[dy * 3 + dx + 1] = rows[dy][std::clamp(column + dx, 0, lastColumn)][0];
    }
    JCOEF workspace[DCTSIZE2];
    // A copy, because the decoder's kept blocks are read again as neighbours.
    std::memcpy(workspace, rows[1][column], sizeof workspace);
    SmoothBlock(dc, component_, workspace);
    InverseDct(workspace, multipliers_, samples + column * 8, stride);
  }
}

}  // namespace quillark::jpeg
