#include "jpeg/ComponentSamples.h"

#include <algorithm>
#include <cstring>

#include "jpeg/BlockSmoothing.h"

namespace quillark::jpeg {

ComponentSamples::ComponentSamples(const CoefficientDecoder& decoder, const Frame& frame,
                                   int component, bool smoothing, int columns)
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
    decodedBlockRow_[slot] = blockRow;
  }
  return slotSamples + (y % 8) * stride;
}

void ComponentSamples::DecodeBlockRow(int row, uint8_t* samples) const {
  const ptrdiff_t stride = ptrdiff_t{blockColumns_} * 8;
  const int lastRow = component_.heightInBlocks - 1;
  const int lastColumn = component_.widthInBlocks - 1;
  for (int column = 0; column < blockColumns_; ++column) {
    uint8_t* output = samples + column * 8;
    const JCOEF* block = decoder_.Block(index_, row, column);
    if (!smoothing_) {
      InverseDct(block, multipliers_, output, stride);
      continue;
    }
    int dc[9];
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int y = std::clamp(row + dy, 0, lastRow);
        const int x = std::clamp(column + dx, 0, lastColumn);
        dc[(dy + 1) * 3 + dx + 1] = decoder_.Block(index_, y, x)[0];
      }
    }
    JCOEF workspace[DCTSIZE2];
    std::memcpy(workspace, block, sizeof workspace);
    SmoothBlock(dc, component_, workspace);
    InverseDct(workspace, multipliers_, output, stride);
  }
}

}  // namespace quillark::jpeg
