#include "convert/Convert.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cnames/ArrayName.h"
#include "cnames/DerivedNames.h"
#include "cnames/PictureNames.h"
#include "convert/NamesOf.h"
#include "convert/TablePass.h"
#include "emit/FramesWriter.h"
#include "formats/Formats.h"
#include "io/Path.h"
#include "open/OpenPicture.h"
#include "preview/PreviewFile.h"

namespace quillark {
namespace {

// The most milliseconds a table's NAME_delays holds for a frame.
constexpr uint32_t kLongestTableDelay = 65535;

void CheckStandardOutputIsNotThePicture(const std::string& picturePath) {
  const std::optional<FileId> output = StandardOutputId();
  if (output && output == FileIdOf(picturePath)) {
    throw EConversionRefused("Cannot write the table to standard output: it is the picture itself");
  }
}

// Refuses what no conversion of the request may write and returns the header's path, empty
// when there is none. The header goes where neither the picture nor the table is, under a
// name that an #include line can hold. The names the files define are the caller's to check,
// once it knows how many frames there are.
std::string CheckOutputs(const Request& request) {
  // A binary image file names nothing in C.
  if (!request.choices.binary) CheckArrayName(request.arrayName);
  if (request.outputPath == "-") {
    CheckStandardOutputIsNotThePicture(request.picturePath);
  } else {
    CheckNotOverwriting("table", request.outputPath, "picture", request.picturePath);
  }
  if (request.preview) {
    const std::string preview = PreviewPath(request.outputPath);
    CheckNotOverwriting("preview", preview, "picture", request.picturePath);
    CheckNotOverwriting("preview", preview, "table", request.outputPath);
    if (request.header)
      CheckNotOverwriting("preview", preview, "header", HeaderPathFor(request.outputPath));
  }
  if (!request.header) return "";
  if (request.outputPath == "-") {
    throw EConversionRefused("Cannot write a header for a table on standard output");
  }
  const std::string headerPath = HeaderPathFor(request.outputPath);
  if (!CanInclude(FileName(headerPath))) {
    throw EConversionRefused("Cannot include the header \"" + headerPath +
                             "\" from the table: its name holds a quotation mark, a "
                             "backslash or a control character");
  }
  CheckNotOverwriting("header", headerPath, "picture", request.picturePath);
  CheckNotOverwriting("header", headerPath, "table", request.outputPath);
  return headerPath;
}

// Refuses names of the files (NamesOf) that would take others', as CheckPictureNames does; a
// binary image file names nothing in C.
void CheckNames(const Request& request, int frames = 1) {
  if (!request.choices.binary) CheckPictureNames(NamesOf(request, frames));
}

// The files of one conversion: the table's C file, its header and its preview, written and
// then put in place together, the preview last. The preview's file is made first: a name it
// cannot have stops the conversion before anything is written.
class Outputs {
 public:
  Outputs(const Request& request, std::string headerPath, Extent size, int tables)
      : headerPath_(std::move(headerPath)) {
    if (request.preview) preview_.emplace(PreviewPath(request.outputPath), size, tables);
    if (request.outputPath == "-") {
      file_.AssignStandardOutput();
    } else {
      file_.Assign(request.outputPath);
    }
    file_.Rewrite();
  }

  TextFile& File() { return file_; }
  PreviewFile* Preview() { return preview_ ? &*preview_ : nullptr; }
  // After a failure while reading or writing: no half-written table.
  void Abandon() { file_.Abandon(); }

  // Finishes the file, writes the header of `facts` when one was asked for, and puts both in
  // place, then the preview, whose failure goes into the result.
  void Commit(const std::optional<HeaderFacts>& facts, Result& result) {
    file_.Finish();
    if (!headerPath_.empty()) {
      // The header needs the table's length, so it is written second; the table stays out of
      // sight until the header is in place, and goes if the header fails.
      TextFile headerFile;
      try {
        headerFile.Assign(headerPath_);
        WriteHeader(headerFile, *facts);
      } catch (const EInOutError& error) {
        file_.Abandon();
        throw EHeaderFailed(error, headerPath_);
      } catch (...) {
        file_.Abandon();
        throw;
      }
      headerFile.Commit();
    }
    file_.Commit();
    if (preview_) {
      try {
        preview_->Finish();
        preview_->Commit();
      } catch (const Exception& error) {
        result.previewFailure = error.Message();
      }
    }
  }

