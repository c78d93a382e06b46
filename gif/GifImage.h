#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "io/FileStream.h"
#include "picture/Colour.h"
#include "picture/Graphic.h"

namespace quillark {

namespace gif {
struct Animation;
class FrameWalk;
class Screen;
}  // namespace gif

// A GIF picture, GIF87a or GIF89a, and its frames. Loading reads the header and keeps the file
// open. The frames are composited on the logical screen in the file's order, each after the one
// before it was disposed of; the first frame is the picture. Before any pixel is decoded a walk
// over the file's blocks counts the frames and checks what they cost (gif/DecodeBudget.h).
// Only the part of the screen within the reader's area is held, with a saved copy of a frame's
// part of it for a frame that restores what was under it, never more than one frame at a time.
// Colours come composited onto the background: a pixel is wholly opaque or wholly transparent.
// Every failure of the file raises EGIF.
class TGifImage final : public TGraphic {
 public:
  explicit TGifImage(Extent area, uint32_t background = kWhite);
  ~TGifImage() override;

  // EFOpenError when the file cannot be opened, EGIF when its header does not read or gives a
  // screen without pixels; either way the picture stays as it was.
  void LoadFromFile(const std::string& path) override;
  // The logical screen's size.
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // A failed decode leaves the picture loaded and undecoded: it fails again next time.
  const Raster& Visible() override;
  // The first frame's rows, decoded anew unless Visible() holds them.
  void ReadRows(RowSink& sink) override;
  // For a GIF whose every pixel takes its colour from one colour table: that table, each entry
  // opaque but for the transparent index's, which is transparent black composited onto the
  // background as the pixels are. Read with the frames' blocks, and kept.
  std::vector<uint32_t> FilePalette() override;
  // Once FrameCount() has been asked: why the frames end before the file says they do.
  std::string Warning() const override { return warning_; }

  // How many frames the file's blocks hold whole, found by walking them without decoding a
  // pixel: FrameCount() or more, as damaged pixel data may end the frames sooner. 0 before a
  // file is loaded.
  int FrameCountWithoutDecoding();
  // How many frames there are, at least 1 once a file is loaded: all of the file's, or those
  // before the first whose blocks or pixel data are damaged, for which Warning() then says why
  // (a damaged first frame raises EGIF). Decodes every frame, without compositing, when first
  // asked.
  int FrameCount();
  // How long the frame shows, in hundredths of a second, as its graphic control extension
  // says; 0 without one. `frame` counts from 0 up to FrameCount() - 1.
  int FrameDelay(int frame);
  // Hands the rows of frame `frame` (0 to FrameCount() - 1) as composited on the screen to the
  // sink, as ReadRows hands the first one's. The screen is kept: the same frame again costs no
  // decoding, a later one decodes only the frames up to it, an earlier one decodes again from
  // the first. Raises std::out_of_range for a frame that is not there.
  void ReadFrameRows(int frame, RowSink& sink);

 private:
  // The file's blocks, walked when first asked for.
  const gif::Animation& Scanned();
  // The screen as it shows frame `frame`.
  gif::Screen& Show(int frame);
  // The part of the screen within the reader's area.
  Extent VisibleSize() const;

  uint32_t background_;
  std::unique_ptr<TFileStream> stream_;
  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<gif::Animation> animation_;
  std::optional<int> frames_;
  std::unique_ptr<gif::Screen> screen_;
  std::unique_ptr<gif::FrameWalk> walk_;
  std::optional<Raster> visible_;
  std::string warning_;
};

}  // namespace quillark
