/*
 * Shows the frames of a GIF from parts built when first needed: the scan of its blocks, the count
 * of frames that decode, and a screen with a walk that moves forward on demand. Loading reads the
 * header and drops what the previous file left. Reading goes through Scanned, which checks the
 * budget and gives the starting colour, and then Show, which continues the walk or starts it over.
 */
#include "gif/GifImage.h"

#include <algorithm>
#include <stdexcept>

#include "gif/AnimationScan.h"
#include "gif/FrameWalk.h"
#include "gif/GifError.h"
#include "gif/GifInput.h"
#include "gif/Screen.h"
#include "picture/RasterRows.h"

namespace quillark {
namespace {

std::string FirstFrames(int frames) {
  return frames == 1 ? "its first frame was"
                     : "its first " + std::to_string(frames) + " frames were";
}

}  // namespace

TGifImage::TGifImage(Extent area, uint32_t background) : TGraphic(area), background_(background) {}

TGifImage::~TGifImage() = default;

void TGifImage::LoadFromFile(const std::string& path) {
  auto stream = std::make_unique<TFileStream>(path);
  Extent screen;
  {
    const gif::GifInput input(*stream);
    screen = {input.ScreenWidth(), input.ScreenHeight()};
  }
  if (screen.width == 0 || screen.height == 0) {
    throw EGIF("the logical screen is " + std::to_string(screen.width) + "x" +
               std::to_string(screen.height) + " px, without a pixel to show");
  }
  // All that may refuse the file has run on locals by now. The walk goes first, as it points to
  // the screen and was made on the stream, both replaced next.
  walk_.reset();
  screen_.reset();
  stream_ = std::move(stream);
  width_ = screen.width;
  height_ = screen.height;
  animation_.reset();
  frames_.reset();
  visible_.reset();
  warning_.clear();
}

Extent TGifImage::VisibleSize() const {
  // An area of 320x240 and a screen of 500x200 give 320x200.
  return {std::min(Area().width, width_), std::min(Area().height, height_)};
}

const gif::Animation& TGifImage::Scanned() {
  if (!animation_) {
    // Set only once the scan returns, so a scan that raises is run again at the next call.
    animation_ = std::make_unique<gif::Animation>(gif::ScanAnimation(*stream_, VisibleSize()));
  }
  return *animation_;
}

gif::Screen& TGifImage::Show(int frame) {
  const gif::Animation& animation = Scanned();
  // Frames() counts decoded frames, so frame 4 is showing when it is 5. A walk at 3 gets there
  // with two more calls of Next, and one at 8 starts over.
  if (walk_ && walk_->Frames() == frame + 1) return *screen_;
  try {
    if (!walk_ || walk_->Frames() > frame + 1) {
      walk_.reset();
      screen_ = std::make_unique<gif::Screen>(VisibleSize(), animation.initial);
      walk_ = std::make_unique<gif::FrameWalk>(*stream_, screen_.get());
    }
    while (walk_->Frames() <= frame)
      walk_->Next();
  } catch (...) {
    // A failed Next may leave part of a frame on the screen, so both are dropped and the next call
    // begins at the first frame.
    walk_.reset();
    screen_.reset();
    throw;
  }
  return *screen_;
}

const Raster& TGifImage::Visible() {
  if (!visible_) {
    // With no file loaded an empty raster is kept, until LoadFromFile resets it.
    if (!stream_) return visible_.emplace();
    const Extent size = VisibleSize();
    Raster raster{size.width, size.height, {}};
    raster.colours.resize(static_cast<size_t>(size.width) * size.height);
    RasterRows rows(raster);
    Show(0).ReadRows(rows, background_, Scanned().hasTransparency);
    visible_ = std::move(raster);
  }
  return *visible_;
}

void TGifImage::ReadRows(RowSink& sink) {
  if (visible_) {
    TGraphic::ReadRows(sink);
    return;
  }
  if (!stream_) return;
  Show(0).ReadRows(sink, background_, Scanned().hasTransparency);
}

std::vector<uint32_t> TGifImage::FilePalette() {
  if (!stream_) return {};
  std::vector<uint32_t> palette = Scanned().palette;
  const uint32_t clear = background_ == kNoBackground ? kBlack : background_;
  // The file's colours carry an alpha of 0xFF, so an alpha of 0 marks the transparent index's
  // entry alone.
  for (uint32_t& entry : palette)
    if (entry >> 24 == 0) entry = clear;
  return palette;
}

int TGifImage::FrameCountWithoutDecoding() {
  if (!stream_) return 0;
  return static_cast<int>(Scanned().delays.size());
}

int TGifImage::FrameCount() {
  if (!stream_) return 0;
  if (!frames_) {
    const gif::Animation& animation = Scanned();
    gif::FrameWalk check(*stream_, nullptr);
    std::string damage = animation.damage;
    try {
      while (check.Frames() < static_cast<int>(animation.delays.size()))
        check.Next();
    } catch (const EGIF& error) {
      // A damaged first frame raises before frames_ is set, so the next call checks again. Damage
      // in the third of five frames leaves a count of 2.
      if (check.Frames() == 0) throw;
      // Replaces the scan's reason, since this damage lies in a frame before the place where the
      // blocks break.
      damage = error.Reason();
    }
    frames_ = check.Frames();
    warning_ = damage.empty() ? ""
                              : "the GIF data is damaged or ends early (" + damage + "); only " +
                                    FirstFrames(*frames_) + " read";
  }
  return *frames_;
}

int TGifImage::FrameDelay(int frame) {
  // Bounded by FrameCount() and not by the delays, which also cover frames whose pixel data turned
  // out damaged.
  if (frame < 0 || frame >= FrameCount()) throw std::out_of_range("no such frame");
  return Scanned().delays[static_cast<size_t>(frame)];
}

void TGifImage::ReadFrameRows(int frame, RowSink& sink) {
  // The first such check decodes the whole file once, before Show decodes what it needs.
  if (frame < 0 || frame >= FrameCount()) throw std::out_of_range("no such frame");
  Show(frame).ReadRows(sink, background_, Scanned().hasTransparency);
}

}  // namespace quillark
