#pragma once

#include <string>
#include <string_view>

namespace quillark {

// The names a table's files give what belongs to its array, each made with DerivedName.

// The array that holds a table's transparency mask: logo_mask.
std::string MaskArrayName(std::string_view arrayName);
// The array that holds an index table's palette: logo_palette.
std::string PaletteArrayName(std::string_view arrayName);
// The table of an animation's frame (from 0), each a table of its own: logo_0.
std::string FrameArrayName(std::string_view arrayName, int frame);
// The array of how long each of an animation's frames shows: logo_delays.
std::string DelaysArrayName(std::string_view arrayName);
// The array of the addresses of an animation's LVGL images: logo_frames.
std::string FramesArrayName(std::string_view arrayName);
// A macro of the table's header, in capitals: (logo, WIDTH) -> LOGO_WIDTH.
std::string MacroName(std::string_view arrayName, std::string_view suffix);
// The header's include guard, which its macros share the beginning of: LOGO_H.
std::string HeaderGuard(std::string_view arrayName);

}  // namespace quillark
