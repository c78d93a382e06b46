#ifndef QUILLARK_TESTS_FIRMWARE_RECORDINGPANEL_H
#define QUILLARK_TESTS_FIRMWARE_RECORDINGPANEL_H

#include <cstdint>
#include <string>
#include <vector>

namespace quillark_test {

// A display's memory as the calls of a library's stand-in leave it. A window set on it takes
// pixels row by row and wraps at its right edge, as a panel's address window does. What a
// real panel would get wrong, or the library forbids, is kept as a fault: a window that is
// empty or leaves the screen, pixels beyond the window's end, writing outside a transaction.
class RecordingPanel {
 public:
  static constexpr uint16_t kBackground = 0xBEEF;

  RecordingPanel(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  uint16_t At(int x, int y) const { return pixels_[static_cast<size_t>(y * width_ + x)]; }
  const std::vector<uint16_t>& pixels() const { return pixels_; }
  const std::vector<std::string>& faults() const { return faults_; }
  int fills() const { return fills_; }
  // How often the library's call `name` was made, as the stand-ins count their bulk calls.
  int calls(const std::string& name) const;

  void StartWrite();
  void EndWrite();
  void SetWindow(int32_t x, int32_t y, int32_t width, int32_t height);
  void Fill(uint16_t colour, uint32_t count);
  // Pixels of their own colours into the window.
  void Write(const uint16_t* colours, uint32_t count);
  // A pixel that the library places itself, dropped off the screen as the library drops it.
  void Plot(int32_t x, int32_t y, uint16_t colour);
  void Fault(const std::string& what) { faults_.push_back(what); }
  void Call(const std::string& name) { calls_.push_back(name); }
  // Everything another panel of the same size recorded, as if recorded here.
  void Take(const RecordingPanel& other);

 private:
  const int width_;
  const int height_;
  std::vector<uint16_t> pixels_;
  std::vector<std::string> faults_;
  bool writing_ = false;
  int32_t windowX_ = 0, windowY_ = 0, windowWidth_ = 0, windowHeight_ = 0;
  int64_t written_ = 0;  // pixels the window has taken
  int fills_ = 0;
  std::vector<std::string> calls_;

  bool Put(uint16_t colour);
};

}  // namespace quillark_test

#endif
