#include "common/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/environment.h"

namespace {

constexpr std::size_t kFlushSize = 64 * 1024;
constexpr std::size_t kInputBlock = 64 * 1024;

std::string ErrorText(int code) {
  return std::strerror(code);
}

bool ReadAll(int fd, std::string& data, std::string& error) {
  char chunk[65536];
  for (;;) {
    ssize_t got = read(fd, chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      error = ErrorText(errno);
      return false;
    }
    if (got == 0) return true;
    data.append(chunk, static_cast<std::size_t>(got));
  }
}

bool WriteAll(int fd, const char* bytes, std::size_t count, std::string& error) {
  while (count > 0) {
    ssize_t done = write(fd, bytes, count);
    if (done < 0) {
      if (errno == EINTR) continue;
      error = ErrorText(errno);
      return false;
    }
    bytes += done;
    count -= static_cast<std::size_t>(done);
  }
  return true;
}

void Fail(OutputFile& file, const std::string& error) {
  if (!file.failed) file.error = error;
  file.failed = true;
}

bool WriteNow(OutputFile& file, std::string_view bytes) {
  if (file.fd == 1) std::fflush(stdout);  // console text written before comes first
  std::string error;
  if (!WriteAll(file.fd, bytes.data(), bytes.size(), error)) Fail(file, error);
  return !file.failed;
}

bool Flush(OutputFile& file) {
  if (file.failed) return false;
  if (file.buffer.empty()) return true;
  WriteNow(file, file.buffer);
  file.buffer.clear();
  return !file.failed;
}

bool OpenPrinter(OutputFile& file) {
  std::string printer = GetEnvironment("TARN_PRINTER");
  if (printer.empty()) printer = "|lpr";
  if (printer[0] == '|') {
    // A printer command that is missing or ends early must give a write
    // error, not kill the program.
    std::signal(SIGPIPE, SIG_IGN);
    file.pipe = popen(printer.c_str() + 1, "w");
    if (!file.pipe) {
      file.error = ErrorText(errno);
      return false;
    }
    file.fd = fileno(file.pipe);
    return true;
  }
  file.fd = open(printer.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (file.fd < 0) {
    file.error = printer + ": " + ErrorText(errno);
    return false;
  }
  return true;
}

std::string DirectoryOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Makes a rename in the directory of `path` durable. File systems that
// cannot sync a directory answer EINVAL; there is nothing more to do then.
bool SyncDirectoryOf(const std::string& path, std::string& error) {
  int fd = open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = ErrorText(errno);
    return false;
  }
  bool ok = fsync(fd) == 0 || errno == EINVAL;
  if (!ok) error = ErrorText(errno);
  close(fd);
  return ok;
}

// Closes the descriptor (not standard output) or the printer pipe.
void CloseHandle(OutputFile& file, bool checked) {
  if (file.pipe) {
    int status = pclose(file.pipe);
    file.pipe = nullptr;
    if (checked && status != 0) {
      if (status < 0) {
        Fail(file, ErrorText(errno));
      } else if (WIFEXITED(status)) {
        Fail(file, "printer command ended with exit code " + std::to_string(WEXITSTATUS(status)));
      } else {
        Fail(file, "printer command was stopped");
      }
    }
  } else if (file.fd >= 0 && file.device != HostDevice::Con) {
    if (close(file.fd) != 0 && checked) Fail(file, ErrorText(errno));
  }
  file.fd = -1;
  file.open = false;
}

// The mode a new file gets: 0666 less the umask.
mode_t NewFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Copies the extended attributes (ACLs among them) of the file at `from` to
// the open file; what the file system refuses is left out.
void CopyExtendedAttributes(const std::string& from, int fd) {
  ssize_t size = listxattr(from.c_str(), nullptr, 0);
  if (size <= 0) return;
  std::vector<char> names(static_cast<std::size_t>(size));
  size = listxattr(from.c_str(), names.data(), names.size());
  if (size <= 0) return;
  std::vector<char> value;
  for (std::size_t at = 0; at < static_cast<std::size_t>(size);) {
    const char* name = names.data() + at;
    at += std::strlen(name) + 1;
    ssize_t length = getxattr(from.c_str(), name, nullptr, 0);
    if (length < 0) continue;
    value.resize(static_cast<std::size_t>(length));
    length = getxattr(from.c_str(), name, value.data(), value.size());
    if (length >= 0) fsetxattr(fd, name, value.data(), static_cast<std::size_t>(length), 0);
  }
}

// A replacement takes the old file's owner and group (where the host
// permits), extended attributes and mode, or those of `like`.
void GiveAttributes(OutputFile& file) {
  struct stat old {};
  FileStatus from = file.like;
  if (!from.exists && stat(file.hostPath.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    from.exists = true;
    from.hostPath = file.hostPath;
    from.mode = old.st_mode & 07777;
    from.owner = old.st_uid;
    from.group = old.st_gid;
  }
  if (!from.exists) {
    fchmod(file.fd, NewFileMode());
    return;
  }
  // Changing the owner is for the privileged; the group may still be one
  // of ours. A failure leaves the writer's own, which is no leak.
  if (fchown(file.fd, from.owner, from.group) != 0) {
    int ignored = fchown(file.fd, static_cast<uid_t>(-1), from.group);
    (void)ignored;
  }
  if (!from.hostPath.empty()) CopyExtendedAttributes(from.hostPath, file.fd);
  fchmod(file.fd, from.mode);  // after the owner: a change of owner drops set-id bits
}

// Writes the synced complete copy over the file in place, for a file with
// several names. False when the writing failed after the old text was
// touched; a failure before that only fails the file.
bool WriteInPlace(OutputFile& file) {
  struct stat copy {};
  if (fstat(file.fd, &copy) != 0) {
    Fail(file, ErrorText(errno));
    return true;
  }
  int target = open(file.hostPath.c_str(), O_WRONLY | O_CLOEXEC);
  if (target < 0) {
    Fail(file, ErrorText(errno));
    return true;
  }
  struct stat old {};
  bool ready = fstat(target, &old) == 0;
  if (ready && copy.st_size > old.st_size &&
      fallocate(target, FALLOC_FL_KEEP_SIZE, 0, copy.st_size) != 0 && errno != EOPNOTSUPP &&
      errno != ENOSYS) {
    ready = false;
  }
  if (!ready) {
    Fail(file, ErrorText(errno));
    close(target);
    return true;
  }
  // The old text is touched from the first byte written on.
  std::string error;
  char chunk[65536];
  bool written = true;
  bool touched = false;
  for (off_t at = 0; written && at < copy.st_size;) {
    ssize_t got = pread(file.fd, chunk, sizeof chunk, at);
    if (got <= 0) {
      error = ErrorText(got < 0 ? errno : EIO);
      written = false;
    }
    for (ssize_t put = 0; written && put < got;) {
      ssize_t done = write(target, chunk + put, static_cast<std::size_t>(got - put));
      if (done < 0 && errno == EINTR) continue;
      if (done < 0) {
        error = ErrorText(errno);
        written = false;
      } else {
        touched = true;
        put += done;
      }
    }
    at += got;
  }
  if (written && ftruncate(target, copy.st_size) != 0) {
    error = ErrorText(errno);
    written = false;
  }
  if (written && fsync(target) != 0) {
    error = ErrorText(errno);
    written = false;
  }
  if (close(target) != 0 && written) {
    error = ErrorText(errno);
    written = false;
  }
  if (!written) Fail(file, error);
  return written || !touched;
}

// Renames the complete temporary file to its name: over the old file, or,
// with mustBeNew, only where no file has the name.
bool PutInPlace(const OutputFile& file) {
  if (!file.mustBeNew) return rename(file.tempPath.c_str(), file.hostPath.c_str()) == 0;
  if (renameat2(AT_FDCWD, file.tempPath.c_str(), AT_FDCWD, file.hostPath.c_str(),
                RENAME_NOREPLACE) == 0) {
    return true;
  }
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without that rename: a link cannot take an existing name
  // either.
  if (link(file.tempPath.c_str(), file.hostPath.c_str()) != 0) return false;
  unlink(file.tempPath.c_str());
  return true;
}

// The file a replacement is written over: a symbolic link is followed so
// that the link stays and its target gets the new text. A file that may not
// be written is not replaced either.
bool ReplacementTarget(std::string& path, std::string& error) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return true;  // a new file
  if (S_ISLNK(info.st_mode)) {
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved) {
      path = resolved;
      free(resolved);
    }
  }
  if (access(path.c_str(), W_OK) != 0 && errno != ENOENT) {
    error = ErrorText(errno);
    return false;
  }
  return true;
}

