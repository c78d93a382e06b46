/*
 * Checks both sides of the rules for array names. A refused name must make ConvertPicture raise
 * EConversionRefused with an exact message and leave the folder empty. An accepted name must pass
 * CheckArrayName, directly or after DefaultArrayName has made it from a picture's file name, and
 * then serve in real source: the names are gathered into one file that CompileErrors hands to the
 * C and C++ compilers.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "table/ArrayName.h"
#include "table/ConvertPicture.h"
#include "table/PictureNames.h"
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

// GoogleTest finds this by argument-dependent lookup when it describes a case; the quotes keep the
// empty name visible.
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
    // The size of 1x1 is within the limits, which leaves the name as the reason to refuse. No file
    // exists at the picture's path, so the folder starts empty and the listing below shows
    // whatever the attempt left behind.
    ConvertPicture(surface, file, {dir / "pic.bmp", dir / "pic.c", c.name, true, 1, 1});
    FAIL() << "converted with the name \"" << c.name << "\"";
  } catch (const EConversionRefused& error) {
    EXPECT_EQ(error.Message(),
              std::string("Cannot name the array \"") + c.name + "\": " + c.reason);
  }
  EXPECT_EQ(ListFolder(dir.path()), "");
}

constexpr char kReserved[] =
    "names that begin with two underscores, or with one and a capital letter, are reserved for "
    "the compiler";

// The reasons also fix which rule wins where two apply: "_Bool" is a C keyword too, yet its
// reserved beginning is what must be reported. "2x" holds only permitted characters and fails on
// its position rule alone.
INSTANTIATE_TEST_SUITE_P(
    Names, RefusedNameTest,
    ::testing::Values(
        RefusedCase{"", "a C name cannot be empty"},
        RefusedCase{"my pic", "a C name holds only ASCII letters, digits and underscores"},
        RefusedCase{"x[1]; int y", "a C name holds only ASCII letters, digits and underscores"},
        RefusedCase{"caf\xC3\xA9", "a C name holds only ASCII letters, digits and underscores"},
        RefusedCase{"2x", "a C name cannot begin with a digit"}, RefusedCase{"__x", kReserved},
        RefusedCase{"_Logo", kReserved}, RefusedCase{"_Bool", kReserved},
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
        RefusedCase{"main", "it names the program's entry point"}));

// Declares every name as a table and compiles the file as C99, C2x and C++20.
std::string CompileErrors(const std::set<std::string>& names) {
  TempDir dir;
  // PROGMEM is defined as empty because <stdint.h> does not supply it. The names come as a set
  // since defining one array twice would be an error of its own.
  std::string source = "#include <stdint.h>\n#define PROGMEM\n";
  for (const std::string& name : names)
    source += "const uint16_t " + name + "[] PROGMEM = {0x0101, 0};\n";
  testing::WriteFile(dir / "tables.c", source);
  std::string errors;
  const std::string c = QUILLARK_CC, cxx = QUILLARK_CXX;
  // The -x option sets the language whatever the .c ending says, and -pedantic-errors turns
  // tolerated extensions into failures. A failed command does not end the loop, so the result
  // lists each dialect that objects.
  for (const std::string& compile :
       {c + " -std=c99 -pedantic-errors -x c", c + " -std=c2x -pedantic-errors -x c",
        cxx + " -std=c++20 -pedantic-errors -x c++"}) {
    const std::string command = compile + " -fsyntax-only " + (dir / "tables.c") + " 2>&1";
    if (std::system(command.c_str()) != 0) errors += "failed: " + command + "\n";
  }
  return errors;
}

// Names next to the refused ones, and the default names of pictures named like those, are
// taken and compile as C and as C++.
TEST(AcceptedNameTest, DefaultAndNearNamesCompileAsCAndCpp) {
  // INT8_C is a function-like macro of <stdint.h>: followed by a bracket instead of a parenthesis,
  // it is not expanded and works as a plain name.
  std::set<std::string> names = {"logo",   "_logo",  "_2024_sky", "Int",  "int_", "final",
                                 "import", "INT8_C", "uint8",     "a__b", "_",    "main_"};
  for (const std::string& name : names)
    EXPECT_NO_THROW(CheckArrayName(name)) << name;
  for (const char* picture : {"int.bmp", "class.jpg", "restrict.bmp", "PROGMEM.bmp", "uint8_t.bmp",
                              "SIZE_MAX.jpg", "main.bmp", "__init.bmp", "_Logo.bmp", ".Logo.bmp",
                              "__2.bmp", "___.bmp", "my pic.bmp", "2024.jpg"}) {
    const std::string name = DefaultArrayName(picture);
    EXPECT_NO_THROW(CheckArrayName(name)) << picture << " gives " << name;
    names.insert(name);
  }
  EXPECT_EQ(CompileErrors(names), "");
}

}  // namespace
}  // namespace quillark
