#pragma once

// The array names that CheckArrayName refuses, each with the reason its message gives: the
// names' own test checks the messages, the conversion's that nothing is written for them.

#include <ostream>
#include <string>

namespace quillark::testing {

struct RefusedName {
  const char* name;
  const char* reason;
};

inline void PrintTo(const RefusedName& c, std::ostream* out) {
  *out << '"' << c.name << '"';
}

// The refusal's whole message.
inline std::string RefusalOf(const RefusedName& c) {
  return std::string("Cannot name the array \"") + c.name + "\": " + c.reason;
}

inline constexpr char kReserved[] =
    "names that begin with an underscore or hold two in a row are reserved for the compiler and "
    "its library";
inline constexpr char kC[] = "the C standard library uses that name";
inline constexpr char kPosix[] = "POSIX uses that name for a system interface";

inline const RefusedName kRefusedNames[] = {

    {"", "a C name cannot be empty"},
    {"my pic", "a C name holds only ASCII letters, digits and underscores"},
    {"x[1]; int y", "a C name holds only ASCII letters, digits and underscores"},
    {"caf\xC3\xA9", "a C name holds only ASCII letters, digits and underscores"},
    {"2x", "a C name cannot begin with a digit"},
    {"__x", kReserved},
    {"_Logo", kReserved},
    {"_Bool", kReserved},
    {"_logo", kReserved},
    {"_", kReserved},
    {"a__b", kReserved},
    {"logo__", kReserved},
    {"int", "C and C++ use it as a keyword"},
    {"thread_local", "C and C++ use it as a keyword"},
    {"restrict", "C uses it as a keyword"},
    {"typeof_unqual", "C uses it as a keyword"},
    {"class", "C++ uses it as a keyword"},
    {"co_await", "C++ uses it as a keyword"},
    {"PROGMEM", "it is the macro that puts the table in program memory"},
    {"uint8_t", "<stdint.h> defines that name"},
    {"int_fast16_t", "<stdint.h> defines that name"},
    {"uintptr_t", "<stdint.h> defines that name"},
    {"INT_LEAST32_MIN", "<stdint.h> defines that name"},
    {"UINT64_WIDTH", "<stdint.h> defines that name"},
    {"SIZE_MAX", "<stdint.h> defines that name"},
    // Functions, objects and macros of the C library: a table declared with C linkage
    // under a function's name is called in its place.
    {"time", kC},
    {"signal", kC},
    {"errno", kC},
    {"stdin", kC},
    {"EOF", kC},
    {"isnan", kC},
    {"INT8_C", kC},
    {"memory_order_relaxed", kC},
    {"noreturn", kC},
    {"I", kC},
    // POSIX's system interfaces beyond the C library.
    {"read", kPosix},
    {"optarg", kPosix},
    {"FD_SET", kPosix},
    {"pthread_create", kPosix},
    {"environ", kPosix},
    {"y0", kPosix},
    {"main", "it names the program's entry point"}};

}  // namespace quillark::testing