// A regular file for the name, or the reason there is none.
bool MapExistingFile(std::string_view dosName, HostName& name, std::string& error) {
  name = MapDosName(dosName, false);
  if (!name.valid) {
    error = name.error;
    return false;
  }
  if (name.device != HostDevice::None) {
    error = ErrorText(EPERM);
    return false;
  }
  return true;
}

}  // namespace

namespace {

// A host path taken as it stands: no lookup, no device names.
HostName ExactHostName(const std::string& hostPath) {
  HostName host;
  host.path = hostPath;
  host.valid = !hostPath.empty();
  host.exists = host.valid && access(hostPath.c_str(), F_OK) == 0;
  if (!host.valid) host.error = ErrorText(ENOENT);
  return host;
}

bool OpenMappedInput(InputFile& file, std::string_view name, const HostName& host,
                     InputReading reading);
bool CreateMappedOutput(OutputFile& file, std::string_view name, HostName host,
                        bool replaceAtClose);

}  // namespace

bool OpenInputFile(InputFile& file, std::string_view dosName, InputReading reading) {
  return OpenMappedInput(file, dosName, MapDosName(dosName, false), reading);
}

bool OpenHostInputFile(InputFile& file, const std::string& hostPath, InputReading reading) {
  return OpenMappedInput(file, hostPath, ExactHostName(hostPath), reading);
}

