/*
 * Acts as a screen in memory that notes misuse as faults instead of stopping the test. A drawing
 * runs from StartWrite through SetWindow and then Fill or Write to EndWrite. Both writers pass
 * each colour to Put, which turns the running count into a place in the window and hands it to
 * Plot.
 */
#include "tests/firmware/RecordingPanel.h"

#include <algorithm>

namespace quillark_test {

RecordingPanel::RecordingPanel(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height), kBackground) {}

void RecordingPanel::StartWrite() {
  if (writing_) Fault("startWrite inside a transaction");
  writing_ = true;
}

void RecordingPanel::EndWrite() {
  if (!writing_) Fault("endWrite without startWrite");
  writing_ = false;
}

void RecordingPanel::SetWindow(int32_t x, int32_t y, int32_t width, int32_t height) {
  if (!writing_) Fault("window set outside a transaction");
  // A bad window is still taken over after the fault; Plot later drops the pixels that miss the
  // screen.
  if (width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > width_ || y + height > height_)
    Fault("window " + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(width) +
          " x " + std::to_string(height) + " leaves the screen");
  windowX_ = x;
  windowY_ = y;
  windowWidth_ = width;
  windowHeight_ = height;
  written_ = 0;
}

void RecordingPanel::Fill(uint16_t colour, uint32_t count) {
  ++fills_;
  if (!writing_) Fault("pixels written outside a transaction");
  if (count == 0) Fault("a run of no pixels");
  // Stops at the first pixel refused, so an overlong run leaves one fault, not one a pixel.
  for (uint32_t i = 0; i < count; ++i)
    if (!Put(colour)) return;
}

void RecordingPanel::Write(const uint16_t* colours, uint32_t count) {
  if (!writing_) Fault("pixels written outside a transaction");
  for (uint32_t i = 0; i < count; ++i)
    if (!Put(colours[i])) return;
}

bool RecordingPanel::Put(uint16_t colour) {
  // Widened to 64 bits so that the product of two large sides can't overflow.
  if (windowWidth_ <= 0 || written_ >= int64_t{windowWidth_} * windowHeight_) {
    Fault("pixels beyond the window's end");
    return false;
  }
  // Fills row by row: in a window 5 wide, the pixel after 7 written goes to column 2 of row 1.
  Plot(windowX_ + static_cast<int32_t>(written_ % windowWidth_),
       windowY_ + static_cast<int32_t>(written_ / windowWidth_), colour);
  ++written_;
  return true;
}

// The pixels are replaced while faults, calls and fills add up. The sides are not copied, so both
// panels must have the same size.
void RecordingPanel::Take(const RecordingPanel& other) {
  pixels_ = other.pixels_;
  faults_.insert(faults_.end(), other.faults_.begin(), other.faults_.end());
  calls_.insert(calls_.end(), other.calls_.begin(), other.calls_.end());
  fills_ += other.fills_;
}

int RecordingPanel::calls(const std::string& name) const {
  return static_cast<int>(std::count(calls_.begin(), calls_.end(), name));
}

void RecordingPanel::Plot(int32_t x, int32_t y, uint16_t colour) {
  if (x >= 0 && y >= 0 && x < width_ && y < height_)
    pixels_[static_cast<size_t>(y * width_ + x)] = colour;
}

}  // namespace quillark_test
