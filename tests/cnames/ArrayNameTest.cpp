#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <tuple>

#include "cnames/ArrayName.h"
#include "cnames/PictureNames.h"
#include "io/Exception.h"
#include "tests/cnames/RefusedNames.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::RefusedName;
using testing::TempDir;

class RefusedNameTest : public ::testing::TestWithParam<RefusedName> {};

// The name would make a table no compiler accepts: refused, quoted, with what is wrong.
TEST_P(RefusedNameTest, IsQuotedWithWhatIsWrong) {
  const RefusedName& c = GetParam();
  try {
    CheckArrayName(c.name);
    FAIL() << "accepted the name \"" << c.name << "\"";
  } catch (const EConversionRefused& error) {
    EXPECT_EQ(error.Message(), testing::RefusalOf(c));
  }
}

INSTANTIATE_TEST_SUITE_P(Names, RefusedNameTest, ::testing::ValuesIn(testing::kRefusedNames));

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
