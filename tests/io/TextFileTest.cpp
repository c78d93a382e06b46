#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "io/TextFile.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// Lines of different lengths, each numbered, so that a piece written twice or left out shows.
std::string NumberedLines(size_t bytes) {
  std::string text;
  for (int line = 0; text.size() < bytes; ++line)
    text += std::to_string(line) + std::string(static_cast<size_t>(line % 97), '.') + "\r\n";
  text.resize(bytes);
  return text;
}

// The blocks allocated ahead of the text while it was written are given back wherever the
// text ends: past the first megabyte allocated, past the doubled allocation, and before the
// first write.
TEST(TextFileTest, FinishedFileHoldsItsTextAndNoBlocksPastIt) {
  for (const size_t bytes : {(size_t{3} << 19) + 1, (size_t{3} << 20) + 100, size_t{1000}}) {
    SCOPED_TRACE(bytes);
    TempDir dir;
    WriteFile(dir / "table.c", "an earlier table\r\n");
    const std::string text = NumberedLines(bytes);
    TextFile file;
    file.Assign(dir / "table.c");
    file.Rewrite();
    for (size_t at = 0; at < text.size(); at += 1000)
      file.Write(std::string_view(text).substr(at, 1000));
    file.Close();

    EXPECT_EQ(ReadFile(dir / "table.c"), text);
    struct stat written;
    ASSERT_EQ(stat((dir / "table.c").c_str(), &written), 0);
    // A file system may round up to its blocks, never to the megabyte allocated ahead.
    EXPECT_LT(static_cast<size_t>(written.st_blocks) * 512, bytes + 256 * 1024);
  }
}

}  // namespace
}  // namespace quillark
