#include "io/Path.h"

#include <sys/stat.h>
#include <unistd.h>

namespace quillark {

std::string_view FileName(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view FolderPart(std::string_view path) {
  return path.substr(0, path.size() - FileName(path).size());
}

std::optional<FileId> FileIdOf(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return std::nullopt;
  return FileId{info.st_dev, info.st_ino};
}

std::optional<FileId> StandardOutputId() {
  struct stat info;
  if (fstat(STDOUT_FILENO, &info) != 0) return std::nullopt;
  return FileId{info.st_dev, info.st_ino};
}

bool SameFile(const std::string& first, const std::string& second) {
  const std::optional<FileId> id = FileIdOf(first);
  return id && id == FileIdOf(second);
}

}  // namespace quillark
