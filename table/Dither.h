#pragma once

namespace quillark {

// How the walk turns 24-bit colours into pixel words.
enum class Dither {
  None,       // each channel's low bits dropped
  Ordered,    // an 8 x 8 Bayer threshold added first (OrderedDither.h)
  Diffusion,  // Floyd-Steinberg error diffusion (ErrorDiffusion.h)
};

}  // namespace quillark
