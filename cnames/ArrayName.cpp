/*
 * Decides whether an identifier can name a table's array, and says why when it cannot.
 * CheckArrayName passes the name to Fault, which tests its form first, then the reserved patterns,
 * and last hands it to WhyTaken for keywords, the names of <stdint.h> and of the libraries, and
 * main. A reason is a string and an empty one means no fault, so IsTakenName is WhyTaken with the
 * text thrown away. DerivedName builds further names under the same rule against "__". The one
 * state kept between calls is the list in IsStdintName, filled on its first call and only read
 * afterwards.
 */
#include "cnames/ArrayName.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "cnames/LibraryNames.h"
#include "io/Exception.h"

namespace quillark {
namespace {

// Keywords of C from C99 to C23, without those that begin with "_" and a capital letter,
// which are reserved names anyway.
constexpr std::string_view kCKeywords[] = {
    "alignas",      "alignof",  "auto",          "bool",      "break",
    "case",         "char",     "const",         "constexpr", "continue",
    "default",      "do",       "double",        "else",      "enum",
    "extern",       "false",    "float",         "for",       "goto",
    "if",           "inline",   "int",           "long",      "nullptr",
    "register",     "restrict", "return",        "short",     "signed",
    "sizeof",       "static",   "static_assert", "struct",    "switch",
    "thread_local", "true",     "typedef",       "typeof",    "typeof_unqual",
    "union",        "unsigned", "void",          "volatile",  "while"};

// The alternative operator spellings such as and, bitor and compl are listed too, since C++ reads
// them as operators. final and override are absent because they are not keywords and may name a
// variable.
constexpr std::string_view kCppKeywords[] = {"alignas",       "alignof",     "and",
                                             "and_eq",        "asm",         "auto",
                                             "bitand",        "bitor",       "bool",
                                             "break",         "case",        "catch",
                                             "char",          "char8_t",     "char16_t",
                                             "char32_t",      "class",       "compl",
                                             "concept",       "const",       "consteval",
                                             "constexpr",     "constinit",   "const_cast",
                                             "continue",      "co_await",    "co_return",
                                             "co_yield",      "decltype",    "default",
                                             "delete",        "do",          "double",
                                             "dynamic_cast",  "else",        "enum",
                                             "explicit",      "export",      "extern",
                                             "false",         "float",       "for",
                                             "friend",        "goto",        "if",
                                             "inline",        "int",         "long",
                                             "mutable",       "namespace",   "new",
                                             "noexcept",      "not",         "not_eq",
                                             "nullptr",       "operator",    "or",
                                             "or_eq",         "private",     "protected",
                                             "public",        "register",    "reinterpret_cast",
                                             "requires",      "return",      "short",
                                             "signed",        "sizeof",      "static",
                                             "static_assert", "static_cast", "struct",
                                             "switch",        "template",    "this",
                                             "thread_local",  "throw",       "true",
                                             "try",           "typedef",     "typeid",
                                             "typename",      "union",       "unsigned",
                                             "using",         "virtual",     "void",
                                             "volatile",      "wchar_t",     "while",
                                             "xor",           "xor_eq"};

template <size_t N>
bool Contains(const std::string_view (&names)[N], std::string_view name) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// Why an identifier cannot name a table, or "" when it can.
std::string WhyTaken(std::string_view name) {
  const bool c = Contains(kCKeywords, name), cpp = Contains(kCppKeywords, name);
  // int is in both lists, restrict in C's alone and class in C++'s alone, so the three get
  // different wording.
  if (c || cpp)
    return std::string(c && cpp ? "C and C++ use" : c ? "C uses" : "C++ uses") + " it as a keyword";
  if (name == "PROGMEM") return "it is the macro that puts the table in program memory";
  if (IsStdintName(name)) return "<stdint.h> defines that name";
  // A table of a function's name with C linkage would be called in its place.
  switch (LibraryOf(name)) {
    case Library::C:
      return "the C standard library uses that name";
    case Library::Posix:
      return "POSIX uses that name for a system interface";
    case Library::None:
      break;
  }
  // C++ allows no variable of that name, C only warns.
  if (name == "main") return "it names the program's entry point";
  return "";
}

// What is wrong with the name, or "" when nothing is.
std::string Fault(std::string_view name) {
  // Tested first because all_of is true of an empty range and front() below needs at least one
  // character.
  if (name.empty()) return "a C name cannot be empty";
  if (!std::all_of(name.begin(), name.end(),
                   [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_'; })) {
    return "a C name holds only ASCII letters, digits and underscores";
  }
  // The character test above lets digits through in any place, so 2x is caught only here.
  if (IsAsciiDigit(name.front())) return "a C name cannot begin with a digit";
  // Tested before the keywords, so _Bool is refused as reserved although the C list leaves it out.
  if (IsReservedName(name)) {
    return "names that begin with an underscore or hold two in a row are reserved for the "
           "compiler and its library";
  }
  return WhyTaken(name);
}

}  // namespace

void CheckArrayName(std::string_view name) {
  const std::string fault = Fault(name);
  if (!fault.empty()) {
    throw EConversionRefused("Cannot name the array \"" + std::string(name) + "\": " + fault);
  }
}

// The types of <stdint.h> (int8_t, int_least16_t, uintptr_t, ...) and its object-like macros
// (INT8_MAX, UINT_FAST32_MAX, SIZE_MAX, ..., and C23's widths such as INT8_WIDTH), which a
// table's file follows. Its function-like macros (INT8_C) are among the library's names.
bool IsStdintName(std::string_view name) {
  // Built by the first call and kept until the program ends; C++ runs this initialisation once
  // even when several threads arrive together. It holds 112 names: 7 for each pairing of 4 widths
  // with 3 kinds, then 10 and 18 more.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const char* width : {"8", "16", "32", "64"}) {
      for (const std::string kind : {"INT", "INT_LEAST", "INT_FAST"}) {
        std::string type = kind + width;
        // The type names are the macro stems in lower case: INT_LEAST and 16 give int_least16,
        // hence int_least16_t and uint_least16_t. Digits and underscores pass unchanged.
        std::transform(type.begin(), type.end(), type.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
        all.insert(all.end(), {type + "_t", "u" + type + "_t"});
        for (const char* end : {"_MIN", "_MAX", "_WIDTH"})
          all.push_back(kind + width + end);
        // The unsigned types have no _MIN macro, their least value being 0.
        all.insert(all.end(), {"U" + kind + width + "_MAX", "U" + kind + width + "_WIDTH"});
      }
    }
    all.insert(all.end(),
               {"intptr_t", "uintptr_t", "intmax_t", "uintmax_t", "UINTPTR_MAX", "UINTPTR_WIDTH",
                "UINTMAX_MAX", "UINTMAX_WIDTH", "SIZE_MAX", "SIZE_WIDTH"});
    for (const std::string kind : {"INTPTR", "INTMAX", "PTRDIFF", "SIG_ATOMIC", "WCHAR", "WINT"}) {
      for (const char* end : {"_MIN", "_MAX", "_WIDTH"})
        all.push_back(kind + end);
    }
    return all;
  }();
  // The match is exact, case included: int8_t is found, int8 and INT8_T are not.
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Plain comparisons keep the answer independent of the locale, and bytes from 0x80 up, negative
// where char is signed, simply count as no letter. std::isalpha would promise neither.
bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

// Looks neither at the name's form nor at the reserved patterns; DefaultArrayName sees to those
// before it calls this.
bool IsTakenName(std::string_view name) {
  return !WhyTaken(name).empty();
}

// A single underscore inside the name or at its end is allowed, so int_ passes where int is a
// keyword.
bool IsReservedName(std::string_view name) {
  return name.starts_with('_') || name.find("__") != std::string_view::npos;
}

std::string DerivedName(std::string_view arrayName, std::string_view suffix) {
  // Removing one is enough for a name that passed CheckArrayName, since it cannot end in two. The
  // suffix must not begin with "_", or the join would hold "__". Only the local view is shortened,
  // not the caller's text.
  if (arrayName.ends_with('_')) arrayName.remove_suffix(1);
  std::string name(arrayName);
  name += '_';
  name += suffix;
  return name;
}

}  // namespace quillark
