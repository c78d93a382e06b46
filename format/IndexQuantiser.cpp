/*
 * Turns rows of colours into one-byte indices, by nearest palette entry or by rgb332's channel
 * levels. The constructor prepares the entries and what the dither needs: a spacing for ordered,
 * error rows for diffusion. TakeAsGiven, if wanted, comes next, before the first row. QuantiseRow
 * then sends each row through the plain loop, Ordered or FloydSteinberg, and palette lookups from
 * these meet in Nearest, behind a cache kept across rows. Diffusion leaves errors for the next
 * call, so one object serves one picture, its rows passed once each from the top.
 */
#include "format/IndexQuantiser.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "format/BayerMatrix.h"
#include "format/DiffusionShare.h"
#include "picture/Colour.h"

namespace quillark {
namespace {

// In the channel order of Values. The loops shift red in first, so it ends up in the top bits.
constexpr int kRgb332Bits[3] = {3, 3, 2};
// 65536 slots: at 4 bytes of colour and 2 of entry each, a quantiser holds 384 KiB of cache.
constexpr int kCacheBits = 16;

// A level of `bits` bits shown as 8 bits, its bits repeated from the top.
int Widened(int level, int bits) {
  // Three bits take shifts 5, 2 and -1: level 5 (101) becomes 10110110, or 182. The top level
  // comes out as 255.
  int value = 0;
  for (int shift = 8 - bits; shift > -bits; shift -= bits)
    value |= shift >= 0 ? level << shift : level >> -shift;
  return value;
}

// An rgb332 index as the panel shows it, red, green, blue and alpha in 8-bit values: the
// RGB565 word TFT_eSPI widens it to (red's and green's bits repeated, blue's 2 bits as 0, 11,
// 21 or 31 of 31), each channel of the word then with its bits repeated to 8, as the preview
// shows a word.
std::array<int, 4> ShownRgb332(int index) {
  // Cutting the widened value back gives the word's channel: red level 5 is 182, then 22 of 31,
  // which shows as 181.
  const int red5 = Widened(index >> 5, 3) >> 3, green6 = Widened(index >> 2 & 7, 3) >> 2,
            blue5 = ((index & 3) * 31 + 2) / 3;
  return {Widened(red5, 5), Widened(green6, 6), Widened(blue5, 5), 255};
}

// Colour i must be index i's. Blue is its 2 bits repeated, so level 1 is 85 here where ShownRgb332
// gives 90.
std::vector<uint32_t> Rgb332Colours() {
  std::vector<uint32_t> colours;
  for (int index = 0; index < 256; ++index) {
    colours.push_back(RGB(static_cast<uint8_t>(Widened(index >> 5, 3)),
                          static_cast<uint8_t>(Widened(index >> 2 & 7, 3)),
                          static_cast<uint8_t>(Widened(index & 3, 2))) |
                      0xFF000000u);
  }
  return colours;
}

}  // namespace

IndexQuantiser::IndexQuantiser(std::vector<uint32_t> palette, Dither dither, int width,
                               bool withAlpha)
    : dither_(dither),
      width_(width),
      withAlpha_(withAlpha),
      nearest_(palette, withAlpha),
      cachedColours_(size_t{1} << kCacheBits),
      cachedEntries_(size_t{1} << kCacheBits) {
  // Without alpha, entries get the same 255 that ValuesOf gives pixels, so the fourth channel adds
  // no difference and no error.
  for (const uint32_t colour : palette) {
    entries_.push_back({RedOf(colour), GreenOf(colour), BlueOf(colour),
                        withAlpha ? static_cast<int>(colour >> 24) : 255});
  }
  // A lone entry has no neighbour: its closest distance would stay at the largest int and give a
  // huge spacing.
  if (dither == Dither::Ordered && entries_.size() > 1) {
    double total = 0;
    for (const Values& entry : entries_) {
      int closest = std::numeric_limits<int>::max();
      for (const Values& other : entries_) {
        // Entries are told apart by address, not colour, so a duplicate counts as a neighbour at
        // distance 0 and lowers the mean.
        if (&other == &entry) continue;
        int distance = 0;
        for (int c = 0; c < 3; ++c)
          distance += (entry[c] - other[c]) * (entry[c] - other[c]);
        closest = std::min(closest, distance);
      }
      total += std::sqrt(closest);
    }
    // Black and white lie sqrt(3 * 255 * 255) apart, which makes their spacing 442.
    spacing_ = static_cast<int>(std::lround(total / static_cast<double>(entries_.size())));
  }
  if (dither == Dither::Diffusion) {
    for (std::vector<int>& row : errors_)
      row.assign(static_cast<size_t>(width + 2) * kChannels, 0);
  }
}

IndexQuantiser IndexQuantiser::Rgb332(Dither dither, int width) {
  IndexQuantiser quantiser(Rgb332Colours(), dither, width);
  quantiser.rgb332_ = true;
  return quantiser;
}

// Call it before the first row: entries already cached by NearestOfPalette would keep the earlier
// tie rule. The keys are packed as in IsKeptEntry and sorted for its binary search.
void IndexQuantiser::TakeAsGiven() {
  nearest_.BreakTiesByIndex();
  for (const Values& entry : entries_) {
    keptEntries_.push_back(
        static_cast<uint32_t>(entry[0] | entry[1] << 8 | entry[2] << 16 | entry[3] << 24));
  }
  std::sort(keptEntries_.begin(), keptEntries_.end());
}

// Expects the pixel's own values, before any dithering has moved them.
bool IndexQuantiser::IsKeptEntry(const Values& values) const {
  const uint32_t key =
      static_cast<uint32_t>(values[0] | values[1] << 8 | values[2] << 16 | values[3] << 24);
  return !keptEntries_.empty() && std::binary_search(keptEntries_.begin(), keptEntries_.end(), key);
}

IndexQuantiser::Values IndexQuantiser::ValuesOf(uint32_t colour, const uint8_t* alpha,
                                                int x) const {
  return {RedOf(colour), GreenOf(colour), BlueOf(colour),
          withAlpha_ && alpha != nullptr ? alpha[x] : 255};
}

uint8_t IndexQuantiser::Nearest(const Values& values) {
  if (!rgb332_) return NearestOfPalette(values);
  int index = 0;
  for (int c = 0; c < 3; ++c) {
    const int bits = kRgb332Bits[c];
    const int top = (1 << bits) - 1;
    // Repeated bits put the levels a little apart from multiples of the step: of the level
    // the value scales to and its neighbours, the nearest, the lower on a tie.
    const int guess = (values[c] * top + 127) / 255;
    // Red 164 scales to guess 5 but lies 18 from both level 4 (146) and level 5 (182). Starting
    // below the guess and moving up only when strictly nearer leaves level 4.
    int level = std::max(0, guess - 1);
    for (int other = level + 1; other <= std::min(top, guess + 1); ++other) {
      if (std::abs(Widened(other, bits) - values[c]) < std::abs(Widened(level, bits) - values[c]))
        level = other;
    }
    index = index << bits | level;
  }
  return static_cast<uint8_t>(index);
}

uint8_t IndexQuantiser::NearestOfPalette(const Values& values) {
  // Each channel gets one byte of the key, so the values must already lie in 0..255.
  const uint32_t key =
      static_cast<uint32_t>(values[0] | values[1] << 8 | values[2] << 16 | values[3] << 24);
  const size_t slot = (key * 0x9E3779B1u) >> (32 - kCacheBits);
  // Colours can share a slot, so the whole key is compared and a newcomer replaces the older one.
  // The entry is tested as well because key 0, transparent black, looks like an unused slot.
  if (cachedEntries_[slot] != 0 && cachedColours_[slot] == key)
    return static_cast<uint8_t>(cachedEntries_[slot] - 1);
  const size_t best = nearest_.Of(values);
  cachedColours_[slot] = key;
  // Index 255 is stored as 256, which is why the slots are 16 bits wide.
  cachedEntries_[slot] = static_cast<uint16_t>(best + 1);
  return static_cast<uint8_t>(best);
}

void IndexQuantiser::QuantiseRow(int y, const uint32_t* colours, const uint8_t* alpha,
                                 uint8_t* indices) {
  if (dither_ == Dither::Ordered) return Ordered(y, colours, alpha, indices);
  if (dither_ == Dither::Diffusion) return FloydSteinberg(y, colours, alpha, indices);
  // Dither::None and Dither::Atkinson both end here. Red 200, green 100 and blue 50 give 192 | 12
  // | 0 = 204 in rgb332. Dropping bits differs from Nearest, which rounds: red 31 is level 0 here
  // but would be level 1 there.
  for (int x = 0; x < width_; ++x) {
    const uint32_t colour = colours[x];
    indices[x] = rgb332_ ? static_cast<uint8_t>((RedOf(colour) & 0xE0) |
                                                (GreenOf(colour) >> 5) << 2 | BlueOf(colour) >> 6)
                         : Nearest(ValuesOf(colour, alpha, x));
  }
}

void IndexQuantiser::Quantise(int y, const uint32_t* colours, const uint8_t* alpha,
                              uint32_t* indices) {
  row_.resize(static_cast<size_t>(width_));
  QuantiseRow(y, colours, alpha, row_.data());
  std::copy(row_.begin(), row_.end(), indices);
}

void IndexQuantiser::Ordered(int y, const uint32_t* colours, const uint8_t* alpha,
                             uint8_t* indices) {
  const uint8_t* const bayer = kBayer8[y & 7];
  for (int x = 0; x < width_; ++x) {
    Values values = ValuesOf(colours[x], alpha, x);
    const int threshold = bayer[x & 7];
    if (rgb332_) {
      int index = 0;
      for (int c = 0; c < 3; ++c) {
        const int bits = kRgb332Bits[c];
        const int step = 1 << (8 - bits);
        // Red 50 is level 1, or level 2 once the threshold reaches 28. The cap matters at the top:
        // 255 plus 31 would give level 8, whose extra bit would spill into the neighbouring
        // channel.
        index =
            index << bits | std::min((1 << bits) - 1, (values[c] + threshold * step / 64) / step);
      }
      indices[x] = static_cast<uint8_t>(index);
      continue;
    }
    // With a spacing of 442, thresholds 0 and 63 give -217 and 217. The one offset moves red,
    // green and blue together; alpha is left alone.
    const int offset = IsKeptEntry(values) ? 0 : (2 * threshold + 1 - 64) * spacing_ / 128;
    for (int c = 0; c < 3; ++c)
      values[c] = std::clamp(values[c] + offset, 0, 255);
    indices[x] = Nearest(values);
  }
}

void IndexQuantiser::FloydSteinberg(int y, const uint32_t* colours, const uint8_t* alpha,
                                    uint8_t* indices) {
  const bool leftToRight = y % 2 == 0;
  const int step = leftToRight ? 1 : -1;
  // Pixel x's errors start at (x + 1) * kChannels.
  int* const here = errors_[0].data() + kChannels;
  // Starting one pixel in lets x - step and x + step reach -1 and width_ without a test at the
  // edges.
  int* const below = errors_[1].data() + kChannels;
  Values ahead{};  // what the pixel before leaves the next one
  int x = leftToRight ? 0 : width_ - 1;
  for (int i = 0; i < width_; ++i, x += step) {
    Values values = ValuesOf(colours[x], alpha, x);
    // A kept pixel ignores the errors that reach it; they end there instead of passing on.
    const bool kept = IsKeptEntry(values);
    for (int c = 0; c < kChannels && !kept; ++c)
      values[c] = std::clamp(values[c] + here[x * kChannels + c] + ahead[c], 0, 255);
    const uint8_t index = Nearest(values);
    // The error is measured against what the panel shows.
    const Values entry = rgb332_ ? ShownRgb332(index) : entries_[index];
    for (int c = 0; c < kChannels; ++c) {
      const int error = values[c] - entry[c];
      const int behindBelow = DiffusionShare(error, 3), straightBelow = DiffusionShare(error, 5),
                aheadBelow = DiffusionShare(error, 1);
      below[(x - step) * kChannels + c] += behindBelow;
      below[x * kChannels + c] += straightBelow;
      below[(x + step) * kChannels + c] += aheadBelow;
      // The remainder goes ahead rather than a rounded share, so the four parts add up to the
      // error exactly.
      ahead[c] = error - behindBelow - straightBelow - aheadBelow;
    }
    indices[x] = index;
  }
  // The errors gathered for the next row become current, and the used buffer is cleared to gather
  // the row after. Shares in the spare pixels are never read.
  std::swap(errors_[0], errors_[1]);
  std::fill(errors_[1].begin(), errors_[1].end(), 0);
}

}  // namespace quillark
