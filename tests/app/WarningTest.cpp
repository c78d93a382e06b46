// Warnings of quillark-convert: the table is written and the exit status stays 0, but standard
// error says what the user may not expect of it.
#include <gtest/gtest.h>

#include "tests/app/ConvertRun.h"
#include "tests/app/RunCommand.h"

namespace quillark {
namespace {

using testing::kConvert;
using testing::Picture;
using testing::RunCommand;
using testing::TempDir;

// Runs quillark-convert once for each WarningCase and compares its exit status, its whole standard
// error and the start of its standard output. The case's flags choose the options on the command
// line, and the picture gets the base name "pic" in a folder of its own, which fixes the table's
// name as well. Because standard error is compared whole, a missing, changed or additional warning
// fails the case.
struct WarningCase {
  const char* name;
  const char* picture;
  bool compressed;
  std::string warning;  // after "quillark-convert: PICTURE: warning: ", or empty for none
  bool extended = false;
};

void PrintTo(const WarningCase& c, std::ostream* out) {
  *out << c.name;
}

class WarningTest : public ::testing::TestWithParam<WarningCase> {};

TEST_P(WarningTest, IsReportedAndTheTableWritten) {
  const WarningCase& c = GetParam();
  TempDir dir;
  const std::string picture = Picture(dir, c.picture, "pic");
  std::vector<std::string> command{kConvert, picture};
  // Options go in at index 1, behind the program and ahead of the picture, which stays last.
  // Compression is the default, so the plain table is what needs an option.
  if (!c.compressed) command.insert(command.begin() + 1, "-u");
  if (c.extended) command.insert(command.begin() + 1, "--extended");
  const auto result = RunCommand(command);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, c.warning.empty()
                            ? ""
                            : "quillark-convert: " + picture + ": warning: " + c.warning + "\n");
  // The output is checked as a prefix; what follows the table's path is left open.
  EXPECT_TRUE(result.out.starts_with(picture + " -> " + dir / "pic.c")) << result.out;
}

// A plain table is one word per pixel after its header: 200 x 250 + 1 = 50001 words, and 10 x 5 +
// 1 = 51. The extended header has four words, hence 50 + 4 = 54. Equal lengths warn too.
INSTANTIATE_TEST_SUITE_P(
    Tables, WarningTest,
    ::testing::Values(
        WarningCase{"JpegEndsEarly", "jpeg/trunc_after_sos_grad_17x9.jpg", false,
                    "the JPEG data is damaged or ends early (Premature end of JPEG file); the "
                    "picture was drawn as far as it could be"},
        WarningCase{"JpegDamaged", "jpeg/garbage_between_markers_grad_33x250.jpg", false,
                    "the JPEG data is damaged or ends early (Corrupt JPEG data: 10 extraneous "
                    "bytes before marker 0xdb); the picture was drawn as far as it could be"},
        WarningCase{"TooLongForAnAvr", "bmp/c_200x250_rgb24.bmp", false,
                    "the table's 50001 words do not fit one object in an AVR's program memory "
                    "(avr-gcc allows at most 32767 bytes, 16383 words)"},
        WarningCase{"CompressedNotShorter", "bmp/c_core_pal1.bmp", true,
                    "the compressed table (80 words) is not shorter than the plain one would be "
                    "(66 words, with -u)"},
        WarningCase{"CompressedAsLongAsPlain", "bmp/c_10x5_rgb24.bmp", true,
                    "the compressed table (51 words) is not shorter than the plain one would be "
                    "(51 words, with -u)"},
        // The plain table it is compared with has the extended header too.
        WarningCase{"ExtendedCompressedAsLongAsPlain", "bmp/c_10x5_rgb24.bmp", true,
                    "the compressed table (54 words) is not shorter than the plain one would be "
                    "(54 words, with -u)",
                    true},
        WarningCase{"None", "bmp/g_pal4rle.bmp", true, ""},
        WarningCase{"NoneForASoundJpeg", "jpeg/c420_quads_64x48.jpg", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillark
