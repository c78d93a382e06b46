// Every message number that a file of the corpus stops the decoder with has words for the
// converter to report.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "jpeg/JpegErrorMeaning.h"
#include "tests/support/CorpusManifest.h"

namespace quillark {
namespace {

TEST(JpegErrorMeaningTest, EveryRefusedCorpusFileHasWords) {
  std::set<int> codes;
  for (const testing::ManifestRow& row :
       testing::ReadCorpusManifest(QUILLARK_TEST_DATA "/jpeg/manifest.tsv")) {
    if (row["outcome"].ends_with("_error")) codes.insert(row.Number("code"));
  }
  ASSERT_FALSE(codes.empty());
  for (const int code : codes)
    EXPECT_NE(JpegErrorMeaning(code), "") << "JPEG error #" << code;
}

// Numbers the decoder has only for faults of its own, or none at all, get no words.
TEST(JpegErrorMeaningTest, UnknownNumbersGetNone) {
  for (const int code : {0, -1, 100000})
    EXPECT_EQ(JpegErrorMeaning(code), "") << code;
}

}  // namespace
}  // namespace quillark
