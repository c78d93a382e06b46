/*
 * Derives everything that depends on a picture's path: its kind, the path of the table file and
 * the array's name. All of it is plain string work on the part after the last slash, without
 * looking at the file system.
 */
#include "core/PictureNames.h"

namespace quillark {
namespace {

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string_view FileName(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view BaseName(std::string_view path) {
  const std::string_view name = FileName(path);
  // The search starts at 1 so that a leading dot stays in the name: ".cat.bmp" gives ".cat", and
  // "a.b.bmp" gives "a".
  const size_t dot = name.find('.', 1);
  return dot == std::string_view::npos ? name : name.substr(0, dot);
}

PictureKind KindOf(std::string_view path) {
  const std::string_view name = FileName(path);
  const size_t dot = name.rfind('.');
  // A name without a dot, or with only a leading one such as ".bmp", has no extension and counts
  // as JPEG.
  if (dot == std::string_view::npos || dot == 0) return PictureKind::Jpeg;
  const std::string_view extension = name.substr(dot + 1);
  const bool bitmap = extension.size() == 3 && Lower(extension[0]) == 'b' &&
                      Lower(extension[1]) == 'm' && Lower(extension[2]) == 'p';
  return bitmap ? PictureKind::Bitmap : PictureKind::Jpeg;
}

std::string OutputPath(std::string_view path) {
  // The folder keeps its final slash, so "pics/cat.bmp" becomes "pics/cat.c".
  const std::string_view folder = path.substr(0, path.size() - FileName(path).size());
  std::string output(folder);
  output += BaseName(path);
  output += ".c";
  return output;
}

std::string DefaultArrayName(std::string_view path) {
  std::string name;
  bool afterNonAscii = false;
  for (const char c : BaseName(path)) {
    // A UTF-8 character of several bytes becomes one "_".
    if (afterNonAscii && IsContinuation(c)) continue;
    afterNonAscii = static_cast<unsigned char>(c) >= 0x80;
    name += IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_' ? c : '_';
  }
  // A C identifier cannot begin with a digit, so "3d.bmp" yields "_3d".
  if (!name.empty() && IsAsciiDigit(name.front())) name.insert(name.begin(), '_');
  return name;
}

}  // namespace quillark
