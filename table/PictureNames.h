#pragma once

#include <string>
#include <string_view>

namespace quillark {

// The file name up to its first "." that is not its first character: logo.v2.jpg -> logo,
// .logo.bmp -> .logo, photo -> photo.
std::string_view BaseName(std::string_view path);
// The table's path: the picture's folder, its base name and ".c".
std::string OutputPath(std::string_view path);
// The path without its file name's last extension: art/logo.v2.c -> art/logo.v2; a name whose
// only dot is its first (.logo) keeps it.
std::string_view WithoutExtension(std::string_view path);
// Where the preview of the table at `tablePath` goes: beside it, its name without its last
// extension and with "-preview.png": art/logo.c -> art/logo-preview.png.
std::string PreviewPath(std::string_view tablePath);
// The base name as a C identifier that compiles as C and C++: other characters than ASCII
// letters, digits and "_" become "_", a leading digit gets a "_" in front, a name reserved
// for the compiler loses its leading underscores and a taken one (a keyword, say) gets a
// trailing "_".
std::string DefaultArrayName(std::string_view path);

}  // namespace quillark
