// Preloaded into a program under test: counts the calls that open, make,
// write, sync, close, rename or remove files (the standard streams
// excepted) and makes call number TARN_FAIL_AT fail with the error
// TARN_FAIL_ERRNO (a full disk, ENOSPC, or a failing disk, EIO), as a full
// or failing disk would. A close that fails has still closed its file, as
// on Linux. The call that failed is named on standard error, so that a test
// knows whether its run met the failure at all.
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

long Setting(const char* name) {
  const char* text = getenv(name);
  return text == nullptr ? 0L : strtol(text, nullptr, 10);
}

// True for the call that is to fail; its name is then told.
bool FailNow(const char* call) {
  static const long at = Setting("TARN_FAIL_AT");
  static long calls = 0;
  if (++calls != at) return false;
  const char prefix[] = "fail_at_event: ";
  syscall(SYS_write, 2, prefix, sizeof prefix - 1);
  syscall(SYS_write, 2, call, strlen(call));
  syscall(SYS_write, 2, "\n", 1);
  return true;
}

int Failed() {
  static const int code = static_cast<int>(Setting("TARN_FAIL_ERRNO"));
  errno = code != 0 ? code : EIO;
  return -1;
}

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const bool withMode = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
  mode_t mode = withMode ? va_arg(args, mode_t) : 0;
  va_end(args);
  if (FailNow("open")) return Failed();
  static auto next = Next<int (*)(const char*, int, ...)>("open");
  return next(path, flags, mode);
}

int mkostemp(char* pattern, int flags) {
  if (FailNow("mkostemp")) return Failed();
  static auto next = Next<int (*)(char*, int)>("mkostemp");
  return next(pattern, flags);
}

ssize_t write(int fd, const void* bytes, size_t count) {
  if (fd > 2 && FailNow("write")) return Failed();
  static auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
  return next(fd, bytes, count);
}

int fsync(int fd) {
  if (FailNow("fsync")) return Failed();
  static auto next = Next<int (*)(int)>("fsync");
  return next(fd);
}

int close(int fd) {
  static auto next = Next<int (*)(int)>("close");
  if (fd > 2 && FailNow("close")) {
    next(fd);
    return Failed();
  }
  return next(fd);
}

int rename(const char* from, const char* to) {
  if (FailNow("rename")) return Failed();
  static auto next = Next<int (*)(const char*, const char*)>("rename");
  return next(from, to);
}

int unlink(const char* path) {
  if (FailNow("unlink")) return Failed();
  static auto next = Next<int (*)(const char*)>("unlink");
  return next(path);
}

}  // extern "C"
