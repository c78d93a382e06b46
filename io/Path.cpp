/*
 * Tells whether two names lead to one file and where a write through a name would land. Existing
 * files are compared by device and inode; for a file that may not exist yet, FollowLinks resolves
 * the name's links and the folder is looked up instead.
 */
#include "io/Path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace quillark {
namespace {

constexpr int kMaxLinks = 40;

// The folder that holds `path`, as a name to look up.
std::string FolderOf(std::string_view path) {
  // A bare name has an empty folder part, which stat would reject, so it becomes ".".
  const std::string_view folder = FolderPart(path);
  return folder.empty() ? "." : std::string(folder);
}

}  // namespace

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
  // Testing id first keeps two missing files from matching, since two empty optionals compare
  // equal.
  return id && id == FileIdOf(second);
}

int FollowLinks(std::string path, std::string& target) {
  for (int hops = 0; hops < kMaxLinks; ++hops) {
    struct stat info;
    // A failed lstat also ends the walk with 0, so a name that does not exist yet is its own
    // target.
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      target = path;
      return 0;
    }
    char link[PATH_MAX];
    const ssize_t length = readlink(path.c_str(), link, sizeof link);
    if (length < 0) return errno;
    // readlink cuts a long target silently, so a full buffer counts as too long.
    if (static_cast<size_t>(length) >= sizeof link) return ENAMETOOLONG;
    std::string next(link, static_cast<size_t>(length));
    // A relative target starts from the link's own folder: "art/a" linking to "b" gives "art/b".
    path = next.front() == '/' ? next : std::string(FolderPart(path)) + next;
  }
  return ELOOP;
}

bool SameDestination(const std::string& first, const std::string& second) {
  if (first == second || SameFile(first, second)) return true;
  std::string firstTarget, secondTarget;
  if (FollowLinks(first, firstTarget) != 0 || FollowLinks(second, secondTarget) != 0) {
    return false;
  }
  if (FileName(firstTarget) != FileName(secondTarget)) return false;
  // The folders may be named differently ("art/", "./art/", through a link).
  const std::optional<FileId> firstFolder = FileIdOf(FolderOf(firstTarget));
  const std::optional<FileId> secondFolder = FileIdOf(FolderOf(secondTarget));
  if (firstFolder && secondFolder) return firstFolder == secondFolder;
  return firstTarget == secondTarget;
}

std::optional<std::string> MissingFolder(const std::string& path) {
  std::string target;
  if (FollowLinks(path, target) != 0) return std::nullopt;
  const std::string folder = FolderOf(target);
  struct stat info;
  // errno is read only after stat has failed; failures other than ENOENT do not count as a missing
  // folder.
  if (stat(folder.c_str(), &info) == 0 || errno != ENOENT) return std::nullopt;
  return folder.size() > 1 && folder.back() == '/' ? folder.substr(0, folder.size() - 1) : folder;
}

}  // namespace quillark
