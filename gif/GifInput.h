#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "io/ByteReader.h"
#include "io/FileStream.h"

struct GifFileType;

namespace quillark::gif {

// A colour table's entries, 0xFFBBGGRR; empty where the file has no table.
using ColourTable = std::vector<uint32_t>;

// What a graphic control extension says of the frame after it.
struct FrameControl {
  // 0 (none given) and 1 leave the frame in place, 2 clears its area to transparent, 3 restores
  // what was there before it; the values 4 to 7, which no version of the format defines, leave
  // the frame in place too.
  int disposal = 0;
  // Hundredths of a second.
  int delay = 0;
  // The index whose pixels leave the screen as it was, or -1.
  int transparent = -1;
};

// Where a frame goes on the logical screen and how its pixels come.
struct ImageHeader {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool interlaced = false;
  ColourTable localTable;
};

enum class Record { Extension, Image, End };

// giflib reading a GIF file from its start through the stream, block by block as a walk over
// its records asks for them. Every failure raises EGIF in words that name where in the file it
// came, as the walk last said (SetPlace); a failure of the stream itself raises its own error
// and an exhausted memory std::bad_alloc.
class GifInput {
 public:
  // Reads the signature, the logical screen descriptor and the global colour table.
  explicit GifInput(TFileStream& stream);
  ~GifInput();
  GifInput(const GifInput&) = delete;
  GifInput& operator=(const GifInput&) = delete;

  int ScreenWidth() const;
  int ScreenHeight() const;
  int BackgroundIndex() const;
  const ColourTable& GlobalTable() const { return globalTable_; }

  // Where the records read next lie, as a phrase for messages: "in frame 3", "after frame 2".
  void SetPlace(std::string place) { place_ = std::move(place); }

  // The file's end where a record would begin stands for the trailer, which some encoders leave
  // out.
  Record NextRecord();
  // Reads an extension to its end; returns what it says of the next frame if it is a graphic
  // control extension of the format's length.
  std::optional<FrameControl> ReadExtension();
  ImageHeader ReadImageHeader();
  // Decodes the next `count` pixels of the image's data, in the order the file stores them.
  void ReadPixels(uint8_t* indices, int count);
  // Passes over the image's data undecoded.
  void SkipImageData();

 private:
  static int Read(GifFileType* file, uint8_t* bytes, int count);
  // Turns the failure of the giflib call that returned `result` into the exception it stands
  // for; returns when the call succeeded.
  void Check(int result);
  [[noreturn]] void Fail(int error);

  TByteReader reader_;
  uint64_t fileSize_;
  // What the stream raised inside giflib's read, to be raised again once giflib returns.
  std::exception_ptr readFailure_;
  bool cutShort_ = false;
  std::string place_ = "in its header";
  GifFileType* file_ = nullptr;
  ColourTable globalTable_;
};

}  // namespace quillark::gif
