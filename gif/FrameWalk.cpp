/*
 * Decodes frames strictly in file order, one for each call of Next. A call reads the extensions
 * before an image, disposes of the previous frame on the screen, then reads the new image row by
 * row, checking a row's indices before drawing it. The frame's area and disposal are kept for the
 * following call, which is when the disposal takes effect.
 */
#include "gif/FrameWalk.h"

#include <string>

#include "gif/GifError.h"

namespace quillark::gif {
namespace {

// The rows of an interlaced image in the order the file stores them: every eighth row from row
// 0, then from row 4, then every fourth from row 2, then every second from row 1.
struct InterlacePass {
  int first;
  int step;
};
// For a height of 10 the rows come as 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
constexpr InterlacePass kInterlacePasses[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

FrameColours ColoursOf(const ColourTable& table, int transparent) {
  // Entries past the table's end stay 0. CheckIndices refuses the indices that would reach them,
  // except the transparent one, whose colour is 0 anyway.
  FrameColours colours{};
  for (size_t i = 0; i < table.size() && i < colours.size(); ++i)
    colours[i] = table[i];
  if (transparent >= 0 && transparent < static_cast<int>(colours.size())) colours[transparent] = 0;
  return colours;
}

}  // namespace

// `screen` may be null; it is not owned and must outlive the walk.
FrameWalk::FrameWalk(TFileStream& stream, Screen* screen) : input_(stream), screen_(screen) {}

void FrameWalk::CheckIndices(const uint8_t* indices, int count, size_t entries,
                             int transparent) const {
  // An index is a byte: a table of 256 entries holds every one.
  if (entries >= 256) return;
  for (int i = 0; i < count; ++i) {
    // The transparent index may lie past the table: with 4 entries and transparent index 7, a 7
    // passes and a 5 raises.
    if (indices[i] < entries || indices[i] == transparent) continue;
    const std::string frame = "frame " + std::to_string(frames_ + 1);
    if (entries == 0) {
      throw EGIF(frame + " has no colour table, neither its own nor a global one");
    }
    throw EGIF(frame + " uses colour index " + std::to_string(indices[i]) +
               ", past the end of its colour table of " + std::to_string(entries) + " entries");
  }
}

void FrameWalk::Next() {
  input_.SetPlace(frames_ == 0 ? "after its header" : "after frame " + std::to_string(frames_));
  FrameControl control;
  for (Record record = input_.NextRecord(); record != Record::Image; record = input_.NextRecord()) {
    if (record == Record::End)
      throw EGIF("the file ends before frame " + std::to_string(frames_ + 1));
    if (const std::optional<FrameControl> given = input_.ReadExtension()) control = *given;
  }
  input_.SetPlace("in frame " + std::to_string(frames_ + 1));
  const ImageHeader header = input_.ReadImageHeader();
  const Rect area{header.left, header.top, header.width, header.height};
  if (screen_ != nullptr) {
    // The previous frame is disposed of before the new area is saved, so that a later Restore
    // brings back what lay under this frame, without remains of the one before.
    if (previousDisposal_ == 2) screen_->Clear(previous_);
    if (previousDisposal_ == 3) screen_->Restore();
    if (control.disposal == 3) screen_->Save(area);
  }
  if (header.width == 0 || header.height == 0) {
    // An image without pixels still has data blocks, which must be passed over to reach the next
    // record.
    input_.SkipImageData();
  } else {
    const ColourTable& table = header.localTable.empty() ? input_.GlobalTable() : header.localTable;
    const FrameColours colours = ColoursOf(table, control.transparent);
    line_.resize(static_cast<size_t>(header.width));
    const auto row = [&](int y) {
      // Pixels arrive in the order the file stores them, so `y` only says where the row is drawn,
      // not which one is read.
      input_.ReadPixels(line_.data(), header.width);
      CheckIndices(line_.data(), header.width, table.size(), control.transparent);
      if (screen_ != nullptr) {
        screen_->DrawRow(header.top + y, header.left, line_.data(), header.width, colours);
      }
    };
    if (header.interlaced) {
      for (const InterlacePass& pass : kInterlacePasses)
        for (int y = pass.first; y < header.height; y += pass.step)
          row(y);
    } else {
      for (int y = 0; y < header.height; ++y)
        row(y);
    }
  }
  previous_ = area;
  previousDisposal_ = control.disposal;
  // Counted last, so that when a call raises, Frames() still gives the frames that are whole.
  ++frames_;
}

}  // namespace quillark::gif