bool CreateOutputFile(OutputFile& file, std::string_view dosName, bool replaceAtClose) {
  return CreateMappedOutput(file, dosName, MapDosName(dosName, true), replaceAtClose);
}

bool CreateHostOutputFile(OutputFile& file, const std::string& hostPath, bool replaceAtClose) {
  return CreateMappedOutput(file, hostPath, ExactHostName(hostPath), replaceAtClose);
}

namespace {

// Appends the next block of a file read in blocks to data; false when a read
// failed. At the end of the file, ended is set.
bool ReadBlock(InputFile& file) {
  const std::size_t kept = file.data.size();
  file.data.resize(kept + kInputBlock);
  for (;;) {
    ssize_t got = read(file.fd, file.data.data() + kept, kInputBlock);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      file.data.resize(kept);
      file.error = ErrorText(errno);
      file.failed = true;
      return false;
    }
    file.data.resize(kept + static_cast<std::size_t>(got));
    if (got == 0) file.ended = true;
    return true;
  }
}

// Drops the bytes already read and appends blocks until data holds a line
// end behind pos or the file ended. Answers the offset of that line end, or
// npos.
std::size_t ReadUpToLineEnd(InputFile& file) {
  const char* found = static_cast<const char*>(
      std::memchr(file.data.data() + file.pos, '\n', file.data.size() - file.pos));
  if (found) return static_cast<std::size_t>(found - file.data.data());
  file.data.erase(0, file.pos);
  file.pos = 0;
  while (!file.ended) {
    const std::size_t searched = file.data.size();
    if (!ReadBlock(file)) return std::string::npos;
    found = static_cast<const char*>(
        std::memchr(file.data.data() + searched, '\n', file.data.size() - searched));
    if (found) return static_cast<std::size_t>(found - file.data.data());
  }
  return std::string::npos;
}

