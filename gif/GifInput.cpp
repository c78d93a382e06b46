/*
 * Reads a GIF record by record through giflib and turns its error codes into exceptions. A caller
 * asks NextRecord for the kind, then consumes that record whole before asking again: ReadExtension
 * for an extension, ReadImageHeader and then ReadPixels or SkipImageData for an image. giflib
 * fetches its bytes through Read, which notes trouble in readFailure_ and cutShort_; Fail consults
 * both when a call reports an error.
 */
#include "gif/GifInput.h"

#include <gif_lib.h>

#include <new>

#include "gif/GifError.h"

namespace quillark::gif {
namespace {

ColourTable TableOf(const ColorMapObject* map) {
  ColourTable table;
  // The empty table is what callers test for when an image or the screen has none of its own.
  if (map == nullptr || map->Colors == nullptr) return table;
  table.reserve(static_cast<size_t>(map->ColorCount));
  for (int i = 0; i < map->ColorCount; ++i) {
    const GifColorType& colour = map->Colors[i];
    // Opaque, with red in the low byte: red 0x11, green 0x22, blue 0x33 give 0xFF332211.
    table.push_back(0xFF000000 | uint32_t{colour.Blue} << 16 | uint32_t{colour.Green} << 8 |
                    colour.Red);
  }
  return table;
}

}  // namespace

GifInput::GifInput(TFileStream& stream) : reader_(stream), fileSize_(stream.Size()) {
  int error = D_GIF_SUCCEEDED;
  // giflib keeps `this` as its user data and calls Read while still opening, so reader_ must be
  // ready before this and the object must stay at its address.
  file_ = DGifOpen(this, &GifInput::Read, &error);
  if (file_ == nullptr) Fail(error);
  globalTable_ = TableOf(file_->SColorMap);
}

GifInput::~GifInput() {
  int error = D_GIF_SUCCEEDED;
  if (file_ != nullptr) DGifCloseFile(file_, &error);
}

int GifInput::ScreenWidth() const {
  return file_->SWidth;
}

int GifInput::ScreenHeight() const {
  return file_->SHeight;
}

int GifInput::BackgroundIndex() const {
  return file_->SBackGroundColor;
}

// giflib is C: nothing may be thrown through it, so what the stream raises waits until it
// returns, and the read reports no bytes.
int GifInput::Read(GifFileType* file, uint8_t* bytes, int count) {
  auto& input = *static_cast<GifInput*>(file->UserData);
  // After a failure no more bytes are handed out, and the first exception is the one kept.
  if (input.readFailure_) return 0;
  try {
    int done = 0;
    while (done < count && input.reader_.Next(bytes[done]))
      ++done;
    // Lets Fail tell a file that ran out from one whose bytes are wrong.
    if (done < count) input.cutShort_ = true;
    return done;
  } catch (...) {
    input.readFailure_ = std::current_exception();
    return 0;
  }
}

void GifInput::Check(int result) {
  if (result != GIF_ERROR) return;
  Fail(file_->Error);
}

void GifInput::Fail(int error) {
  // The order matters: an exception from the stream is the cause of the giflib error that follows
  // it, and a file that ran out explains more than the code giflib gives for missing bytes.
  if (readFailure_) std::rethrow_exception(readFailure_);
  if (error == D_GIF_ERR_NOT_ENOUGH_MEM) throw std::bad_alloc();
  if (error == D_GIF_ERR_NOT_GIF_FILE) throw EGIF("the file does not begin with GIF87a or GIF89a");
  if (cutShort_) throw EGIF("the file is cut short " + place_);
  switch (error) {
    case D_GIF_ERR_IMAGE_DEFECT:
      throw EGIF("the compressed pixel data is damaged " + place_);
    case D_GIF_ERR_EOF_TOO_SOON:
      throw EGIF("the compressed pixel data ends before the last pixel " + place_);
    case D_GIF_ERR_WRONG_RECORD:
      throw EGIF("the file holds a block of unknown kind " + place_);
    case D_GIF_ERR_DATA_TOO_BIG:
      throw EGIF("the pixel data is larger than the frame " + place_);
    default: {
      const char* text = GifErrorString(error);
      throw EGIF(std::string(text != nullptr ? text : "unknown giflib error") + " " + place_);
    }
  }
}

Record GifInput::NextRecord() {
  // A file that stops after a whole block, without a trailer, counts as ended; asking giflib for
  // another record would fail there.
  if (reader_.Offset() >= fileSize_) return Record::End;
  GifRecordType type = UNDEFINED_RECORD_TYPE;
  Check(DGifGetRecordType(file_, &type));
  switch (type) {
    case EXTENSION_RECORD_TYPE:
      return Record::Extension;
    case IMAGE_DESC_RECORD_TYPE:
      return Record::Image;
    case TERMINATE_RECORD_TYPE:
      return Record::End;
    default:
      Fail(D_GIF_ERR_WRONG_RECORD);
  }
}

std::optional<FrameControl> GifInput::ReadExtension() {
  int code = 0;
  GifByteType* block = nullptr;
  Check(DGifGetExtension(file_, &code, &block));
  std::optional<FrameControl> control;
  GraphicsControlBlock gcb;
  // giflib puts the block's length in block[0] and its data after it. A control of another length
  // is passed over as if there were none.
  if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr && block[0] == 4 &&
      DGifExtensionToGCB(block[0], block + 1, &gcb) == GIF_OK) {
    // TransparentColor is -1 when the block names no transparent index, which is why callers test
    // for 0 or more.
    control = FrameControl{gcb.DisposalMode, gcb.DelayTime, gcb.TransparentColor};
  }
  // Extensions are read to their end even when not used: giflib sets `block` to null at the
  // terminator, and stopping sooner would leave the next record to start amid the data.
  while (block != nullptr)
    Check(DGifGetExtensionNext(file_, &block));
  return control;
}

ImageHeader GifInput::ReadImageHeader() {
  Check(DGifGetImageHeader(file_));
  const GifImageDesc& image = file_->Image;
  return {image.Left,   image.Top,       image.Width,
          image.Height, image.Interlace, TableOf(image.ColorMap)};
}

void GifInput::ReadPixels(uint8_t* indices, int count) {
  // giflib counts down the image's pixels and, with the last one, passes over what is left of its
  // data, so all rows must be read before the next record.
  Check(DGifGetLine(file_, indices, count));
}

void GifInput::SkipImageData() {
  int codeSize = 0;
  GifByteType* block = nullptr;
  // Takes the compressed blocks as they are, without decoding, up to the null that marks the
  // terminator.
  Check(DGifGetCode(file_, &codeSize, &block));
  while (block != nullptr)
    Check(DGifGetCodeNext(file_, &block));
}

}  // namespace quillark::gif
