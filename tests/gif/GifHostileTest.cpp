// Files the GIF reader refuses, or reads only in part, as a table of cases: each is refused
// when it is loaded, or when its first frame is decoded, with a message that says what is
// wrong, or gives the frames before its damage with a warning that says why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gif/GifError.h"
#include "gif/GifImage.h"
#include "picture/Canvas.h"
#include "tests/gif/GifBytes.h"
#include "tests/png/CollectedRows.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::Control;
using testing::Descriptor;
using testing::Header;
using testing::Image;
using testing::kTrailer;
using testing::Lzw;
using testing::LzwCodes;
using testing::TempDir;

// Used with one bit, these make a table of exactly two entries, while the pixel codes still have
// room for indices 0 to 3. That is how a case can name index 2 or 3 and land past the table's end.
const std::vector<uint32_t> kTwo{RGB(255, 0, 0), RGB(0, 0, 255)};
// Four colours fill the 2-bit table Header writes by default, so indices 0 to 3 are all in range
// and none is black padding.
const std::vector<uint32_t> kFour{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), kWhite};

// Where the reader gives up.
enum class Refused { OnLoad, OnTheFirstFrame, No };

struct HostileCase {
  // Becomes the end of the test's name, so it must be unique in kCases and hold only letters,
  // digits and underscores, as GoogleTest requires.
  const char* name;
  std::string file;
  Refused refused;
  // The whole message when refused; otherwise the warning, empty for none.
  std::string message;
  // The frames read when it is not refused.
  int frames = 0;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing case
// instead of the struct's raw bytes.
void PrintTo(const HostileCase& c, std::ostream* out) {
  *out << c.name;
}

// A 4 x 2 animation of three frames, each whole; cut or changed by the cases.
const std::string kHeader = Header(4, 2, kFour);
// The control block takes 8 bytes and the descriptor 10, which the cases' cuts count on: the first
// 4 bytes end inside the extension, the first 12 end four bytes into the descriptor. A change of
// layout here moves those cuts.
const std::string kFrame1 = Control(1, 5) + Image(0, 0, 4, 2, 1);
const std::string kFrame2 = Control(1, 5) + Image(1, 0, 2, 2, 2);
// Its four indices make 8 codes of 3 bits, so 3 packed bytes. Dropping the last 5 bytes of kWhole
// takes the trailer, the block terminator and those 3 bytes, leaving a sub-block length with
// nothing after it.
const std::string kFrame3 = Control(1, 5) + Image(0, 1, 4, 1, 3);
const std::string kWhole = kHeader + kFrame1 + kFrame2 + kFrame3 + kTrailer;

// Frame 2's image whose pixel data is `data`.
std::string WithSecondData(const std::string& data) {
  // Frame 1 stays intact, so damage in `data` must leave exactly one readable frame. The image
  // needs four pixels; codes 4, 2, 5 give it just one.
  return kHeader + kFrame1 + Control(1, 5) + Descriptor(1, 0, 2, 2) + data + kTrailer;
}

// Many 1 x 1 frames, each as small as a frame can be.
std::string Frames(int count, Extent screen = {1, 1}) {
  // Comes to 15 bytes: a descriptor of 10 and 5 of pixel data, with no control block. Even 65536
  // of them stay under 1 MB.
  const std::string frame = Image(0, 0, 1, 1);
  // The screen's size is only two words in the header, so a huge screen costs no more bytes than a
  // tiny one. The budget counts the whole screen for each frame: 320 x 280 is 89600 pixels, and
  // 2996 frames are the first to exceed 268435456.
  std::string file = Header(screen.width, screen.height, kTwo, 1);
  file.reserve(file.size() + frame.size() * static_cast<size_t>(count) + 1);
  for (int i = 0; i < count; ++i)
    file += frame;
  return file + kTrailer;
}

// LZW codes of 3 bits (a minimum code size of 2: clear 4, end 5, the first new code 6).
std::string Codes(const std::vector<int>& codes) {
  // Only 6 and 7 are left for new codes at this width, so a longer valid run would need another
  // clear code. In 4, 0, 7 the 7 is damage: after a clear and one index, the highest code a
  // decoder can accept is 6.
  return LzwCodes(codes, 3, 2);
}

// `frames` carries its verb too, "frame was" or "2 frames were", so that the sentence reads right
// in both numbers. The result is compared whole with the reader's warning.
std::string Damaged(const std::string& reason, const std::string& frames) {
  return "the GIF data is damaged or ends early (" + reason + "); only its first " + frames +
         " read";
}

// Built from the strings above when the program starts, so it must stay below them in this file.
const HostileCase kCases[] = {
    {"NotAGif", "\x89PNG\r\n\x1A\n", Refused::OnLoad,
     "GIF error: the file does not begin with GIF87a or GIF89a"},
    {"Empty", "", Refused::OnLoad, "GIF error: the file is cut short in its header"},
    {"CutInTheScreenDescriptor", kHeader.substr(0, 9), Refused::OnLoad,
     "GIF error: the file is cut short in its header"},
    {"CutInTheGlobalTable", kHeader.substr(0, 16), Refused::OnLoad,
     "GIF error: the file is cut short in its header"},
    {"AScreenWithoutWidth", Header(0, 5, kFour) + Image(0, 0, 1, 1) + kTrailer, Refused::OnLoad,
     "GIF error: the logical screen is 0x5 px, without a pixel to show"},
    {"AScreenWithoutHeight", Header(7, 0, kFour) + Image(0, 0, 1, 1) + kTrailer, Refused::OnLoad,
     "GIF error: the logical screen is 7x0 px, without a pixel to show"},
    {"NoFrame", kHeader + kTrailer, Refused::OnTheFirstFrame, "GIF error: the file holds no frame"},
    {"NoFrameNorTrailer", kHeader, Refused::OnTheFirstFrame, "GIF error: the file holds no frame"},
    {"CutInAnExtension", kHeader + kFrame1.substr(0, 4), Refused::OnTheFirstFrame,
     "GIF error: the file is cut short after its header"},
    {"CutInTheFirstDescriptor", kHeader + kFrame1.substr(0, 12), Refused::OnTheFirstFrame,
     "GIF error: the file is cut short in frame 1"},
    {"CutInTheFirstFramesData", kHeader + kFrame1.substr(0, kFrame1.size() - 3),
     Refused::OnTheFirstFrame, "GIF error: the file is cut short in frame 1"},
    {"AnUnknownBlock", kHeader + "\x07" + kFrame1 + kTrailer, Refused::OnTheFirstFrame,
     "GIF error: the file holds a block of unknown kind after its header"},
    {"AFirstFrameWithoutColourTable", Header(2, 1) + Image(0, 0, 2, 1) + kTrailer,
     Refused::OnTheFirstFrame,
     "GIF error: frame 1 has no colour table, neither its own nor a global one"},
    {"AColourIndexPastTheTable",
     Header(2, 1, kTwo, 1) + Descriptor(0, 0, 2, 1) + Lzw({1, 3}) + kTrailer,
     Refused::OnTheFirstFrame,
     "GIF error: frame 1 uses colour index 3, past the end of its colour table of 2 entries"},
    {"FirstFramesCodesDamaged",
     kHeader + Descriptor(0, 0, 4, 2) + Codes({4, 0, 7, 7, 7, 5}) + kTrailer,
     Refused::OnTheFirstFrame, "GIF error: the compressed pixel data is damaged in frame 1"},
    {"FirstFramesCodesEndEarly", kHeader + Descriptor(0, 0, 4, 2) + Codes({4, 0, 1, 5}) + kTrailer,
     Refused::OnTheFirstFrame,
     "GIF error: the compressed pixel data ends before the last pixel in frame 1"},
    {"MoreThan65535Frames", Frames(65536), Refused::OnTheFirstFrame,
     "GIF error: the file holds more than 65535 frames, the most this reader reads"},
    {"FramesOfALargeScreenPastTheBudget", Frames(2, {16384, 16384}), Refused::OnTheFirstFrame,
     "GIF error: an animation of 16384x16384 px is too large: its first 2 frames alone hold "
     "536870912 pixels, more than the 268435456 this reader decodes"},
    {"ManyFramesPastTheBudget", Frames(3000, {320, 280}), Refused::OnTheFirstFrame,
     "GIF error: an animation of 320x280 px is too large: its first 2996 frames alone hold "
     "268441600 pixels, more than the 268435456 this reader decodes"},
    {"ImagesPastTheBudget", kHeader + Descriptor(0, 0, 65535, 65535) + Lzw({0}) + kTrailer,
     Refused::OnTheFirstFrame,
     "GIF error: the images of its first frame alone hold 4294836225 pixels, more than the "
     "268435456 this reader decodes"},
    {"Whole", kWhole, Refused::No, "", 3},
    {"WithoutTrailer", kWhole.substr(0, kWhole.size() - 1), Refused::No, "", 3},
    {"CutInTheThirdFrame", kWhole.substr(0, kWhole.size() - 5), Refused::No,
     Damaged("the file is cut short in frame 3", "2 frames were"), 2},
    {"CutInAnExtensionAfterTheSecondFrame", kHeader + kFrame1 + kFrame2 + kFrame3.substr(0, 3),
     Refused::No, Damaged("the file is cut short after frame 2", "2 frames were"), 2},
    {"AnUnknownBlockAfterTheFirstFrame", kHeader + kFrame1 + "\x07" + kFrame2 + kTrailer,
     Refused::No, Damaged("the file holds a block of unknown kind after frame 1", "frame was"), 1},
    {"SecondFramesCodesDamaged", WithSecondData(Codes({4, 0, 7, 7, 7, 5})), Refused::No,
     Damaged("the compressed pixel data is damaged in frame 2", "frame was"), 1},
    {"SecondFramesCodesEndEarly", WithSecondData(Codes({4, 2, 5})), Refused::No,
     Damaged("the compressed pixel data ends before the last pixel in frame 2", "frame was"), 1},
    {"ThirdFramesColourIndexPastTheTable",
     kHeader + kFrame1 + kFrame2 + Descriptor(0, 0, 2, 1, kTwo, 1) + Lzw({0, 2}) + kTrailer,
     Refused::No,
     Damaged("frame 3 uses colour index 2, past the end of its colour table of 2 entries",
             "2 frames were"),
     2},
};

class GifHostileTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(GifHostileTest, RefusesOrReadsTheFramesBeforeTheDamage) {
  const HostileCase& c = GetParam();
  TempDir dir;
  const std::string path = dir / "hostile.gif";
  testing::WriteFile(path, c.file);
  // The area is the canvas's, not the file's screen, so the cases with huge screens meet the pixel
  // budget and not the limit on held colours.
  TGifImage picture(TCanvas::kSize);
  try {
    picture.LoadFromFile(path);
    ASSERT_NE(c.refused, Refused::OnLoad) << "loaded";
    // Called for its effect: it makes the reader decode the first frame, where the OnTheFirstFrame
    // cases throw.
    picture.Visible();
    ASSERT_EQ(c.refused, Refused::No) << "decoded";
  } catch (const EGIF& error) {
    ASSERT_NE(c.refused, Refused::No) << error.Message();
    EXPECT_EQ(error.Message(), c.message);
    return;
  }
  // Must come before FrameCount: the first frame alone gives no warning, and damage in later
  // frames is reported only once counting has read on to them.
  EXPECT_EQ(picture.Warning(), "");
  ASSERT_EQ(picture.FrameCount(), c.frames);
  EXPECT_EQ(picture.Warning(), c.message);
  for (int frame = 0; frame < c.frames; ++frame) {
    // Each case that is not refused starts with kHeader, so rows are 4 pixels wide and there are 2
    // of them, even for frame 3, whose own image is one row high.
    testing::CollectedRows rows(4);
    picture.ReadFrameRows(frame, rows);
    EXPECT_EQ(rows.raster.height, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, GifHostileTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The screen's part within the reader's area is held: the window's reads any screen within
// the budget, a conversion of the whole only one whose colours, with a frame's saved for
// restoring, fit 64 MiB.
TEST(GifHeldScreenTest, HoldsTheScreenWithinTheAreaUpTo64MiB) {
  struct HeldCase {
    Extent screen;
    std::string frames;
    std::string message;
  };
  // A single pixel, so what is held comes from the screen's size and not from the image.
  const std::string frame = Image(0, 0, 1, 1);
  // At 4 bytes a pixel, 4096 x 4096 takes exactly 64 MiB, which is still allowed. Control(3) asks
  // for the screen to be restored after the frame, so its one pixel is saved as well; that passes
  // the limit, and the message says 65 MiB.
  const HeldCase cases[] = {
      {{16384, 16384},
       frame,
       "GIF error: a screen of 16384x16384 px is too large: its colours, with those that frames "
       "restored after them keep, would take 1024 MiB at once, more than the 64 MiB this reader "
       "holds"},
      {{4096, 4096}, frame, ""},
      {{4096, 4096},
       Control(3) + frame,
       "GIF error: a screen of 4096x4096 px is too large: its colours, with those that frames "
       "restored after them keep, would take 65 MiB at once, more than the 64 MiB this reader "
       "holds"},
  };
  TempDir dir;
  const std::string path = dir / "large.gif";
  for (const HeldCase& c : cases) {
    SCOPED_TRACE(c.screen.width);
    testing::WriteFile(path,
                       Header(c.screen.width, c.screen.height, kTwo, 1) + c.frames + kTrailer);
    TGifImage shown(TCanvas::kSize);
    // Outside the try block, so a refusal here fails the test: with the canvas's area each of
    // these screens must be readable.
    shown.LoadFromFile(path);
    EXPECT_EQ(shown.Visible().width, TCanvas::kWidth);
    // The area is the whole screen, so nothing is cut away and all its colours count towards the
    // limit.
    TGifImage whole(c.screen);
    whole.LoadFromFile(path);
    try {
      // Loading succeeds even for a screen that is too large; the refusal comes when the frames
      // are counted. Getting past this line means there was none, so the expected message must be
      // empty.
      EXPECT_EQ(whole.FrameCount(), 1);
      EXPECT_EQ(c.message, "");
    } catch (const EGIF& error) {
      EXPECT_EQ(error.Message(), c.message);
    }
  }
}

}  // namespace
}  // namespace quillark
