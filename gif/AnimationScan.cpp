/*
 * Walks a GIF's blocks once without decoding a pixel, gathering the delays, the cost and what the
 * frames share. ScanAnimation pulls frames from NextFrame, looks one ahead so that PaletteCheck
 * learns which frame is the last, and checks the budget after each. Damage after a whole frame
 * ends the walk and is noted in the result; damage before one, or a broken budget, is raised.
 */
#include "gif/AnimationScan.h"

#include <algorithm>
#include <optional>

#include "gif/DecodeBudget.h"
#include "gif/GifError.h"
#include "gif/GifInput.h"

namespace quillark::gif {
namespace {

struct FrameBlocks {
  ImageHeader header;
  FrameControl control;
};

std::string After(int frames) {
  return frames == 0 ? "after its header" : "after frame " + std::to_string(frames);
}

// The next frame's blocks, its pixel data passed over; none at the trailer.
std::optional<FrameBlocks> NextFrame(GifInput& input, int frames) {
  input.SetPlace(After(frames));
  // Starts afresh with each call, so a control applies to the one image that follows it. Of two
  // controls before an image the later counts, and other extensions leave it as it is.
  FrameControl control;
  for (;;) {
    switch (input.NextRecord()) {
      case Record::End:
        return std::nullopt;
      case Record::Extension:
        if (const std::optional<FrameControl> given = input.ReadExtension()) control = *given;
        break;
      case Record::Image: {
        input.SetPlace("in frame " + std::to_string(frames + 1));
        ImageHeader header = input.ReadImageHeader();
        // Walked although the data is not used: a frame counts only when its data blocks are
        // whole, and the next record begins after them.
        input.SkipImageData();
        return FrameBlocks{std::move(header), control};
      }
    }
  }
}

// How many of the frame's pixels lie within `visible`, from the screen's corner.
uint64_t VisiblePixels(const ImageHeader& header, Extent visible) {
  const int64_t left = std::max(header.left, 0);
  const int64_t top = std::max(header.top, 0);
  // Added in 64 bits, then clipped: a frame at left 300, 100 wide, against a visible width of 320
  // gives 320 - 300 = 20 columns.
  const int64_t right = std::min<int64_t>(int64_t{header.left} + header.width, visible.width);
  const int64_t bottom = std::min<int64_t>(int64_t{header.top} + header.height, visible.height);
  // A frame wholly outside has a right edge at or below its left. Without this test two negative
  // spans would multiply to a positive count.
  if (right <= left || bottom <= top) return 0;
  return static_cast<uint64_t>((right - left) * (bottom - top));
}

bool CoversScreen(const ImageHeader& header, Extent screen) {
  return header.left == 0 && header.top == 0 && header.width >= screen.width &&
         header.height >= screen.height;
}

// What the frames share, gathered frame by frame for the file's one palette.
class PaletteCheck {
 public:
  PaletteCheck(const ColourTable& global, Extent screen) : global_(global), screen_(screen) {}

  void Add(const FrameBlocks& frame, bool last) {
    const ColourTable& table = frame.header.localTable.empty() ? global_ : frame.header.localTable;
    // The first frame sets the table and transparent index that the later ones are compared with.
    if (frames_++ == 0) {
      table_ = table;
      transparent_ = frame.control.transparent;
      firstCovers_ = CoversScreen(frame.header, screen_);
    } else if (table != table_ || frame.control.transparent != transparent_) {
      shared_ = false;
    }
    // A frame's area is cleared only when another frame follows, so the last one's disposal makes
    // no pixel transparent.
    if (!last && frame.control.disposal == 2) clears_ = true;
  }

  std::vector<uint32_t> Palette() const {
    if (!shared_ || table_.empty()) return {};
    std::vector<uint32_t> palette = table_;
    if (transparent_ >= 0) {
      // A transparent index past the table, such as 200 with 128 entries, has no entry to stand
      // for it, so no palette is given.
      if (static_cast<size_t>(transparent_) >= palette.size()) return {};
      palette[static_cast<size_t>(transparent_)] = 0;
      return palette;
    }
    // Without a transparent index, only opaque pixels can be entries: none may be cleared,
    // and the screen's background, where it shows, is the global table's.
    if (clears_ || (!firstCovers_ && (global_.empty() || table_ != global_))) return {};
    return palette;
  }
  bool Clears() const { return clears_; }

 private:
  // Refers to the caller's table, which must outlive this object.
  const ColourTable& global_;
  Extent screen_;
  int frames_ = 0;
  ColourTable table_;
  int transparent_ = -1;
  bool firstCovers_ = false;
  bool shared_ = true;
  bool clears_ = false;
};

}  // namespace

Animation ScanAnimation(TFileStream& stream, Extent visible) {
  GifInput input(stream);
  Animation animation;
  animation.screen = {input.ScreenWidth(), input.ScreenHeight()};
  const ColourTable& global = input.GlobalTable();
  Cost cost{animation.screen};
  uint64_t restored = 0;
  bool transparentIndex = false;
  PaletteCheck palette(global, animation.screen);
  // Each frame is known to be the last only once the next one is looked for.
  std::optional<FrameBlocks> frame;
  for (;;) {
    std::optional<FrameBlocks> next;
    try {
      next = NextFrame(input, cost.frames);
    } catch (const EGIF& damage) {
      if (cost.frames == 0) throw;
      // `next` stays empty, so the loop ends below as it does at the trailer, and the frame before
      // the damage is added as the last.
      animation.damage = damage.Reason();
    }
    if (frame) palette.Add(*frame, !next);
    if (!next) break;
    frame = std::move(next);
    const ImageHeader& header = frame->header;
    const FrameControl& control = frame->control;
    if (cost.frames == 0) {
      animation.initial =
          global.empty() || control.transparent >= 0
              ? 0
              : global[std::min<size_t>(input.BackgroundIndex(), global.size() - 1)];
    }
    ++cost.frames;
    cost.imagePixels +=
        uint64_t{static_cast<uint32_t>(header.width)} * static_cast<uint32_t>(header.height);
    // Run after each frame, so an overlong file is refused at the frame that passes a limit,
    // before the rest is walked.
    CheckFrames(cost);
    animation.delays.push_back(static_cast<uint16_t>(control.delay));
    if (control.transparent >= 0) transparentIndex = true;
    // Saved areas are held one at a time, so the largest counts and not the sum: 1000 and then
    // 4000 pixels give 4000.
    if (control.disposal == 3) restored = std::max(restored, VisiblePixels(header, visible));
  }
  if (cost.frames == 0) throw EGIF("the file holds no frame");
  CheckHeld(animation.screen, visible, restored);
  animation.hasTransparency = global.empty() || transparentIndex || palette.Clears();
  animation.palette = palette.Palette();
  return animation;
}

}  // namespace quillark::gif
