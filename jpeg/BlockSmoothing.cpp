/*
 * Estimates missing low-frequency coefficients of a progressive picture from differences between
 * neighbouring DC values. SmoothingApplies() decides for the whole frame, and SmoothBlock() relies
 * on its checks, since the quantisers become divisors. Estimate() then rounds, limits and stores
 * each value.
 */
#include "jpeg/BlockSmoothing.h"

namespace quillark::jpeg {
namespace {

// Natural-order positions of the coefficients estimated, in zigzag order 1..5.
constexpr int kAc01 = 1;
constexpr int kAc10 = 8;
constexpr int kAc20 = 16;
constexpr int kAc11 = 9;
constexpr int kAc02 = 2;

// Sets the coefficient at `position` to numerator / (256 Q) rounded, limited to what its
// unknown low bits can hold.
void Estimate(int16_t* block, int position, int64_t numerator, int64_t quantiser, int unknownBits) {
  if (unknownBits == 0 || block[position] != 0) return;
  const int64_t magnitude = numerator >= 0 ? numerator : -numerator;
  // Adding half the divisor rounds to nearest: numerator 3600 with quantiser 10 gives (1280 +
  // 3600) / 2560 = 1.
  int64_t prediction = ((quantiser << 7) + magnitude) / (quantiser << 8);
  // Two unknown bits limit the magnitude to 3; a negative count sets no limit.
  if (unknownBits > 0 && prediction >= (int64_t{1} << unknownBits)) {
    prediction = (int64_t{1} << unknownBits) - 1;
  }
  block[position] = static_cast<int16_t>(numerator >= 0 ? prediction : -prediction);
}

}  // namespace

bool SmoothingApplies(const Frame& frame) {
  // Comes first because unknownBits is filled in for progressive frames only.
  if (!frame.progressive) return false;
  bool useful = false;
  for (const Component& component : frame.components) {
    const uint16_t* q = component.quantisers;
    if (q == nullptr || q[0] == 0 || q[kAc01] == 0 || q[kAc10] == 0 || q[kAc20] == 0 ||
        q[kAc11] == 0 || q[kAc02] == 0) {
      return false;
    }
    if (component.unknownBits[0] < 0) return false;
    for (int k = 1; k <= 5; ++k)
      useful = useful || component.unknownBits[k] != 0;
  }
  return useful;
}

void SmoothBlock(const int (&dc)[9], const Component& component, int16_t* block) {
  const uint16_t* q = component.quantisers;
  const int* bits = component.unknownBits;
  const int64_t q00 = q[0];
  // Left minus right gives the horizontal slope; the vertical one below takes above minus below.
  Estimate(block, kAc01, 36 * q00 * (dc[3] - dc[5]), q[kAc01], bits[1]);
  Estimate(block, kAc10, 36 * q00 * (dc[1] - dc[7]), q[kAc10], bits[2]);
  Estimate(block, kAc20, 9 * q00 * (dc[1] + dc[7] - 2 * dc[4]), q[kAc20], bits[3]);
  Estimate(block, kAc11, 5 * q00 * (dc[0] - dc[2] - dc[6] + dc[8]), q[kAc11], bits[4]);
  Estimate(block, kAc02, 9 * q00 * (dc[3] + dc[5] - 2 * dc[4]), q[kAc02], bits[5]);
}

}  // namespace quillark::jpeg
