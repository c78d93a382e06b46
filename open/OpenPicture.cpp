#include "open/OpenPicture.h"

// The JPEG decoder's message numbers.
#include <jerror.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "bmp/Bitmap.h"
#include "bmp/InvalidGraphic.h"
#include "io/FileStream.h"
#include "io/Path.h"
#include "jpeg/JPEGImage.h"
#include "jpeg/JpegError.h"
#include "jpeg/JpegErrorMeaning.h"
#include "open/PictureSignature.h"
#include "png/PngError.h"
#include "png/PngImage.h"

namespace quillark {
namespace {

// Folds ASCII letters only, whatever the locale.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The second argument must already be in lower case, as only the first is folded.
bool ExtensionIs(std::string_view extension, std::string_view lowerCase) {
  if (extension.size() != lowerCase.size()) return false;
  for (size_t i = 0; i < extension.size(); ++i) {
    if (Lower(extension[i]) != lowerCase[i]) return false;
  }
  return true;
}

std::unique_ptr<TGraphic> NewReaderFor(std::string_view path, Extent area,
                                       const OpenOptions& options) {
  switch (KindOf(path)) {
    case PictureKind::Bitmap:
      return std::make_unique<TBitmap>(area);
    case PictureKind::Png:
      return std::make_unique<TPngImage>(area, options.background);
    case PictureKind::Jpeg:
      break;
  }
  // Also the reader for names without a known extension. The background reaches only the PNG
  // reader, the grey dithering only this one.
  return std::make_unique<TJPEGImage>(area, options.ditherGreyJpeg);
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
// A reader's refusal as the user reads it: a JPEG error with what its number means.
std::string ReaderWords(const Exception& error) {
  if (const auto* jpeg = dynamic_cast<const EJPEG*>(&error)) {
    const std::string_view meaning = JpegErrorMeaning(jpeg->Code());
    if (!meaning.empty()) return error.Message() + ": " + std::string(meaning);
  }
  return error.Message();
}

// What the file's first bytes show it holds, where that is not what its name picked the
// reader for; nothing where they show no kind this knows, or the file cannot be read now.
std::optional<std::string> WhatItHolds(const std::string& path, PictureKind picked) {
  uint8_t start[kSignatureBytes];
  size_t count = 0;
  try {
    TFileStream file(path);
    count = file.Read(start, sizeof start);
  } catch (const Exception&) {
    return std::nullopt;
  }
  const PictureSignature* signature = SignatureOf({start, count});
  if (signature == nullptr || signature->reader == picked) return std::nullopt;
  const std::string_view vowels = "AEIOU";
  const std::string holds =
      std::string("it holds ") +
      (vowels.find(signature->name[0]) != std::string_view::npos ? "an " : "a ") +
      std::string(signature->name) + " picture";
  if (!signature->reader)
    return holds + ", which Quillark does not read; it reads " + KindsRead() + " pictures";
  return holds + ": name it ." + std::string(signature->extension);
}

// Loads the file with the reader its name picked. Where the reader refuses a file whose first
// bytes show another kind of picture, the refusal is raised again with what the file holds.
void Load(TGraphic& picture, const std::string& path) {
  const auto refused = [&path](const Exception& error) {
    if (const std::optional<std::string> holds = WhatItHolds(path, KindOf(path)))
      throw EPictureKind(ReaderWords(error) + "; " + *holds);
  };
  try {
    picture.LoadFromFile(path);
  } catch (const EJPEG& error) {
    refused(error);
    throw;
  } catch (const EPNG& error) {
    refused(error);
    throw;
  } catch (const EInvalidGraphic& error) {
    refused(error);
    throw;
  } catch (const EReadError& error) {
    refused(error);
    throw;
  }
}

}  // namespace

PictureKind KindOf(std::string_view path) {
  const std::string_view name = FileName(path);
  const size_t dot = name.rfind('.');
  // A leading dot starts a hidden file's name, not an extension: ".png" is Jpeg, while "a.bmp.PNG"
  // is Png.
  if (dot == std::string_view::npos || dot == 0) return PictureKind::Jpeg;
  const std::string_view extension = name.substr(dot + 1);
  if (ExtensionIs(extension, "bmp")) return PictureKind::Bitmap;
  if (ExtensionIs(extension, "png")) return PictureKind::Png;
  return PictureKind::Jpeg;
}

DrawnPicture OpenPicture(const std::string& path, const OpenOptions& options) {
  auto surface = std::make_unique<TCanvas>();
  const std::unique_ptr<TGraphic> picture = NewReaderFor(path, TCanvas::kSize, options);
  picture->LoadFromFile(path);
  surface->Draw(0, 0, *picture);
  return {picture->Width(), picture->Height(), std::move(surface), picture->Warning()};
}

Extent PictureSize(const std::string& path, const OpenOptions& options) {
  const std::unique_ptr<TGraphic> picture = NewReaderFor(path, {1, 1}, options);
  Load(*picture, path);
  // The JPEG reader loads an empty file as a picture of no pixels and refuses it only when
  // drawing it.
  if (picture->Width() == 0 && picture->Height() == 0 && KindOf(path) == PictureKind::Jpeg &&
      TFileStream(path).Size() == 0)
    throw EJPEG(JERR_INPUT_EMPTY);
  return {picture->Width(), picture->Height()};
}

std::unique_ptr<TGraphic> OpenForConversion(const std::string& path, Extent size,
                                            const OpenOptions& options) {
  std::unique_ptr<TGraphic> picture = NewReaderFor(path, size, options);
  Load(*picture, path);
  return picture;
}

std::unique_ptr<RowSource> OpenSource(const std::string& path, Extent size, bool ditherGreyJpeg) {
  return SourceOf(OpenForConversion(path, size, {kNoBackground, ditherGreyJpeg}), size);
}

std::unique_ptr<RowSource> SourceOf(std::unique_ptr<TGraphic> reader, Extent size) {
  return std::make_unique<ReaderSource>(std::move(reader), size);
}

}  // namespace quillark
