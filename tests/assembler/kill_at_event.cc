// Preloaded into a program under test: counts the calls that change files
// (opening for writing, write, fsync, close, rename, unlink; the standard
// streams excepted) and kills the process with SIGKILL in place of call
// number TARN_KILL_AT, so that a test can stop a run at every such moment.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

long KillAt() {
  static const long at = [] {
    const char* text = getenv("TARN_KILL_AT");
    return text == nullptr ? 0L : strtol(text, nullptr, 10);
  }();
  return at;
}

void Count() {
  static long calls = 0;
  if (++calls == KillAt()) syscall(SYS_kill, getpid(), SIGKILL);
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
  mode_t mode = (flags & O_CREAT) != 0 ? va_arg(args, mode_t) : 0;
  va_end(args);
  if ((flags & (O_WRONLY | O_RDWR | O_CREAT)) != 0) Count();
  static auto next = Next<int (*)(const char*, int, ...)>("open");
  return next(path, flags, mode);
}

ssize_t write(int fd, const void* bytes, size_t count) {
  if (fd > 2) Count();
  static auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
  return next(fd, bytes, count);
}

int fsync(int fd) {
  Count();
  static auto next = Next<int (*)(int)>("fsync");
  return next(fd);
}

int close(int fd) {
  if (fd > 2) Count();
  static auto next = Next<int (*)(int)>("close");
  return next(fd);
}

int rename(const char* from, const char* to) {
  Count();
  static auto next = Next<int (*)(const char*, const char*)>("rename");
  return next(from, to);
}

int unlink(const char* path) {
  Count();
  static auto next = Next<int (*)(const char*)>("unlink");
  return next(path);
}

}  // extern "C"
