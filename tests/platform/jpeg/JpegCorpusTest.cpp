// Every file of the reference corpus: outcome, message number, size, and every pixel of the
// part a canvas shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Exceptions.h"
#include "platform/JpegReader.h"
#include "tests/support/PngFile.h"

namespace quillark {
namespace {

// Decodes the files that a tab-separated manifest lists and compares each result with what its
// line says. The manifest is read before the tests run, and each line becomes a test of its own. A
// line's outcome decides how far its test goes: loading must fail, decoding must fail after a load
// that works, only the sizes are checked, or the pixels are compared with a PNG in the expected
// folder as well.
const std::string kCorpus = QUILLARK_TEST_DATA "/jpeg/";

struct CorpusCase {
  std::string file;
  std::string outcome;
  int code = 0;
  int width = 0;
  int height = 0;
};

void PrintTo(const CorpusCase& c, std::ostream* out) {
  *out << c.file;
}

// The first line is skipped as the heading. A "-" becomes 0; a number cell that is empty makes
// std::stoi throw.
std::vector<CorpusCase> ReadManifest() {
  std::ifstream manifest(kCorpus + "manifest.tsv");
  std::vector<CorpusCase> cases;
  std::string line;
  std::getline(manifest, line);
  while (std::getline(manifest, line)) {
    std::istringstream fields(line);
    CorpusCase c;
    std::string code, width, height;
    std::getline(fields, c.file, '\t');
    std::getline(fields, c.outcome, '\t');
    std::getline(fields, code, '\t');
    std::getline(fields, width, '\t');
    std::getline(fields, height, '\t');
    c.code = code == "-" ? 0 : std::stoi(code);
    c.width = width == "-" ? 0 : std::stoi(width);
    c.height = height == "-" ? 0 : std::stoi(height);
    cases.push_back(c);
  }
  return cases;
}

// GoogleTest takes only letters, digits and underscores, and no name twice, so "a-b.jpg" becomes
// "a_b" and files that differ only in punctuation or extension would clash.
std::string CaseName(const ::testing::TestParamInfo<CorpusCase>& info) {
  std::string name = info.param.file.substr(0, info.param.file.find('.'));
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
  return name;
}

// How the decoded part differs from the expected picture's top-left corner.
std::string Differences(const Raster& decoded, const Raster& expected) {
  int differing = 0;
  int largest = 0;
  std::string first;
  for (int y = 0; y < decoded.height; ++y) {
    for (int x = 0; x < decoded.width; ++x) {
      // Each raster is indexed by its own width, since the decoded one may be narrower: at widths
      // 320 and 400, pixel (5, 2) is element 645 here and 805 in the expected picture.
      const uint32_t got = decoded.colours[static_cast<size_t>(y) * decoded.width + x];
      const uint32_t want = expected.colours[static_cast<size_t>(y) * expected.width + x];
      if (got == want) continue;
      if (differing++ == 0) {
        std::ostringstream at;
        at << "first at (" << x << ", " << y << "): " << std::hex << got << " instead of " << want;
        first = at.str();
      }
      // The three low bytes are compared one by one; a pixel that differs only in its top byte
      // still counts, with a difference of 0.
      for (int shift : {0, 8, 16}) {
        largest = std::max(largest, std::abs(int(got >> shift & 255) - int(want >> shift & 255)));
      }
    }
  }
  if (differing == 0) return "";
  return std::to_string(differing) + " pixels differ, by up to " + std::to_string(largest) + "; " +
         first;
}

class JpegCorpusTest : public ::testing::TestWithParam<CorpusCase> {};

TEST_P(JpegCorpusTest, DecodesAsTheReference) {
  const CorpusCase& c = GetParam();
  TJPEGImage picture;
  if (c.outcome == "load_error") {
    try {
      picture.LoadFromFile(kCorpus + c.file);
      FAIL() << "loaded";
    } catch (const EJPEG& error) {
      EXPECT_EQ(error.Code(), c.code);
      EXPECT_EQ(error.Message(), "JPEG error #" + std::to_string(c.code));
    }
    return;
  }
  picture.LoadFromFile(kCorpus + c.file);
  EXPECT_EQ(picture.Width(), c.width);
  EXPECT_EQ(picture.Height(), c.height);
  if (c.outcome == "draw_error") {
    // A failed decode must not leave a picture behind that a second call would return, so both
    // calls have to raise the same number.
    for (int attempt = 0; attempt < 2; ++attempt) {
      try {
        picture.Visible();
        FAIL() << "decoded";
      } catch (const EJPEG& error) {
        EXPECT_EQ(error.Code(), c.code);
      }
    }
    return;
  }
  const Raster& decoded = picture.Visible();
  EXPECT_EQ(decoded.width, std::min(c.width, TCanvas::kWidth));
  EXPECT_EQ(decoded.height, std::min(c.height, TCanvas::kHeight));
  if (c.outcome == "four_component") return;
  const Raster expected =
      testing::ReadPng(kCorpus + "expected/" + c.file.substr(0, c.file.rfind('.')) + ".png");
  // These stop the test, because Differences indexes the expected pixels without checking bounds.
  ASSERT_EQ(expected.width, c.width);
  ASSERT_EQ(expected.height, c.height);
  EXPECT_EQ(Differences(decoded, expected), "");
}

INSTANTIATE_TEST_SUITE_P(Corpus, JpegCorpusTest, ::testing::ValuesIn(ReadManifest()), CaseName);

}  // namespace
}  // namespace quillark
