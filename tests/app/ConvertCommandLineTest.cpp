// The parser of quillark-convert's command line, called in the test's own process: what the
// running program cannot show, such as pictures named "-" and one call after another.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ConvertCommandLine.h"
#include "formats/Formats.h"
#include "tests/support/FormatNamed.h"

namespace quillark {
namespace {

using testing::FormatNamed;

// Whether the option was given, whatever its value.
bool Given(const ConvertOptions& options, Option option) {
  // The value in choices cannot answer this: threshold reads 128 when the option is absent and
  // would read the same after --threshold=128.
  return std::ranges::find(options.given, option) != options.given.end();
}

// Pins what counts as a picture: "-" and the empty string do, wherever they stand, and after "--"
// so does everything else, even words that look like options.
TEST(ConvertCommandLineTest, PicturesKeepTheirOrderAroundOptionsAndAfterDoubleDash) {
  const ConvertOptions options =
      ParseConvertCommandLine({"a.bmp", "-", "-u", "", "--", "-n", "--help", "b.jpg"});
  EXPECT_EQ(options.pictures,
            (std::vector<std::string>{"a.bmp", "-", "", "-n", "--help", "b.jpg"}));
  // The -u between two pictures must still act as an option, so the parser may not stop at the
  // first picture.
  EXPECT_FALSE(options.choices.compressed);
  // "-n" and "--help" came after "--". Had either been read as an option, "-n" would have taken
  // "--help" as the name or help would be set.
  EXPECT_FALSE(options.arrayName);
  EXPECT_FALSE(options.help);
}

// Each shortened name must go on leading to one option, so a new option that begins with the same
// letters as "--unc", "--na", "--out" or "--vers" puts this test at risk.
TEST(ConvertCommandLineTest, LongOptionsMayBeShortened) {
  const ConvertOptions options =
      ParseConvertCommandLine({"--unc", "--na", "logo", "--out=table.h", "--vers", "-h", "a.bmp"});
  EXPECT_FALSE(options.choices.compressed);
  EXPECT_EQ(options.arrayName, "logo");
  EXPECT_EQ(options.outputPath, "table.h");
  // Asking for the version does not end the parse: the -h after it is recorded too, and both flags
  // are left for the caller to act on.
  EXPECT_TRUE(options.version);
  EXPECT_TRUE(options.help);
}

// Checks the defaults first and then the same fields with every option given, so that a field
// stuck at either value fails one half of the test.
TEST(ConvertCommandLineTest, PanelOptions) {
  const ConvertOptions none = ParseConvertCommandLine({"a.bmp"});
  EXPECT_FALSE(none.choices.extended);
  EXPECT_FALSE(none.choices.swapBytes);
  EXPECT_EQ(none.choices.dither, Dither::None);
  EXPECT_FALSE(none.preview);
  const ConvertOptions all =
      ParseConvertCommandLine({"--ext", "--swap", "--dither", "diffusion", "--prev", "a.bmp"});
  EXPECT_TRUE(all.choices.extended);
  EXPECT_TRUE(all.choices.swapBytes);
  EXPECT_EQ(all.choices.dither, Dither::Diffusion);
  EXPECT_TRUE(all.preview);
  // A value joined with "=" must work like one given as the next argument, which the call above
  // used for the same option.
  EXPECT_EQ(ParseConvertCommandLine({"--dither=ordered", "a.bmp"}).choices.dither, Dither::Ordered);
}

TEST(ConvertCommandLineTest, LevelFormatOptions) {
  const ConvertOptions none = ParseConvertCommandLine({"a.bmp"});
  // Formats are compared by address: the parser must hand out the very entry that FormatNamed
  // finds, not a copy of it. Without --format that entry is rgb565.
  EXPECT_EQ(none.format, &FormatNamed("rgb565"));
  // The threshold has its default of 128 here although nobody gave it. The parser has to keep the
  // two apart, since an explicit --threshold is refused with rgb565 while the default is not.
  EXPECT_FALSE(Given(none, Option::Threshold));
  EXPECT_EQ(none.choices.threshold, 128);
  EXPECT_FALSE(none.choices.invert);
  const ConvertOptions all = ParseConvertCommandLine(
      {"--format", "pages", "--thr=0", "--inv", "--dither", "atkinson", "-u", "a.bmp"});
  EXPECT_EQ(all.format, &FormatNamed("pages"));
  EXPECT_TRUE(Given(all, Option::Threshold));
  // Zero is a real threshold, the lowest allowed, and must not be mistaken for "not given" and
  // replaced by 128.
  EXPECT_EQ(all.choices.threshold, 0);
  EXPECT_TRUE(all.choices.invert);
  EXPECT_EQ(all.choices.dither, Dither::Atkinson);
  EXPECT_EQ(ParseConvertCommandLine({"--format=rgb565", "a.bmp"}).format, &FormatNamed("rgb565"));
  EXPECT_EQ(ParseConvertCommandLine({"--format=grey4", "--invert", "a.bmp"}).format,
            &FormatNamed("grey4"));
  // 256 is the highest threshold accepted, one more than an 8-bit value can hold, so the field
  // must be wider than a byte. The refusals further down start at 257.
  EXPECT_EQ(ParseConvertCommandLine({"--format=xbm", "--threshold=256", "a.bmp"}).choices.threshold,
            256);
  // Leading zeros do not change the base: "0090" is decimal 90. Read as octal it would break off
  // at the 9, which is no octal digit.
  EXPECT_EQ(
      ParseConvertCommandLine({"--format=xbm", "--threshold=0090", "a.bmp"}).choices.threshold, 90);
}

TEST(ConvertCommandLineTest, ReadsTheIndexFormats) {
  const std::vector<const Format*> formats = testing::FormatsOf(Family::Indices);
  // The count keeps the loop below from passing on an empty list. It has to change when a format
  // joins or leaves this family.
  EXPECT_EQ(formats.size(), 5u);
  for (const Format* format : formats) {
    // The name is turned into a std::string because the arguments are strings; going through the
    // format's own name shows that each listed name leads back to its own entry.
    const ConvertOptions options =
        ParseConvertCommandLine({"--format", std::string(format->name), "a.bmp"});
    EXPECT_EQ(options.format, format);
  }
  // The last --format counts, whichever family each names.
  const ConvertOptions later =
      ParseConvertCommandLine({"--format=index2", "--format=mono", "a.bmp"});
  EXPECT_EQ(later.format, &FormatNamed("mono"));
  // The default's name must also work as an override: rgb565 given last undoes mono, rather than
  // being treated as if nothing had been said.
  EXPECT_EQ(ParseConvertCommandLine({"--format=mono", "--format=rgb565", "a.bmp"}).format,
            &FormatNamed("rgb565"));
  // Palettes are words: --swap-bytes applies to them; -u, --mask and both dithers are taken.
  const ConvertOptions swapped = ParseConvertCommandLine(
      {"--format=index4", "--swap-bytes", "-u", "--mask", "--dither=diffusion", "a.bmp"});
  EXPECT_EQ(swapped.format, &FormatNamed("index4"));
  EXPECT_TRUE(swapped.choices.swapBytes);
  EXPECT_FALSE(swapped.choices.compressed);
  EXPECT_TRUE(swapped.mask);
  EXPECT_EQ(swapped.choices.dither, Dither::Diffusion);
  EXPECT_EQ(
      ParseConvertCommandLine({"--format=rgb332", "--dither=ordered", "a.bmp"}).choices.dither,
      Dither::Ordered);
}

// A command line that must be refused, without the program's name in front, and the full text of
// the refusal. The texts are compared whole, so rewording a message or adding a format to a list
// it quotes means changing the cases here.
struct UsageCase {
  std::vector<std::string> arguments;
  std::string message;
};

// Covers two kinds of refusal: a value the option never takes, and a valid option given with a
// format that has no use for it. The second kind names the formats that do take the option and
// then the one chosen, which is rgb565 when no --format was given.
TEST(ConvertCommandLineTest, RefusesLevelOptionsWhereTheyDoNotApply) {
  // The thresholds try each way a number can go wrong: 257 is one past the limit, "-1" must be
  // taken as the option's value and not as another option, "" has no digits, "12a" has a letter
  // left over, and the twenty nines exceed 64 bits and must not wrap round into the range.
  const UsageCase cases[] = {
      {{"--format", "grey3", "a.bmp"},
       "invalid argument 'grey3' for '--format' (rgb565, mono, xbm, pages, grey2, grey4, grey8, "
       "index1, index2, index4, index8, rgb332 or planes)"},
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
      {{"--threshold=100", "a.bmp"},
       "--threshold goes only with --format mono, xbm or pages, not rgb565"},
      {{"--format=grey2", "--threshold=100", "a.bmp"},
       "--threshold goes only with --format mono, xbm or pages, not grey2"},
      {{"--invert", "a.bmp"},
       "--invert goes only with --format mono, xbm, pages, grey2, grey4, grey8 or planes, not "
       "rgb565"},
      {{"--format=rgb565", "--dither=atkinson", "a.bmp"},
       "--dither atkinson goes only with --format mono, xbm, pages, grey2, grey4 or grey8, not "
       "rgb565"},
      {{"--format=grey8", "--swap-bytes", "a.bmp"},
       "--swap-bytes goes only with --format rgb565, index1, index2, index4 or index8, not grey8"},
      {{"--format=rgb332", "--swap-bytes", "a.bmp"},
       "--swap-bytes goes only with --format rgb565, index1, index2, index4 or index8, not "
       "rgb332"},
      {{"--format=index4", "--threshold=100", "a.bmp"},
       "--threshold goes only with --format mono, xbm or pages, not index4"},
      {{"--format=index8", "--invert", "a.bmp"},
       "--invert goes only with --format mono, xbm, pages, grey2, grey4, grey8 or planes, not "
       "index8"},
      {{"--format=rgb332", "--dither=atkinson", "a.bmp"},
       "--dither atkinson goes only with --format mono, xbm, pages, grey2, grey4 or grey8, not "
       "rgb332"},
      {{"--format=pages", "--extended", "a.bmp"},
       "--extended goes only with --format rgb565, not pages"},
      {{"--format=index4", "--extended", "a.bmp"},
       "--extended goes only with --format rgb565, not index4"},
      {{"--dither=floyd", "a.bmp"},
       "invalid argument 'floyd' for '--dither' (ordered, diffusion or atkinson)"},
  };
  for (const UsageCase& c : cases) {
    // Only EUsage is caught. An exception of another type leaves the loop and fails the test, with
    // the remaining cases untried.
    try {
      ParseConvertCommandLine(c.arguments);
      // Reached only when the parser accepted the arguments. The failure is not fatal, so the
      // other cases still run, and the expected message tells which case it was.
      ADD_FAILURE() << c.message << ": accepted";
    } catch (const EUsage& error) {
      // One side is a std::string, so this compares the characters and not the pointers.
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

// A format's name has a meaning only together with the LVGL version: rgb565 names both an ordinary
// format and one of LVGL 9. The parser therefore has to settle the format after reading all the
// options, whichever of --lvgl and --format comes first.
TEST(ConvertCommandLineTest, LvglFormatsByVersionInEitherOrder) {
  struct Case {
    std::vector<std::string> arguments;
    int version;
    std::string_view format;
  };
  // The first two cases give no --format and show that the default depends on the version: rgb565
  // for 9, true_color for 8.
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
    // Fatal, unlike the other checks, because the lines below read through the pointer.
    ASSERT_NE(options.format, nullptr) << c.format;
    EXPECT_EQ(options.lvgl, c.version);
    // The name alone would not do: the ordinary rgb565 would pass that check, but its family is
    // not Lvgl.
    EXPECT_EQ(options.format->family, Family::Lvgl);
    EXPECT_EQ(options.format->lvgl, c.version);
    EXPECT_EQ(options.format->name, c.format);
  }
}

// As with the ordinary formats, each case expects the whole message. A name unknown to the chosen
// version is answered with all the names of that version, so a new LVGL 9 format changes three of
// these texts and a new LVGL 8 one changes two.
TEST(ConvertCommandLineTest, RefusesLvglOptionsWhereTheyDoNotApply) {
  // The wording depends on whether the option has a place in that version. --swap-bytes suits some
  // of its formats, so the message says which it "goes only with"; --mask or --header is simply
  // said not to go with the format. A format of the wrong version without --lvgl is told which
  // version it needs, not that it is unknown.
  const UsageCase cases[] = {
      {{"--lvgl", "7", "a.png"}, "invalid argument '7' for '--lvgl' (8 or 9)"},
      {{"--format", "a8", "a.png"}, "--format a8 goes only with --lvgl 9"},
      {{"--format", "true_color", "a.png"}, "--format true_color goes only with --lvgl 8"},
      {{"--lvgl", "8", "--format", "rgb565", "a.png"},
       "invalid argument 'rgb565' for '--format' with --lvgl 8 (true_color, true_color_alpha, "
       "true_color_chroma_keyed, indexed_1bit, indexed_2bit, indexed_4bit, indexed_8bit, "
       "alpha_1bit, alpha_2bit, "
       "alpha_4bit or alpha_8bit)"},
      {{"--lvgl", "9", "--format", "mono", "a.png"},
       "invalid argument 'mono' for '--format' with --lvgl 9 (rgb565, rgb565a8, argb8565, "
       "rgb888, argb8888, argb8888_premultiplied, xrgb8888, l8, al88, a1, a2, a4, a8, i1, i2, i4 "
       "or i8)"},
      {{"--format", "a16", "--lvgl", "9", "a.png"},
       "invalid argument 'a16' for '--format' with --lvgl 9 (rgb565, rgb565a8, argb8565, "
       "rgb888, argb8888, argb8888_premultiplied, xrgb8888, l8, al88, a1, a2, a4, a8, i1, i2, i4 "
       "or i8)"},
      {{"--lvgl", "9", "--format", "alpha_8bit", "a.png"},
       "invalid argument 'alpha_8bit' for '--format' with --lvgl 9 (rgb565, rgb565a8, argb8565, "
       "rgb888, argb8888, argb8888_premultiplied, xrgb8888, l8, al88, a1, a2, a4, a8, i1, i2, i4 "
       "or i8)"},
      {{"--lvgl", "9", "--format", "rgb565a8", "--swap-bytes", "a.png"},
       "--swap-bytes goes only with --lvgl 9 --format rgb565, not rgb565a8"},
      {{"--lvgl", "9", "--format", "argb8888", "--swap-bytes", "a.png"},
       "--swap-bytes goes only with --lvgl 9 --format rgb565, not argb8888"},
      {{"--lvgl", "8", "--format", "alpha_8bit", "--swap-bytes", "a.png"},
       "--swap-bytes goes only with --lvgl 8 --format true_color, true_color_alpha or "
       "true_color_chroma_keyed, not alpha_8bit"},
      {{"--lvgl", "9", "--format", "i4", "--swap-bytes", "a.png"},
       "--swap-bytes goes only with --lvgl 9 --format rgb565, not i4"},
      {{"--lvgl", "9", "--mask", "a.png"}, "--mask does not go with --lvgl 9 --format rgb565"},
      {{"--lvgl", "9", "--threshold=10", "a.png"},
       "--threshold does not go with --lvgl 9 --format rgb565"},
      {{"--lvgl", "8", "--invert", "a.png"},
       "--invert does not go with --lvgl 8 --format true_color"},
      {{"--lvgl", "8", "--extended", "a.png"},
       "--extended does not go with --lvgl 8 --format true_color"},
      {{"--lvgl", "9", "--dither=atkinson", "a.png"},
       "--dither atkinson does not go with --lvgl 9 --format rgb565"},
      {{"--lvgl", "9", "--header", "a.png"}, "--header does not go with --lvgl 9 --format rgb565"},
      {{"--lvgl", "9", "--preview", "a.png"},
       "--preview does not go with --lvgl 9 --format rgb565"},
      // The new formats of LVGL 9 are LVGL 9's alone.
      {{"--lvgl", "8", "--format", "argb8565", "a.png"},
       "invalid argument 'argb8565' for '--format' with --lvgl 8 (true_color, true_color_alpha, "
       "true_color_chroma_keyed, indexed_1bit, indexed_2bit, indexed_4bit, indexed_8bit, "
       "alpha_1bit, alpha_2bit, alpha_4bit or alpha_8bit)"},
      {{"--format", "al88", "a.png"}, "--format al88 goes only with --lvgl 9"},
      {{"--format", "argb8888_premultiplied", "a.png"},
       "--format argb8888_premultiplied goes only with --lvgl 9"},
      {{"--format", "true_color_chroma_keyed", "a.png"},
       "--format true_color_chroma_keyed goes only with --lvgl 8"},
      // Compression is LVGL 9's.
      {{"--compress", "rle", "a.png"}, "--compress goes only with --lvgl 9, not --format rgb565"},
      {{"--lvgl", "8", "--compress", "lz4", "a.png"},
       "--compress goes only with --lvgl 9, not --lvgl 8 --format true_color"},
      {{"--lvgl", "9", "--compress", "zip", "a.png"},
       "invalid argument 'zip' for '--compress' (rle or lz4)"},
      {{"--lvgl", "9", "a.png", "--compress"}, "option '--compress' requires an argument"},
      {{"--lvgl", "9", "-u", "--compress", "rle", "a.png"},
       "--uncompressed and --compress contradict each other: give one of them"},
      // Colour depths are LVGL 8's true colour's.
      {{"--depth", "8", "a.png"},
       "--depth goes only with --lvgl 8 --format true_color, true_color_alpha or "
       "true_color_chroma_keyed, not --format rgb565"},
      {{"--lvgl", "9", "--depth", "32", "a.png"},
       "--depth goes only with --lvgl 8 --format true_color, true_color_alpha or "
       "true_color_chroma_keyed, not --lvgl 9 --format rgb565"},
      {{"--lvgl", "8", "--format", "indexed_4bit", "--depth", "8", "a.png"},
       "--depth goes only with --lvgl 8 --format true_color, true_color_alpha or "
       "true_color_chroma_keyed, not indexed_4bit"},
      {{"--lvgl", "8", "--depth", "24", "a.png"},
       "invalid argument '24' for '--depth' (1, 8, 16 or 32)"},
      {{"--lvgl", "8", "--depth", "", "a.png"},
       "invalid argument '' for '--depth' (1, 8, 16 or 32)"},
      // What a depth takes: bytes to swap only at 16, and a dither wherever colours lose bits.
      {{"--lvgl", "8", "--depth", "32", "--swap-bytes", "a.png"},
       "--swap-bytes goes only with --lvgl 8 --format true_color --depth 16, not 32"},
      {{"--lvgl", "8", "--swap-bytes", "--format=true_color_alpha", "--depth=8", "a.png"},
       "--swap-bytes goes only with --lvgl 8 --format true_color_alpha --depth 16, not 8"},
      {{"--lvgl", "8", "--format", "true_color_chroma_keyed", "--depth", "1", "--swap-bytes",
        "a.png"},
       "--swap-bytes goes only with --lvgl 8 --format true_color_chroma_keyed --depth 16, not 1"},
      {{"--lvgl", "8", "--depth", "1", "--dither", "ordered", "a.png"},
       "--dither goes only with --lvgl 8 --format true_color --depth 8, 16 or 32, not 1"},
      // Binary files are LVGL's images'.
      {{"--binary", "a.png"}, "--binary goes only with --lvgl 8 or 9, not --format rgb565"},
      {{"--format", "mono", "--binary", "a.png"},
       "--binary goes only with --lvgl 8 or 9, not --format mono"},
  };
  for (const UsageCase& c : cases) {
    try {
      ParseConvertCommandLine(c.arguments);
      // The message doubles as the case's label, since many cases differ in a single argument.
      ADD_FAILURE() << c.message << ": accepted";
    } catch (const EUsage& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

// --depth chooses the format's row for that colour depth, 16 being the listed one; --compress
// and --binary are choices of the conversion.
TEST(ConvertCommandLineTest, LvglDepthsCompressionAndBinaryFiles) {
  struct Case {
    std::vector<std::string> arguments;
    std::string_view format;
    // 0 for the LVGL 9 formats, which --depth does not apply to; for the LVGL 8 ones here, the
    // bits of a colour: 1, 8, 16 or 32.
    int depth;
    Compression compression;
    bool binary;
  };
  // Most fields are at their defaults in most cases, so an option that leaked into another field
  // would show. The third case puts --depth before --lvgl and --format, whose values decide
  // whether it is allowed at all.
  const Case cases[] = {
      {{"--lvgl", "8", "a.png"}, "true_color", 16, Compression::None, false},
      {{"--lvgl", "8", "--depth", "16", "--swap-bytes", "a.png"},
       "true_color",
       16,
       Compression::None,
       false},
      {{"--depth=32", "--lvgl=8", "--format", "true_color_alpha", "a.png"},
       "true_color_alpha",
       32,
       Compression::None,
       false},
      {{"--lvgl", "8", "--format", "true_color_chroma_keyed", "--depth", "8", "--dither",
        "diffusion", "a.png"},
       "true_color_chroma_keyed",
       8,
       Compression::None,
       false},
      {{"--lvgl", "8", "--depth", "1", "--binary", "a.png"},
       "true_color",
       1,
       Compression::None,
       true},
      {{"--lvgl", "9", "--compress", "rle", "a.png"}, "rgb565", 0, Compression::Rle, false},
      {{"--lvgl", "9", "--format", "al88", "--compress=lz4", "--binary", "a.png"},
       "al88",
       0,
       Compression::Lz4,
       true},
  };
  for (const Case& c : cases) {
    const ConvertOptions options = ParseConvertCommandLine(c.arguments);
    ASSERT_NE(options.format, nullptr) << c.format;
    EXPECT_EQ(options.format->name, c.format);
    // Rows for different depths share a name, so true_color at 1 and at 16 can be told apart only
    // here.
    EXPECT_EQ(options.format->depth, c.depth) << c.format;
    EXPECT_EQ(options.choices.compression, c.compression) << c.format;
    EXPECT_EQ(options.choices.binary, c.binary) << c.format;
  }
  // The listed rows are the 16-bit ones.
  EXPECT_EQ(ParseConvertCommandLine({"--lvgl", "8", "--depth", "16", "a.png"}).format,
            FindFormat(8, "true_color"));
}

// One array name for several pictures would make one array of them all.
// The palette named last, read once the format is known to take it; none unless given.
TEST(ConvertCommandLineTest, ReadsThePaletteNamedLast) {
  // --palette comes before the --lvgl and --format that make it valid, and is given twice, the
  // second time shortened, so the parser can neither judge nor settle it on first sight.
  const ConvertOptions options = ParseConvertCommandLine(
      {"--palette", "acep7", "--lvgl", "9", "--pal=bw", "--format", "i2", "a.png"});
  // The two colours of "bw", black first; order matters because pixels refer to a palette by
  // index. Nothing of acep7 may remain in front of them or behind.
  EXPECT_EQ(options.choices.palette, (std::vector<uint32_t>{kBlack, kWhite}));
  EXPECT_TRUE(Given(options, Option::Palette));
  // planes is accepted without a palette, and the list stays empty rather than being filled with
  // some default, so an empty list can stand for "none given".
  EXPECT_TRUE(ParseConvertCommandLine({"--format", "planes", "a.png"}).choices.palette.empty());
  // Refused with a format that takes none before its file is looked for.
  EXPECT_THROW(ParseConvertCommandLine({"--format", "rgb332", "--palette", "/no/such", "a.png"}),
               EUsage);
}

// The same option is fine with a single picture, as other tests here show; only the number of
// pictures makes it wrong, so the check has to wait until all the arguments are read.
TEST(ConvertCommandLineTest, RefusesOneNameForSeveralPictures) {
  try {
    ParseConvertCommandLine({"--name=logo", "a.bmp", "b.bmp"});
    ADD_FAILURE() << "accepted";
  } catch (const EUsage& error) {
    // Both sides are C strings here, so STREQ is needed to compare their text; EXPECT_EQ would
    // compare addresses. The message carries the number of pictures found.
    EXPECT_STREQ(error.what(), "--name takes one PICTURE, not 2");
  }
}

// The short and the long spelling set the same field, so the later one wins even when they are
// mixed.
TEST(ConvertCommandLineTest, LaterValueReplacesEarlierOne) {
  const ConvertOptions options = ParseConvertCommandLine({"-n", "first", "--name=second", "a.bmp"});
  EXPECT_EQ(options.arrayName, "second");
}

// A call that failed inside a cluster of letters leaves nothing behind for the next one.
TEST(ConvertCommandLineTest, EachCallStartsAfresh) {
  // The refusal comes with letters of the cluster still unread, which is the state that a parser
  // keeping its place between calls would carry over.
  EXPECT_THROW(ParseConvertCommandLine({"-xun", "logo", "a.bmp"}), EUsage);
  const ConvertOptions options = ParseConvertCommandLine({"--name=logo", "a.bmp"});
  // A "u" left over from "-xun" would turn compression off here, and a left-over "n" would take an
  // argument as its value and upset the name or the pictures checked next.
  EXPECT_TRUE(options.choices.compressed);
  EXPECT_EQ(options.arrayName, "logo");
  EXPECT_EQ(options.pictures, std::vector<std::string>{"a.bmp"});
  // Pictures must not pile up either: after the call with one picture this list holds its own two
  // and no more.
  EXPECT_EQ(ParseConvertCommandLine({"a.bmp", "b.bmp"}).pictures,
            (std::vector<std::string>{"a.bmp", "b.bmp"}));

  // A shorter list after a longer one shows that nothing of the two earlier pictures stays behind.
  EXPECT_EQ(ParseConvertCommandLine({"b.bmp"}).pictures, std::vector<std::string>{"b.bmp"});
}

}  // namespace
}  // namespace quillark
