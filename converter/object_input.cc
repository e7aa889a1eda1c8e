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
  int fd = ::open(host.path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    input.error = std::strerror(errno);
    return false;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    input.error = S_ISDIR(st.st_mode) ? "Is a directory" : std::strerror(errno);
    ::close(fd);
    return false;
  }
  input.fd = fd;
  input.ownsFd = true;
  input.open = true;
  return true;
}

bool RefillObjectInput(ObjectInput& input) {
  if (input.fd < 0) return false;
  input.block.resize(kInputBlock);
  input.pos = 0;
  for (;;) {
    ssize_t n = ::read(input.fd, input.block.data(), kInputBlock);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      input.error = std::strerror(errno);
      input.block.clear();
      return false;
    }
    input.block.resize(static_cast<std::size_t>(n));
    return n > 0;
  }
}

bool CloseObjectInput(ObjectInput& input) {
  bool ok = true;
  if (input.ownsFd && input.fd >= 0) ok = ::close(input.fd) == 0;
  input.fd = -1;
  input.ownsFd = false;
  input.open = false;
  return ok;
}