 private:
  std::string headerPath_;
  std::optional<PreviewFile> preview_;
  TextFile file_;
};

// Adds what one table's pass wrote to the result.
void Add(const TableWritten& written, Result& result) {
  result.Add(written);
  if (result.stageWarning.empty()) result.stageWarning = written.stageWarning;
}

// The table that the request writes of a picture of `size`, named `arrayName`.
Table TableOf(const Request& request, std::string_view pictureName, std::string_view arrayName,
              const std::string& headerPath, Extent size) {
  return {pictureName, arrayName, FileName(headerPath), size, request.choices, request.mask};
}

// The header of an animation: each frame's facts, its macros named after its table (NAME_0_WIDTH
// is suffix 0_WIDTH of NAME), then the count and the delays.
class FramesHeader {
 public:
  FramesHeader(const Format& format, std::string_view pictureName, std::string_view arrayName)
      : facts_{pictureName, arrayName, format.macro, format.id, {}, {}} {
    facts_.macros.emplace_back("FRAMES", "");
  }

  void Add(int frame, const HeaderFacts& table) {
    for (const auto& [suffix, value] : table.macros)
      facts_.macros.emplace_back(std::to_string(frame) + "_" + suffix, value);
    facts_.arrays.insert(facts_.arrays.end(), table.arrays.begin(), table.arrays.end());
  }
  HeaderFacts Finish(int frames) {
    facts_.macros.front().second = std::to_string(frames);
    facts_.arrays.push_back(
        {"uint16_t", DelaysArrayName(facts_.arrayName), MacroName(facts_.arrayName, "FRAMES")});
    return std::move(facts_);
  }

 private:
  HeaderFacts facts_;
};

// A picture read already, as a RowSource the transforms may take and let go of.
class BorrowedRows final : public RowSource {
 public:
  explicit BorrowedRows(RowSource& picture) : picture_(picture) {}
  Extent Size() const override { return picture_.Size(); }
  void ReadRows(RowSink& sink) override { picture_.ReadRows(sink); }
  std::vector<uint32_t> FilePalette() override { return picture_.FilePalette(); }
  std::string Warning() const override { return picture_.Warning(); }

 private:
  RowSource& picture_;
};

// A picture's frames, each through the same transforms (no trim: `size` is what they make of
// every frame).
class TransformedFrames final : public FrameSource {
 public:
  TransformedFrames(std::unique_ptr<FrameSource> frames, const TransformRequest& transforms,
                    Extent size)
      : frames_(std::move(frames)), transforms_(transforms), size_(size) {}

  Extent Size() const override { return size_; }
  int CountWithoutDecoding() override { return frames_->CountWithoutDecoding(); }
  int Count() override { return frames_->Count(); }
  uint32_t DelayMs(int frame) override { return frames_->DelayMs(frame); }
  RowSource& Frame(int frame) override {
    frame_ = Transformed(std::make_unique<BorrowedRows>(frames_->Frame(frame)), transforms_);
    return *frame_;
  }
  std::string Warning() const override { return frames_->Warning(); }

