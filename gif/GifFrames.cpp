/*
 * Offers a loaded GIF as a conversion's frame source by forwarding to the TGifImage it owns.
 */
#include "gif/GifFrames.h"

#include <stdexcept>
#include <utility>

namespace quillark {

GifFrames::GifFrames(std::unique_ptr<TGifImage> gif)
    : gif_(std::move(gif)), size_{gif_->Width(), gif_->Height()}, frame_(*gif_, size_) {}

uint32_t GifFrames::DelayMs(int frame) {
  return static_cast<uint32_t>(gif_->FrameDelay(frame)) * 10;
}

RowSource& GifFrames::Frame(int frame) {
  if (frame < 0 || frame >= gif_->FrameCount()) throw std::out_of_range("no such frame");
  // The one OneFrame is reused, so a reference returned earlier now reads this frame too.
  frame_.frame = frame;
  return frame_;
}

}  // namespace quillark
