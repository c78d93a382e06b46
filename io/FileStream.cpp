#include "io/FileStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "io/Exception.h"

namespace quillark {

TFileStream::TFileStream(const std::string& path)
    : path_(path), fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
  if (fd_ < 0) throw EFOpenError(path, errno);
  struct stat info;
  if (fstat(fd_, &info) != 0 || S_ISDIR(info.st_mode)) {
    const int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
    close(fd_);
    throw EFOpenError(path, error);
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
    if (part < 0 && errno == EINTR) continue;
    if (part <= 0) break;
    done += static_cast<size_t>(part);
    position_ += static_cast<uint64_t>(part);
  }
  return done;
}

void TFileStream::ReadBuffer(void* buffer, size_t count) {
  if (Read(buffer, count) != count) throw EReadError();
}

std::vector<uint8_t> TFileStream::ReadAll() {
  std::vector<uint8_t> bytes;
  position_ = 0;
  uint8_t part[64 * 1024];
  for (size_t n; (n = Read(part, sizeof part)) > 0;)
    bytes.insert(bytes.end(), part, part + n);
  return bytes;
}

}  // namespace quillark
