#pragma once

#include <string>
#include <string_view>

namespace quillark {

// The file name up to its first "." that is not its first character: logo.v2.jpg -> logo,
// .logo.bmp -> .logo, photo -> photo.
std::string_view BaseName(std::string_view path);
// The table's path: the picture's folder, its base name and the extension (".c", or ".bin" for
// a binary file).
std::string OutputPath(std::string_view path, std::string_view extension = ".c");
// The path without its file name's last extension: art/logo.v2.c -> art/logo.v2; a name whose
// only dot is its first (.logo) keeps it.
std::string_view WithoutExtension(std::string_view path);
// Where the preview of the table at `tablePath` goes: beside it, its name without its last
// extension and with "-preview.png": art/logo.c -> art/logo-preview.png.
std::string PreviewPath(std::string_view tablePath);
// The header's path: the table's, its last extension replaced by ".h".
std::string HeaderPath(std::string_view tablePath);
// Whether an #include "..." line can name the file: no quotation mark, backslash or control
// character.
bool CanInclude(std::string_view fileName);
// The base name as an array name that CheckArrayName accepts: other characters than ASCII
// letters and digits become "_", one for a run of them, and none at the start; a name that is
// then empty or begins with a digit gets "picture" in front (2024.jpg -> picture_2024), and
// a taken one (a keyword, a C library function) gets a trailing "_".
std::string DefaultArrayName(std::string_view path);

}  // namespace quillark
