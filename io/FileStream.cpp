#include "io/FileStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "io/Exception.h"

namespace quillark {
namespace {

// Why a file of this type is no picture; empty for a regular file.
std::string NotAPicture(mode_t mode) {
  if (S_ISREG(mode)) return "";
  if (S_ISDIR(mode)) return SystemReason(EISDIR);
  const char* kind = S_ISFIFO(mode)   ? "a FIFO (named pipe)"
                     : S_ISCHR(mode)  ? "a character device"
                     : S_ISBLK(mode)  ? "a block device"
                     : S_ISSOCK(mode) ? "a socket"
                                      : "a special file";
  return std::string("Is ") + kind + ", not a regular file";
}

}  // namespace

// Opening does not wait (a FIFO without a writer would block it) and takes no terminal as the
// controlling one; whatever is not a regular file is refused before a byte is read.
TFileStream::TFileStream(const std::string& path)
    : path_(path), fd_(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {
  struct stat info;
  if (fd_ < 0) {
    const int error = errno;
    // A socket cannot be opened at all; say what it is rather than "No such device".
    if (error == ENXIO && stat(path.c_str(), &info) == 0) {
      throw EFOpenError(path, NotAPicture(info.st_mode));
    }
    throw EFOpenError(path, error);
  }
  if (fstat(fd_, &info) != 0) {
    const int error = errno;
    close(fd_);
    throw EFOpenError(path, error);
  }
  if (const std::string reason = NotAPicture(info.st_mode); !reason.empty()) {
    close(fd_);
    throw EFOpenError(path, reason);
  }
  size_ = static_cast<uint64_t>(info.st_size);
}

TFileStream::~TFileStream() {
  close(fd_);
}

size_t TFileStream::Read(void* buffer, size_t count) {
  size_t done = 0;
  while (done < count) {
    const ssize_t part =
        pread(fd_, static_cast<char*>(buffer) + done, count - done, static_cast<off_t>(position_));
    if (part < 0) {
      if (errno == EINTR) continue;
      throw EFReadError(path_, errno);
    }
    if (part == 0) break;
    done += static_cast<size_t>(part);
    position_ += static_cast<uint64_t>(part);
  }
  return done;
}

void TFileStream::ReadBuffer(void* buffer, size_t count) {
  if (Read(buffer, count) != count) throw EReadError();
}

}  // namespace quillark
