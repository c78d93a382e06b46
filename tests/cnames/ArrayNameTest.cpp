#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <tuple>

#include "cnames/ArrayName.h"
#include "convert/ConvertPicture.h"
#include "cnames/PictureNames.h"
#include "tests/support/FakePicture.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::ListFolder;
using testing::TempDir;

struct RefusedCase {
  const char* name;
  const char* reason;
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
  *out << '"' << c.name << '"';
}

class RefusedNameTest : public ::testing::TestWithParam<RefusedCase> {};

// The name would make a table no compiler accepts: refused, quoted, before anything is written.
TEST_P(RefusedNameTest, IsQuotedWithWhatIsWrongAndNothingIsWritten) {
  const RefusedCase& c = GetParam();
  TempDir dir;
  testing::FakePicture surface({1, 1, {RGB(1, 2, 3)}});
  TextFile file;
  try {
    ConvertPicture(surface, file, {dir / "pic.bmp", dir / "pic.c", c.name, true, 1, 1});
    FAIL() << "converted with the name \"" << c.name << "\"";
  } catch (const EConversionRefused& error) {
    EXPECT_EQ(error.Message(),
              std::string("Cannot name the array \"") + c.name + "\": " + c.reason);
  }
  EXPECT_EQ(ListFolder(dir.path()), "");
}

constexpr char kReserved[] =
    "names that begin with an underscore or hold two in a row are reserved for the compiler and "
    "its library";
constexpr char kC[] = "the C standard library uses that name";
constexpr char kPosix[] = "POSIX uses that name for a system interface";

INSTANTIATE_TEST_SUITE_P(
    Names, RefusedNameTest,
    ::testing::Values(
        RefusedCase{"", "a C name cannot be empty"},
        RefusedCase{"my pic", "a C name holds only ASCII letters, digits and underscores"},
        RefusedCase{"x[1]; int y", "a C name holds only ASCII letters, digits and underscores"},
        RefusedCase{"caf\xC3\xA9", "a C name holds only ASCII letters, digits and underscores"},
        RefusedCase{"2x", "a C name cannot begin with a digit"}, RefusedCase{"__x", kReserved},
        RefusedCase{"_Logo", kReserved}, RefusedCase{"_Bool", kReserved},
        RefusedCase{"_logo", kReserved}, RefusedCase{"_", kReserved},
        RefusedCase{"a__b", kReserved}, RefusedCase{"logo__", kReserved},
        RefusedCase{"int", "C and C++ use it as a keyword"},
        RefusedCase{"thread_local", "C and C++ use it as a keyword"},
        RefusedCase{"restrict", "C uses it as a keyword"},
        RefusedCase{"typeof_unqual", "C uses it as a keyword"},
        RefusedCase{"class", "C++ uses it as a keyword"},
        RefusedCase{"co_await", "C++ uses it as a keyword"},
        RefusedCase{"PROGMEM", "it is the macro that puts the table in program memory"},
        RefusedCase{"uint8_t", "<stdint.h> defines that name"},
        RefusedCase{"int_fast16_t", "<stdint.h> defines that name"},
        RefusedCase{"uintptr_t", "<stdint.h> defines that name"},
        RefusedCase{"INT_LEAST32_MIN", "<stdint.h> defines that name"},
        RefusedCase{"UINT64_WIDTH", "<stdint.h> defines that name"},
        RefusedCase{"SIZE_MAX", "<stdint.h> defines that name"},
        // Functions, objects and macros of the C library: a table declared with C linkage
        // under a function's name is called in its place.
        RefusedCase{"time", kC}, RefusedCase{"signal", kC}, RefusedCase{"errno", kC},
        RefusedCase{"stdin", kC}, RefusedCase{"EOF", kC}, RefusedCase{"isnan", kC},
        RefusedCase{"INT8_C", kC}, RefusedCase{"memory_order_relaxed", kC},
        RefusedCase{"noreturn", kC}, RefusedCase{"I", kC},
        // POSIX's system interfaces beyond the C library.
        RefusedCase{"read", kPosix}, RefusedCase{"optarg", kPosix}, RefusedCase{"FD_SET", kPosix},
        RefusedCase{"pthread_create", kPosix}, RefusedCase{"environ", kPosix},
        RefusedCase{"y0", kPosix}, RefusedCase{"main", "it names the program's entry point"}));

