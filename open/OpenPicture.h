#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "io/Exception.h"
#include "open/PictureKinds.h"
#include "picture/Colour.h"
#include "picture/DrawnPicture.h"
#include "picture/FrameSource.h"
#include "picture/Graphic.h"
#include "picture/RowSource.h"

namespace quillark {

// A reader refused a file whose first bytes show another kind of picture than its name says:
// the reader's words (a JPEG error with what its number means) and what the file holds,
// "JPEG error #53: not a JPEG file; it holds a PNG picture: name it .png", or for a kind that
// Quillark does not read, the kinds it reads.
class EPictureKind : public Exception {
 public:
  explicit EPictureKind(const std::string& message) : Exception(message) {}
};

// Reads the picture with the reader its name calls for and draws its top-left part on a fresh
// preview surface. All or nothing: a failure raises the reader's error and leaves nothing
// behind.
DrawnPicture OpenPicture(const std::string& path, const OpenOptions& options = {});

// The size the picture's header gives, read by the reader its name calls for, which decodes
// no more than a pixel: a conversion can refuse the size before the reader takes the memory
// or time the picture needs. A refusal of a file of another kind raises EPictureKind, and an
// empty JPEG file JPEG error #42.
Extent PictureSize(const std::string& path, const OpenOptions& options = {});

// The picture read by the reader its name calls for, its header read, with `size` (the
// picture's whole extent, from PictureSize) as the reader's area, so that ReadRows hands over
// every row whole. A refusal of a file of another kind raises EPictureKind.
std::unique_ptr<TGraphic> OpenForConversion(const std::string& path, Extent size,
                                            const OpenOptions& options = {});

// The picture of `size` (PictureSize's, or a top-left part of it, below which the reader stops)
// as a conversion reads it (RowSource), through the reader its name calls for with its header
// read: its colours as the file holds them, and whatever the reader does not hand over (rows
// of a file that ends early) white and opaque.
std::unique_ptr<RowSource> OpenSource(const std::string& path, Extent size,
                                      bool ditherGreyJpeg = true);
// The picture's frames of `size` (PictureSize's) as a conversion reads them: for a kind with
// frames (PictureKind::frames), through its reader with its header read; for any other, the
// one picture as OpenSource reads it, a frame without a delay.
std::unique_ptr<FrameSource> OpenFrames(const std::string& path, Extent size,
                                        bool ditherGreyJpeg = true);
// How many frames the picture's blocks hold, found without decoding a pixel
// (FrameSource::CountWithoutDecoding): 1 for a kind of one frame, whose file is not opened.
int FrameCountWithoutDecoding(const std::string& path);
// The same for a reader already open.
std::unique_ptr<RowSource> SourceOf(std::unique_ptr<TGraphic> reader, Extent size);

}  // namespace quillark
