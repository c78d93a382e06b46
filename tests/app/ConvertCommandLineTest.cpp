// The parser of quillark-convert's command line, called in the test's own process: what the
// running program cannot show, such as pictures named "-" and one call after another.
#include <gtest/gtest.h>

#include "app/ConvertCommandLine.h"

namespace quillark {
namespace {

// A lone "-" and an empty argument both count as pictures. After the double dash, even -n and
// --help are taken as pictures.
TEST(ConvertCommandLineTest, PicturesKeepTheirOrderAroundOptionsAndAfterDoubleDash) {
  const ConvertOptions options =
      ParseConvertCommandLine({"a.bmp", "-", "-u", "", "--", "-n", "--help", "b.jpg"});
  // Six of the eight arguments remain: only -u and the double dash itself drop out.
  EXPECT_EQ(options.pictures,
            (std::vector<std::string>{"a.bmp", "-", "", "-n", "--help", "b.jpg"}));
  // Shows that -u was still read as an option although pictures stand before it.
  EXPECT_FALSE(options.compressed);
  // Were -n read as an option here, it would take the next argument as its value and set the name.
  EXPECT_FALSE(options.arrayName);
  EXPECT_FALSE(options.help);
}

// A beginning is enough to name a long option, as --na does for --name. The value may be the next
// argument or follow an equals sign, and both ways are tried on shortened names.
TEST(ConvertCommandLineTest, LongOptionsMayBeShortened) {
  const ConvertOptions options =
      ParseConvertCommandLine({"--unc", "--na", "logo", "--out=table.h", "--vers", "-h", "a.bmp"});
  EXPECT_FALSE(options.compressed);
  EXPECT_EQ(options.arrayName, "logo");
  EXPECT_EQ(options.outputPath, "table.h");
  // One call sets both flags, so --vers does not stop the parser before it reaches -h.
  EXPECT_TRUE(options.version);
  EXPECT_TRUE(options.help);
}

// Checks the fields first without their options and then with them, so that a field which merely
// starts out set cannot pass.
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
  // The value after an equals sign must read the same as one in an argument of its own, as above.
  EXPECT_EQ(ParseConvertCommandLine({"--dither=ordered", "a.bmp"}).dither, Dither::Ordered);
}

TEST(ConvertCommandLineTest, LevelFormatOptions) {
  const ConvertOptions none = ParseConvertCommandLine({"a.bmp"});
  // Null stands for RGB565, whether --format is left out or names rgb565, as a later check here
  // shows.
  EXPECT_EQ(none.format, nullptr);
  EXPECT_FALSE(none.threshold);
  EXPECT_FALSE(none.invert);
  const ConvertOptions all = ParseConvertCommandLine(
      {"--format", "pages", "--thr=0", "--inv", "--dither", "atkinson", "-u", "a.bmp"});
  EXPECT_EQ(all.format, &kPagesFormat);
  // Zero is the lowest threshold accepted; the range is 0 to 256.
  EXPECT_EQ(all.threshold, 0);
  EXPECT_TRUE(all.invert);
  EXPECT_EQ(all.dither, Dither::Atkinson);
  EXPECT_EQ(ParseConvertCommandLine({"--format=rgb565", "a.bmp"}).format, nullptr);
  EXPECT_EQ(ParseConvertCommandLine({"--format=grey4", "--invert", "a.bmp"}).format, &kGrey4Format);
  // The top of the range is one more than a byte can hold; 257 is refused in a later test.
  EXPECT_EQ(ParseConvertCommandLine({"--format=xbm", "--threshold=256", "a.bmp"}).threshold, 256);
  // Leading zeros do not make the number octal: 0090 is ninety, where an octal reading would stop
  // at the 9.
  EXPECT_EQ(ParseConvertCommandLine({"--format=xbm", "--threshold=0090", "a.bmp"}).threshold, 90);
}

TEST(ConvertCommandLineTest, ReadsTheIndexFormats) {
  // Goes through the parser's own list of formats, so one added to IndexFormats() is tested
  // without a change here. The option must hold the very pointer from the list, as the comparison
  // is by address.
  for (const IndexFormat* format : IndexFormats()) {
    const ConvertOptions options =
        ParseConvertCommandLine({"--format", std::string(format->name), "a.bmp"});
    EXPECT_EQ(options.indexFormat, format);
    EXPECT_EQ(options.format, nullptr);
  }
  // The last --format counts, whichever family each names.
  const ConvertOptions later =
      ParseConvertCommandLine({"--format=index2", "--format=mono", "a.bmp"});
  // The mono that came later must clear the index format, or both pointers would be set and the
  // choice of family would be unclear.
  EXPECT_EQ(later.indexFormat, nullptr);
  EXPECT_EQ(later.format, &kMonoFormat);
  // Here the later value is the one that null stands for, so it has to undo mono rather than leave
  // it alone.
  EXPECT_EQ(ParseConvertCommandLine({"--format=mono", "--format=rgb565", "a.bmp"}).format, nullptr);
  // Palettes are words: --swap-bytes applies to them; -u, --mask and both dithers are taken.
  const ConvertOptions swapped = ParseConvertCommandLine(
      {"--format=index4", "--swap-bytes", "-u", "--mask", "--dither=diffusion", "a.bmp"});
  EXPECT_EQ(swapped.indexFormat, &kIndex4Format);
  EXPECT_TRUE(swapped.swapBytes);
  EXPECT_EQ(ParseConvertCommandLine({"--format=rgb332", "--dither=ordered", "a.bmp"}).dither,
            Dither::Ordered);
}

// A command line that must be refused, with the whole text of its EUsage. Changing a message in
// the parser, or adding a format to one of the lists it names, means changing the text here too.
struct UsageCase {
  std::vector<std::string> arguments;
  std::string message;
};

// Covers unknown names, thresholds that are out of range or not a number, and options that the
// chosen format does not take. The last kind includes lines without --format, which count as
// rgb565 and so refuse --threshold and --invert.
TEST(ConvertCommandLineTest, RefusesLevelOptionsWhereTheyDoNotApply) {
  // The thresholds try the edges of number reading: 257 is one past the top, 12a must not pass as
  // 12, the empty value must not pass as 0, and the long run of nines is too big for a 64-bit
  // integer.
  const UsageCase cases[] = {
      {{"--format", "grey3", "a.bmp"},
       "invalid argument 'grey3' for '--format' (rgb565, mono, xbm, pages, grey2, grey4, grey8, "
       "index1, index2, index4, index8 or rgb332)"},
      {{"--format=mono", "--threshold", "257", "a.bmp"},
       "invalid argument '257' for '--threshold' (0 to 256)"},
      {{"--format=mono", "--threshold", "-1", "a.bmp"},
       "invalid argument '-1' for '--threshold' (0 to 256)"},
      {{"--format=mono", "--threshold", "", "a.bmp"},
       "invalid argument '' for '--threshold' (0 to 256)"},
      {{"--format=mono", "--threshold", "12a", "a.bmp"},
       "invalid argument '12a' for '--threshold' (0 to 256)"},
      {{"--format=mono", "--threshold", "99999999999999999999", "a.bmp"},
       "invalid argument '99999999999999999999' for '--threshold' (0 to 256)"},
      {{"--threshold=100", "a.bmp"}, "--threshold goes only with --format mono, xbm or pages"},
      {{"--format=grey2", "--threshold=100", "a.bmp"},
       "--threshold goes only with --format mono, xbm or pages"},
      {{"--invert", "a.bmp"},
       "--invert goes only with --format mono, xbm, pages, grey2, grey4 or grey8"},
      {{"--format=rgb565", "--dither=atkinson", "a.bmp"},
       "--dither atkinson goes only with --format mono, xbm, pages, grey2, grey4 or grey8"},
      {{"--format=grey8", "--swap-bytes", "a.bmp"},
       "--swap-bytes goes only with --format rgb565, index1, index2, index4 or index8, not grey8"},
      {{"--format=rgb332", "--swap-bytes", "a.bmp"},
       "--swap-bytes goes only with --format rgb565, index1, index2, index4 or index8, not "
       "rgb332"},
      {{"--format=index4", "--threshold=100", "a.bmp"},
       "--threshold goes only with --format mono, xbm or pages"},
      {{"--format=index8", "--invert", "a.bmp"},
       "--invert goes only with --format mono, xbm, pages, grey2, grey4 or grey8"},
      {{"--format=rgb332", "--dither=atkinson", "a.bmp"},
       "--dither atkinson goes only with --format mono, xbm, pages, grey2, grey4 or grey8"},
      {{"--format=pages", "--extended", "a.bmp"},
       "--extended goes only with --format rgb565, not pages"},
      {{"--format=index4", "--extended", "a.bmp"},
       "--extended goes only with --format rgb565, not index4"},
      {{"--dither=floyd", "a.bmp"},
       "invalid argument 'floyd' for '--dither' (ordered, diffusion or atkinson)"},
  };
  for (const UsageCase& c : cases) {
    // Only EUsage is caught, so an exception of another type ends the test as a failure instead of
    // passing for a refusal.
    try {
      ParseConvertCommandLine(c.arguments);
      // Reached only when the parser raised nothing. The failure does not stop the loop, and the
      // expected message tells which case it was.
      ADD_FAILURE() << c.message << ": accepted";
    } catch (const EUsage& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

// The names that --format takes depend on the LVGL version, yet --format may come before --lvgl. A
// name therefore cannot be judged finally until the version is known.
TEST(ConvertCommandLineTest, LvglFormatsByVersionInEitherOrder) {
  struct Case {
    std::vector<std::string> arguments;
    int version;
    std::string_view format;
  };
  // The first two cases leave --format out and so fix the default of each version: rgb565 for 9
  // and true_color for 8. The others also show which formats take --swap-bytes, and that -u is
  // accepted beside --lvgl.
  const Case cases[] = {
      {{"--lvgl", "9", "a.png"}, 9, "rgb565"},
      {{"--lvgl=8", "a.png"}, 8, "true_color"},
      {{"--format", "rgb565a8", "--lvgl", "9", "a.png"}, 9, "rgb565a8"},
      {{"--lvgl", "9", "--format=a4", "a.png"}, 9, "a4"},
      {{"--format=rgb565", "--lvgl=9", "--swap-bytes", "a.png"}, 9, "rgb565"},
      {{"--lvgl=8", "--format=true_color_alpha", "--swap-bytes", "-u", "a.png"},
       8,
       "true_color_alpha"},
      {{"--lvgl=8", "--format=alpha_2bit", "--dither=diffusion", "a.png"}, 8, "alpha_2bit"},
      {{"--lvgl=9", "--format=i8", "--dither=ordered", "a.png"}, 9, "i8"},
  };
  for (const Case& c : cases) {
    const ConvertOptions options = ParseConvertCommandLine(c.arguments);
    // An ASSERT, because the lines below dereference the pointer; a null must end the test here.
    ASSERT_NE(options.lvglFormat, nullptr) << c.format;
    EXPECT_EQ(options.lvgl, c.version);
    // Checks that the format found belongs to the version asked for, apart from the number stored
    // in the options.
    EXPECT_EQ(options.lvglFormat->version, c.version);
    EXPECT_EQ(options.lvglFormat->name, c.format);
    EXPECT_EQ(options.format, nullptr);
  }
}

// Covers versions other than 8 and 9, format names that do not fit the version, and options that
// have no meaning beside --lvgl.
TEST(ConvertCommandLineTest, RefusesLvglOptionsWhereTheyDoNotApply) {
  // What a wrong name is told depends on the version: a8 without --lvgl is told which version has
  // it, while mono with --lvgl 9 gets the list of that version's names. The a16 case puts --format
  // first and must still get the list for version 9.
  const UsageCase cases[] = {
      {{"--lvgl", "7", "a.png"}, "invalid argument '7' for '--lvgl' (8 or 9)"},
      {{"--format", "a8", "a.png"}, "--format a8 goes only with --lvgl 9"},
      {{"--format", "true_color", "a.png"}, "--format true_color goes only with --lvgl 8"},
      {{"--lvgl", "8", "--format", "rgb565", "a.png"},
       "invalid argument 'rgb565' for '--format' with --lvgl 8 (true_color, true_color_alpha, "
       "indexed_1bit, indexed_2bit, indexed_4bit, indexed_8bit, alpha_1bit, alpha_2bit, "
       "alpha_4bit or alpha_8bit)"},
      {{"--lvgl", "9", "--format", "mono", "a.png"},
       "invalid argument 'mono' for '--format' with --lvgl 9 (rgb565, rgb565a8, rgb888, "
       "argb8888, xrgb8888, l8, a1, a2, a4, a8, i1, i2, i4 or i8)"},
      {{"--format", "a16", "--lvgl", "9", "a.png"},
       "invalid argument 'a16' for '--format' with --lvgl 9 (rgb565, rgb565a8, rgb888, "
       "argb8888, xrgb8888, l8, a1, a2, a4, a8, i1, i2, i4 or i8)"},
      {{"--lvgl", "9", "--format", "alpha_8bit", "a.png"},
       "invalid argument 'alpha_8bit' for '--format' with --lvgl 9 (rgb565, rgb565a8, rgb888, "
       "argb8888, xrgb8888, l8, a1, a2, a4, a8, i1, i2, i4 or i8)"},
      {{"--lvgl", "9", "--format", "rgb565a8", "--swap-bytes", "a.png"},
       "--swap-bytes goes only with --lvgl 9 --format rgb565, not rgb565a8"},
      {{"--lvgl", "9", "--format", "argb8888", "--swap-bytes", "a.png"},
       "--swap-bytes goes only with --lvgl 9 --format rgb565, not argb8888"},
      {{"--lvgl", "8", "--format", "alpha_8bit", "--swap-bytes", "a.png"},
       "--swap-bytes goes only with --lvgl 8 --format true_color or true_color_alpha, not "
       "alpha_8bit"},
      {{"--lvgl", "9", "--format", "i4", "--swap-bytes", "a.png"},
       "--swap-bytes goes only with --lvgl 9 --format rgb565, not i4"},
      {{"--lvgl", "9", "--mask", "a.png"}, "--mask does not go with --lvgl 9"},
      {{"--lvgl", "9", "--threshold=10", "a.png"}, "--threshold does not go with --lvgl 9"},
      {{"--lvgl", "8", "--invert", "a.png"}, "--invert does not go with --lvgl 8"},
      {{"--lvgl", "8", "--extended", "a.png"}, "--extended does not go with --lvgl 8"},
      {{"--lvgl", "9", "--dither=atkinson", "a.png"},
       "--dither atkinson does not go with --lvgl 9"},
      {{"--lvgl", "9", "--header", "a.png"}, "--header does not go with --lvgl 9"},
      {{"--lvgl", "9", "--preview", "a.png"}, "--preview does not go with --lvgl 9"},
  };
  for (const UsageCase& c : cases) {
    try {
      ParseConvertCommandLine(c.arguments);
      ADD_FAILURE() << c.message << ": accepted";
    } catch (const EUsage& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

// The short and the long form set the same field, so the later one wins whichever form it has, and
// repeating the option is no usage error.
TEST(ConvertCommandLineTest, LaterValueReplacesEarlierOne) {
  const ConvertOptions options = ParseConvertCommandLine({"-n", "first", "--name=second", "a.bmp"});
  EXPECT_EQ(options.arrayName, "second");
}

// A call that failed inside a cluster of letters leaves nothing behind for the next one.
TEST(ConvertCommandLineTest, EachCallStartsAfresh) {
  // The letters u and n are good options, with logo as the value of n, so it is x that gets the
  // cluster refused while "un" is still unread.
  EXPECT_THROW(ParseConvertCommandLine({"-xun", "logo", "a.bmp"}), EUsage);
  const ConvertOptions options = ParseConvertCommandLine({"--name=logo", "a.bmp", "b.bmp"});
  // Would be false if the u left over from the failed cluster were read now.
  EXPECT_TRUE(options.compressed);
  EXPECT_EQ(options.arrayName, "logo");
  // Also shows that the a.bmp of the failed call was not kept, as it would then be listed twice.
  EXPECT_EQ(options.pictures, (std::vector<std::string>{"a.bmp", "b.bmp"}));

  // Calls after a successful parse start empty as well: the two pictures before must not be listed
  // again.
  EXPECT_EQ(ParseConvertCommandLine({"b.bmp"}).pictures, std::vector<std::string>{"b.bmp"});
}

}  // namespace
}  // namespace quillark
