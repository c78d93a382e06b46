/*
 * Buffers text and writes it so that a regular target file changes only at the last step. Rewrite
 * opens a temporary file beside the target, or the target itself when that exists and is not a
 * regular file. Flush passes full buffers to a writer thread, Finish writes the rest and closes,
 * and Commit renames. An empty temporary_ marks direct writing, and both Flush and Commit branch
 * on it.
 */
#include "io/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <system_error>

#include "io/Exception.h"
#include "io/Path.h"
#include "io/SignalCleanup.h"
#include "io/WriterThread.h"

namespace quillark {
namespace {

bool NameTooLong(const std::string& path) {
  // PATH_MAX counts the terminating null and NAME_MAX does not, hence >= here and > below.
  if (path.size() >= PATH_MAX) return true;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end - start > NAME_MAX) return true;
    start = end + 1;
  }
  return false;
}

// A name for the temporary file that fits NAME_MAX whatever the target's name is. The letters
// need not be unpredictable: the file is created exclusively, and taken names are retried.
std::string TemporaryName(const std::string& target, uint64_t& state) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string suffix = ".";
  for (int i = 0; i < 6; ++i) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    suffix += kLetters[(state >> 33) % (sizeof kLetters - 1)];
  }
  std::string name(1, '.');
  name += FileName(target);
  // The suffix is 7 characters, so with a NAME_MAX of 255 the dot and the target's name are cut to
  // 248.
  name.resize(std::min(name.size(), size_t{NAME_MAX} - suffix.size()));
  return std::string(FolderPart(target)) + name + suffix;
}

}  // namespace

TextFile::TextFile() : buffer_(new char[kBufferSize]) {}

TextFile::~TextFile() {
  Abandon();
}

void TextFile::Assign(std::string path) {
  // Comes before the flag changes, as Abandon reads it to decide whether to close the descriptor.
  Abandon();
  path_ = std::move(path);
  toStandardOutput_ = false;
}

void TextFile::AssignStandardOutput() {
  Abandon();
  path_.clear();
  toStandardOutput_ = true;
}

void TextFile::Rewrite() {
  Abandon();
  PrepareForSignals();
  if (toStandardOutput_) {
    fd_ = STDOUT_FILENO;
    return;
  }
  if (path_.empty() || NameTooLong(path_)) Fail(ENAMETOOLONG);
  // The file a link leads to is replaced, not the link.
  if (const int error = FollowLinks(path_, target_)) Fail(error);
  if (NameTooLong(target_)) Fail(ENAMETOOLONG);

  // An existing file must be writable now, as it would be for a plain create-or-truncate.
  struct stat existing;
  const bool exists = stat(target_.c_str(), &existing) == 0;
  if (exists) {
    // Without O_TRUNC the probe leaves the contents alone, and O_NONBLOCK makes a FIFO without a
    // reader fail instead of waiting.
    const int probe = open(target_.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (probe < 0) Fail(errno);
    if (!S_ISREG(existing.st_mode)) {
      fd_ = probe;
      fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
      return;
    }
    close(probe);
  }

  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  uint64_t state = static_cast<uint64_t>(now.tv_nsec) ^ static_cast<uint64_t>(getpid()) << 32;
  int error = 0;
  do {
    temporary_ = TemporaryName(target_, state);
    const SignalsHeld held;
    fd_ = open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Kept at once, since the calls that follow may change errno.
    error = errno;
    if (fd_ >= 0) watch_ = WatchTemporaryFile(temporary_);
  } while (fd_ < 0 && error == EEXIST);
  if (fd_ < 0) {
    // No file was created, so Abandon must not unlink this name.
    temporary_.clear();
    Fail(error);
  }
  if (exists) {
    // The replacement keeps the permissions of the file it replaces, and its owner where
    // the writer may give files away.
    if (geteuid() == 0 && fchown(fd_, existing.st_uid, existing.st_gid) != 0) Fail(errno);
    // Comes after fchown, which can clear the set-ID bits. Unlike the mode given to open, this one
    // is not cut by the umask.
    if (fchmod(fd_, existing.st_mode & 07777) != 0) Fail(errno);
  }
  replacing_ = exists;
}

void TextFile::WriteThroughFlushes(std::string_view text) {
  while (!text.empty()) {
    if (used_ == kBufferSize) Flush();
    const size_t part = std::min(text.size(), kBufferSize - used_);
    std::memcpy(buffer_.get() + used_, text.data(), part);
    used_ += part;
    text.remove_prefix(part);
  }
}

void TextFile::WriteLine(std::string_view text) {
  Write(text);
  Write("\r\n");
}

void TextFile::Flush() {
  if (temporary_.empty()) {
    FlushLast();
    return;
  }
  if (!writer_) {
    try {
      writer_ = std::make_unique<WriterThread>(fd_, replacing_);
    } catch (const std::system_error&) {
      // No thread to be had (a limit on processes): the buffer is written here.
      FlushLast();
      return;
    }
    spare_.reset(new char[kBufferSize]);
  }
  if (const int error = writer_->Write(buffer_.get(), used_)) Fail(error);
  // The thread may still be writing the buffer just handed over, so filling goes on in the other
  // one.
  buffer_.swap(spare_);
  used_ = 0;
}

void TextFile::FlushLast() {
  if (writer_) {
    // Waiting first keeps the bytes in order, as both write to the same descriptor.
    if (const int error = writer_->Wait()) Fail(error);
  }
  if (const int error = WriteAll(fd_, buffer_.get(), used_)) Fail(error);
  used_ = 0;
}

void TextFile::Close() {
  Finish();
  Commit();
}

void TextFile::Finish() {
  FlushLast();
  writer_.reset();
  if (toStandardOutput_) {
    fd_ = -1;
    return;
  }
  const int fd = fd_;
  // Cleared before close, so that a failure does not make Abandon close the same number again.
  fd_ = -1;
  if (close(fd) != 0) Fail(errno);
}

void TextFile::Commit() {
  if (temporary_.empty()) return;
  const SignalsHeld held;
  // Expects Finish to have run. When the rename fails, Abandon removes the temporary file and an
  // earlier target stays.
  if (rename(temporary_.c_str(), target_.c_str()) != 0) Fail(errno);
  ForgetTemporaryFile(watch_);
  watch_ = -1;
  temporary_.clear();
}

void TextFile::Fail(int error) {
  Abandon();
  throw EInOutError::FromErrno(error);
}

void TextFile::Abandon() noexcept {
  // The writer uses fd_, so it is released before the descriptor is closed.
  writer_.reset();
  if (fd_ >= 0 && !toStandardOutput_) close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) {
    const SignalsHeld held;
    unlink(temporary_.c_str());
    ForgetTemporaryFile(watch_);
    watch_ = -1;
    temporary_.clear();
  }
  replacing_ = false;
  used_ = 0;
}

}  // namespace quillark
