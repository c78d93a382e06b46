/*
 * Keeps the file open after a load and decodes from it on demand: Visible() caches one raster
 * until the next load, while ReadRows() streams the rows without storing them.
 */
#include "jpeg/JPEGImage.h"

#include <jerror.h>

#include "jpeg/JpegError.h"
#include "jpeg/PictureDecoder.h"

namespace quillark {

void TJPEGImage::LoadFromFile(const std::string& path) {
  // Everything that can throw works on a local file first, so a failed load leaves the members
  // untouched.
  auto file = std::make_unique<TFileStream>(path);
  const jpeg::PictureSize size = jpeg::ReadPictureSize(*file);
  file_ = std::move(file);
  width_ = size.width;
  height_ = size.height;
  visible_.reset();
  warning_.clear();
}

const Raster& TJPEGImage::Visible() {
  if (visible_) return *visible_;
  if (!file_) throw EJPEG(JERR_INPUT_EMPTY);
  jpeg::VisiblePart part =
      jpeg::DecodeVisiblePart(*file_, Area().width, Area().height, ditherGrey_);
  visible_ = std::move(part.pixels);
  KeepWarning(part.warning);
  return *visible_;
}

void TJPEGImage::ReadRows(RowSink& sink) {
  if (visible_) {
    TGraphic::ReadRows(sink);
    return;
  }
  if (!file_) throw EJPEG(JERR_INPUT_EMPTY);
  KeepWarning(jpeg::DecodeRows(*file_, Area().width, Area().height, sink, ditherGrey_));
}

void TJPEGImage::KeepWarning(const std::string& decoderWarning) {
  // Cleared first, so that a decode without damage also drops the warning of an earlier one.
  warning_.clear();
  if (!decoderWarning.empty()) {
    warning_ = "the JPEG data is damaged or ends early (" + decoderWarning +
               "); the picture was drawn as far as it could be";
  }
}

}  // namespace quillark
