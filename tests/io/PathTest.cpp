/*
 * Checks how SameDestination and MissingFolder treat paths whose files may not exist yet. Each
 * DestinationCase gets its own TempDir, where its make function lays out files and links before
 * the two names are compared. The MissingFolder test sets up its one link itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "io/Path.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

struct DestinationCase {
  const char* name;
  // Link targets written here are relative, so they resolve from the folder that holds the link,
  // not from the working directory.
  std::function<void(const TempDir& dir)> make;  // the files and links in the folder
  const char* first;                             // in the folder
  const char* second;
  bool same;
};

void PrintTo(const DestinationCase& c, std::ostream* out) {
  *out << c.name;
}

class SameDestinationTest : public ::testing::TestWithParam<DestinationCase> {};

// Outputs that are not written yet land in one place when their links end at one name in one
// folder, however the folder is named.
TEST_P(SameDestinationTest, FollowsLinksWhetherOrNotTheyLeadAnywhereYet) {
  const DestinationCase& c = GetParam();
  TempDir dir;
  c.make(dir);
  EXPECT_EQ(SameDestination(dir / c.first, dir / c.second), c.same);
  // Asked both ways round, since the answer must not depend on which path is the link.
  EXPECT_EQ(SameDestination(dir / c.second, dir / c.first), c.same);
}

// The generator at the end turns each case's name into a test name, so names must be unique and
// hold only letters, digits or underscores. In LinkLoop, pic.h points to itself and must compare
// as different from pic.c, not hang.
INSTANTIATE_TEST_SUITE_P(
    Paths, SameDestinationTest,
    ::testing::Values(
        DestinationCase{"SameName", [](const TempDir&) {}, "pic.c", "pic.c", true},
        DestinationCase{"OtherName", [](const TempDir&) {}, "pic.c", "pic.h", false},
        DestinationCase{"FolderNamedTwoWays", [](const TempDir&) {}, "pic.c", "./pic.c", true},
        DestinationCase{
            "DanglingLink",
            [](const TempDir& dir) { fs::create_symlink("pic.c", dir / "pic-preview.png"); },
            "pic-preview.png", "pic.c", true},
        DestinationCase{
            "DanglingLinkElsewhere",
            [](const TempDir& dir) { fs::create_symlink("other.c", dir / "pic-preview.png"); },
            "pic-preview.png", "pic.c", false},
        DestinationCase{"TwoLinksToOneMissingFile",
                        [](const TempDir& dir) {
                          // Two hops: pic-preview.png leads to pic.h, which leads to the absent
                          // pic.c. Following one link from each path would give pic.h and pic.c, a
                          // false difference.
                          fs::create_symlink("pic.c", dir / "pic.h");
                          fs::create_symlink("pic.h", dir / "pic-preview.png");
                        },
                        "pic-preview.png", "pic.h", true},
        DestinationCase{"LinkThroughALinkedFolder",
                        [](const TempDir& dir) {
                          fs::create_directory(dir / "art");
                          fs::create_directory_symlink("art", dir / "art-link");
                          // The folder art-link in this target is itself a link to art, so links
                          // inside a target must be followed too, not just the last name.
                          fs::create_symlink("art-link/pic.c", dir / "pic.h");
                        },
                        "pic.h", "art/pic.c", true},
        DestinationCase{"LinkToAFileThatExists",
                        [](const TempDir& dir) {
                          testing::WriteFile(dir / "pic.c", "table");
                          fs::create_symlink("pic.c", dir / "pic.h");
                        },
                        "pic.h", "pic.c", true},
        DestinationCase{"LinkIntoAMissingFolder",
                        [](const TempDir& dir) { fs::create_symlink("no/pic.c", dir / "pic.h"); },
                        "pic.h", "no/pic.c", true},
        DestinationCase{"LinkLoop",
                        [](const TempDir& dir) { fs::create_symlink("pic.h", dir / "pic.h"); },
                        "pic.h", "pic.c", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The folder a new file would go into is named when it is missing, through links too.
TEST(MissingFolderTest, NamesTheFolderThatIsNotThere) {
  TempDir dir;
  fs::create_symlink("gone/pic.c", dir / "link.c");
  // Both no and no/such are absent; the answer is the file's immediate folder, not the first
  // missing one above it.
  EXPECT_EQ(MissingFolder(dir / "no/such/pic.c"), dir / "no/such");
  // The link's own folder exists; the folder its target would go into is what counts.
  EXPECT_EQ(MissingFolder(dir / "link.c"), dir / "gone");
  EXPECT_EQ(MissingFolder(dir / "pic.c"), std::nullopt);
  // A bare name has an empty parent path, which must not be reported as a missing folder.
  EXPECT_EQ(MissingFolder("pic.c"), std::nullopt);
}

}  // namespace
}  // namespace quillark