void SetLineEnd(InputFile& file) {
  std::size_t lf = file.data.find('\n');
  file.lineEnd =
      (lf != std::string::npos && (lf == 0 || file.data[lf - 1] != '\r')) ? "\n" : "\r\n";
}

bool OpenMappedInput(InputFile& file, std::string_view name, const HostName& host,
                     InputReading reading) {
  if (file.fd >= 0) close(file.fd);
  file = InputFile{};
  file.name = std::string(name);
  if (!host.valid) {
    file.error = host.error;
    return false;
  }
  switch (host.device) {
    case HostDevice::Nul:
      break;
    case HostDevice::Con:
      if (!ReadAll(0, file.data, file.error)) return false;
      break;
    case HostDevice::Printer:
      file.error = ErrorText(EBADF);
      return false;
    case HostDevice::None: {
      int fd = open(host.path.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0) {
        file.error = ErrorText(errno);
        return false;
      }
      struct stat info {};
      if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        close(fd);
        file.error = ErrorText(EISDIR);
        return false;
      }
      file.hostPath = host.path;
      if (reading == InputReading::InBlocks && S_ISREG(info.st_mode)) {
        // The first line end tells the file's kind: read up to it.
        file.fd = fd;
        file.ended = false;
        file.data.reserve(kInputBlock);
        ReadUpToLineEnd(file);
        if (file.failed) {
          close(file.fd);
          file.fd = -1;
          return false;
        }
        break;
      }
      // One allocation of the right size: growing the text while reading
      // copied a large file several times over.
      if (S_ISREG(info.st_mode) && info.st_size > 0) {
        file.data.reserve(static_cast<std::size_t>(info.st_size));
      }
      bool ok = ReadAll(fd, file.data, file.error);
      close(fd);
      if (!ok) return false;
      break;
    }
  }
  SetLineEnd(file);
  file.open = true;
  return true;
}

}  // namespace

bool NextTextLineFromBlocks(InputFile& file, std::string_view& line) {
  line = {};
  if (file.pos >= file.data.size() && file.ended) return false;
  const std::size_t lf = ReadUpToLineEnd(file);
  if (file.failed) return false;
  if (file.pos >= file.data.size()) return false;
  std::size_t end = lf == std::string::npos ? file.data.size() : lf;
  std::size_t next = lf == std::string::npos ? file.data.size() : lf + 1;
  file.lastLineEnd = lf == std::string::npos ? "" : "\n";
  if (lf != std::string::npos && end > file.pos && file.data[end - 1] == '\r') {
    --end;
    file.lastLineEnd = "\r\n";
  }
  // A line that ends its block: the next block is read now, behind the line
  // alone, so that AtEndOfFile answers rightly. The line is taken after, as
  // data may move.
  if (next == file.data.size() && !file.ended) {
    file.data.erase(0, file.pos);
    end -= file.pos;
    next -= file.pos;
    file.pos = 0;
    if (!ReadBlock(file)) return false;
  }
  line = std::string_view(file.data.data() + file.pos, end - file.pos);
  file.pos = next;
  ++file.linesRead;
  return true;
}

bool ReadTextLine(InputFile& file, std::string& line, std::size_t maxLength) {
  line.clear();
  file.lineCut = false;
  std::string_view text;
  if (!NextTextLine(file, text)) return false;
  if (text.size() > maxLength) {
    text = text.substr(0, maxLength);
    file.lineCut = true;
  }
  line.assign(text);
  return true;
}

bool RewindInputFile(InputFile& file) {
  file.pos = 0;
  file.linesRead = 0;
  if (file.fd < 0) return true;
  file.data.clear();
  file.ended = false;
  if (lseek(file.fd, 0, SEEK_SET) < 0) {
    file.error = ErrorText(errno);
    file.failed = true;
    return false;
  }
  return ReadBlock(file);
}

std::size_t ReadBytes(InputFile& file, char* buffer, std::size_t count) {
  std::size_t done = 0;
  for (;;) {
    std::size_t left = file.pos < file.data.size() ? file.data.size() - file.pos : 0;
    std::size_t step = std::min(count - done, left);
    std::memcpy(buffer + done, file.data.data() + file.pos, step);
    file.pos += step;
    done += step;
    if (done == count || file.ended) return done;
    file.data.clear();
    file.pos = 0;
    if (!ReadBlock(file)) return done;
  }
}

