// quillark-convert on pictures that are not plain files on a sound disk: special files, read
// errors, and files far larger than the picture they hold.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>

#include "tests/app/ConvertRun.h"
#include "tests/app/RunCommand.h"

namespace quillark {
namespace {

namespace fs = std::filesystem;
using testing::kConvert;
using testing::Picture;
using testing::ReadFile;
using testing::RunCommand;
using testing::TempDir;

// The one line quillark-convert reports a picture that cannot be read with.
std::string Refusal(const std::string& path, const std::string& message) {
  return "quillark-convert: " + path + ": " + message + ".\n";
}

struct SpecialFileCase {
  const char* name;
  const char* file;
  std::function<void(const std::string& path)> make;
  const char* reason;
};

void PrintTo(const SpecialFileCase& c, std::ostream* out) {
  *out << c.name;
}

class SpecialFileTest : public ::testing::TestWithParam<SpecialFileCase> {};

// Refused at once, without waiting for a writer or reading a device without end.
TEST_P(SpecialFileTest, IsRefusedAtOnceWithWhatItIs) {
  const SpecialFileCase& c = GetParam();
  TempDir dir;
  const std::string path = dir / c.file;
  c.make(path);
  const auto result = RunCommand({kConvert, path});
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, Refusal(path, "Cannot open file \"" + path + "\". " + c.reason));
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(testing::ListFolder(dir.path()), std::string(c.file) + "\n");
}

void MakeFifo(const std::string& path) {
  ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
}

void MakeSocket(const std::string& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.size(), sizeof address.sun_path);
  path.copy(address.sun_path, path.size());
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  close(fd);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SpecialFileTest,
    ::testing::Values(
        SpecialFileCase{"FifoBitmap", "pipe.bmp", MakeFifo,
                        "Is a FIFO (named pipe), not a regular file"},
        SpecialFileCase{"FifoJpeg", "pipe.jpg", MakeFifo,
                        "Is a FIFO (named pipe), not a regular file"},
        SpecialFileCase{"LinkToADevice", "zero.jpg",
                        [](const std::string& path) { fs::create_symlink("/dev/zero", path); },
                        "Is a character device, not a regular file"},
        SpecialFileCase{"Folder", "folder.bmp",
                        [](const std::string& path) { fs::create_directory(path); },
                        "Is a directory"},
        SpecialFileCase{"Socket", "socket.bmp", MakeSocket, "Is a socket, not a regular file"}),
    [](const auto& info) { return std::string(info.param.name); });

// A progressive JPEG with a comment of 64 KiB before its end-of-image marker: its header lies
// in the first block the reader takes, the rest of the file is read only when it is drawn.
std::string JpegReadPastItsHeader(const TempDir& dir) {
  const std::string path = dir / "failing.jpg";
  std::string bytes = ReadFile(testing::kData + "/jpeg/prog_c420_photo_255x255.jpg");
  const std::string comment = "\xFF\xFE\xFF\xFF" + std::string(0xFFFF - 2, 'c');
  bytes.insert(bytes.size() - 2, comment);
  testing::WriteFile(path, bytes);
  return path;
}

struct ReadErrorCase {
  const char* name;
  std::function<std::string(const TempDir& dir)> place;
  int64_t at;  // the first byte that does not read; from the end of the file when negative
};

void PrintTo(const ReadErrorCase& c, std::ostream* out) {
  *out << c.name;
}

class ReadErrorTest : public ::testing::TestWithParam<ReadErrorCase> {};

TEST_P(ReadErrorTest, FailsTheOpenAndWritesNothing) {
  const ReadErrorCase& c = GetParam();
  TempDir dir;
  const std::string path = c.place(dir);
  const int64_t size = static_cast<int64_t>(fs::file_size(path));
  const auto result = RunCommand(
      {kConvert, path}, testing::WithFault("failing.", "EIO", c.at < 0 ? size + c.at : c.at));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, Refusal(path, "Cannot read file \"" + path + "\". Input/output error"));
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(testing::ListFolder(dir.path()), fs::path(path).filename().string() + "\n");
}

std::function<std::string(const TempDir&)> Corpus(const std::string& file) {
  return [file](const TempDir& dir) { return Picture(dir, file, "failing"); };
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, ReadErrorTest,
    ::testing::Values(ReadErrorCase{"BitmapHeader", Corpus("bmp/c_10x5_rgb24.bmp"), 0},
                      ReadErrorCase{"BitmapRows", Corpus("bmp/c_255x255_rgb24.bmp"), 100'000},
                      ReadErrorCase{"RleBitmapData", Corpus("bmp/g_pal8rle.bmp"), -200},
                      ReadErrorCase{"JpegHeader", Corpus("jpeg/c420_photo_255x255_q75.jpg"), 0},
                      ReadErrorCase{"JpegScan", Corpus("jpeg/c420_photo_255x255_q75.jpg"), -3000},
                      ReadErrorCase{"JpegAtItsDraw", JpegReadPastItsHeader, -2},
                      ReadErrorCase{"PngHeader", Corpus("png/basn6a08.png"), 0},
                      ReadErrorCase{"PngImageData", Corpus("png-cases/tall_rgb_24x280.png"), 3000},
                      ReadErrorCase{"PngAfterTheImage", Corpus("png/basn6a08.png"), -3}),
    [](const auto& info) { return std::string(info.param.name); });

class HugeFileTest : public ::testing::TestWithParam<const char*> {};

// A picture followed by 4 GiB of padding (a sparse file) gives the table of the picture alone;
// reading any of the padding beyond the first block fails, so the reader stops where the
// picture's data ends.
TEST_P(HugeFileTest, ReadsOnlyThePicturesData) {
  TempDir dir;
  const std::string plain = Picture(dir, GetParam(), "plain");
  const std::string padded = Picture(dir, GetParam(), "padded");
  const uintmax_t size = fs::file_size(padded);
  fs::resize_file(padded, size + (uintmax_t{4} << 30));
  ASSERT_EQ(RunCommand({kConvert, "-n", "pic", plain}).status, 0);

  const auto result =
      RunCommand({kConvert, "-n", "pic", padded}, testing::WithFault("padded.", "EIO", 1 << 20));
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(testing::WithoutWarnings(result.err), "");
  EXPECT_TRUE(ReadFile(dir / "padded.c") == ReadFile(dir / "plain.c"));
}

INSTANTIATE_TEST_SUITE_P(Pictures, HugeFileTest,
                         ::testing::Values("bmp/c_10x5_rgb24.bmp", "bmp/g_pal8rle.bmp",
                                           "jpeg/c420_photo_255x255_q75.jpg",
                                           "jpeg/prog_c420_photo_255x255.jpg",
                                           "jpeg/seq_multiscan_c420_photo_255x255.jpg"),
                         [](const auto& info) {
                           std::string name = fs::path(info.param).stem().string();
                           std::replace_if(
                               name.begin(), name.end(), [](char c) { return !std::isalnum(c); },
                               '_');
                           return name;
                         });

// A gigabyte that is no JPEG at all is refused from its first bytes.
TEST(HugeFileTest, RefusesAGigabyteOfNothingFromItsStart) {
  TempDir dir;
  const std::string path = dir / "nothing.jpg";
  testing::WriteFile(path, "");
  fs::resize_file(path, uintmax_t{1} << 30);
  const auto result = RunCommand({kConvert, path}, testing::WithFault("nothing.", "EIO", 1 << 20));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, Refusal(path, "JPEG error #53: not a JPEG file"));
}

}  // namespace
}  // namespace quillark
