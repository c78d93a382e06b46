// Where quillark-convert's tables and reports go when that is hard: names that would not
// compile, outputs that fail, closed or full standard streams, a standard output that is the
// picture, two pictures for one table, signals during a write and a file-size limit.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "tests/app/ConvertRun.h"
#include "tests/app/RunCommand.h"

namespace quillark {
namespace {

namespace fs = std::filesystem;
using testing::kConvert;
using testing::ListFolder;
using testing::Picture;
using testing::ReadFile;
using testing::RunCommand;
using testing::TempDir;
using testing::WithoutWarnings;
using testing::WriteFile;

// The tests of broken-off writes put this text in pic.c before the run. It does not have the form
// of a table, so finding it unchanged afterwards shows that the output was neither replaced,
// emptied nor partly written.
const char kEarlier[] = "an earlier table\r\n";

// The table quillark-convert writes for a picture under ordinary conditions.
std::string NormalTable(const std::string& picture, const std::vector<std::string>& options = {}) {
  // The reference run has a folder of its own, so its table.c cannot disturb the folder under test
  // or show up in its listing. Callers that compare with another output pass -n, because the
  // array's name is part of the text and must not depend on the file being called table.c here.
  TempDir dir;
  std::vector<std::string> command{kConvert};
  command.insert(command.end(), options.begin(), options.end());
  command.insert(command.end(), {"-o", dir / "table.c", picture});
  // EXPECT_EQ records a failure but lets the function go on, so a failed reference run shows up
  // here as well as in the caller's comparison.
  EXPECT_EQ(RunCommand(command).status, 0);
  return ReadFile(dir / "table.c");
}

// One refused array name. The message holds just the part after the picture's path, since the path
// is known only once the test has made its folder.
struct NameCase {
  const char* name;
  std::string arrayName;
  std::string message;
};

// GoogleTest finds PrintTo by argument-dependent lookup and uses it to show the parameter in its
// output. Without it, a case would be printed as the raw bytes of the struct.
void PrintTo(const NameCase& c, std::ostream* out) {
  *out << c.name;
}

class RefusedNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(RefusedNameTest, ExitsWithOneAndWritesNothing) {
  const NameCase& c = GetParam();
  TempDir dir;
  const std::string picture = Picture(dir, "bmp/c_10x5_rgb24.bmp", "pic");
  // The name is passed as an argument of its own, so the empty name and the ones with spaces reach
  // the program unchanged.
  const auto result = RunCommand({kConvert, "-n", c.arrayName, picture});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "quillark-convert: " + picture + ": " + c.message + "\n");
  // With no -o the table would land beside the picture, so a listing of the picture alone shows
  // that no table and no temporary file is left.
  EXPECT_EQ(ListFolder(dir.path()), "pic.bmp\n");
}

// The last argument turns each case's name into the end of the test's name. GoogleTest needs these
// to be unique and to hold only letters, digits and underscores, which is why the cases have words
// for names and not the refused text itself. The Statement case would end the declaration early
// and start a second one if it were pasted into the table.
INSTANTIATE_TEST_SUITE_P(
    Names, RefusedNameTest,
    ::testing::Values(
        NameCase{"Keyword", "int", "Cannot name the array \"int\": C and C++ use it as a keyword."},
        NameCase{"Space", "my pic",
                 "Cannot name the array \"my pic\": a C name holds only ASCII letters, digits "
                 "and underscores."},
        NameCase{"Empty", "", "Cannot name the array \"\": a C name cannot be empty."},
        NameCase{"Statement", "x[1]; int y",
                 "Cannot name the array \"x[1]; int y\": a C name holds only ASCII letters, "
                 "digits and underscores."}),
    [](const auto& info) { return std::string(info.param.name); });

// A keyword given with -n is refused, but one that comes from the picture's own name is altered.
// Only the array changes: int.bmp still gives int.c, and the array in it is int_.
TEST(DefaultNameTest, AKeywordGetsATrailingUnderscore) {
  TempDir dir;
  const std::string picture = Picture(dir, "bmp/c_10x5_rgb24.bmp", "int");
  const auto result = RunCommand({kConvert, picture});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(ReadFile(dir / "int.c"), NormalTable(picture, {"-n", "int_"}));
}

// The output is a function because its path lies in a folder that exists only while the test runs,
// long after the cases are built. DIR in the message stands for that folder for the same reason.
struct OutputFailureCase {
  const char* name;
  std::function<std::string(const TempDir& dir)> output;  // makes the output, returns its path
  std::string message;
};

void PrintTo(const OutputFailureCase& c, std::ostream* out) {
  *out << c.name;
}

class OutputFailureTest : public ::testing::TestWithParam<OutputFailureCase> {};

// The report names the picture and the output, and gives the system's reason for a bare
// I/O error number.
TEST_P(OutputFailureTest, NamesTheOutput) {
  const OutputFailureCase& c = GetParam();
  TempDir dir;
  const std::string picture = Picture(dir, "bmp/c_10x5_rgb24.bmp", "pic");
  // This call may create links or files, so it has to come before the run.
  const std::string output = c.output(dir);
  const auto result = RunCommand({kConvert, "-o", output, picture});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  std::string message = c.message;
  // Replaces the first DIR only, which is enough while a message names the folder at most once.
  // Messages without it are compared as they are.
  if (const size_t at = message.find("DIR"); at != std::string::npos) {
    message.replace(at, 3, dir.path());
  }
  EXPECT_EQ(result.err, "quillark-convert: " + picture + " -> " + output + ": " + message + "\n");
}

// The first two cases show that the report names the folder that is really missing, after links
// are followed. The others reach failures that need no special rights to set up, so they do not
// depend on file permissions.
INSTANTIATE_TEST_SUITE_P(
    Outputs, OutputFailureTest,
    ::testing::Values(OutputFailureCase{"MissingFolder",
                                        [](const TempDir& dir) { return dir / "no/such/x.c"; },
                                        "Invalid filename: the folder \"DIR/no/such\" does not "
                                        "exist."},
                      OutputFailureCase{"LinkIntoAMissingFolder",
                                        [](const TempDir& dir) {
                                          // A relative target is resolved from the folder that
                                          // holds the link, so gone/x.c means DIR/gone/x.c, and
                                          // that is the folder the message names. The target need
                                          // not exist when the link is made.
                                          fs::create_symlink("gone/x.c", dir / "x.c");
                                          return dir / "x.c";
                                        },
                                        "Invalid filename: the folder \"DIR/gone\" does not "
                                        "exist."},
                      OutputFailureCase{"FileInPlaceOfAFolder",
                                        [](const TempDir& dir) {
                                          // A regular file stands where the path needs a folder,
                                          // so file/x.c can be neither opened nor created.
                                          WriteFile(dir / "file", "");
                                          return dir / "file/x.c";
                                        },
                                        "Invalid filename."},
                      OutputFailureCase{"LinkLoop",
                                        [](const TempDir& dir) {
                                          // The link points to itself, so following it never
                                          // reaches a file and the system gives up with its error
                                          // for too many links.
                                          fs::create_symlink("loop.c", dir / "loop.c");
                                          return dir / "loop.c";
                                        },
                                        "I/O error 40 (Too many levels of symbolic links)"},
                      OutputFailureCase{"FullDevice",
                                        [](const TempDir&) { return std::string("/dev/full"); },
                                        "I/O error 112 (No space left on device)"}),
    [](const auto& info) { return std::string(info.param.name); });

// One set of starting descriptors. tableInFile tells whether pic.c must hold the complete table or
// the folder must hold nothing but the picture, even though the run fails in both situations.
struct StreamCase {
  const char* name;
  std::vector<std::string> options;  // before the picture
  std::function<void()> streams;     // what the program starts with
  int status;
  std::string err;  // PIC stands for the picture's path
  bool tableInFile;
};

void PrintTo(const StreamCase& c, std::ostream* out) {
  *out << c.name;
}

class StandardStreamTest : public ::testing::TestWithParam<StreamCase> {};

// A table goes to its file whatever descriptors the program starts with; a report or a table
// that standard output cannot take fails the run.
TEST_P(StandardStreamTest, TableGoesToItsFileAndFailedReportsFailTheRun) {
  const StreamCase& c = GetParam();
  TempDir dir;
  const std::string picture = Picture(dir, "bmp/c_10x5_rgb24.bmp", "pic");
  std::vector<std::string> command{kConvert, "-u"};
  command.insert(command.end(), c.options.begin(), c.options.end());
  command.push_back(picture);
  const auto result = RunCommand(command, c.streams);

  std::string err = c.err;
  if (const size_t at = err.find("PIC"); at != std::string::npos) err.replace(at, 3, picture);
  EXPECT_EQ(result.status, c.status);
  EXPECT_EQ(result.err, err);
  // The status is 1 here too, but what failed is the report on standard output. The table must
  // still be complete, and free of any report text that strayed into it.
  if (c.tableInFile) {
    EXPECT_EQ(ReadFile(dir / "pic.c"), NormalTable(picture, {"-u", "-n", "pic"}));
  } else {
    EXPECT_EQ(ListFolder(dir.path()), "pic.bmp\n");
  }
}

// Once descriptor 1 is closed, the next file a process opens gets the lowest free number, which
// can be 1. A program that does not allow for this would print its report into its own table.
void CloseStandardOutput() {
  close(1);
}

// With all three descriptors closed nobody can receive a message, so the expected error text is
// empty and the exit status alone tells of the failure. The last case sends the table itself to
// the closed output, so its error names the picture and the output instead of being a plain write
// error.
INSTANTIATE_TEST_SUITE_P(
    Streams, StandardStreamTest,
    ::testing::Values(StreamCase{"OutputClosed",
                                 {},
                                 CloseStandardOutput,
                                 1,
                                 "quillark-convert: write error: Bad file descriptor\n",
                                 true},
                      StreamCase{"OutputFull",
                                 {},
                                 [] {
                                   // Writes to /dev/full fail for lack of space, while opening it
                                   // succeeds. The descriptor is copied onto 1 and the spare one
                                   // closed, so the program starts with the usual numbers.
                                   const int full = open("/dev/full", O_WRONLY);
                                   dup2(full, 1);
                                   close(full);
                                 },
                                 1,
                                 "quillark-convert: write error: No space left on device\n",
                                 true},
                      StreamCase{"AllClosed",
                                 {},
                                 [] {
                                   close(0);
                                   close(1);
                                   close(2);
                                 },
                                 1,
                                 "",
                                 true},
                      StreamCase{"TableToClosedOutput",
                                 {"-o", "-"},
                                 CloseStandardOutput,
                                 1,
                                 "quillark-convert: PIC -> -: I/O error 9 (Bad file descriptor)\n",
                                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// quillark-convert -o - logo.bmp 1<>logo.bmp
TEST(StandardOutputTest, ThatIsThePictureIsRefused) {
  TempDir dir;
  const std::string picture = Picture(dir, "bmp/c_10x5_rgb24.bmp", "logo");
  // Read before the run, because a faulty run would change the very file it is compared with.
  const std::string before = ReadFile(picture);
  const auto result = RunCommand({kConvert, "-o", "-", picture}, [&] {
    // Opened for reading and writing without O_TRUNC, as the shell's 1<> does, so the picture is
    // still whole when the program starts. A table written there would begin at offset 0 and
    // overwrite it.
    const int same = open(picture.c_str(), O_RDWR);
    dup2(same, 1);
    close(same);
  });
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "quillark-convert: " + picture +
                            ": Cannot write the table to standard output: it is the picture "
                            "itself.\n");
  EXPECT_EQ(ReadFile(picture), before);
}

// The parameter is true when the two outputs meet through a link and false when they have the same
// name.
class SharedOutputTest : public ::testing::TestWithParam<bool> {};

// p.small.bmp and p.big.bmp both give p.c, or the second output is a link to the first. Two
// pictures of one name would also be two arrays of one name: the run is refused before
// anything is written. Through the link the names differ: the second picture is refused and
// the first table stays.
TEST_P(SharedOutputTest, SecondPictureIsRefused) {
  TempDir dir;
  const bool throughALink = GetParam();
  const std::string first = Picture(dir, "bmp/c_10x5_rgb24.bmp", "p.small");
  const std::string second = Picture(dir, "bmp/c_core_pal1.bmp", throughALink ? "q.big" : "p.big");
  const std::string output = dir / (throughALink ? "q.c" : "p.c");
  if (throughALink) fs::create_symlink("p.c", output);
  const auto result = RunCommand({kConvert, first, second});
  EXPECT_EQ(result.status, 1);
  if (!throughALink) {
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(WithoutWarnings(result.err), "quillark-convert: Cannot convert both " + first +
                                               " and " + second + " in one run: the array of " +
                                               first + " and the array of " + second +
                                               " would both be p.\n");
    EXPECT_FALSE(fs::exists(dir / "p.c"));
    return;
  }
  EXPECT_EQ(result.out, first + " -> " + dir / "p.c" + ": 10x5 px, 51 words\n");
  EXPECT_EQ(WithoutWarnings(result.err), "quillark-convert: " + second + " -> " + output +
                                             ": this run already wrote the table of " + first +
                                             " there.\n");
  EXPECT_EQ(ReadFile(dir / "p.c"), NormalTable(first, {"-n", "p"}));
}

INSTANTIATE_TEST_SUITE_P(Outputs, SharedOutputTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Linked" : "SameName"; });

// One arrangement of links made before the run. The folder text lists every name left afterwards,
// links included, so an output that was written by mistake or is missing fails the comparison.
struct LinkCase {
  const char* name;
  std::vector<std::string> options;                        // before the pictures
  std::vector<std::pair<const char*, const char*>> links;  // name -> target, in the folder
  std::vector<const char*> pictures;  // in the folder, each a copy of one bitmap
  std::string err;                    // DIR stands for the folder
  std::string folder;                 // what the folder holds afterwards
};

void PrintTo(const LinkCase& c, std::ostream* out) {
  *out << c.name;
}

class DanglingLinkTest : public ::testing::TestWithParam<LinkCase> {};

// An output that is a link to where another output of the run will land, not written yet, is
// refused before it is written: no output takes another's place.
TEST_P(DanglingLinkTest, NoOutputReplacesAnother) {
  const LinkCase& c = GetParam();
  TempDir dir;
  for (const auto& [name, target] : c.links)
    fs::create_symlink(target, dir / name);
  std::vector<std::string> command{kConvert};
  command.insert(command.end(), c.options.begin(), c.options.end());
  for (const char* name : c.pictures)
    command.push_back(Picture(dir, "bmp/c_10x5_rgb24.bmp", name));
  const auto result = RunCommand(command);

  std::string err = c.err;
  for (size_t at = err.find("DIR"); at != std::string::npos; at = err.find("DIR"))
    err.replace(at, 3, dir.path());
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(WithoutWarnings(result.err), err);
  EXPECT_EQ(ListFolder(dir.path()), c.folder);
}

// In the cases with one picture no pic.c is listed afterwards, so the clash is found before the
// table is put in place. The one with two links reaches ./pic.c by way of other.c, so comparing a
// single link's text with the table's name would miss it. In PreviewToTheNextTable the b.c that
// remains is a's preview, and in HeaderToAnEarlierPreview b gets no table because its header is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Links, DanglingLinkTest,
    ::testing::Values(
        LinkCase{"PreviewToTable",
                 {"--preview"},
                 {{"pic-preview.png", "pic.c"}},
                 {"pic"},
                 "quillark-convert: DIR/pic.bmp: Cannot write the preview to "
                 "\"DIR/pic-preview.png\": it is the table itself.\n",
                 "pic-preview.png\npic.bmp\n"},
        LinkCase{"HeaderToTable",
                 {"--header"},
                 {{"pic.h", "pic.c"}},
                 {"pic"},
                 "quillark-convert: DIR/pic.bmp: Cannot write the header to \"DIR/pic.h\": it "
                 "is the table itself.\n",
                 "pic.bmp\npic.h\n"},
        LinkCase{"PreviewToHeader",
                 {"--header", "--preview"},
                 {{"pic-preview.png", "pic.h"}},
                 {"pic"},
                 "quillark-convert: DIR/pic.bmp: Cannot write the preview to "
                 "\"DIR/pic-preview.png\": it is the header itself.\n",
                 "pic-preview.png\npic.bmp\n"},
        LinkCase{"PreviewThroughTwoLinksToTable",
                 {"--preview"},
                 {{"pic-preview.png", "other.c"}, {"other.c", "./pic.c"}},
                 {"pic"},
                 "quillark-convert: DIR/pic.bmp: Cannot write the preview to "
                 "\"DIR/pic-preview.png\": it is the table itself.\n",
                 "other.c\npic-preview.png\npic.bmp\n"},
        // b's table would replace a's preview, which went through the link.
        LinkCase{"PreviewToTheNextTable",
                 {"--preview"},
                 {{"a-preview.png", "b.c"}},
                 {"a", "b"},
                 "quillark-convert: DIR/b.bmp -> DIR/b.c: this run already wrote the preview of "
                 "DIR/a.bmp there.\n",
                 "a-preview.png\na.bmp\na.c\nb.bmp\nb.c\n"},
        LinkCase{"HeaderToAnEarlierPreview",
                 {"--header", "--preview"},
                 {{"b.h", "a-preview.png"}},
                 {"a", "b"},
                 "quillark-convert: DIR/b.bmp: Cannot write the header to \"DIR/b.h\": this "
                 "run already wrote the preview of DIR/a.bmp there.\n",
                 "a-preview.png\na.bmp\na.c\na.h\nb.bmp\nb.h\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameter is the number of the signal raised during the write.
class InterruptTest : public ::testing::TestWithParam<int> {};

// A signal during the write removes the temporary file, then ends the program as it would
// have; the earlier table is left as it was.
TEST_P(InterruptTest, RemovesTheTemporaryFileAndEndsAsTheSignalWould) {
  TempDir dir;
  const std::string picture = Picture(dir, "bmp/c_255x255_rgb24.bmp", "pic");
  WriteFile(dir / "pic.c", kEarlier);
  // The pattern matches the temporary file, whose name starts with a dot and continues after
  // pic.c. It matches neither pic.c nor pic.bmp, so the signal comes while the new table is being
  // written.
  const auto fault = testing::WithFault("/.pic.c.", std::to_string(GetParam()));
  const auto result = RunCommand({kConvert, "-u", picture}, [&] {
    // Signals that dump core need not leave a core file behind.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    fault();
  });
  // The process must be ended by the signal itself. Cleaning up and then leaving with an ordinary
  // exit status would hide from the caller why it stopped.
  EXPECT_EQ(result.signal, GetParam());
  EXPECT_EQ(ReadFile(dir / "pic.c"), kEarlier);
  EXPECT_EQ(ListFolder(dir.path()), "pic.bmp\npic.c\n");
}

// Gives names such as TERM for the test names. The two real-time signals are handled first because
// sigabbrev_np returns null for them, and a string cannot be built from null. They are compared
// with if because SIGRTMIN and SIGRTMAX need not be compile-time constants.
std::string SignalName(int signal) {
  if (signal == SIGRTMIN) return "RTMIN";
  if (signal == SIGRTMAX) return "RTMAX";
  return sigabbrev_np(signal);
}

// Every signal that ends a process and can be caught, those that dump core too. SIGSEGV,
// SIGBUS and SIGFPE are left out: the sanitizers handle them themselves.
INSTANTIATE_TEST_SUITE_P(Signals, InterruptTest,
                         ::testing::Values(SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGALRM, SIGUSR1,
                                           SIGUSR2, SIGPIPE, SIGABRT, SIGILL, SIGTRAP, SIGSYS,
                                           SIGXCPU, SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGSTKFLT,
                                           SIGRTMIN, SIGRTMAX),
                         [](const auto& info) { return SignalName(info.param); });

// The table is finished but not yet in place while its header is written: both temporary
// files go.
TEST(InterruptedHeaderTest, RemovesTheUnfinishedTableToo) {
  TempDir dir;
  const std::string picture = Picture(dir, "bmp/c_255x255_rgb24.bmp", "pic");
  WriteFile(dir / "pic.c", kEarlier);
  // Only the header's temporary file matches, so the table's own writes go through undisturbed and
  // the signal arrives at the header's first write.
  const auto result = RunCommand({kConvert, "--header", "-u", picture},
                                 testing::WithFault("/.pic.h.", std::to_string(SIGTERM)));
  // The earlier table must survive this as well, which shows that a finished table does not
  // replace the old one before its header is written.
  EXPECT_EQ(result.signal, SIGTERM);
  EXPECT_EQ(ReadFile(dir / "pic.c"), kEarlier);
  EXPECT_EQ(ListFolder(dir.path()), "pic.bmp\npic.c\n");
}

struct LongTableCase {
  const char* name;
  bool replacing;  // an earlier table is in the way
  bool threads;    // false: no thread can be created
};

void PrintTo(const LongTableCase& c, std::ostream* out) {
  *out << c.name;
}

class LongTableTest : public ::testing::TestWithParam<LongTableCase> {};

// A table of many buffers is written by a thread of its own while the next buffer fills, or
// by the converter itself where no thread can be had; what reaches the file, new or replacing
// another, is what standard output gets in one go.
TEST_P(LongTableTest, FileHoldsWhatStandardOutputGets) {
  const LongTableCase& c = GetParam();
  TempDir dir;
  const std::string picture = Picture(dir, "jpeg-cases/c420_texture_800x480_q75.jpg", "pic");
  if (c.replacing) WriteFile(dir / "pic.c", kEarlier);
  const auto toStandardOutput = RunCommand({kConvert, "-o", "-", picture});
  ASSERT_EQ(toStandardOutput.status, 0);
  ASSERT_GT(toStandardOutput.out.size(), 2'000'000u);  // several of the writer's buffers
  const auto result =
      RunCommand({kConvert, "-o", dir / "pic.c", picture},
                 c.threads ? std::function<void()>() : testing::WithFault("", "EAGAIN"));
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(ReadFile(dir / "pic.c") == toStandardOutput.out);
  EXPECT_EQ(ListFolder(dir.path()), "pic.c\npic.jpg\n");
}

INSTANTIATE_TEST_SUITE_P(Outputs, LongTableTest,
                         ::testing::Values(LongTableCase{"New", false, true},
                                           LongTableCase{"Replacing", true, true},
                                           LongTableCase{"ReplacingWithoutThreads", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ulimit -f: a failed write like any other.
TEST(FileSizeLimitTest, FailsTheWriteAndKeepsTheEarlierTable) {
  TempDir dir;
  const std::string picture = Picture(dir, "bmp/c_255x255_rgb24.bmp", "pic");
  WriteFile(dir / "pic.c", kEarlier);
  const auto result = RunCommand({kConvert, "-u", picture}, [] {
    // The soft and the hard limit are both 64 KiB. An uncompressed table of 255 x 255 = 65,025
    // pixels takes seven characters a word, over 455,000 bytes, so the limit is passed partway
    // through the write.
    const rlimit limit{64 * 1024, 64 * 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
  });
  // Passing the limit raises SIGXFSZ, which ends a process by default. Only if the signal is
  // ignored or handled does the write return error 27, so this checks that the program lived to
  // report the failure and clean up.
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "quillark-convert: " + picture + " -> " + dir / "pic.c" +
                            ": I/O error 27 (File too large)\n");
  EXPECT_EQ(ReadFile(dir / "pic.c"), kEarlier);
  EXPECT_EQ(ListFolder(dir.path()), "pic.bmp\npic.c\n");
}

}  // namespace
}  // namespace quillark
