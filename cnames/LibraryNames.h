#pragma once

#include <string_view>

namespace quillark {

// Whose name an identifier is.
enum class Library { None, C, Posix };

// The library that declares a function, an object or a macro of that name: the C standard
// library, or POSIX's system interfaces beyond it. The keywords and <stdint.h>'s names are
// not listed; they have checks of their own.
Library LibraryOf(std::string_view name);

}  // namespace quillark
