/*
 * Drives conversions into output paths that cannot be written, or from a picture that breaks off
 * halfway, and checks the error reported and that what stood at the output is still there. Most
 * cases go through ConvertNoise, which turns the outcome into a string, so one comparison covers
 * success and failure alike. The folder is then listed to show that no temporary file stays
 * behind. The last tests check successful conversions: what must survive when a table is replaced
 * through a link, over an existing file or on a device.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "convert/Convert.h"
#include "open/OpenPicture.h"
#include "tests/convert/RequestFor.h"
#include "tests/support/FakeSource.h"
#include "tests/support/NoiseRaster.h"
#include "tests/support/TempDir.h"
#include "tests/support/Unprivileged.h"

namespace quillark {
namespace {

namespace fs = std::filesystem;
using testing::ListFolder;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

const char kEarlier[] = "an earlier table\r\n";

// A 255 x 255 picture of noise: an uncompressed table of about 460 KB.
testing::FakeSource& Noise() {
  // Built on first use and shared by the conversions of all later tests in the process.
  static testing::FakeSource grid(testing::NoiseRaster(255, 255));
  return grid;
}

Request NoiseRequest(const std::string& output) {
  Request request = testing::RequestFor("/pictures/noise.bmp", output, "noise");
  // Uncompressed, the table's size follows from the pixel count alone: 65,025 values, far more
  // than the 64 KB disk below can hold.
  request.choices.compressed = false;
  return request;
}

// The message of the conversion's failure, or "" when it succeeded.
std::string ConvertNoise(const std::string& output) {
  // Only Exception becomes a message; anything else thrown escapes and fails the test.
  try {
    Convert(NoiseRequest(output), Noise());
  } catch (const Exception& error) {
    return error.Message();
  }
  return "";
}

// A small file system of its own, which needs root to mount; removed at the end.
class SmallFileSystem {
 public:
  SmallFileSystem(const std::string& folder, const char* options) : folder_(folder) {
    fs::create_directory(folder_);
    // A refused mount is remembered rather than reported, so that the tests can skip and the
    // destructor does not unmount what was never mounted.
    mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", 0, options) == 0;
  }
  ~SmallFileSystem() {
    if (mounted_) umount(folder_.c_str());
  }
  bool mounted() const { return mounted_; }
  // Remounting keeps the files already there, so the earlier table has to be written before this
  // call.
  void MakeReadOnly() { mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr); }

 private:
  std::string folder_;
  bool mounted_ = false;
};

// A picture whose data turns out damaged after its first row, as a reader finds it while it
// hands the rows over.
class DamagedPicture final : public TGraphic {
 public:
  DamagedPicture() : TGraphic({300, 2}) {}
  void LoadFromFile(const std::string&) override {}
  int Width() const override { return 300; }
  int Height() const override { return 2; }
  const Raster& Visible() override { throw Exception("damaged"); }
  // One good row goes out before the exception, so the failure comes when output may already have
  // begun.
  void ReadRows(RowSink& sink) override {
    const std::vector<uint32_t> row(300, kWhite);
    sink.TakeRow(0, row.data(), nullptr);
    throw Exception("damaged");
  }
};

TEST(WriteFailureTest, ReadersFailureHalfwayKeepsTheEarlierTableAndHeader) {
  TempDir dir;
  WriteFile(dir / "pic.c", kEarlier);
  WriteFile(dir / "pic.h", kEarlier);
  const std::unique_ptr<RowSource> picture = SourceOf(std::make_unique<DamagedPicture>(), {300, 2});
  Request request = testing::RequestFor(dir / "pic.bmp", dir / "pic.c", "pic");
  // With a header asked for, pic.h is at stake as well as pic.c, and both must survive.
  request.header = true;
  request.mask = true;
  request.preview = true;
  EXPECT_THROW(Convert(request, *picture), Exception);
  EXPECT_EQ(ReadFile(dir / "pic.c"), kEarlier);
  EXPECT_EQ(ReadFile(dir / "pic.h"), kEarlier);
  // No temporary file is left beside them.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

TEST(WriteFailureTest, FullDiskKeepsTheEarlierTable) {
  TempDir dir;
  // Declared after dir, so it is destroyed first and unmounted while the folder around it still
  // exists.
  SmallFileSystem disk(dir / "disk", "size=64k");
  if (!disk.mounted()) GTEST_SKIP() << "mounting a small file system needs root";
  WriteFile(dir / "disk/noise.c", kEarlier);

  EXPECT_EQ(ConvertNoise(dir / "disk/noise.c"), "I/O error 112");
  EXPECT_EQ(ReadFile(dir / "disk/noise.c"), kEarlier);
  EXPECT_EQ(ListFolder(dir.path() / "disk"), "noise.c\n");
}

TEST(WriteFailureTest, ReadOnlyFileSystemIsAccessDenied) {
  TempDir dir;
  // One megabyte has room for the whole table, so only the read-only state can make this
  // conversion fail.
  SmallFileSystem disk(dir / "disk", "size=1m");
  if (!disk.mounted()) GTEST_SKIP() << "mounting a small file system needs root";
  WriteFile(dir / "disk/noise.c", kEarlier);
  disk.MakeReadOnly();

  EXPECT_EQ(ConvertNoise(dir / "disk/noise.c"), "File access denied: the file system is read-only");
  EXPECT_EQ(ReadFile(dir / "disk/noise.c"), kEarlier);
}

TEST(WriteFailureTest, MissingFolderIsAnInvalidFilename) {
  TempDir dir;
  EXPECT_EQ(ConvertNoise(dir / "gone/noise.c"), "Invalid filename");
  EXPECT_EQ(ListFolder(dir.path()), "");
}

TEST(WriteFailureTest, OverlongNameIsAnInvalidFilename) {
  TempDir dir;
  EXPECT_EQ(ConvertNoise(dir / (std::string(300, 'n') + ".c")),
            "Invalid filename: the name is too long for the file system");
  // Here no single name is too long: the path as a whole is, at 5,007 characters against Linux's
  // limit of 4,096.
  EXPECT_EQ(ConvertNoise(std::string(5000, '/') + "noise.c"),
            "Invalid filename: the name is too long for the file system");
  EXPECT_EQ(ListFolder(dir.path()), "");
}

TEST(WriteFailureTest, LongestNameStillGetsATemporaryFile) {
  TempDir dir;
  // 253 + 2 = 255 bytes, the most a name may have on common Linux file systems. A temporary name
  // made by adding to this one would not fit.
  const std::string name = std::string(253, 'n') + ".c";
  EXPECT_EQ(ConvertNoise(dir / name), "");
  EXPECT_EQ(ListFolder(dir.path()), name + "\n");
}

TEST(WriteFailureTest, ReadOnlyTableIsAccessDenied) {
  TempDir dir;
  // The folder is open to everyone, so the refusal must come from the file's own mode; a rename
  // over it would need write permission on the folder only.
  fs::permissions(dir.path(), fs::perms::all);
  WriteFile(dir / "noise.c", kEarlier);
  fs::permissions(dir / "noise.c", fs::perms::owner_read | fs::perms::group_read);

  // Root passes over permission bits, hence the unprivileged run.
  EXPECT_EQ(testing::RunUnprivileged([&] { return ConvertNoise(dir / "noise.c"); }),
            "File access denied");
  EXPECT_EQ(ReadFile(dir / "noise.c"), kEarlier);
  EXPECT_EQ(ListFolder(dir.path()), "noise.c\n");
}

TEST(WriteFailureTest, FolderWithoutWritePermissionIsAccessDenied) {
  TempDir dir;
  // The folder can be entered and listed, but no file can be created in it.
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  EXPECT_EQ(testing::RunUnprivileged([&] { return ConvertNoise(dir / "noise.c"); }),
            "File access denied");
  EXPECT_EQ(ListFolder(dir.path()), "");
}

TEST(WriteFailureTest, FolderInPlaceOfTheTableIsAccessDenied) {
  TempDir dir;
  fs::create_directory(dir / "noise.c");
  EXPECT_EQ(ConvertNoise(dir / "noise.c"), "File access denied");
  EXPECT_TRUE(fs::is_directory(dir / "noise.c"));
}

TEST(WriteFailureTest, TooManyOpenFiles) {
  TempDir dir;
  WriteFile(dir / "noise.c", kEarlier);
  // Both outcomes once before the limit: the sanitizers check each class the first time it is
  // used, with descriptors of their own.
  ASSERT_EQ(ConvertNoise("/dev/null"), "");
  ASSERT_EQ(ConvertNoise(dir / "gone/noise.c"), "Invalid filename");
  rlimit saved;
  getrlimit(RLIMIT_NOFILE, &saved);
  // The lowest free descriptor becomes the limit, so the next open fails.
  const int lowestFree = dup(0);
  close(lowestFree);
  rlimit tight = saved;
  // The limit is one above the highest descriptor allowed: if 5 is the lowest free, a limit of 5
  // still permits 0 to 4 and refuses 5. Only the soft limit changes, so it can be raised again
  // without privileges.
  tight.rlim_cur = static_cast<rlim_t>(lowestFree);
  setrlimit(RLIMIT_NOFILE, &tight);
  const std::string message = ConvertNoise(dir / "noise.c");
  // Restored before the checks, because reading the file and listing the folder need descriptors
  // too.
  setrlimit(RLIMIT_NOFILE, &saved);

  EXPECT_EQ(message, "Too many open files");
  EXPECT_EQ(ReadFile(dir / "noise.c"), kEarlier);
  EXPECT_EQ(ListFolder(dir.path()), "noise.c\n");
}

TEST(ReplaceTest, SymbolicLinkStaysALinkToTheNewTable) {
  TempDir dir;
  fs::create_directory(dir / "real");
  WriteFile(dir / "real/noise.c", kEarlier);
  // A relative target is resolved from the link's own folder, so this leads to dir/real/noise.c.
  fs::create_symlink("real/noise.c", dir / "noise.c");

  EXPECT_EQ(ConvertNoise(dir / "noise.c"), "");
  EXPECT_TRUE(fs::is_symlink(dir / "noise.c"));
  EXPECT_EQ(fs::read_symlink(dir / "noise.c"), "real/noise.c");
  EXPECT_EQ(ReadFile(dir / "real/noise.c").substr(0, 15), "const uint16_t ");
  // The new table belongs in the target's folder, with nothing left beside it.
  EXPECT_EQ(ListFolder(dir.path() / "real"), "noise.c\n");
}

TEST(ReplaceTest, KeepsThePermissionsOfTheTableItReplaces) {
  TempDir dir;
  WriteFile(dir / "noise.c", kEarlier);
  // Mode 0640, which differs from the 0644 a new file gets under the common umask of 022, so a
  // match there is no accident.
  const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(dir / "noise.c", mode);

  EXPECT_EQ(ConvertNoise(dir / "noise.c"), "");
  EXPECT_EQ(fs::status(dir / "noise.c").permissions(), mode);
}

TEST(ReplaceTest, WritesDevicesInPlace) {
  EXPECT_EQ(ConvertNoise("/dev/null"), "");
  // Replacing the path by a rename, as root could, would leave a regular file where the device
  // was.
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

}  // namespace
}  // namespace quillark
