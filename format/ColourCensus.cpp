/*
 * Sorts a picture's pixels into cells of like colours, keeping counts, sums and a few samples.
 * TakeRow joins each pixel's colour with its opacity and asks CellOf for its cell, which hashes
 * the colour's key into slots_ to find an index into cells_ and keys_. When one cell more would
 * pass the limit, Grow drops a channel bit, merges the cells and rebuilds the slots, and the
 * lookup starts again with the coarser key.
 */
#include "format/ColourCensus.h"

#include <algorithm>

namespace quillark {
namespace {

// Twice the cells at most, so that a probe stays short.
constexpr size_t kSlots = 2 * ColourCensus::kMaxCells;
constexpr int kSlotBits = 15;
static_assert(size_t{1} << kSlotBits == kSlots);

// The product wraps at 32 bits and its top 15 are kept, so the slot is always within 0 to 32767.
size_t SlotOf(uint32_t key) {
  return (key * 0x9E3779B1u) >> (32 - kSlotBits);
}

void AddSample(ColourCell& cell, uint32_t colour) {
  if (cell.sampled == ColourCell::kSamples) return;
  const auto end = cell.samples.begin() + cell.sampled;
  if (std::find(cell.samples.begin(), end, colour) == end) cell.samples[cell.sampled++] = colour;
}

// The channels in the order the cells drop their bits: blue, red, alpha, green.
constexpr int kDropOrder[] = {2, 0, 3, 1};

}  // namespace

ColourCensus::ColourCensus(int width, const PaletteDepth& depth, bool withAlpha)
    : width_(width), depth_(depth), withAlpha_(withAlpha), slots_(kSlots, 0) {
  MakeKeys();
}

// Must run again whenever dropped_ changes. For 5-bit red, 255 is level 31; with one bit dropped
// its key part is 15.
void ColourCensus::MakeKeys() {
  for (int c = 0; c < 4; ++c) {
    for (int value = 0; value < 256; ++value) {
      keyOf_[c][value] = static_cast<uint32_t>(NearestLevel(value, depth_.bits[c]) >> dropped_[c])
                         << (8 * c);
    }
  }
}

size_t ColourCensus::CellOf(uint32_t colour) {
  for (;;) {
    const uint32_t key = keyOf_[0][colour & 0xFF] | keyOf_[1][colour >> 8 & 0xFF] |
                         keyOf_[2][colour >> 16 & 0xFF] | keyOf_[3][colour >> 24];
    size_t slot = SlotOf(key);
    // At most half the slots are filled, so the probe always reaches an empty one.
    for (; slots_[slot] != 0; slot = (slot + 1) % kSlots) {
      if (keys_[slots_[slot] - 1] == key) return slots_[slot] - 1;
    }
    if (cells_.size() < kMaxCells) {
      slots_[slot] = static_cast<uint32_t>(cells_.size() + 1);
      keys_.push_back(key);
      // The cell starts with its sample but no pixels; TakeRow counts the first one.
      cells_.push_back({{colour}, 1, 0, {}});
      return cells_.size() - 1;
    }
    Grow();
  }
}

// One bit less of the next channel whose level has any left; the cells that then share a key
// merge into the first of them.
void ColourCensus::Grow() {
  int channel = 0;
  do {
    channel = kDropOrder[nextDropped_++ % 4];
  } while ((channel == 3 && !withAlpha_) || dropped_[channel] >= depth_.bits[channel]);
  ++dropped_[channel];
  MakeKeys();
  std::vector<ColourCell> cells;
  std::vector<uint32_t> keys;
  std::fill(slots_.begin(), slots_.end(), 0);
  for (size_t i = 0; i < cells_.size(); ++i) {
    const int shift = 8 * channel;
    // Halving the kept level gives what MakeKeys now gives for the same colours (31 becomes 15),
    // so old cells and later lookups agree.
    const uint32_t level = (keys_[i] >> shift & 0xFF) >> 1;
    const uint32_t key = (keys_[i] & ~(0xFFu << shift)) | level << shift;
    size_t slot = SlotOf(key);
    while (slots_[slot] != 0 && keys[slots_[slot] - 1] != key)
      slot = (slot + 1) % kSlots;
    if (slots_[slot] == 0) {
      slots_[slot] = static_cast<uint32_t>(cells.size() + 1);
      keys.push_back(key);
      cells.push_back(cells_[i]);
      continue;
    }
    ColourCell& into = cells[slots_[slot] - 1];
    for (uint32_t k = 0; k < cells_[i].sampled; ++k)
      AddSample(into, cells_[i].samples[k]);
    into.pixels += cells_[i].pixels;
    for (int c = 0; c < 4; ++c)
      into.premultiplied[c] += cells_[i].premultiplied[c];
  }
  cells_ = std::move(cells);
  keys_ = std::move(keys);
  anyColour_ = false;
}

void ColourCensus::TakeRow(int, const uint32_t* colours, const uint8_t* alpha) {
  for (int x = 0; x < width_; ++x) {
    const uint32_t opacity = withAlpha_ && alpha != nullptr ? alpha[x] : 255u;
    const uint32_t colour = (colours[x] & 0x00FFFFFF) | opacity << 24;
    // A run of one colour skips the lookup and the sample search.
    if (!anyColour_ || colour != lastColour_) {
      lastCell_ = CellOf(colour);
      lastColour_ = colour;
      anyColour_ = true;
      AddSample(cells_[lastCell_], colour);
    }
    ColourCell& cell = cells_[lastCell_];
    const uint32_t red = colour & 0xFF, green = colour >> 8 & 0xFF, blue = colour >> 16 & 0xFF;
    ++cell.pixels;
    // Red 200 at opacity 128 adds 25600 here and 32640 to the last sum; 25600 * 255 / 32640 gives
    // 200 back.
    cell.premultiplied[0] += red * opacity;
    cell.premultiplied[1] += green * opacity;
    cell.premultiplied[2] += blue * opacity;
    cell.premultiplied[3] += opacity * 255;
  }
}

}  // namespace quillark
