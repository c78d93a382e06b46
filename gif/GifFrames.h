#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gif/GifImage.h"
#include "picture/FrameSource.h"

namespace quillark {

// A GIF's frames as a conversion reads them: each composited on the logical screen as
// TGifImage::ReadFrameRows hands it, the screen's size whole, its delay in milliseconds (the
// file's hundredths times 10). A frame read again, or the next one, costs no decoding of the
// frames before it.
class GifFrames final : public FrameSource {
 public:
  // `gif` is loaded, with the whole screen as its area.
  explicit GifFrames(std::unique_ptr<TGifImage> gif);

  Extent Size() const override { return size_; }
  int CountWithoutDecoding() override { return gif_->FrameCountWithoutDecoding(); }
  int Count() override { return gif_->FrameCount(); }
  uint32_t DelayMs(int frame) override;
  RowSource& Frame(int frame) override;
  std::string Warning() const override { return gif_->Warning(); }

 private:
  class OneFrame final : public RowSource {
   public:
    OneFrame(TGifImage& gif, Extent size) : gif_(gif), size_(size) {}
    Extent Size() const override { return size_; }
    void ReadRows(RowSink& sink) override { gif_.ReadFrameRows(frame, sink); }
    // Every frame shares the one table, when the file has one for all of them.
    std::vector<uint32_t> FilePalette() override { return gif_.FilePalette(); }
    // What goes wrong with the frames is the animation's to say.
    std::string Warning() const override { return ""; }

    int frame = 0;

   private:
    TGifImage& gif_;
    Extent size_;
  };

  std::unique_ptr<TGifImage> gif_;
  Extent size_;
  OneFrame frame_;
};

}  // namespace quillark
