#include "editor/rescue.h"

#include <cstdlib>

#include "common/dosname.h"
#include "common/environment.h"
#include "common/files.h"
#include "common/text.h"

namespace {

constexpr int kNumbersPerPlace = 100;  // NAME.SAV, NAME-1.SAV ... NAME-99.SAV

// A directory where rescue copies go.
struct RescuePlace {
  std::string directory;    // absolute host path
  std::string shownPrefix;  // put before a copy's name when the user is told it
  bool ownDirectory = false;
};

std::string AbsoluteDirectory(const std::string& path) {
  char* resolved = realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return {};
  std::string absolute = resolved;
  free(resolved);
  return absolute;
}

std::string DirectoryPart(const std::string& hostPath) {
  std::size_t slash = hostPath.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : hostPath.substr(0, slash);
}

// The file's own directory, $HOME, $TMPDIR (else /tmp): each once, and only
// those that exist.
std::vector<RescuePlace> RescuePlaces(const std::string& fileName) {
  std::vector<RescuePlace> places;
  auto add = [&](const std::string& directory, std::string shownPrefix, bool own) {
    if (directory.empty()) return;
    std::string absolute = AbsoluteDirectory(directory);
    if (absolute.empty()) return;
    for (const RescuePlace& place : places) {
      if (place.directory == absolute) return;
    }
    if (!own) shownPrefix = absolute == "/" ? "/" : absolute + "/";
    places.push_back({absolute, std::move(shownPrefix), own});
  };
  HostName host = MapDosName(fileName, true);
  const bool file = host.valid && host.device == HostDevice::None;
  add(file ? DirectoryPart(host.path) : ".", fileName.substr(0, FileNameStart(fileName)), true);
  add(GetEnvironment("HOME"), "", false);
  std::string temporary = GetEnvironment("TMPDIR");
  add(temporary.empty() ? "/tmp" : temporary, "", false);
  return places;
}

// NAME.SAV for n = 0, else NAME-n.SAV.
std::string CopyName(const std::string& base, int n) {
  return n == 0 ? base + ".SAV" : base + "-" + std::to_string(n) + ".SAV";
}

// The rescue copies of `base` in the place: for each number, the host name
// of the file that has that name in any case of its letters, or "".
std::vector<std::string> CopiesIn(const RescuePlace& place, const std::string& base) {
  std::vector<std::string> copies(kNumbersPerPlace);
  for (const std::string& name : FindFiles(place.directory + "/" + base + "*.SAV")) {
    const std::string upper = AsciiUpcase(name);
    for (int n = 0; n < kNumbersPerPlace; ++n) {
      if (upper == CopyName(base, n)) copies[static_cast<std::size_t>(n)] = name;
    }
  }
  return copies;
}

std::string HostPathIn(const RescuePlace& place, const std::string& name) {
  return (place.directory == "/" ? "" : place.directory) + "/" + name;
}

// How the user is told the copy's name: in the file's own directory as the
// file's name is written, elsewhere as the host path.
std::string ShownName(const RescuePlace& place, const std::string& base, int n,
                      const std::string& hostName) {
  return place.shownPrefix + (place.ownDirectory ? CopyName(base, n) : hostName);
}

// The file name without its directory and from its first dot on.
std::string BaseOf(const std::string& fileName) {
  std::size_t start = FileNameStart(fileName);
  std::size_t dot = fileName.find('.', start);
  return fileName.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
}

RescuedText Rescue(const WindowSlot& slot) {
  RescuedText rescued;
  const std::string_view text(reinterpret_cast<const char*>(slot.buffer->bytes.data()),
                              static_cast<std::size_t>(slot.length));
  ReplaceOptions options;
  options.like = StatusOfFile(slot.fileName);
  options.mustBeNew = true;
  options.hostPathName = true;
  const std::string base = BaseOf(slot.fileName);
  for (const RescuePlace& place : RescuePlaces(slot.fileName)) {
    const std::vector<std::string> taken = CopiesIn(place, base);
    for (int n = 0; n < kNumbersPerPlace; ++n) {
      if (!taken[static_cast<std::size_t>(n)].empty()) continue;
      const std::string name = AsciiLowercase(CopyName(base, n));
      const std::string path = HostPathIn(place, name);
      if (ReplaceFileText(path, text, rescued.reason, options)) {
        rescued.saved = true;
        rescued.shown = ShownName(place, base, n, name);
        rescued.hostPath = path;
        rescued.message = slot.fileName + " was modified: its text is saved in " + rescued.shown;
        return rescued;
      }
      // A name taken meanwhile: the next number. Any other failure: the
      // next place.
      if (!MapDosName(path, false).exists) break;
    }
  }
  if (rescued.reason.empty()) rescued.reason = "no free name";
  rescued.message =
      slot.fileName + " was modified: its text could not be saved (" + rescued.reason + ")";
  return rescued;
}

}  // namespace

std::vector<RescuedText> RescueModifiedTexts(const Editor& editor) {
  std::vector<RescuedText> report;
  for (int i = 0; i < WindowCount; ++i) {
    const WindowSlot& slot = editor.windows[i];
    if (slot.buffer == nullptr || !slot.modified) continue;
    report.push_back(Rescue(slot));
    report.back().window = i;
  }
  return report;
}

std::string NewerRescueCopy(const std::string& fileName, const FileStatus& file) {
  if (!file.exists) return {};
  const std::string base = BaseOf(fileName);
  std::string newest;
  int64_t newestTime = file.modifiedNs;
  for (const RescuePlace& place : RescuePlaces(fileName)) {
    const std::vector<std::string> copies = CopiesIn(place, base);
    for (int n = 0; n < kNumbersPerPlace; ++n) {
      const std::string& name = copies[static_cast<std::size_t>(n)];
      if (name.empty()) continue;
      FileStatus copy = StatusOfHostFile(HostPathIn(place, name));
      if (copy.exists && copy.modifiedNs > newestTime) {
        newest = ShownName(place, base, n, name);
        newestTime = copy.modifiedNs;
      }
    }
  }
  return newest;
}
