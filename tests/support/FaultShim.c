/* Preloaded into a program under test (LD_PRELOAD) to make the system fail it on one file:
 *   QUILLARK_FAULT_FILE   a part of the file's path; only files whose path holds it are hit
 *   QUILLARK_FAULT        EIO: reads of the file fail with EIO from byte QUILLARK_FAULT_AT on
 *                         (0 when unset), a read across that byte stops short there;
 *                         ENOSPC: every write to the file fails with ENOSPC, a full disk;
 *                         a signal's number: the first write to the file sends it to the
 *                         process, as a signal from outside comes, whichever thread writes;
 *                         EAGAIN: no thread can be created, as under a limit on processes.
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static const char* Fault(void) {
  const char* fault = getenv("QUILLARK_FAULT");
  return fault == NULL ? "" : fault;
}

static int IsTarget(int fd) {
  const char* part = getenv("QUILLARK_FAULT_FILE");
  char link[64];
  char path[PATH_MAX];
  ssize_t length;
  if (part == NULL || *part == '\0') return 0;
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  length = readlink(link, path, sizeof path - 1);
  if (length < 0) return 0;
  path[length] = '\0';
  return strstr(path, part) != NULL;
}

static int ReadFails(int fd) {
  return strcmp(Fault(), "EIO") == 0 && IsTarget(fd);
}

/* How many of `count` bytes at `offset` of a failing file still read; -1 (errno EIO) for none. */
static ssize_t Readable(size_t count, off_t offset) {
  const char* at = getenv("QUILLARK_FAULT_AT");
  const off_t failing = at == NULL ? 0 : (off_t)strtoll(at, NULL, 10);
  if (offset >= failing) {
    errno = EIO;
    return -1;
  }
  return (size_t)(failing - offset) < count ? (ssize_t)(failing - offset) : (ssize_t)count;
}

ssize_t pread64(int fd, void* buffer, size_t count, off_t offset) {
  static ssize_t (*next)(int, void*, size_t, off_t);
  ssize_t allowed = (ssize_t)count;
  if (next == NULL) next = (ssize_t(*)(int, void*, size_t, off_t))dlsym(RTLD_NEXT, "pread64");
  if (ReadFails(fd)) allowed = Readable(count, offset);
  return allowed < 0 ? -1 : next(fd, buffer, (size_t)allowed, offset);
}

ssize_t pread(int fd, void* buffer, size_t count, off_t offset) {
  return pread64(fd, buffer, count, offset);
}

ssize_t read(int fd, void* buffer, size_t count) {
  static ssize_t (*next)(int, void*, size_t);
  ssize_t allowed = (ssize_t)count;
  if (next == NULL) next = (ssize_t(*)(int, void*, size_t))dlsym(RTLD_NEXT, "read");
  if (ReadFails(fd)) allowed = Readable(count, lseek(fd, 0, SEEK_CUR));
  return allowed < 0 ? -1 : next(fd, buffer, (size_t)allowed);
}

ssize_t write(int fd, const void* buffer, size_t count) {
  static ssize_t (*next)(int, const void*, size_t);
  static int raised;
  const int signal = atoi(Fault());
  if (next == NULL) next = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
  if (strcmp(Fault(), "ENOSPC") == 0 && IsTarget(fd)) {
    errno = ENOSPC;
    return -1;
  }
  if (signal > 0 && !raised && IsTarget(fd)) {
    raised = 1;
    kill(getpid(), signal);
  }
  return next(fd, buffer, count);
}

int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                   void* argument) {
  static int (*next)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
  if (next == NULL) {
    next = (int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*))dlsym(
        RTLD_NEXT, "pthread_create");
  }
  if (strcmp(Fault(), "EAGAIN") == 0) return EAGAIN;
  return next(thread, attributes, start, argument);
}
