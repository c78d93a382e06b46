/*
 * Works out output paths and a default array name from the text of a path. The table's path and
 * the array name start from the picture's base name, cut at its first dot after the first
 * character. The preview and the header start from the table's path and lose only its last
 * extension.
 */
#include "cnames/PictureNames.h"

#include "cnames/ArrayName.h"
#include "io/Path.h"

namespace quillark {
namespace {

// The name of a picture whose name gives none, and what one that begins with a digit gets in
// front.
constexpr char kPlainName[] = "picture";

bool IsContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string_view BaseName(std::string_view path) {
  const std::string_view name = FileName(path);
  const size_t dot = name.find('.', 1);
  return dot == std::string_view::npos ? name : name.substr(0, dot);
}

std::string OutputPath(std::string_view path, std::string_view extension) {
  std::string output(FolderPart(path));
  output += BaseName(path);
  output += extension;
  return output;
}

std::string_view WithoutExtension(std::string_view path) {
  const std::string_view name = FileName(path);
  const size_t dot = name.rfind('.');
  if (dot == 0 || dot == std::string_view::npos) return path;
  // Counts on the file name being the path's tail: for art/logo.v2.c the dot is at 7 in a name of
  // 9 characters, so 13 - 9 + 7 = 11 characters are kept.
  return path.substr(0, path.size() - name.size() + dot);
}

std::string PreviewPath(std::string_view tablePath) {
  return std::string(WithoutExtension(tablePath)) + "-preview.png";
}

std::string HeaderPath(std::string_view tablePath) {
  return std::string(WithoutExtension(tablePath)) + ".h";
}

bool CanInclude(std::string_view fileName) {
  for (const char c : fileName) {
    // The cast keeps UTF-8 bytes, negative where char is signed, from passing for control
    // characters.
    if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  }
  return true;
}

std::string DefaultArrayName(std::string_view path) {
  std::string name;
  bool afterNonAscii = false;
  for (const char c : BaseName(path)) {
    // A UTF-8 character of several bytes becomes one "_".
    if (afterNonAscii && IsContinuation(c)) continue;
    afterNonAscii = static_cast<unsigned char>(c) >= 0x80;
    const char kept = IsAsciiLetter(c) || IsAsciiDigit(c) ? c : '_';
    // No name may begin with "_" or hold "__".
    if (kept == '_' && (name.empty() || name.back() == '_')) continue;
    // For a+-b.bmp this adds a, "_" for the plus, nothing for the minus, then b: a_b.
    name += kept;
  }
  if (name.empty()) {
    name = kPlainName;
  } else if (IsAsciiDigit(name.front())) {
    name.insert(0, std::string(kPlainName) + "_");
  }
  // Tested on the finished name, so int becomes int_.
  if (IsTakenName(name)) name += '_';
  return name;
}

}  // namespace quillark
