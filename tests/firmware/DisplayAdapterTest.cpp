// The display-library adapters, each driving a stand-in of its library that records on a
// panel: what the panel shows after a drawing must be what the readers of quillark_table.h
// yield from the same table, placed at the drawing's position and cut to the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

// Before the other adapters, so that LovyanGFX's pgm_read_word, which does not bracket its
// argument, is the one every adapter here reads with, as in a sketch that includes it first.
#include "firmware/quillark_lovyangfx.h"

#define PROGMEM
namespace nonsquare {
#include QUILLARK_NONSQUARE_PLAIN
#include QUILLARK_NONSQUARE_COMPRESSED
}  // namespace nonsquare
namespace one_run {
#include QUILLARK_ONE_RUN_PLAIN
#include QUILLARK_ONE_RUN_COMPRESSED
}  // namespace one_run

#include "firmware/quillark_adafruit_gfx.h"
#include "firmware/quillark_tft_espi.h"
#include "tests/firmware/AdafruitStandIn.h"
#include "tests/firmware/GuardedArray.h"
#include "tests/firmware/ReadersYield.h"
#include "tests/firmware/RecordingPanel.h"

namespace {

using quillark_test::Guarded;
using quillark_test::RecordingPanel;

constexpr int kScreenWidth = 320, kScreenHeight = 240;

// One picture's tables: the plain and compressed ones quillark-convert writes, or hand-made
// ones, and a mask for the plain table. Any bytes make a mask.
struct Picture {
  std::string name;
  std::vector<uint16_t> plain;
  std::vector<uint16_t> compressed;
  std::vector<uint8_t> mask;
};

template <size_t N>
std::vector<uint16_t> Words(const uint16_t (&table)[N]) {
  return std::vector<uint16_t>(table, table + N);
}

std::vector<uint8_t> SomeMask(size_t bytes) {
  std::vector<uint8_t> mask(bytes);
  for (size_t i = 0; i < bytes; ++i)
    mask[i] = static_cast<uint8_t>(i * 37 + 11);
  return mask;
}

std::vector<Picture> Pictures() {
  std::vector<uint16_t> wide(1 + 255 * 2);
  wide[0] = 0xFF02;
  for (size_t i = 1; i < wide.size(); ++i)
    wide[i] = static_cast<uint16_t>(i * 7919);
  constexpr uint16_t A = 0x1111, B = 0x2222;
  // A side above 255 needs the extended header: format word, width, height.
  std::vector<uint16_t> extended = {0x0000, QUILLARK_FORMAT_RGB565, 300, 3};
  for (int i = 0; i < 300 * 3; ++i)
    extended.push_back(static_cast<uint16_t>(i * 40503));
  return {
      {"Nonsquare", Words(nonsquare::plain), Words(nonsquare::compressed), SomeMask(32 * 16)},
      {"OneRunOverAllRows", Words(one_run::plain), Words(one_run::compressed), SomeMask(64 * 16)},
      // 255 columns: the widest picture, its runs across the row boundary.
      {"Widest", wide, {0xFF02, A, A, 300, B, B, 210}, SomeMask(2 * 32)},
      // Six pixels of twelve; the mask holds one row of three.
      {"EndsEarly", {0x0403, 1, 2, 3, 4, 5, 6}, {0x0403, A, A, 5, B}, {0xFF}},
      {"Extended",
       extended,
       {0x0000, QUILLARK_FORMAT_RGB565 | QUILLARK_FORMAT_COMPRESSED, 300, 3, A, A, 420, B, B, 480},
       SomeMask(38 * 3)},
      {"Empty", {0x0000}, {0x0000}, {}},
  };
}

void PrintTo(const Picture& picture, std::ostream* out) {
  *out << picture.name;
}

enum class Reads {
  kPlain,       // the plain table, pixel by pixel
  kCompressed,  // the compressed table
  kMasked,      // the plain table's whole rows where the mask is opaque
};

struct Method {
  const char* name;
  Reads reads;
  void (*draw)(RecordingPanel& panel, const Picture& picture, int16_t x, int16_t y);
};

void PrintTo(const Method& method, std::ostream* out) {
  *out << method.name;
}

void AdafruitPlain(RecordingPanel& panel, const Picture& picture, int16_t x, int16_t y) {
  quillark_test::RecordingSpitft tft(panel);
  const Guarded<uint16_t> table(picture.plain);
  quillark_draw_plain(tft, x, y, table.items(), table.length());
}

void AdafruitCompressed(RecordingPanel& panel, const Picture& picture, int16_t x, int16_t y) {
  quillark_test::RecordingSpitft tft(panel);
  const Guarded<uint16_t> table(picture.compressed);
  quillark_draw_compressed(tft, x, y, table.items(), table.length());
}

void AdafruitMasked(RecordingPanel& panel, const Picture& picture, int16_t x, int16_t y) {
  quillark_test::RecordingSpitft tft(panel);
  const Guarded<uint16_t> table(picture.plain);
  const Guarded<uint8_t> mask(picture.mask);
  quillark_draw_masked(tft, x, y, table.items(), table.length(), mask.items(), mask.length());
}

// A canvas in RAM, its pixels copied to the panel afterwards.
template <class Draw>
void OnCanvas(RecordingPanel& panel, Draw draw) {
  GFXcanvas16 canvas(static_cast<uint16_t>(panel.width()), static_cast<uint16_t>(panel.height()));
  std::fill(canvas.getBuffer(), canvas.getBuffer() + panel.width() * panel.height(),
            RecordingPanel::kBackground);
  draw(canvas);
  for (int y = 0; y < panel.height(); ++y) {
    for (int x = 0; x < panel.width(); ++x)
      panel.Plot(x, y, canvas.getBuffer()[y * panel.width() + x]);
  }
}

void AdafruitCanvasPlain(RecordingPanel& panel, const Picture& picture, int16_t x, int16_t y) {
  const Guarded<uint16_t> table(picture.plain);
  OnCanvas(panel, [&](GFXcanvas16& canvas) {
    quillark_draw_plain(canvas, x, y, table.items(), table.length());
  });
}

void AdafruitCanvasCompressed(RecordingPanel& panel, const Picture& picture, int16_t x, int16_t y) {
  const Guarded<uint16_t> table(picture.compressed);
  OnCanvas(panel, [&](GFXcanvas16& canvas) {
    quillark_draw_compressed(canvas, x, y, table.items(), table.length());
  });
}

void AdafruitCanvasMasked(RecordingPanel& panel, const Picture& picture, int16_t x, int16_t y) {
  const Guarded<uint16_t> table(picture.plain);
  const Guarded<uint8_t> mask(picture.mask);
  OnCanvas(panel, [&](GFXcanvas16& canvas) {
    quillark_draw_masked(canvas, x, y, table.items(), table.length(), mask.items(), mask.length());
  });
}

// The swap setting starts opposite to the one the table needs, and must be back after.
void TftEspiPlain(RecordingPanel& panel, const Picture& picture, int16_t x, int16_t y) {
  TFT_eSPI tft(panel);
  const Guarded<uint16_t> table(picture.plain);
  quillark_draw_plain(tft, x, y, table.items(), table.length());
  EXPECT_FALSE(tft.getSwapBytes()) << "swap setting not restored";
}

void TftEspiCompressed(RecordingPanel& panel, const Picture& picture, int16_t x, int16_t y) {
  TFT_eSPI tft(panel);
  const Guarded<uint16_t> table(picture.compressed);
  quillark_draw_compressed(tft, x, y, table.items(), table.length());
}

// The swap setting starts opposite to the one the table needs, and must be back after.
void TftEspiImage(RecordingPanel& panel, const Picture& picture, int16_t x, int16_t y) {
  TFT_eSPI tft(panel);
  const Guarded<uint16_t> table(picture.plain);
  tft.setSwapBytes(false);
  quillark_push_image(tft, x, y, table.items(), table.length(), false);
  EXPECT_FALSE(tft.getSwapBytes()) << "swap setting not restored";
}

// The plain table with each pixel word's bytes exchanged, its header as it was.
std::vector<uint16_t> SwappedPixels(const std::vector<uint16_t>& plain) {
  std::vector<uint16_t> swapped = plain;
  for (size_t i = quillark_test::ReadersYield(plain, false).firstPixel; i < swapped.size(); ++i)
    swapped[i] = static_cast<uint16_t>(swapped[i] << 8 | swapped[i] >> 8);
  return swapped;
}

void TftEspiSwappedImage(RecordingPanel& panel, const Picture& picture, int16_t x, int16_t y) {
  const std::vector<uint16_t> swapped = SwappedPixels(picture.plain);
  TFT_eSPI tft(panel);
  const Guarded<uint16_t> table(swapped);
  tft.setSwapBytes(true);
  quillark_push_image(tft, x, y, table.items(), table.length(), true);
  EXPECT_TRUE(tft.getSwapBytes()) << "swap setting not restored";
}

// A sprite of the panel's size on a screen that must stay as it was; what the sprite holds
// afterwards is copied to the panel.
template <class Draw>
void IntoSprite(RecordingPanel& panel, Draw draw) {
  RecordingPanel screen(kScreenWidth, kScreenHeight);
  const std::vector<uint16_t> untouched = screen.pixels();
  TFT_eSPI tft(screen);
  TFT_eSprite sprite(&tft);
  sprite.createSprite(static_cast<int16_t>(panel.width()), static_cast<int16_t>(panel.height()));
  draw(sprite);
  panel.Take(sprite.memory());
  if (screen.pixels() != untouched || screen.fills() != 0 || screen.calls("pushImage") != 0)
    panel.Fault("drawn on the screen, not into the sprite");
}

void TftEspiSpritePlain(RecordingPanel& panel, const Picture& picture, int16_t x, int16_t y) {
  const Guarded<uint16_t> table(picture.plain);
  IntoSprite(panel, [&](TFT_eSprite& sprite) {
    quillark_draw_plain(sprite, x, y, table.items(), table.length());
    EXPECT_FALSE(sprite.getSwapBytes()) << "swap setting not restored";
  });
}

void TftEspiSpriteCompressed(RecordingPanel& panel, const Picture& picture, int16_t x, int16_t y) {
  const Guarded<uint16_t> table(picture.compressed);
  IntoSprite(panel, [&](TFT_eSprite& sprite) {
    quillark_draw_compressed(sprite, x, y, table.items(), table.length());
  });
}

void TftEspiSpriteSwappedImage(RecordingPanel& panel, const Picture& picture, int16_t x,
                               int16_t y) {
  const Guarded<uint16_t> table(SwappedPixels(picture.plain));
  IntoSprite(panel, [&](TFT_eSprite& sprite) {
    sprite.setSwapBytes(true);
    quillark_push_image(sprite, x, y, table.items(), table.length(), true);
    EXPECT_TRUE(sprite.getSwapBytes()) << "swap setting not restored";
  });
}

void LovyanGfxPlain(RecordingPanel& panel, const Picture& picture, int16_t x, int16_t y) {
  lgfx::LGFXBase lcd(panel);
  const Guarded<uint16_t> table(picture.plain);
  quillark_draw_plain(lcd, x, y, table.items(), table.length());
}

void LovyanGfxCompressed(RecordingPanel& panel, const Picture& picture, int16_t x, int16_t y) {
  lgfx::LGFXBase lcd(panel);
  const Guarded<uint16_t> table(picture.compressed);
  quillark_draw_compressed(lcd, x, y, table.items(), table.length());
}

const Method kMethods[] = {
    {"AdafruitPlain", Reads::kPlain, AdafruitPlain},
    {"AdafruitCompressed", Reads::kCompressed, AdafruitCompressed},
    {"AdafruitMasked", Reads::kMasked, AdafruitMasked},
    {"AdafruitCanvasPlain", Reads::kPlain, AdafruitCanvasPlain},
    {"AdafruitCanvasCompressed", Reads::kCompressed, AdafruitCanvasCompressed},
    {"AdafruitCanvasMasked", Reads::kMasked, AdafruitCanvasMasked},
    {"TftEspiPlain", Reads::kPlain, TftEspiPlain},
    {"TftEspiCompressed", Reads::kCompressed, TftEspiCompressed},
    {"TftEspiImage", Reads::kPlain, TftEspiImage},
    {"TftEspiSwappedImage", Reads::kPlain, TftEspiSwappedImage},
    {"TftEspiSpritePlain", Reads::kPlain, TftEspiSpritePlain},
    {"TftEspiSpriteCompressed", Reads::kCompressed, TftEspiSpriteCompressed},
    {"TftEspiSpriteSwappedImage", Reads::kPlain, TftEspiSpriteSwappedImage},
    {"LovyanGfxPlain", Reads::kPlain, LovyanGfxPlain},
    {"LovyanGfxCompressed", Reads::kCompressed, LovyanGfxCompressed},
};

// What the readers yield from the table the method reads, placed at (x, y).
std::vector<uint16_t> Expected(Reads reads, const Picture& picture, int x, int y) {
  const quillark_test::TableYield yield =
      quillark_test::ReadersYield(reads == Reads::kCompressed ? picture.compressed : picture.plain,
                                  reads == Reads::kCompressed);
  const unsigned int width = yield.width;
  const std::vector<uint16_t>& pixels = yield.pixels;
  RecordingPanel panel(kScreenWidth, kScreenHeight);
  if (width == 0) return panel.pixels();
  size_t rows = (pixels.size() + width - 1) / width;
  if (reads == Reads::kMasked)
    rows = std::min(pixels.size() / width, picture.mask.size() / ((width + 7u) / 8u));

  for (size_t i = 0; i < rows * width && i < pixels.size(); ++i) {
    const int column = static_cast<int>(i % width), row = static_cast<int>(i / width);
    if (reads == Reads::kMasked && !quillark_test::MaskOpaque(picture.mask, width, column, row))
      continue;
    panel.Plot(x + column, y + row, pixels[i]);
  }
  return panel.pixels();
}

std::string FirstDifference(const std::vector<uint16_t>& drawn,
                            const std::vector<uint16_t>& expected) {
  for (size_t i = 0; i < drawn.size(); ++i) {
    if (drawn[i] == expected[i]) continue;
    std::ostringstream out;
    out << std::hex << "pixel " << std::dec << i % kScreenWidth << ", " << i / kScreenWidth
        << std::hex << " is 0x" << drawn[i] << ", the readers say 0x" << expected[i];
    return out.str();
  }
  return "";
}

struct Position {
  int16_t x, y;
};

// Whole on the screen, cut at each edge and corner, wholly off it, and at the ends of int16_t.
const Position kPositions[] = {
    {0, 0},       {7, 3},         {300, 100},       {-5, -3},      {-100, 200},   {250, 230},
    {0, 239},     {319, -10},     {-126, 0},        {-127, 0},     {320, 0},      {0, 240},
    {-300, -300}, {32767, 32767}, {-32768, -32768}, {-32768, 100}, {100, -32768},
};

class DisplayAdapterTest : public ::testing::TestWithParam<std::tuple<Method, Picture>> {};

TEST_P(DisplayAdapterTest, PanelShowsWhatTheReadersYield) {
  const Method& method = std::get<0>(GetParam());
  const Picture& picture = std::get<1>(GetParam());
  for (const Position& at : kPositions) {
    SCOPED_TRACE("at " + std::to_string(at.x) + ", " + std::to_string(at.y));
    RecordingPanel panel(kScreenWidth, kScreenHeight);
    method.draw(panel, picture, at.x, at.y);
    EXPECT_EQ(FirstDifference(panel.pixels(), Expected(method.reads, picture, at.x, at.y)), "");
    for (const std::string& fault : panel.faults())
      ADD_FAILURE() << fault;
  }
}

INSTANTIATE_TEST_SUITE_P(Drawings, DisplayAdapterTest,
                         ::testing::Combine(::testing::ValuesIn(kMethods),
                                            ::testing::ValuesIn(Pictures())),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

// The two ends of a run that the screen's edge cuts join into one run: one call per run of the
// window, not one per piece.
TEST(DisplayAdapterRunsTest, EqualPixelsFollowingInTheWindowGoOutAsOneRun) {
  RecordingPanel panel(kScreenWidth, kScreenHeight);
  lgfx::LGFXBase lcd(panel);
  // 4 x 2, A A B B over B B B C, cut to its two right-hand columns: B B then B C in the window.
  const Guarded<uint16_t> table({0x0402, 0x1111, 0x1111, 2, 0x2222, 0x2222, 5, 0x3333});
  quillark_draw_compressed(lcd, -2, 0, table.items(), table.length());
  EXPECT_EQ(panel.fills(), 2);
  EXPECT_TRUE(panel.faults().empty());
}

// A plain table goes to the library's call for many pixels, cut or whole, never a run or a
// pixel at a time.
struct BulkCase {
  const char* name;
  void (*draw)(RecordingPanel& panel, const Picture& picture, int16_t x, int16_t y);
  const char* call;
};

void PrintTo(const BulkCase& bulk, std::ostream* out) {
  *out << bulk.name;
}

class DisplayAdapterBulkTest : public ::testing::TestWithParam<BulkCase> {};

TEST_P(DisplayAdapterBulkTest, PlainTablesGoToTheLibrarysBulkCall) {
  for (const Picture& picture : Pictures()) {
    if (picture.name == "Empty") continue;
    for (const Position& at : {Position{0, 0}, Position{-1, -1}, Position{300, 230}}) {
      SCOPED_TRACE(picture.name + " at " + std::to_string(at.x) + ", " + std::to_string(at.y));
      RecordingPanel panel(kScreenWidth, kScreenHeight);
      GetParam().draw(panel, picture, at.x, at.y);
      EXPECT_NE(panel.calls(GetParam().call), 0);
      EXPECT_EQ(panel.fills(), 0);
      EXPECT_EQ(panel.calls("writePixel") + panel.calls("drawPixel"), 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Adapters, DisplayAdapterBulkTest,
                         ::testing::Values(BulkCase{"Adafruit", AdafruitPlain, "writePixels"},
                                           BulkCase{"TftEspi", TftEspiPlain, "pushImage"},
                                           BulkCase{"TftEspiSprite", TftEspiSpritePlain,
                                                    "pushImage"},
                                           BulkCase{"LovyanGfx", LovyanGfxPlain, "pushImage"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
