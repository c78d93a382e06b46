#pragma once

#include <string>
#include <string_view>

namespace quillark {

// Refuses with EConversionRefused, whose message quotes the name and says what is wrong, an
// array name that would not compile in the table's declaration as C (C99 to C23) and C++
// (C++20), or would take the place of a library's name in the firmware: one that is not an
// identifier of ASCII letters, digits and "_", or is reserved (see IsReservedName), or is
// taken (see IsTakenName).
void CheckArrayName(std::string_view name);

// A keyword of C or C++, PROGMEM, a name that <stdint.h> defines as a type or a constant, a
// name of the C library or of POSIX (LibraryOf), or main: identifiers that a table cannot be
// named.
bool IsTakenName(std::string_view name);

// A type or an object-like macro of <stdint.h> (int8_t, UINT_FAST32_MAX, C23's SIZE_WIDTH, ...).
bool IsStdintName(std::string_view name);

// The letters and digits a C name may hold.
bool IsAsciiLetter(char c);
bool IsAsciiDigit(char c);

// Begins with "_" (reserved at file scope in C, and with a capital letter in every scope) or
// holds "__" (reserved in C++): no name a table's files declare may.
bool IsReservedName(std::string_view name);

// A name made from the array's, for the mask, the header's guard and macros and the like: the
// array's name, without the "_" it may end in, then "_" and the suffix, so that no "__" comes
// of it: (logo, mask) -> logo_mask, (int_, mask) -> int_mask.
std::string DerivedName(std::string_view arrayName, std::string_view suffix);

}  // namespace quillark
