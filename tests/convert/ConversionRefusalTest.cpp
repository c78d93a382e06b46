#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "convert/Convert.h"
#include "open/OpenPicture.h"
#include "tests/cnames/RefusedNames.h"
#include "tests/convert/RequestFor.h"
#include "tests/support/FakePicture.h"
#include "tests/support/FakeSource.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::FakeSource;
using testing::ListFolder;
using testing::ReadFile;
using testing::TempDir;

Request TableRequest(const std::string& picture, const std::string& output,
                     const std::string& arrayName) {
  return testing::RequestFor(picture, output, arrayName);
}

// The conversion checks the size before it reads or writes anything: the reader's rows are
// never asked for.
TEST(ConversionRefusalTest, RefusedSizeWritesNothing) {
  TempDir dir;
  const std::unique_ptr<RowSource> picture = SourceOf(
      std::make_unique<testing::FakePicture>(Raster{4097, 1, std::vector<uint32_t>(4097, kWhite)}),
      {4097, 4096});
  EXPECT_THROW(Convert(TableRequest(dir / "pic.bmp", dir / "pic.c", "pic"), *picture),
               EConversionRefused);
  EXPECT_EQ(ListFolder(dir.path()), "");
}

TEST(ConversionRefusalTest, TableNeverOverwritesItsPicture) {
  TempDir dir;
  testing::WriteFile(dir / "art.c", "picture bytes");
  FakeSource surface({1, 1, {RGB(1, 2, 3)}});
  for (const std::string& output : {dir / "art.c", dir.path().string() + "/./art.c"}) {
    EXPECT_THROW(Convert(TableRequest(dir / "art.c", output, "art"), surface), EConversionRefused);
  }
  EXPECT_EQ(ReadFile(dir / "art.c"), "picture bytes");
  EXPECT_EQ(ListFolder(dir.path()), "art.c\n");
  EXPECT_EQ(surface.Passes(), 0);
}

// pic.h is a link to pic.c, which is not written yet: the header would land in the table.
TEST(ConversionRefusalTest, HeaderNeverLandsInItsTableThroughALink) {
  TempDir dir;
  std::filesystem::create_symlink("pic.c", dir / "pic.h");
  FakeSource surface({1, 1, {RGB(1, 2, 3)}});
  Request request = TableRequest(dir / "pic.bmp", dir / "pic.c", "pic");
  request.header = true;
  try {
    Convert(request, surface);
    FAIL() << "wrote the header into its table";
  } catch (const EConversionRefused& error) {
    EXPECT_EQ(error.Message(),
              "Cannot write the header to \"" + dir / "pic.h" + "\": it is the table itself");
  }
  EXPECT_EQ(ListFolder(dir.path()), "pic.h\n");
}

// A name that the firmware's headers have, or that a name made from it would be, would take
// the place of the firmware's own: refused before anything is written.
TEST(ConversionRefusalTest, FirmwaresNamesWriteNothing) {
  struct Case {
    const char* arrayName;
    bool header;
    const char* message;
  };
  const Case cases[] = {
      {"QUILLARK_FORMAT_MONO", false,
       "Cannot name the array \"QUILLARK_FORMAT_MONO\": quillark_table.h has that name"},
      {"quillark_table", true,
       "Cannot give the array \"quillark_table\" a header: its macro QUILLARK_TABLE_H is already "
       "quillark_table.h's"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    FakeSource surface({1, 1, {RGB(1, 2, 3)}});
    Request request = TableRequest(dir / "pic.bmp", dir / "pic.c", c.arrayName);
    request.header = c.header;
    try {
      Convert(request, surface);
      ADD_FAILURE() << c.arrayName << ": converted";
    } catch (const EConversionRefused& error) {
      EXPECT_EQ(error.Message(), c.message);
    }
    EXPECT_EQ(ListFolder(dir.path()), "") << c.arrayName;
    EXPECT_EQ(surface.Passes(), 0) << c.arrayName;
  }
}

class RefusedNameTest : public ::testing::TestWithParam<testing::RefusedName> {};

// The name would make a table no compiler accepts: refused, quoted, before anything is written.
TEST_P(RefusedNameTest, IsQuotedWithWhatIsWrongAndNothingIsWritten) {
  const testing::RefusedName& c = GetParam();
  TempDir dir;
  FakeSource surface({1, 1, {RGB(1, 2, 3)}});
  try {
    Convert(TableRequest(dir / "pic.bmp", dir / "pic.c", c.name), surface);
    FAIL() << "converted with the name \"" << c.name << "\"";
  } catch (const EConversionRefused& error) {
    EXPECT_EQ(error.Message(), testing::RefusalOf(c));
  }
  EXPECT_EQ(ListFolder(dir.path()), "");
  EXPECT_EQ(surface.Passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Names, RefusedNameTest, ::testing::ValuesIn(testing::kRefusedNames));

}  // namespace
}  // namespace quillark
