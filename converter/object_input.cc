/*
 * Supplies module bytes from a descriptor or from a string through one sliding block.
 * NextInputByte takes bytes at pos and calls RefillObjectInput when the block is used up;
 * blockStart ties block positions to stream offsets. A mark is such an offset, so it stays valid
 * while the block slides, and a rewind either moves pos within the block or seeks the file.
 */
#include "converter/object_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/dosname.h"

namespace {

constexpr std::size_t kInputBlock = 64 * 1024;

}  // namespace

// fd stays -1, so a refill reports the end once the text is used up.
ObjectInput ObjectInputFromText(std::string_view text) {
  ObjectInput input;
  input.block.assign(text);
  input.open = true;
  return input;
}

bool OpenObjectInput(ObjectInput& input, std::string_view dosName) {
  input = ObjectInput{};
  HostName host = MapDosName(dosName, false);
  if (!host.valid) {
    input.error = host.error;
    return false;
  }
  switch (host.device) {
    case HostDevice::Nul:
      input.open = true;
      return true;
    case HostDevice::Con:
      input.fd = STDIN_FILENO;
      input.open = true;
      return true;
    case HostDevice::Printer:
      input.error = "the printer cannot be read";
      return false;
    case HostDevice::None:
      break;
  }
  if (!host.exists) {
    input.error = host.error.empty() ? std::string("No such file or directory") : host.error;
    return false;
  }
  return OpenObjectInputPath(input, host.path);
}

bool OpenObjectInputPath(ObjectInput& input, const std::string& hostPath) {
  // The reset does not close a descriptor held from before; an input that owns one must go through
  // CloseObjectInput first.
  input = ObjectInput{};
  if (hostPath == "-") {
    input.fd = STDIN_FILENO;
    input.open = true;
    return true;
  }
  int fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    input.error = std::strerror(errno);
    return false;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    // The message is taken before close, which could change errno. If fstat failed, st is still
    // zeroed and does not count as a directory.
    input.error = S_ISDIR(st.st_mode) ? "Is a directory" : std::strerror(errno);
    ::close(fd);
    return false;
  }
  input.fd = fd;
  input.ownsFd = true;
  input.seekable = S_ISREG(st.st_mode);
  input.open = true;
  return true;
}

bool RefillObjectInput(ObjectInput& input) {
  if (input.fd < 0) return false;
  // The bytes from the mark on stay, so that the record being checked is read
  // again from memory. Input that cannot be sought back keeps them whatever
  // their number; a file keeps them while they are few and is sought back
  // otherwise.
  std::size_t drop = input.block.size();
  if (input.marked && input.mark >= input.blockStart) {
    const auto fromMark = static_cast<std::size_t>(input.mark - input.blockStart);
    // With a block of 65536 bytes and the mark at 60000 in it, 60000 bytes are dropped and 5536
    // kept. Once a file holds more than kInputBlock bytes from the mark on, everything goes and
    // blockStart passes the mark.
    if (!input.seekable || input.block.size() - fromMark <= kInputBlock) drop = fromMark;
  }
  input.block.erase(0, drop);
  input.blockStart += drop;
  const std::size_t keep = input.block.size();
  input.block.resize(keep + kInputBlock);
  // Callers refill only when the block is used up, so the kept bytes have already been read and
  // the next byte is the first new one.
  input.pos = keep;
  for (;;) {
    ssize_t n = ::read(input.fd, input.block.data() + keep, kInputBlock);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      input.error = std::strerror(errno);
      input.block.resize(keep);
      return false;
    }
    input.block.resize(keep + static_cast<std::size_t>(n));
    // Zero bytes is the end of input; error stays empty, which is how NextInputByte tells the end
    // from a failure.
    return n > 0;
  }
}

void MarkObjectInput(ObjectInput& input) {
  input.marked = true;
  input.mark = input.blockStart + input.pos;
}

bool RewindObjectInput(ObjectInput& input) {
  input.marked = false;
  // A mark exactly at the block's end also counts as held: the next read simply refills.
  if (input.mark >= input.blockStart && input.mark <= input.blockStart + input.block.size()) {
    input.pos = static_cast<std::size_t>(input.mark - input.blockStart);
    return true;
  }
  if (::lseek(input.fd, static_cast<off_t>(input.mark), SEEK_SET) < 0) {
    input.error = std::strerror(errno);
    return false;
  }
  // The empty block now starts at the mark, so the next refill reads from the offset just sought.
  input.blockStart = input.mark;
  input.block.clear();
  input.pos = 0;
  return true;
}

bool CloseObjectInput(ObjectInput& input) {
  bool ok = true;
  if (input.ownsFd && input.fd >= 0) ok = ::close(input.fd) == 0;
  input.fd = -1;
  input.ownsFd = false;
  input.open = false;
  return ok;
}