 private:
  std::unique_ptr<FrameSource> frames_;
  TransformRequest transforms_;
  Extent size_;
  std::unique_ptr<RowSource> frame_;
};

}  // namespace

void CheckNotOverwriting(const std::string& what, const std::string& path,
                         const std::string& otherWhat, const std::string& otherPath) {
  if (SameDestination(path, otherPath)) {
    throw EConversionRefused("Cannot write the " + what + " to \"" + path + "\": it is the " +
                             otherWhat + " itself");
  }
}

std::string HeaderPathFor(const std::string& outputPath) {
  std::string target;
  return HeaderPath(FollowLinks(outputPath, target) == 0 ? target : outputPath);
}

Result Convert(const Request& request) {
  const Format& format = *request.format;
  CheckOutputs(request);
  if (!request.frames) CheckNames(request);
  // The size written is refused before the reader takes the memory and time of the picture,
  // or after a trim as soon as the trim has found it.
  const Extent size = PictureSize(request.picturePath, {kNoBackground, format.rgb565Colours});
  const TransformRequest& transforms = request.transforms;
  const SizeCheck check = [&format](Extent written) { CheckSize(format, written); };
  const std::optional<Extent> written = TransformedSize(size, transforms);
  if (written) check(*written);
  CheckTransformable(size, transforms);
  Result result;
  if (request.frames) {
    // Each frame trimmed would find a border, and a size, of its own.
    if (!written) {
      throw EConversionRefused("Cannot trim the frames of " + request.picturePath +
                               ": each would be trimmed to a size of its own");
    }
    std::unique_ptr<FrameSource> frames =
        OpenFrames(request.picturePath, size, format.rgb565Colours);
    if (!transforms.AsksNothing())
      frames = std::make_unique<TransformedFrames>(std::move(frames), transforms, *written);
    result = Convert(request, *frames);
  } else {
    const std::unique_ptr<RowSource> picture = Transformed(
        OpenSource(request.picturePath, PartNeeded(size, transforms), format.rgb565Colours),
        transforms, check);
    result = Convert(request, *picture);
  }
  result.pictureSize = size;
  return result;
}

Result Convert(const Request& request, RowSource& picture) {
  const Format& format = *request.format;
  const std::string headerPath = CheckOutputs(request);
  CheckNames(request);
  const Extent size = picture.Size();
  CheckSize(format, size);
  Result result;
  result.size = size;
  result.pictureSize = size;
  result.headerPath = headerPath;
  if (request.preview) result.previewPath = PreviewPath(request.outputPath);
  const std::string pictureName(FileName(request.picturePath));
  Outputs outputs(request, headerPath, size, 1);
  TableWritten written;
  try {
    written = WriteTable(format, TableOf(request, pictureName, request.arrayName, headerPath, size),
                         picture, outputs.File(), outputs.Preview(), !headerPath.empty());
  } catch (...) {
    outputs.Abandon();
    throw;
  }
  Add(written, result);
  result.warning = picture.Warning();
  outputs.Commit(written.facts, result);
  return result;
}

Result Convert(const Request& request, FrameSource& frames) {
  const Format& format = *request.format;
  // An image file holds one image.
  if (request.choices.binary) {
    throw EConversionRefused("Cannot write the frames of " + request.picturePath +
                             " as one binary image file");
  }
  const std::string headerPath = CheckOutputs(request);
  // Named before a frame is decoded, as many as the file's blocks hold.
  CheckNames(request, frames.CountWithoutDecoding());
  const Extent size = frames.Size();
  CheckSize(format, size);
  const int count = frames.Count();
  Result result;
  result.size = size;
  result.pictureSize = size;
  result.headerPath = headerPath;
  result.frames = count;
  if (request.preview) result.previewPath = PreviewPath(request.outputPath);
  const std::string pictureName(FileName(request.picturePath));
  std::vector<std::string> names;
  for (int frame = 0; frame < count; ++frame)
    names.push_back(FrameArrayName(request.arrayName, frame));
  Outputs outputs(request, headerPath, size, count);
  TextFile& file = outputs.File();
  std::optional<FramesHeader> header;
  if (!headerPath.empty()) header.emplace(format, pictureName, request.arrayName);
  try {
    std::vector<uint32_t> delays;
    for (int frame = 0; frame < count; ++frame) {
      Table table = TableOf(request, pictureName, names[frame], headerPath, size);
      table.opensFile = frame == 0;
      const TableWritten written = WriteTable(format, table, frames.Frame(frame), file,
                                              outputs.Preview(), header.has_value());
      file.WriteLine();
      Add(written, result);
      if (header) header->Add(frame, *written.facts);
      delays.push_back(frames.DelayMs(frame));
    }
    if (format.lvgl != 0) {
      WriteLvglFrames(file, format.lvgl, request.arrayName, names, delays);
    } else {
      std::vector<uint16_t> held;
      for (const uint32_t delay : delays) {
        held.push_back(static_cast<uint16_t>(std::min(delay, kLongestTableDelay)));
        if (delay > kLongestTableDelay) ++result.longDelays;
      }
      WriteTableDelays(file, request.arrayName, held);
    }
  } catch (...) {
    outputs.Abandon();
    throw;
  }
  result.warning = frames.Warning();
  std::optional<HeaderFacts> facts;
  if (header) facts = header->Finish(count);
  outputs.Commit(facts, result);
  return result;
}

}  // namespace quillark