// Declares every name as a table, with C linkage as a header does, after the C library's and
// POSIX's headers, and compiles the file as C99, C2x and C++20.
std::string CompileErrors(const std::set<std::string>& names) {
  TempDir dir;
  std::string source = "#define _XOPEN_SOURCE 700\n";
  for (const char* header : {"stdint", "stdio", "stdlib", "string", "time", "math", "signal",
                             "ctype", "errno", "locale", "setjmp", "unistd", "pthread", "fcntl"})
    source += "#include <" + std::string(header) + ".h>\n";
  source += "#define PROGMEM\n#ifdef __cplusplus\nextern \"C\" {\n#endif\n";
  for (const std::string& name : names)
    source += "extern const uint16_t " + name + "[] PROGMEM;\nconst uint16_t " + name +
              "[] PROGMEM = {0x0101, 0};\n";
  source += "#ifdef __cplusplus\n}\n#endif\n";
  testing::WriteFile(dir / "tables.c", source);
  std::string errors;
  const std::string c = QUILLARK_CC, cxx = QUILLARK_CXX;
  for (const std::string& compile :
       {c + " -std=c99 -pedantic-errors -x c", c + " -std=c2x -pedantic-errors -x c",
        cxx + " -std=c++20 -pedantic-errors -x c++"}) {
    const std::string command = compile + " -fsyntax-only " + (dir / "tables.c") + " 2>&1";
    if (std::system(command.c_str()) != 0) errors += "failed: " + command + "\n";
  }
  return errors;
}

// Names next to the refused ones, names that only begin like the library's future ones, and the
// default names of pictures named like the refused ones, are taken and compile as C and C++.
TEST(AcceptedNameTest, DefaultAndNearNamesCompileAsCAndCpp) {
  std::set<std::string> names = {"logo",  "Int",    "int_", "final", "import", "uint8",  "a_b",
                                 "main_", "time_",  "Time", "top",   "error",  "island", "string",
                                 "memo",  "ETABLE", "SIGN", "to_do", "wcs"};
  for (const std::string& name : names)
    EXPECT_NO_THROW(CheckArrayName(name)) << name;
  for (const char* picture :
       {"int.bmp",     "class.jpg",    "restrict.bmp", "PROGMEM.bmp",
        "uint8_t.bmp", "SIZE_MAX.jpg", "main.bmp",     "__init.bmp",
        "_Logo.bmp",   ".Logo.bmp",    "__2.bmp",      "___.bmp",
        "my pic.bmp",  "2024.jpg",     "time.png",     "read.bmp",
        "_stdint.png", "errno.jpg",    "FD_SET.bmp",   "\xE6\x97\xA5\xE6\x9C\xAC.png",
        "a--b.bmp"}) {
    const std::string name = DefaultArrayName(picture);
    EXPECT_NO_THROW(CheckArrayName(name)) << picture << " gives " << name;
    names.insert(name);
  }
  EXPECT_EQ(CompileErrors(names), "");
}

// Names made from the array's join their suffix with one "_", whatever the array's ends in.
TEST(DerivedNameTest, JoinsTheSuffixWithOneUnderscore) {
  const std::tuple<const char*, const char*, const char*> cases[] = {{"logo", "mask", "logo_mask"},
                                                                     {"int_", "mask", "int_mask"},
                                                                     {"int_", "H", "int_H"},
                                                                     {"a_b", "WIDTH", "a_b_WIDTH"},
                                                                     {"x", "H", "x_H"}};
  for (const auto& [array, suffix, derived] : cases)
    EXPECT_EQ(DerivedName(array, suffix), derived) << array << " " << suffix;
}

}  // namespace
}  // namespace quillark
