/*
 * Builds the names of what accompanies an array by handing DerivedName a fixed suffix or a frame
 * number, so that the rule against "__" is kept in one place; macro names, the include guard among
 * them, are capitalised afterwards.
 */
#include "cnames/DerivedNames.h"

#include "cnames/ArrayName.h"

namespace quillark {
namespace {

std::string Capitals(std::string name) {
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return name;
}

}  // namespace

std::string MaskArrayName(std::string_view arrayName) {
  return DerivedName(arrayName, "mask");
}

std::string PaletteArrayName(std::string_view arrayName) {
  return DerivedName(arrayName, "palette");
}

std::string FrameArrayName(std::string_view arrayName, int frame) {
  return DerivedName(arrayName, std::to_string(frame));
}

std::string DelaysArrayName(std::string_view arrayName) {
  return DerivedName(arrayName, "delays");
}

std::string FramesArrayName(std::string_view arrayName) {
  return DerivedName(arrayName, "frames");
}

// Arrays whose names differ only in case get the same macros: logo and Logo both give LOGO_WIDTH.
std::string MacroName(std::string_view arrayName, std::string_view suffix) {
  return Capitals(DerivedName(arrayName, suffix));
}

std::string HeaderGuard(std::string_view arrayName) {
  return MacroName(arrayName, "H");
}

}  // namespace quillark