void CloseInputFile(InputFile& file) {
  if (file.fd >= 0) close(file.fd);
  file.fd = -1;
  file.ended = true;
  file.open = false;
  file.data.clear();
  file.data.shrink_to_fit();
  file.pos = 0;
}

bool ReadWholeFile(std::string_view dosName, std::string& data, std::string& error) {
  InputFile file;
  if (!OpenInputFile(file, dosName)) {
    error = file.error;
    return false;
  }
  data = std::move(file.data);
  return true;
}

namespace {

bool CreateMappedOutput(OutputFile& file, std::string_view name, HostName host,
                        bool replaceAtClose) {
  file = OutputFile{};
  file.name = std::string(name);
  if (!host.valid) {
    file.error = host.error;
    return false;
  }
  file.device = host.device;
  switch (host.device) {
    case HostDevice::Con:
      std::fflush(stdout);
      file.fd = 1;
      break;
    case HostDevice::Nul:
      file.fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
      if (file.fd < 0) {
        file.error = ErrorText(errno);
        return false;
      }
      break;
    case HostDevice::Printer:
      if (!OpenPrinter(file)) return false;
      break;
    case HostDevice::None:
      file.hostPath = host.path;
      if (replaceAtClose) {
        if (!ReplacementTarget(file.hostPath, file.error)) return false;
        struct stat old {};
        const bool exists = stat(file.hostPath.c_str(), &old) == 0;
        if (exists && S_ISDIR(old.st_mode)) {
          file.error = ErrorText(EISDIR);
          return false;
        }
        if (exists && !S_ISREG(old.st_mode)) {
          // A device or FIFO is written as it stands.
          file.fd = open(file.hostPath.c_str(), O_WRONLY | O_CLOEXEC);
          if (file.fd < 0) {
            file.error = ErrorText(errno);
            return false;
          }
          break;
        }
        file.inPlace = exists && old.st_nlink > 1;
        // The temporary file stays private (mkstemp's 0600) until it is
        // complete; the close gives it its mode.
        std::string pattern = DirectoryOf(file.hostPath) + "/." + BaseOf(file.hostPath) + ".XXXXXX";
        file.fd = mkostemp(pattern.data(), O_CLOEXEC);
        if (file.fd < 0) {
          file.error = ErrorText(errno);
          return false;
        }
        file.tempPath = pattern;
      } else {
        file.fd = open(host.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (file.fd < 0) {
          file.error = ErrorText(errno);
          return false;
        }
        // Only a regular file is ever removed again; a host path may name a
        // device such as /dev/full.
        struct stat info {};
        file.regular = fstat(file.fd, &info) == 0 && S_ISREG(info.st_mode);
      }
      break;
  }
  file.open = true;
  return true;
}

}  // namespace

bool WriteOutput(OutputFile& file, std::string_view bytes) {
  if (!file.open) {
    Fail(file, ErrorText(EBADF));
    return false;
  }
  if (file.failed) return false;
  if (file.buffer.size() + bytes.size() < kFlushSize) {
    file.buffer.append(bytes);
    return true;
  }
  // A block as large as the buffer goes to the file as it stands, after
  // what the buffer holds, instead of being copied into it first.
  if (!Flush(file)) return false;
  if (bytes.size() >= kFlushSize) return WriteNow(file, bytes);
  file.buffer.append(bytes);
  return true;
}

bool WriteOutputByte(OutputFile& file, char byte) {
  return WriteOutput(file, std::string_view(&byte, 1));
}

bool CloseOutputFile(OutputFile& file, bool syncToDisk) {
  if (!file.open) {
    if (file.failed) return false;
    Fail(file, ErrorText(EBADF));
    return false;
  }
  Flush(file);
  const bool replacing = !file.tempPath.empty();
  if (file.mustBeNew) file.inPlace = false;  // never over an existing file
  if (replacing && !file.failed && !file.inPlace) GiveAttributes(file);
  // A replacement's text is on the disk before it takes the old name.
  if ((replacing || (syncToDisk && file.regular)) && !file.failed && fsync(file.fd) != 0) {
    Fail(file, ErrorText(errno));
  }
  bool cutInPlace = false;
  if (replacing && file.inPlace && !file.failed) {
    cutInPlace = !WriteInPlace(file);
    if (cutInPlace) GiveAttributes(file);  // the copy is to take the name
  }
  CloseHandle(file, true);
  if (replacing) {
    std::string error;
    if (cutInPlace) {
      // The complete copy at least keeps this name whole; where even that
      // fails it stays, and the message names it.
      if (rename(file.tempPath.c_str(), file.hostPath.c_str()) == 0) {
        SyncDirectoryOf(file.hostPath, error);
        file.error += "; its other names may hold a cut text";
      } else {
        file.error += "; the new text is in " + file.tempPath;
      }
      file.tempPath.clear();
    } else if (!file.failed && file.inPlace) {
      unlink(file.tempPath.c_str());  // written in place: the copy has done its work
    } else if (!file.failed && !PutInPlace(file)) {
      Fail(file, ErrorText(errno));
    } else if (!file.failed && !SyncDirectoryOf(file.hostPath, error)) {
      Fail(file, error);
    }
    if (file.failed && !file.tempPath.empty()) unlink(file.tempPath.c_str());
    file.tempPath.clear();
  } else if (file.failed && file.regular) {
    unlink(file.hostPath.c_str());
  }
  file.regular = false;
  file.buffer.clear();
  return !file.failed;
}

bool DiscardOutputFile(OutputFile& file) {
  file.buffer.clear();
  bool wasOpen = file.open;
  CloseHandle(file, false);
  const bool temporary = !file.tempPath.empty();
  std::string victim = temporary ? file.tempPath : file.hostPath;
  file.tempPath.clear();
  const bool removable = temporary || file.regular;
  file.regular = false;
  if (!wasOpen || !removable || victim.empty()) return true;
  if (unlink(victim.c_str()) != 0) {
    file.error = ErrorText(errno);
    return false;
  }
  return true;
}

bool FileExists(std::string_view dosName) {
  HostName name = MapDosName(dosName, false);
  if (!name.valid || name.device != HostDevice::None) return false;
  struct stat info {};
  return stat(name.path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FileSize(std::string_view dosName, uint64_t& size, std::string& error) {
  HostName name;
  if (!MapExistingFile(dosName, name, error)) return false;
  struct stat info {};
  if (stat(name.path.c_str(), &info) != 0) {
    error = ErrorText(errno);
    return false;
  }
  size = static_cast<uint64_t>(info.st_size);
  return true;
}

bool DeleteFile(std::string_view dosName, std::string& error) {
  HostName name;
  if (!MapExistingFile(dosName, name, error)) return false;
  if (unlink(name.path.c_str()) != 0) {
    error = ErrorText(errno);
    return false;
  }
  return true;
}

bool IsOpenOutput(const OutputFile& open, std::string_view dosName) {
  if (!open.open || open.fd < 0 || open.device != HostDevice::None) return false;
  HostName name = MapDosName(dosName, false);
  if (!name.valid || !name.exists || name.device != HostDevice::None) return false;
  struct stat written {
  }, named{};
  return fstat(open.fd, &written) == 0 && stat(name.path.c_str(), &named) == 0 &&
         written.st_dev == named.st_dev && written.st_ino == named.st_ino;
}

namespace {

bool MoveFile(std::string_view from, std::string_view to, bool replace, std::string& error) {
  HostName source;
  if (!MapExistingFile(from, source, error)) return false;
  HostName target = MapDosName(to, true);
  if (!target.valid) {
    error = target.error;
    return false;
  }
  if (target.device != HostDevice::None) {
    error = ErrorText(EPERM);
    return false;
  }
  if (target.exists) {
    if (!replace) {
      error = ErrorText(EEXIST);
      return false;
    }
    if (!ReplacementTarget(target.path, error)) return false;
    struct stat old {};
    if (stat(target.path.c_str(), &old) == 0) chmod(source.path.c_str(), old.st_mode & 07777);
  }
  if (rename(source.path.c_str(), target.path.c_str()) != 0) {
    error = ErrorText(errno);
    return false;
  }
  return !replace || SyncDirectoryOf(target.path, error);
}

}  // namespace

bool RenameFile(std::string_view from, std::string_view to, std::string& error) {
  return MoveFile(from, to, false, error);
}

bool ReplaceFile(std::string_view from, std::string_view to, std::string& error) {
  return MoveFile(from, to, true, error);
}

bool FreeDiskBytes(std::string_view dosName, uint64_t& freeBytes, std::string& error) {
  HostName name = MapDosName(dosName, false);
  if (!name.valid) {
    error = name.error;
    return false;
  }
  struct statvfs info {};
  if (statvfs(name.path.empty() ? "." : name.path.c_str(), &info) != 0) {
    error = ErrorText(errno);
    return false;
  }
  freeBytes = static_cast<uint64_t>(info.f_bavail) * info.f_frsize;
  return true;
}

namespace {

FileStatus StatusOfPath(const std::string& hostPath) {
  FileStatus status;
  struct stat info {};
  if (hostPath.empty() || stat(hostPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return status;
  }
  status.exists = true;
  status.hostPath = hostPath;
  status.device = info.st_dev;
  status.inode = info.st_ino;
  status.size = static_cast<uint64_t>(info.st_size);
  status.modifiedNs = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  status.mode = info.st_mode & 07777;
  status.owner = info.st_uid;
  status.group = info.st_gid;
  status.links = static_cast<uint32_t>(info.st_nlink);
  return status;
}

}  // namespace

FileStatus StatusOfFile(std::string_view dosName) {
  HostName name = MapDosName(dosName, false);
  if (!name.valid || name.device != HostDevice::None) return {};
  return StatusOfPath(name.path);
}

FileStatus StatusOfHostFile(const std::string& hostPath) {
  return StatusOfPath(hostPath);
}

bool SameFileState(const FileStatus& before, const FileStatus& now) {
  if (before.exists != now.exists) return false;
  if (!before.exists) return true;
  return before.device == now.device && before.inode == now.inode && before.size == now.size &&
         before.modifiedNs == now.modifiedNs;
}

bool ReplaceFileText(std::string_view name, std::string_view bytes, std::string& error,
                     const ReplaceOptions& options) {
  OutputFile file;
  bool created = options.hostPathName ? CreateHostOutputFile(file, std::string(name), true)
                                      : CreateOutputFile(file, name, true);
  if (!created) {
    error = file.error;
    return false;
  }
  file.like = options.like;
  file.mustBeNew = options.mustBeNew;
  WriteOutput(file, bytes);
  if (!CloseOutputFile(file)) {
    error = file.error;
    return false;
  }
  return true;
}

bool LinkFile(std::string_view from, std::string_view to, std::string& error, int& errorCode) {
  errorCode = 0;
  HostName source;
  if (!MapExistingFile(from, source, error)) {
    errorCode = ENOENT;
    return false;
  }
  HostName target = MapDosName(to, true);
  if (!target.valid || target.device != HostDevice::None) {
    errorCode = target.valid ? EPERM : ENOENT;
    error = target.valid ? ErrorText(EPERM) : target.error;
    return false;
  }
  // A symbolic link is followed: the new name is one of the file it names.
  if (linkat(AT_FDCWD, source.path.c_str(), AT_FDCWD, target.path.c_str(), AT_SYMLINK_FOLLOW) !=
      0) {
    errorCode = errno;
    error = ErrorText(errno);
    return false;
  }
  if (!SyncDirectoryOf(target.path, error)) {
    errorCode = EIO;
    return false;
  }
  return true;
}
