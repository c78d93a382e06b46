#pragma once

#include <string_view>

namespace quillark {

// Refuses with EConversionRefused, whose message quotes the name and says what is wrong, an
// array name that would not compile in the table's declaration as C (C99 to C23) and C++
// (C++20): one that is not an identifier of ASCII letters, digits and "_", or is reserved for
// the compiler, or is taken (see IsTakenName).
void CheckArrayName(std::string_view name);

// A keyword of C or C++, PROGMEM, a name that <stdint.h> defines as a type or a constant, or
// main: identifiers that a table cannot be named.
bool IsTakenName(std::string_view name);

// A type or an object-like macro of <stdint.h> (int8_t, UINT_FAST32_MAX, C23's SIZE_WIDTH, ...).
bool IsStdintName(std::string_view name);

// The letters and digits a C name may hold.
bool IsAsciiLetter(char c);
bool IsAsciiDigit(char c);

// Begins with "__" or with "_" and a capital letter: reserved for the compiler in every scope.
bool IsReservedName(std::string_view name);

}  // namespace quillark
