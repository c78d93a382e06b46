#include "open/OpenPicture.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace quillark {
namespace {

std::unique_ptr<TGraphic> NewReaderFor(std::string_view path, Extent area,
                                       const OpenOptions& options) {
  return KindOf(path).make(area, options);
}

// Hands on the rows a reader hands over as rows of the picture's width, all its rows: what the
// reader leaves out reads as white.
class WholeRows final : public RowSink {
 public:
  WholeRows(Extent size, int columns, RowSink& out)
      : height_(size.height),
        columns_(std::clamp(columns, 0, size.width)),
        out_(out),
        row_(static_cast<size_t>(size.width), kWhite) {}

  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override {
    FillUpTo(std::min(y, height_));
    if (next_ >= height_) return;
    if (columns_ == static_cast<int>(row_.size())) return out_.TakeRow(next_++, colours, alpha);
    // Columns past the reader's stay white from the start; only a missing row needs a fill.
    std::copy_n(colours, columns_, row_.begin());
    out_.TakeRow(next_++, row_.data(), nullptr);
  }
  void Finish() { FillUpTo(height_); }

 private:
  void FillUpTo(int rows) {
    if (next_ >= rows) return;
    std::fill(row_.begin(), row_.end(), kWhite);
    while (next_ < rows)
      out_.TakeRow(next_++, row_.data(), nullptr);
  }

  int height_;
  int columns_;
  RowSink& out_;
  std::vector<uint32_t> row_;
  int next_ = 0;  // the row to hand on next
};

class ReaderSource final : public RowSource {
 public:
  ReaderSource(std::unique_ptr<TGraphic> reader, Extent size)
      : reader_(std::move(reader)), size_(size) {}

  Extent Size() const override { return size_; }
  void ReadRows(RowSink& sink) override {
    WholeRows rows(size_, std::min(reader_->Width(), size_.width), sink);
    reader_->ReadRows(rows);
    rows.Finish();
  }
  // White joins the file's entries where the reader's rows leave white past the picture.
  std::vector<uint32_t> FilePalette() override {
    std::vector<uint32_t> palette = reader_->FilePalette();
    constexpr uint32_t kOpaqueWhite = kWhite | 0xFF000000;
    const bool filled = reader_->Width() < size_.width || reader_->Height() < size_.height;
    if (!palette.empty() && filled && std::ranges::find(palette, kOpaqueWhite) == palette.end())
      palette.push_back(kOpaqueWhite);
    return palette;
  }
  std::string Warning() const override { return reader_->Warning(); }

 private:
  std::unique_ptr<TGraphic> reader_;
  Extent size_;
};

// A picture of one frame as an animation's frames.
class OneFrame final : public FrameSource {
 public:
  explicit OneFrame(std::unique_ptr<RowSource> picture) : picture_(std::move(picture)) {}

  Extent Size() const override { return picture_->Size(); }
  int CountWithoutDecoding() override { return 1; }
  int Count() override { return 1; }
  uint32_t DelayMs(int) override { return 0; }
  RowSource& Frame(int) override { return *picture_; }
  std::string Warning() const override { return picture_->Warning(); }

 private:
  std::unique_ptr<RowSource> picture_;
};

}  // namespace

DrawnPicture OpenPicture(const std::string& path, const OpenOptions& options) {
  auto surface = std::make_unique<TCanvas>();
  const std::unique_ptr<TGraphic> picture = NewReaderFor(path, TCanvas::kSize, options);
  picture->LoadFromFile(path);
  surface->Draw(0, 0, *picture);
  return {picture->Width(), picture->Height(), std::move(surface), picture->Warning()};
}

Extent PictureSize(const std::string& path, const OpenOptions& options) {
  const std::unique_ptr<TGraphic> picture = NewReaderFor(path, {1, 1}, options);
  picture->LoadFromFile(path);
  return {picture->Width(), picture->Height()};
}

std::unique_ptr<TGraphic> OpenForConversion(const std::string& path, Extent size,
                                            const OpenOptions& options) {
  std::unique_ptr<TGraphic> picture = NewReaderFor(path, size, options);
  picture->LoadFromFile(path);
  return picture;
}

}  // namespace quillark

namespace quillark {

std::unique_ptr<RowSource> OpenSource(const std::string& path, Extent size, bool ditherGreyJpeg) {
  return SourceOf(OpenForConversion(path, size, {kNoBackground, ditherGreyJpeg}), size);
}

std::unique_ptr<RowSource> SourceOf(std::unique_ptr<TGraphic> reader, Extent size) {
  return std::make_unique<ReaderSource>(std::move(reader), size);
}

std::unique_ptr<FrameSource> OpenFrames(const std::string& path, Extent size, bool ditherGreyJpeg) {
  const PictureKind& kind = KindOf(path);
  if (kind.frames == nullptr)
    return std::make_unique<OneFrame>(OpenSource(path, size, ditherGreyJpeg));
  return kind.frames(path, size, {kNoBackground, ditherGreyJpeg});
}

int FrameCountWithoutDecoding(const std::string& path) {
  const PictureKind& kind = KindOf(path);
  if (kind.frames == nullptr) return 1;
  return kind.frames(path, PictureSize(path), {})->CountWithoutDecoding();
}

}  // namespace quillark
