// Preloaded into a program under test: its file work fails as a failing or
// full disk would make it fail. Three settings, by environment variable:
//
// TARN_FAIL_AT=N, TARN_FAIL_ERRNO=E: the calls that change files are counted
//   (opening for writing, mkstemp, write, fsync, close, rename, renameat2,
//   link, linkat, unlink; the standard streams excepted) and call number N
//   fails with errno E (a close still closes). With TARN_FAIL_ALL=1 every
//   later one fails too. TARN_FAIL_LOG names a file that gets a line
//   "N call" for each failure made, so a test sees when N was past the end.
// TARN_FULL_DIR=D, TARN_FULL_ROOM=B: D (an absolute, resolved path) is on a
//   nearly full disk: files opened in it may grow by B bytes in all; a write
//   beyond that writes what fits and then fails with ENOSPC.
// TARN_READONLY_DIR=D: D may not be written by the user: creating a file in
//   it, renaming or linking to or from it and removing from it fail with
//   EACCES (an existing file in it can still be written).
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace {

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

long Setting(const char* name) {
  const char* text = getenv(name);
  return text == nullptr ? 0L : strtol(text, nullptr, 10);
}

// The resolved directory of a path, in `out`; false when it has none.
bool DirectoryOf(const char* path, char* out) {
  char directory[PATH_MAX];
  const char* slash = strrchr(path, '/');
  if (slash == nullptr) {
    strcpy(directory, ".");
  } else if (slash == path) {
    strcpy(directory, "/");
  } else {
    size_t length = static_cast<size_t>(slash - path);
    if (length >= sizeof directory) return false;
    memcpy(directory, path, length);
    directory[length] = 0;
  }
  return realpath(directory, out) != nullptr;
}

bool InDirectory(const char* path, const char* setting) {
  const char* wanted = getenv(setting);
  char directory[PATH_MAX];
  return wanted != nullptr && path != nullptr && DirectoryOf(path, directory) &&
         strcmp(directory, wanted) == 0;
}

void Log(long call, const char* name) {
  const char* path = getenv("TARN_FAIL_LOG");
  if (path == nullptr) return;
  static auto open = Next<int (*)(const char*, int, ...)>("open");
  static auto write = Next<ssize_t (*)(int, const void*, size_t)>("write");
  static auto close = Next<int (*)(int)>("close");
  int fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return;
  char line[96];
  int length = snprintf(line, sizeof line, "%ld %s\n", call, name);
  if (write(fd, line, static_cast<size_t>(length)) < 0) {
  }
  close(fd);
}

// Counts one call; true when it is to fail (errno set).
bool Fails(const char* name) {
  static const long at = Setting("TARN_FAIL_AT");
  static const bool all = Setting("TARN_FAIL_ALL") != 0;
  static const int code = static_cast<int>(Setting("TARN_FAIL_ERRNO"));
  static long calls = 0;
  ++calls;
  if (at <= 0 || calls < at || (calls > at && !all)) return false;
  Log(calls, name);
  errno = code != 0 ? code : EIO;
  return true;
}

bool Refused(const char* path, int code = EACCES) {
  if (!InDirectory(path, "TARN_READONLY_DIR")) return false;
  errno = code;
  return true;
}

// Descriptors of files on the nearly full disk.
constexpr int kDescriptors = 4096;
bool gOnFullDisk[kDescriptors];

long& RoomLeft() {
  static long room = Setting("TARN_FULL_ROOM");
  return room;
}

void Opened(int fd, const char* path) {
  if (fd >= 0 && fd < kDescriptors) gOnFullDisk[fd] = InDirectory(path, "TARN_FULL_DIR");
}

bool Writes(int flags) {
  return (flags & (O_WRONLY | O_RDWR | O_CREAT)) != 0;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  mode_t mode = (flags & O_CREAT) != 0 ? va_arg(args, mode_t) : 0;
  va_end(args);
  if (Writes(flags) && Fails("open")) return -1;
  if ((flags & O_CREAT) != 0 && access(path, F_OK) != 0 && Refused(path)) return -1;
  static auto next = Next<int (*)(const char*, int, ...)>("open");
  int fd = next(path, flags, mode);
  Opened(fd, path);
  return fd;
}

int mkostemp(char* pattern, int flags) {
  if (Fails("mkostemp") || Refused(pattern)) return -1;
  static auto next = Next<int (*)(char*, int)>("mkostemp");
  int fd = next(pattern, flags);
  Opened(fd, pattern);
  return fd;
}

ssize_t write(int fd, const void* bytes, size_t count) {
  if (fd > 2 && Fails("write")) return -1;
  static auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
  if (fd >= 0 && fd < kDescriptors && gOnFullDisk[fd] && count > 0) {
    if (RoomLeft() <= 0) {
      errno = ENOSPC;
      return -1;
    }
    if (static_cast<long>(count) > RoomLeft()) count = static_cast<size_t>(RoomLeft());
    ssize_t done = next(fd, bytes, count);
    if (done > 0) RoomLeft() -= done;
    return done;
  }
  return next(fd, bytes, count);
}

int fsync(int fd) {
  if (Fails("fsync")) return -1;
  static auto next = Next<int (*)(int)>("fsync");
  return next(fd);
}

int close(int fd) {
  static auto next = Next<int (*)(int)>("close");
  if (fd >= 0 && fd < kDescriptors) gOnFullDisk[fd] = false;
  if (fd > 2 && Fails("close")) {
    int code = errno;
    next(fd);
    errno = code;
    return -1;
  }
  return next(fd);
}

int rename(const char* from, const char* to) {
  if (Fails("rename") || Refused(from) || Refused(to)) return -1;
  static auto next = Next<int (*)(const char*, const char*)>("rename");
  return next(from, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) {
  if (Fails("renameat2") || Refused(from) || Refused(to)) return -1;
  static auto next = Next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
  return next(fromDir, from, toDir, to, flags);
}

int link(const char* from, const char* to) {
  if (Fails("link") || Refused(to)) return -1;
  static auto next = Next<int (*)(const char*, const char*)>("link");
  return next(from, to);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
  if (Fails("linkat") || Refused(to)) return -1;
  static auto next = Next<int (*)(int, const char*, int, const char*, int)>("linkat");
  return next(fromDir, from, toDir, to, flags);
}

int unlink(const char* path) {
  if (Fails("unlink") || Refused(path)) return -1;
  static auto next = Next<int (*)(const char*)>("unlink");
  return next(path);
}

}  // extern "C"
