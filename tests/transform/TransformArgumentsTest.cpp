// The options' values: what each takes, and that each value it refuses is named in the
// message with its option.
#include <gtest/gtest.h>

#include <string>

#include "transform/TransformArguments.h"
#include "transform/TransformError.h"

namespace quillark {
namespace {

// Checks the parsers of the option values. Values that are taken are compared with the parsed
// result; those that are refused go through Parse, which hands each to its option's parser, and
// must come back as ETransformUsage naming both option and value. The limits are those of every
// resize parsed here: 65535 for a side and 16777216 pixels in all, which is 4096 x 4096.
constexpr SizeLimits kLimits{65535, 16777216};

TEST(TransformArgumentsTest, ReadsTheValuesTaken) {
  EXPECT_EQ(ParseCrop("0,0,320x240"), (Rectangle{0, 0, 320, 240}));
  EXPECT_EQ(ParseCrop("17,0005,1x2"), (Rectangle{17, 5, 1, 2}));
  // The largest int is still taken as a corner; the refusals below hold the next number up.
  EXPECT_EQ(ParseCrop("2147483647,0,1x1"), (Rectangle{2147483647, 0, 1, 1}));
  EXPECT_EQ(ParseRotation("90"), Rotation::Clockwise90);
  EXPECT_EQ(ParseRotation("180"), Rotation::Clockwise180);
  EXPECT_EQ(ParseRotation("270"), Rotation::Clockwise270);
  for (const char* value : {"h", "hor", "horizontal"})
    EXPECT_EQ(ParseFlip(value), Flip::Horizontal) << value;
  for (const char* value : {"v", "vert", "vertical"})
    EXPECT_EQ(ParseFlip(value), Flip::Vertical) << value;
  // A side left out is parsed as 0. That cannot be mistaken for a typed 0, which is refused.
  // 65535x256 is 16776960 pixels, just inside the limit, and 4096x4096 meets it exactly.
  const std::pair<const char*, ResizeRequest> sizes[] = {
      {"128x64", {128, 64}},       {"128x", {128, 0}},          {"x64", {0, 64}},
      {"65535x256", {65535, 256}}, {"4096x4096", {4096, 4096}}, {"1x1", {1, 1}},
  };
  for (const auto& [value, request] : sizes) {
    const ResizeRequest parsed = ParseResize(value, kLimits);
    EXPECT_EQ(parsed.width, request.width) << value;
    EXPECT_EQ(parsed.height, request.height) << value;
  }
  EXPECT_EQ(ParseFit("contain"), Fit::Contain);
  EXPECT_EQ(ParseFit("cover"), Fit::Cover);
  EXPECT_EQ(ParseFit("fill"), Fit::Fill);
  EXPECT_EQ(ParseFilter("lanczos"), Filter::Lanczos);
  EXPECT_EQ(ParseFilter("box"), Filter::Box);
  EXPECT_EQ(ParseFilter("bilinear"), Filter::Bilinear);
  EXPECT_EQ(ParseFilter("nearest"), Filter::Nearest);
}

// The option is written without its dashes; the test adds them when it looks for the name in the
// message.
struct Refusal {
  const char* option;
  const char* value;
};

// Only the throw matters, so results are dropped. An option name that matches none of these runs
// no parser, and its case then fails as a value that was taken.
void Parse(const Refusal& refusal) {
  const std::string option = refusal.option;
  if (option == "crop") ParseCrop(refusal.value);
  if (option == "rotate") ParseRotation(refusal.value);
  if (option == "flip") ParseFlip(refusal.value);
  if (option == "resize") ParseResize(refusal.value, kLimits);
  if (option == "fit") ParseFit(refusal.value);
  if (option == "filter") ParseFilter(refusal.value);
}

TEST(TransformArgumentsTest, RefusesOthersNamingTheOptionAndTheValue) {
  // Many entries sit one step from a value that is taken. For resize, 70000x1 breaks the side
  // limit alone, while 5000x5000 has allowed sides but 25000000 pixels.
  const Refusal refusals[] = {
      {"crop", ""},
      {"crop", "0,0"},
      {"crop", "0,0,320"},
      {"crop", "0,0,0x240"},
      {"crop", "0,0,320x0"},
      {"crop", "-1,0,1x1"},
      {"crop", "0,0,x240"},
      {"crop", "0,0,320x"},
      {"crop", "1,2,3x4,5"},
      {"crop", "0, 0,1x1"},
      {"crop", "+1,0,1x1"},
      {"crop", "2147483648,0,1x1"},
      {"crop", "0,0,99999999999999999999x1"},
      {"crop", "0,0,1X1"},
      {"rotate", "0"},
      {"rotate", "360"},
      {"rotate", "-90"},
      {"rotate", "90.0"},
      {"rotate", ""},
      {"flip", ""},
      {"flip", "horizontally"},
      {"flip", "x"},
      {"flip", "H"},
      {"resize", ""},
      {"resize", "x"},
      {"resize", "0x5"},
      {"resize", "5x0"},
      {"resize", "0x"},
      {"resize", "70000x1"},
      {"resize", "x65536"},
      {"resize", "5000x5000"},
      {"resize", "128"},
      {"resize", "128x64x2"},
      {"resize", "128*64"},
      {"resize", "-5x5"},
      {"resize", "99999999999999999999x"},
      {"fit", "contains"},
      {"fit", ""},
      {"fit", "c"},
      {"filter", "lanczos3"},
      {"filter", "Box"},
      {"filter", ""},
  };
  for (const Refusal& refusal : refusals) {
    try {
      Parse(refusal);
      // Records the failure without leaving the loop, so one run lists every value wrongly taken.
      ADD_FAILURE() << "--" << refusal.option << " took '" << refusal.value << "'";
    } catch (const ETransformUsage& error) {
      const std::string message = error.what();
      // The quotes are part of the search, so an empty value has to appear as '' and cannot match
      // just anywhere.
      EXPECT_NE(message.find("'" + std::string(refusal.value) + "'"), std::string::npos) << message;
      EXPECT_NE(message.find("'--" + std::string(refusal.option) + "'"), std::string::npos)
          << message;
    }
  }
}

TEST(TransformArgumentsTest, TheMessageSaysWhatTheOptionTakes) {
  try {
    ParseResize("70000x1", kLimits);
    FAIL();
  } catch (const ETransformUsage& error) {
    // The whole text is fixed here, and its two numbers are those of kLimits.
    EXPECT_STREQ(error.what(),
                 "invalid argument '70000x1' for '--resize' (WxH, Wx or xH: each side 1 to "
                 "65535, at most 16777216 pixels)");
  }
}

}  // namespace
}  // namespace quillark
