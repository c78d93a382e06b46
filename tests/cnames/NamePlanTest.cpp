// The names a picture's files define, against the firmware's, the standard headers' and LVGL's,
// and against those of the other pictures of a run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cnames/FirmwareNames.h"
#include "cnames/NamePlan.h"
#include "io/Exception.h"

namespace quillark {
namespace {

// The refusal's message, or "" when the names are accepted.
template <typename Check>
std::string RefusalOf(Check check) {
  // The check runs inside the try, so a normal return reaches the empty string below, while an
  // exception of another type passes through and fails the test instead of counting as a refusal.
  try {
    check();
  } catch (const EConversionRefused& error) {
    return error.Message();
  }
  return "";
}

// Builds a plan with one array and any macros given. The texts stored beside the names come back
// in the run check's messages, as in "the array of a/logo.bmp" and "the macro LOGO_H of c.bmp"
// below.
PictureNamePlan Plan(const std::string& picture, const std::string& array,
                     std::vector<std::string> macros = {}, bool lvgl = false) {
  PictureNamePlan plan{picture, {{array, "the array"}}, {}, lvgl};
  for (const std::string& macro : macros)
    plan.macros.push_back({macro, "the macro " + macro});
  return plan;
}

// The lookup wants the whole name: quillark and quillark_logo share the firmware's prefix and
// still give an empty string, which stands for no firmware header.
TEST(FirmwareNamesTest, KnowsTheHeaderOfEachName) {
  EXPECT_EQ(FirmwareHeaderOf("QUILLARK_TABLE_H"), "quillark_table.h");
  EXPECT_EQ(FirmwareHeaderOf("QUILLARK_FORMAT_MONO"), "quillark_table.h");
  EXPECT_EQ(FirmwareHeaderOf("quillark"), "");
  EXPECT_EQ(FirmwareHeaderOf("quillark_logo"), "");
  EXPECT_EQ(FirmwareHeaderOf("logo"), "");
}

// quillark_begin is a function of quillark_table.h, which quillark_display.h calls.
TEST(FirmwareNamesTest, NamesTheHeaderThatDeclaresAFunction) {
  EXPECT_EQ(FirmwareHeaderOf("quillark_begin"), "quillark_table.h");
  EXPECT_EQ(RefusalOf([] { CheckPictureNames(Plan("a.bmp", "quillark_begin")); }),
            "Cannot name the array \"quillark_begin\": quillark_table.h has that name");
}

TEST(PictureNamesCheckTest, RefusesTheFirmwaresAndTheStandardHeadersNames) {
  struct Case {
    PictureNamePlan plan;
    std::string message;
  };
  // Whole messages are compared, so each row pins the wording as well as the cause. In the size
  // row SIZE_H is free and SIZE_WIDTH clashes, so the check has to go on past the first macro. An
  // empty message marks a plan that must be accepted, such as lv_logo without the LVGL flag.
  const Case cases[] = {
      {Plan("a.bmp", "QUILLARK_FORMAT_MONO"),
       "Cannot name the array \"QUILLARK_FORMAT_MONO\": quillark_table.h has that name"},
      {Plan("a.bmp", "quillark_table", {"QUILLARK_TABLE_H"}),
       "Cannot give the array \"quillark_table\" a header: its macro QUILLARK_TABLE_H is already "
       "quillark_table.h's"},
      {Plan("a.bmp", "size", {"SIZE_H", "SIZE_WIDTH"}),
       "Cannot give the array \"size\" a header: its macro SIZE_WIDTH is already <stdint.h>'s"},
      {Plan("a.bmp", "int_", {"INT_H", "INT_WIDTH"}),
       "Cannot give the array \"int_\" a header: its macro INT_WIDTH is already <limits.h>'s"},
      // LVGL's namespace, for its images only.
      {Plan("a.png", "lv_logo", {}, true),
       "Cannot name the array \"lv_logo\": names beginning with lv_ or LV_ are LVGL's own"},
      {Plan("a.png", "lv_logo"), ""},
      {Plan("a.bmp", "logo", {"LOGO_H", "LOGO_WIDTH"}), ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RefusalOf([&] { CheckPictureNames(c.plan); }), c.message) << c.plan.arrays[0].name;
}

TEST(RunNamesCheckTest, RefusesTwoPicturesOfOneName) {
  // The two pictures that clash have different arrays, logo and c, and share only the macro
  // LOGO_H. b.bmp stands between them, so comparing neighbours alone would miss the clash.
  const std::vector<PictureNamePlan> clash = {Plan("a/logo.bmp", "logo", {"LOGO_H"}),
                                              Plan("b.bmp", "b"), Plan("c.bmp", "c", {"LOGO_H"})};
  EXPECT_EQ(RefusalOf([&] { CheckRunNames(clash); }),
            "Cannot convert both a/logo.bmp and c.bmp in one run: the macro LOGO_H of a/logo.bmp "
            "and the macro LOGO_H of c.bmp would both be LOGO_H");
  // Separate folders do not keep names apart: both arrays would be logo in the same run.
  const std::vector<PictureNamePlan> arrays = {Plan("a/logo.bmp", "logo"),
                                               Plan("b/logo.bmp", "logo")};
  EXPECT_EQ(RefusalOf([&] { CheckRunNames(arrays); }),
            "Cannot convert both a/logo.bmp and b/logo.bmp in one run: the array of a/logo.bmp "
            "and the array of b/logo.bmp would both be logo");
  // Names that differ in case are different names.
  const std::vector<PictureNamePlan> apart = {Plan("Logo.bmp", "Logo"), Plan("logo.bmp", "logo")};
  EXPECT_EQ(RefusalOf([&] { CheckRunNames(apart); }), "");
}

}  // namespace
}  // namespace quillark
