#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "convert/TableCounts.h"
#include "formats/Format.h"
#include "io/Exception.h"
#include "io/TextFile.h"
#include "picture/FrameSource.h"
#include "picture/Graphic.h"
#include "picture/RowSource.h"
#include "transform/Transforms.h"

namespace quillark {

// One conversion: a picture into the files of a format.
struct Request {
  std::string picturePath;
  std::string outputPath;  // "-" for standard output
  std::string arrayName;
  const Format* format = nullptr;
  Choices choices;
  bool header = false;   // a header beside the table (HeaderPath of where it lands), included by it
  bool mask = false;     // the mask array after the data, in the same file
  bool preview = false;  // the PNG of what the table shows, at PreviewPath(outputPath)
  TransformRequest transforms;  // what becomes of the picture before the format takes it
  // Every frame of the picture, each a table (NAME_0, NAME_1, ...) in the one file, then how
  // long each shows; the header declares them all.
  bool frames = false;
};

// What a conversion wrote.
struct Result : TableCounts {
  Extent size;         // the table's: the picture's after the transforms
  Extent pictureSize;  // the picture's own
  // With Request::frames: the frames written (0 without), and how many show longer than a
  // table's NAME_delays holds (65535 ms), which it holds as that. The counts are then those of
  // all the frames' tables (TableCounts::Add).
  int frames = 0;
  int longDelays = 0;
  std::string headerPath;   // empty for none
  std::string previewPath;  // empty for none
  std::string warning;      // the reader's, empty when it had none
  // The format's stages': what the image shows otherwise than the picture (visible pixels in a
  // chroma key's colour); empty when nothing is amiss.
  std::string stageWarning;
  // The preview could not be made or written: what went wrong. The table and its header were
  // written all the same.
  std::string previewFailure;
};

// Writing a table's header failed, as the EInOutError says; Path() is the header's.
class EHeaderFailed : public EInOutError {
 public:
  EHeaderFailed(const EInOutError& error, std::string path)
      : EInOutError(error), path_(std::move(path)) {}
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Converts the picture at request.picturePath: refuses, before anything is read past its header
// or written, a picture whose size after the transforms the format cannot state (CheckSize;
// after a trim, as soon as the trim's pass has found it), an array name that does not compile
// or takes another's (CheckArrayName, CheckPictureNames), an output that is the picture itself
// (standard output included), a header that cannot be included, and a preview whose file
// cannot be made. Then reads the picture's rows once (once more for a palette chosen for it,
// for an encoder that counts first, and for a trim) through the transforms (Transformed) and the
// format's stages: reader -> transforms -> quantiser -> packer -> encoder -> writer, the mask and
// the preview alongside, and puts the files in place all together, the preview last. A crop
// reads the picture no further than its last row. A failure while reading or writing leaves the
// earlier files of those names as they were; a header that fails raises EHeaderFailed.
// With Request::frames, the picture's frames (OpenFrames) are read one after another, each
// so and through the transforms, which may not trim them, the totals of Result summed over
// them.
Result Convert(const Request& request);
// The same for a picture read already, and transformed already: request.transforms are not
// applied again (its path names it in the files and in refusals).
Result Convert(const Request& request, RowSource& picture);
// The same for the frames of a picture read already, as Request::frames asks.
Result Convert(const Request& request, FrameSource& frames);

// Refuses with EConversionRefused to write the `what` (table, header, ...) at `path` over the
// `otherWhat` at `otherPath`: the same name, or the same place through links, whether or not
// their targets exist yet.
void CheckNotOverwriting(const std::string& what, const std::string& path,
                         const std::string& otherWhat, const std::string& otherPath);

// Where the header of a table written at `outputPath` goes: beside the file the table lands in,
// through any links, so that the table's #include finds it.
std::string HeaderPathFor(const std::string& outputPath);

}  // namespace quillark
