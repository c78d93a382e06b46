#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "io/TextFile.h"

namespace quillark {

// What follows an animation's frames in their file, each frame's table or image written
// before it: how long each frame shows, in milliseconds, a frame a value in their order.

// Writes the tables' "const uint16_t NAME_delays[] PROGMEM", in their style.
void WriteTableDelays(TextFile& file, std::string_view arrayName, std::span<const uint16_t> delays);

// Writes "const lv_image_dsc_t * const NAME_frames[]" (LVGL 8: lv_img_dsc_t), the frames'
// descriptors in their order as lv_animimg takes them, then "const uint32_t NAME_delays[]",
// each declared extern first, as the descriptors are, so that C++ gives them external linkage.
void WriteLvglFrames(TextFile& file, int version, std::string_view arrayName,
                     std::span<const std::string> frames, std::span<const uint32_t> delays);

}  // namespace quillark
