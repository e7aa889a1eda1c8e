#include "common/safe_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "common/dosname.h"
#include "common/environment.h"

namespace {

// A hidden temporary's name keeps the file's name, cut so that the whole
// stays within the length a directory entry may have.
constexpr std::size_t kTemporaryBaseMax = 200;

FileStamp StampOf(const struct stat& info) {
  FileStamp stamp;
  stamp.valid = true;
  stamp.regular = S_ISREG(info.st_mode);
  stamp.device = static_cast<uint64_t>(info.st_dev);
  stamp.inode = static_cast<uint64_t>(info.st_ino);
  stamp.size = static_cast<uint64_t>(info.st_size);
  stamp.seconds = static_cast<int64_t>(info.st_mtim.tv_sec);
  stamp.nanoseconds = static_cast<int64_t>(info.st_mtim.tv_nsec);
  return stamp;
}

bool Refuse(OutputFile& file, int code) {
  file.error = std::strerror(code);
  file.failed = true;
  return false;
}

// The directory part of a host path and the name in it.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The file a name stands for: a symbolic link is followed, so that the link
// stays and the file it names gets the new text.
std::string LinkedFile(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  std::string resolved = RealHostPath(path);
  return resolved.empty() ? path : resolved;
}

// Makes a rename in the directory of `path` last. A file system that cannot
// sync a directory answers EINVAL; there is nothing more to do then.
bool SyncDirectory(const std::string& path, std::string& error) {
  const int fd = open(SplitPath(path).first.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  bool ok = fd >= 0 && (fsync(fd) == 0 || errno == EINVAL);
  if (!ok) error = std::strerror(errno);
  if (fd >= 0) close(fd);
  return ok;
}

// A private temporary in the directory of the file `hostPath` stands for.
bool CreateTemporary(OutputFile& file, std::string_view displayName, const std::string& hostPath) {
  file = OutputFile{};
  file.name = std::string(displayName);
  file.hostPath = hostPath;
  const auto [directory, base] = SplitPath(LinkedFile(hostPath));
  std::string pattern = directory + "/." + base.substr(0, kTemporaryBaseMax) + ".XXXXXX";
  file.fd = mkostemp(pattern.data(), O_CLOEXEC);
  if (file.fd < 0) return Refuse(file, errno);
  file.tempPath = pattern;
  file.open = true;
  return true;
}

bool Unlink(const std::string& path, std::string& error) {
  if (unlink(path.c_str()) == 0) return true;
  error = std::strerror(errno);
  return false;
}

}  // namespace

FileStamp StampOfInput(const InputFile& file) {
  struct stat info {};
  if (file.fd < 0 || fstat(file.fd, &info) != 0) return {};
  return StampOf(info);
}

bool CreatePrivateOutput(OutputFile& file, std::string_view name) {
  file = OutputFile{};
  file.name = std::string(name);
  const HostName host = MapDosName(name, true);
  if (!host.valid) {
    file.error = host.error;
    return false;
  }
  if (host.device != HostDevice::None) return CreateOutputFile(file, name);
  struct stat info {};
  if (stat(host.path.c_str(), &info) != 0) return CreateTemporary(file, name, host.path);
  if (S_ISDIR(info.st_mode)) return Refuse(file, EISDIR);
  // A device or a FIFO is written as it stands.
  if (!S_ISREG(info.st_mode)) return CreateOutputFile(file, name);
  if (access(host.path.c_str(), W_OK) != 0) return Refuse(file, errno);
  return CreateTemporary(file, name, host.path);
}

bool CreateReplacementCopy(OutputFile& file, std::string_view original, std::string_view copyName) {
  file = OutputFile{};
  file.name = std::string(copyName);
  const HostName host = MapDosName(original, false);
  if (!host.valid || host.device != HostDevice::None) {
    file.error = host.valid ? std::strerror(EPERM) : host.error;
    return false;
  }
  return CreateTemporary(file, copyName, host.path);
}

bool SettleOutput(OutputFile& file) {
  if (file.tempPath.empty() || !file.open) return CloseOutputFile(file);
  const std::string temporary = file.tempPath, named = file.hostPath;
  // The named file's mode, owner and group go to its replacement (owner and
  // group only where the system permits); a new file gets the usual mode.
  struct stat old {};
  if (stat(named.c_str(), &old) == 0) {
    if (fchown(file.fd, old.st_uid, old.st_gid) != 0) {
      [[maybe_unused]] int ignored = fchown(file.fd, static_cast<uid_t>(-1), old.st_gid);
    }
    fchmod(file.fd, old.st_mode & 07777);
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(file.fd, 0666 & ~mask);
  }
  // Closed as a plain file, synced: on failure the host layer removes it.
  file.tempPath.clear();
  file.hostPath = temporary;
  file.regular = true;
  const bool ok = CloseOutputFile(file, true);
  file.hostPath = named;
  if (ok) file.tempPath = temporary;
  return ok;
}

Placement PlaceOutput(OutputFile& file, const FileStamp* expected) {
  if (file.open && !SettleOutput(file)) return Placement::NotWritten;
  if (file.tempPath.empty()) return file.failed ? Placement::NotWritten : Placement::Placed;
  const std::string temporary = file.tempPath;
  const std::string target = LinkedFile(file.hostPath);
  auto notPlaced = [&](int code) {
    Refuse(file, code);
    unlink(temporary.c_str());
    file.tempPath.clear();
    return Placement::NotPlaced;
  };
  // A file that may not be written is not replaced either.
  if (access(target.c_str(), W_OK) != 0 && errno != ENOENT) return notPlaced(errno);
  int lock = -1;
  if (expected != nullptr) {
    // The file's lock orders parallel rewrites; under it, the file must be
    // the one read, and still have the name (a rewrite renames a new one in).
    lock = open(target.c_str(), O_RDONLY | O_CLOEXEC);
    if (lock < 0 && errno != ENOENT) return notPlaced(errno);
    struct stat locked {
    }, named{};
    bool same = lock >= 0;
    if (same) {
      while (flock(lock, LOCK_EX) != 0 && errno == EINTR) {
      }
      same = fstat(lock, &locked) == 0 && stat(target.c_str(), &named) == 0 &&
             StampOf(locked) == *expected && StampOf(named) == *expected;
    }
    if (!same) {
      if (lock >= 0) close(lock);
      return Placement::Changed;
    }
  }
  const bool renamed = rename(temporary.c_str(), target.c_str()) == 0;
  const int code = errno;
  if (lock >= 0) close(lock);
  if (!renamed) return notPlaced(code);
  file.tempPath.clear();
  std::string error;
  if (!SyncDirectory(target, error)) {
    file.error = error;
    file.failed = true;
  }
  return Placement::Placed;
}

bool MoveOutput(OutputFile& file, std::string_view name) {
  const std::string temporary = file.tempPath;
  file.tempPath.clear();
  const HostName host = MapDosName(name, true);
  struct stat info {};
  int code = 0;
  if (!host.valid) {
    file.error = host.error;
  } else if (host.device != HostDevice::None) {
    code = EPERM;
  } else if (stat(host.path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    code = S_ISDIR(info.st_mode) ? EISDIR : EEXIST;
  } else if (rename(temporary.c_str(), LinkedFile(host.path).c_str()) != 0) {
    code = errno;
  } else {
    std::string error;
    if (SyncDirectory(host.path, error)) return true;
    file.error = error;
    file.failed = true;
    return false;
  }
  if (code != 0) file.error = std::strerror(code);
  file.failed = true;
  unlink(temporary.c_str());
  return false;
}

bool DiscardOutput(OutputFile& file) {
  if (file.open) return DiscardOutputFile(file);
  const std::string temporary = file.tempPath;
  file.tempPath.clear();
  return temporary.empty() || Unlink(temporary, file.error);
}

bool DeleteOutput(OutputFile& file) {
  if (!DiscardOutput(file)) return false;
  if (file.hostPath.empty()) return true;  // a device name
  // A device or FIFO written as it stands is no file to remove.
  const std::string target = LinkedFile(file.hostPath);
  struct stat info {};
  if (lstat(target.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return true;
  return Unlink(target, file.error);
}

bool CanCreateFile(std::string_view name, std::string& error) {
  const HostName host = MapDosName(name, true);
  if (!host.valid) {
    error = host.error;
    return false;
  }
  struct stat info {};
  if (host.device == HostDevice::None && stat(host.path.c_str(), &info) == 0 &&
      S_ISDIR(info.st_mode)) {
    error = std::strerror(EISDIR);
    return false;
  }
  return true;
}

bool CreateWorkFile(OutputFile& file, std::string_view name) {
  file = OutputFile{};
  file.name = std::string(name);
  std::string directory = GetEnvironment("TMPDIR");
  if (directory.empty()) directory = "/tmp";
  file.fd = open(directory.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (file.fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR)) {
    // A file system without unnamed files: the name goes at once.
    std::string pattern = directory + "/.tarn-work-XXXXXX";
    file.fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (file.fd >= 0) unlink(pattern.c_str());
  }
  if (file.fd < 0) return Refuse(file, errno);
  file.open = true;
  return true;
}

bool ReadWorkFile(OutputFile& out, InputFile& in) {
  in = InputFile{};
  in.name = out.name;
  const int fd = out.open ? dup(out.fd) : -1;
  if (fd < 0) {
    in.error = out.open ? std::strerror(errno) : out.error;
    DiscardOutputFile(out);
    return false;
  }
  if (!CloseOutputFile(out) || lseek(fd, 0, SEEK_SET) != 0) {
    in.error = out.failed ? out.error : std::strerror(errno);
    close(fd);
    return false;
  }
  in.fd = fd;
  in.ended = false;
  in.open = true;
  in.lineEnd = "\r\n";
  return true;
}

std::string RealHostPath(const std::string& path) {
  char* resolved = realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return "";
  std::string result = resolved;
  free(resolved);
  return result;
}

std::string RealDirectoryPath(std::string_view name) {
  const HostName host = MapDosName(name, false);
  struct stat info {};
  if (!host.valid || host.device != HostDevice::None || stat(host.path.c_str(), &info) != 0 ||
      !S_ISDIR(info.st_mode)) {
    return "";
  }
  return RealHostPath(host.path);
}

bool IsInsideDirectory(const std::string& path, const std::string& directory) {
  if (directory.empty() || path.size() <= directory.size()) return false;
  if (directory == "/") return path[0] == '/';
  return path.compare(0, directory.size(), directory) == 0 && path[directory.size()] == '/';
}
