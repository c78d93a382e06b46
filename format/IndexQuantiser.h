#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "format/Dither.h"
#include "format/NearestEntry.h"
#include "format/Quantiser.h"

namespace quillark {

// Turns rows of colours (0x00BBGGRR), from the top, into indices.
//
// Into a palette (entries 0xAABBGGRR as they show): each pixel takes the nearest entry by the
// squared difference over red, green and blue (with `withAlpha`, over the colours as they show
// over black and alpha), of entries equally near the lowest in red, green, blue and alpha, then
// index (NearestEntry);
// - ordered: first t = (2m + 1 - 64) * s / 128 is added to red, green and blue, clamped to
//   0..255, with m the Bayer threshold of the pixel's place (BayerMatrix.h) and s the
//   palette's spacing: the mean distance from an entry to its nearest other entry;
// - diffusion: Floyd-Steinberg on each channel, serpentine, with the RGB565 diffusion's shares
//   and rounding: v = the channel plus the error carried, clamped to 0..255; the entry nearest
//   to v; the error is v minus the entry's channel.
//
// rgb332 (Rgb332()): index RRRGGGBB, each channel's top bits; ordered dithering adds
// m * step / 64 to a channel of that step (32 for red and green, 64 for blue) before its low
// bits are dropped, and diffusion is the above with the 256 colours of rgb332: the nearest
// level of each channel by its bits repeated, the error measured against the colour the panel
// shows (quillark_rgb332_colour's RGB565 word, its channels' bits repeated to 8).
class IndexQuantiser final : public Quantiser {
 public:
  IndexQuantiser(std::vector<uint32_t> palette, Dither dither, int width, bool withAlpha = false);
  static IndexQuantiser Rgb332(Dither dither, int width);
  // For a palette the user gave: a pixel whose colour is exactly an entry's is not dithered,
  // so that it takes that entry (the lowest such) and leaves no error to diffuse; and of entries
  // equally near a colour, the lower index is taken, as the entries' order is the user's.
  void TakeAsGiven();

  // Row y's `width` indices; rows come in order from 0. `alpha` may be null (opaque).
  void QuantiseRow(int y, const uint32_t* colours, const uint8_t* alpha, uint8_t* indices);
  void Quantise(int y, const uint32_t* colours, const uint8_t* alpha, uint32_t* indices) override;

 private:
  static constexpr int kChannels = 4;  // red, green, blue, alpha
  using Values = std::array<int, kChannels>;

  uint8_t Nearest(const Values& values);
  uint8_t NearestOfPalette(const Values& values);
  Values ValuesOf(uint32_t colour, const uint8_t* alpha, int x) const;
  bool IsKeptEntry(const Values& values) const;
  void Ordered(int y, const uint32_t* colours, const uint8_t* alpha, uint8_t* indices);
  void FloydSteinberg(int y, const uint32_t* colours, const uint8_t* alpha, uint8_t* indices);

  std::vector<Values> entries_;
  Dither dither_;
  int width_;
  bool withAlpha_;
  bool rgb332_ = false;
  int spacing_ = 0;
  NearestEntry nearest_;
  // The last colours looked up, each in the slot its hash gives: colour and alpha, and the
  // entry plus one (0: none yet).
  std::vector<uint32_t> cachedColours_;
  std::vector<uint16_t> cachedEntries_;
  std::vector<uint32_t> keptEntries_;  // the entries' colour and alpha, sorted; empty: none kept
  // One row's carried errors, four channels a pixel, with a spare pixel at each end for the
  // shares that fall beside the picture: this row's and the next.
  std::array<std::vector<int>, 2> errors_;
  std::vector<uint8_t> row_;  // a row's indices, for Quantise
};

}  // namespace quillark
