/*
 * Refuses a GIF by arithmetic on the sizes its blocks give, with a message that states the figures
 * compared. CheckFrames takes running totals and is called as each frame is added; CheckHeld is
 * called once after the walk, when the largest restored part is known.
 */
#include "gif/DecodeBudget.h"

#include <string>

#include "gif/GifError.h"

namespace quillark::gif {
namespace {

std::string Size(Extent extent) {
  return std::to_string(extent.width) + "x" + std::to_string(extent.height) + " px";
}

std::string Frames(int frames) {
  return frames == 1 ? "its first frame" : "its first " + std::to_string(frames) + " frames";
}

// What a screen needs, rounded up, so that a refusal never reads as its need within the budget.
std::string MiB(uint64_t bytes) {
  // Adding a MiB less one byte before the shift rounds up: 64 MiB and 1 byte reads as 65 MiB.
  return std::to_string((bytes + (uint64_t{1} << 20) - 1) >> 20) + " MiB";
}

}  // namespace

void CheckFrames(const Cost& cost) {
  if (cost.frames > kMaxFrames) {
    throw EGIF("the file holds more than " + std::to_string(kMaxFrames) +
               " frames, the most this reader reads");
  }
  // The frame count was limited just above and a GIF's sides are 16-bit, so the product stays
  // below 2^48 and cannot wrap.
  const uint64_t composited = uint64_t{static_cast<uint32_t>(cost.frames)} *
                              static_cast<uint32_t>(cost.screen.width) *
                              static_cast<uint32_t>(cost.screen.height);
  if (composited > kMaxPixels) {
    throw EGIF("an animation of " + Size(cost.screen) + " is too large: " + Frames(cost.frames) +
               " alone hold " + std::to_string(composited) + " pixels, more than the " +
               std::to_string(kMaxPixels) + " this reader decodes");
  }
  if (cost.imagePixels > kMaxPixels) {
    throw EGIF("the images of " + Frames(cost.frames) + " alone hold " +
               std::to_string(cost.imagePixels) + " pixels, more than the " +
               std::to_string(kMaxPixels) + " this reader decodes");
  }
}

void CheckHeld(Extent screen, Extent visible, uint64_t restoredPixels) {
  const uint64_t pixels =
      uint64_t{static_cast<uint32_t>(visible.width)} * static_cast<uint32_t>(visible.height);
  // A 2896 x 2896 screen with a restored part as large is 16,773,632 pixels, or 67,094,528 bytes,
  // just within the limit of 67,108,864.
  const uint64_t held = (pixels + restoredPixels) * kHeldBytesPerPixel;
  if (held <= kMaxHeldBytes) return;
  throw EGIF("a screen of " + Size(screen) +
             " is too large: its colours, with those that frames restored after them keep, " +
             "would take " + MiB(held) + " at once, more than the " +
             std::to_string(kMaxHeldBytes >> 20) + " MiB this reader holds");
}

}  // namespace quillark::gif
