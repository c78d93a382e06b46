// Stand-in for TFT_eSPI.h: the members of TFT_eSPI and TFT_eSprite that quillark_tft_espi.h
// reaches, declared as the library declares them, recorded on a panel: the screen's, and for a
// sprite its own memory.
#ifndef _TFT_eSPIH_
#define _TFT_eSPIH_

#include <stdint.h>

#include <memory>

#include "tests/firmware/RecordingPanel.h"

class TFT_eSPI {
 public:
  explicit TFT_eSPI(quillark_test::RecordingPanel& panel) : panel_(panel) {}
  virtual ~TFT_eSPI() = default;

  virtual int16_t height(void) { return static_cast<int16_t>(panel_.height()); }
  virtual int16_t width(void) { return static_cast<int16_t>(panel_.width()); }

  void setAddrWindow(int32_t xs, int32_t ys, int32_t w, int32_t h) {
    panel_.SetWindow(xs, ys, w, h);
  }
  void pushBlock(uint16_t color, uint32_t len) { panel_.Fill(color, len); }
  void startWrite(void) { panel_.StartWrite(); }
  void endWrite(void) { panel_.EndWrite(); }

  void setSwapBytes(bool swap) { swapBytes_ = swap; }
  bool getSwapBytes(void) { return swapBytes_; }

  void pushImage(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t* data) {
    panel_.Fault("pushImage(uint16_t*) reads RAM: a table in flash needs the const overload");
    pushImage(x, y, w, h, const_cast<const uint16_t*>(data));
  }
  // The library cuts the image to the screen itself; with swapped bytes off, each word's bytes
  // reach the panel as they lie in memory, low byte first.
  void pushImage(int32_t x, int32_t y, int32_t w, int32_t h, const uint16_t* data) {
    panel_.Call("pushImage");
    Plot(panel_, swapBytes_, x, y, w, h, data);
  }

  // 1, 4 and 8 bits a pixel, from flash: with bpp8 RRRGGGBB bytes, widened to RGB565 as
  // color8to16 widens them, red's and green's bits repeated and blue's 2 bits as 0, 11, 21 or
  // 31; else with a colour map 4 bits a pixel, the left pixel in the
  // high nibble, or without one 1 bit a pixel, the leftmost in the top bit, 1 as bitmap_fg and
  // 0 as bitmap_bg; map entries colours as numbers. Cut to the screen as the library cuts it,
  // dx columns and dy rows off at the left and top: 8-bit rows are w bytes and read from row
  // dy; 4-bit pixels run on from row to row, the first shown at nibble dx + dy * w, each
  // further row w >> 1 bytes on (right for an even width only); 1-bit rows are (w + 7) / 8
  // bytes and read from the first row whatever dy is, as the library reads them.
  void pushImage(int32_t x, int32_t y, int32_t w, int32_t h, const uint8_t* data, bool bpp8,
                 uint16_t* cmap = nullptr) {
    const int32_t bits = bpp8 ? 8 : cmap != nullptr ? 4 : 1;
    if (x >= width() || y >= height()) return;
    const int32_t dx = x < 0 ? -x : 0, dy = y < 0 ? -y : 0;
    const int32_t dw = (x + w > width() ? width() - x : w) - dx;
    const int32_t dh = (y + h > height() ? height() - y : h) - dy;
    if (dw < 1 || dh < 1) return;
    const int32_t stride = (w * bits + 7) / 8;
    for (int32_t i = 0; i < dh; ++i) {
      for (int32_t j = 0; j < dw; ++j) {
        uint16_t colour;
        if (bits == 8) {
          const unsigned value = data[(dy + i) * stride + dx + j];
          const unsigned r = value >> 5, g = value >> 2 & 7, b = value & 3;
          static constexpr unsigned kBlue[4] = {0, 11, 21, 31};
          colour = static_cast<uint16_t>((r << 2 | r >> 1) << 11 | (g << 3 | g) << 5 | kBlue[b]);
        } else if (bits == 4) {
          const int32_t split = dx & 1;  // the first shown pixel in a low nibble
          const uint8_t byte = data[((dx - split + dy * w) >> 1) + i * (w >> 1) + (j + split) / 2];
          colour = cmap[(j + split) % 2 == 0 ? byte >> 4 : byte & 0x0F];
        } else {
          const int32_t column = dx + j;
          const bool set = data[i * stride + column / 8] & (0x80 >> (column % 8));
          colour = static_cast<uint16_t>(set ? bitmap_fg : bitmap_bg);
        }
        panel_.Plot(x + dx + j, y + dy + i, colour);
      }
    }
  }
  void setBitmapColor(uint16_t fgcolor, uint16_t bgcolor) {
    bitmap_fg = fgcolor;
    bitmap_bg = bgcolor;
  }

  uint32_t bitmap_fg = 0xFFFF, bitmap_bg = 0;

 protected:
  static void Plot(quillark_test::RecordingPanel& panel, bool swapBytes, int32_t x, int32_t y,
                   int32_t w, int32_t h, const uint16_t* data) {
    for (int32_t row = 0; row < h; ++row) {
      for (int32_t column = 0; column < w; ++column) {
        const uint16_t word = data[row * w + column];
        panel.Plot(x + column, y + row,
                   swapBytes ? word : static_cast<uint16_t>(word << 8 | word >> 8));
      }
    }
  }
  quillark_test::RecordingPanel& panel_;

 private:
  bool swapBytes_ = false;
};

// A sprite is a TFT_eSPI: what it inherits (setAddrWindow, pushBlock, startWrite) still
// reaches the screen; its own members draw into its memory.
class TFT_eSprite : public TFT_eSPI {
 public:
  explicit TFT_eSprite(TFT_eSPI* tft) : TFT_eSPI(*tft) {}

  void* createSprite(int16_t width, int16_t height, uint8_t frames = 1) {
    (void)frames;
    memory_.reset(new quillark_test::RecordingPanel(width, height));
    memory_->StartWrite();  // a sprite's window takes pixels without a transaction
    return memory_.get();
  }

  int16_t width(void) override { return static_cast<int16_t>(memory_->width()); }
  int16_t height(void) override { return static_cast<int16_t>(memory_->height()); }

  // The window's corners, both inclusive.
  void setWindow(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    memory_->SetWindow(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
  }
  void pushColor(uint16_t color, uint32_t len) { memory_->Fill(color, len); }

  void setSwapBytes(bool swap) { spriteSwapBytes_ = swap; }
  bool getSwapBytes(void) { return spriteSwapBytes_; }

  void pushImage(int32_t x0, int32_t y0, int32_t w, int32_t h, uint16_t* data) {
    memory_->Fault("pushImage(uint16_t*) reads RAM: a table in flash needs the const overload");
    pushImage(x0, y0, w, h, const_cast<const uint16_t*>(data));
  }
  // Into the sprite, cut to it, with the sprite's own swap setting as the screen's works.
  void pushImage(int32_t x0, int32_t y0, int32_t w, int32_t h, const uint16_t* data) {
    memory_->Call("pushImage");
    Plot(*memory_, spriteSwapBytes_, x0, y0, w, h, data);
  }

  // The stand-in's own: what the sprite holds.
  const quillark_test::RecordingPanel& memory() const { return *memory_; }

 private:
  std::unique_ptr<quillark_test::RecordingPanel> memory_;
  bool spriteSwapBytes_ = false;
};

#endif
