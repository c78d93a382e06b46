// The parser of quillark-convert's command line, called in the test's own process: what the
// running program cannot show, such as pictures named "-" and one call after another.
#include <gtest/gtest.h>

#include "app/ConvertCommandLine.h"

namespace quillark {
namespace {

TEST(ConvertCommandLineTest, PicturesKeepTheirOrderAroundOptionsAndAfterDoubleDash) {
  const ConvertOptions options =
      ParseConvertCommandLine({"a.bmp", "-", "-u", "", "--", "-n", "--help", "b.jpg"});
  EXPECT_EQ(options.pictures,
            (std::vector<std::string>{"a.bmp", "-", "", "-n", "--help", "b.jpg"}));
  EXPECT_FALSE(options.compressed);
  EXPECT_FALSE(options.arrayName);
  EXPECT_FALSE(options.help);
}

TEST(ConvertCommandLineTest, LongOptionsMayBeShortened) {
  const ConvertOptions options =
      ParseConvertCommandLine({"--unc", "--na", "logo", "--out=table.h", "--vers", "-h", "a.bmp"});
  EXPECT_FALSE(options.compressed);
  EXPECT_EQ(options.arrayName, "logo");
  EXPECT_EQ(options.outputPath, "table.h");
  EXPECT_TRUE(options.version);
  EXPECT_TRUE(options.help);
}

TEST(ConvertCommandLineTest, PanelOptions) {
  const ConvertOptions none = ParseConvertCommandLine({"a.bmp"});
  EXPECT_FALSE(none.extended);
  EXPECT_FALSE(none.swapBytes);
  EXPECT_EQ(none.dither, Dither::None);
  EXPECT_FALSE(none.preview);
  const ConvertOptions all =
      ParseConvertCommandLine({"--ext", "--swap", "--dither", "diffusion", "--prev", "a.bmp"});
  EXPECT_TRUE(all.extended);
  EXPECT_TRUE(all.swapBytes);
  EXPECT_EQ(all.dither, Dither::Diffusion);
  EXPECT_TRUE(all.preview);
  EXPECT_EQ(ParseConvertCommandLine({"--dither=ordered", "a.bmp"}).dither, Dither::Ordered);
}

TEST(ConvertCommandLineTest, LaterValueReplacesEarlierOne) {
  const ConvertOptions options = ParseConvertCommandLine({"-n", "first", "--name=second", "a.bmp"});
  EXPECT_EQ(options.arrayName, "second");
}

// A call that failed inside a cluster of letters leaves nothing behind for the next one.
TEST(ConvertCommandLineTest, EachCallStartsAfresh) {
  EXPECT_THROW(ParseConvertCommandLine({"-xun", "logo", "a.bmp"}), EUsage);
  const ConvertOptions options = ParseConvertCommandLine({"--name=logo", "a.bmp", "b.bmp"});
  EXPECT_TRUE(options.compressed);
  EXPECT_EQ(options.arrayName, "logo");
  EXPECT_EQ(options.pictures, (std::vector<std::string>{"a.bmp", "b.bmp"}));

  EXPECT_EQ(ParseConvertCommandLine({"b.bmp"}).pictures, std::vector<std::string>{"b.bmp"});
}

}  // namespace
}  // namespace quillark
