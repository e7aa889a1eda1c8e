#include "editor/file_io.h"

#include <algorithm>
#include <cerrno>

#include "common/dosname.h"
#include "editor/display.h"
#include "editor/keyboard.h"

namespace {

bool HasDot(std::string_view name) {
  return name.find('.', FileNameStart(name)) != std::string_view::npos;
}

std::string_view TextOf(const WindowSlot& slot) {
  return std::string_view(reinterpret_cast<const char*>(slot.buffer->bytes.data()),
                          static_cast<std::size_t>(slot.length));
}

// Keeps the old file as `backup` (a name now free). A second name of the
// same file costs no room and keeps all its attributes; a copy
// is made where the file system has no such names, and for a file that has
// other names already (it is written in place, and a linked backup would
// change with it).
bool MakeBackup(const std::string& name, const std::string& backup, const FileStatus& old,
                std::string& reason) {
  int code = 0;
  if (old.links == 1 && LinkFile(name, backup, reason, code)) return true;
  if (old.links == 1 && code != EPERM && code != EXDEV && code != EMLINK && code != ENOTSUP) {
    return false;
  }
  std::string text;
  if (!ReadWholeFile(name, text, reason)) return false;
  ReplaceOptions options;
  options.like = old;
  return ReplaceFileText(backup, text, reason, options);
}

// Whether the file the slot was read from has changed on disk since (a file
// that is gone is not overwritten by a save).
bool ChangedOnDisk(const WindowSlot& slot, const FileStatus& now) {
  return now.exists && !SameFileState(slot.diskStatus, now);
}

}  // namespace

const char* WriteWholeFile(std::string_view name, std::string_view bytes, std::string& reason) {
  OutputFile out;
  if (!CreateOutputFile(out, name, true)) {
    reason = out.error;
    return "Create error! ";
  }
  WriteOutput(out, bytes);
  if (!CloseOutputFile(out)) {
    reason = out.error;
    return "Write error! ";
  }
  return nullptr;
}

std::string BackupName(std::string_view fileName) {
  std::size_t dot = fileName.find('.', FileNameStart(fileName));
  return std::string(fileName.substr(0, dot)) + ".BAK";
}

namespace {

bool OpenForLoading(const std::string& name, OpenedFile& opened) {
  opened = OpenedFile{};
  opened.status = StatusOfFile(name);
  uint64_t size = 0;
  std::string error;
  if (FileSize(name, size, error) && size > static_cast<uint64_t>(MaxCapacity)) {
    opened.size = static_cast<int64_t>(size);
    opened.tooLarge = true;
    return true;
  }
  if (!OpenInputFile(opened.file, name)) return false;
  opened.size = static_cast<int64_t>(opened.file.data.size());
  return true;
}

}  // namespace

bool OpenWithDefaultExtensions(const WindowSlot& slot, std::string& name, OpenedFile& opened) {
  if (HasDot(name)) return OpenForLoading(name, opened);
  const std::string base = name;
  for (const std::string& extension : slot.extensions) {
    name = base + (extension.empty() ? "." : extension);
    if (OpenForLoading(name, opened)) return true;
  }
  return false;
}

int32_t ChooseCapacity(int64_t fileSize, uint64_t freeBytes) {
  int64_t free = static_cast<int64_t>(std::min<uint64_t>(freeBytes / 1024, 1 << 20));
  if (fileSize >= 0) {
    int64_t k = fileSize / 1024;
    int64_t wanted = k < 10 ? k + 10 : 2 * k;
    if (free > wanted) free = wanted;
  }
  if (free > 64) free = 64;
  if (free <= 0) return 0;
  return static_cast<int32_t>(free * 1024 - 16);
}

bool ConvertLineEnds(std::string& bytes, LineEndMode mode, int32_t capacity) {
  switch (mode) {
    case LineEndMode::None:
      return true;
    case LineEndMode::Filter: {
      std::string text;
      text.reserve(bytes.size());
      for (std::size_t i = 0; i < bytes.size(); ++i) {
        auto c = static_cast<unsigned char>(bytes[i]);
        if (c == 13) {
          if (i + 1 == bytes.size()) break;  // a final lone CR is dropped
          text += "\r\n";
          ++i;  // the byte after a CR becomes its LF
        } else if (c == 0 || c == 26) {
          break;
        } else if (c == 9 || c == 12 || (c >= 32 && c <= 127)) {
          text += static_cast<char>(c);
        } else {
          text += ' ';  // lone LF, other control codes, 128-255
        }
      }
      bytes = std::move(text);
      return true;
    }
    case LineEndMode::CrOnly:
    case LineEndMode::LfOnly: {
      const char lineEnd = mode == LineEndMode::CrOnly ? '\r' : '\n';
      std::string text;
      text.reserve(bytes.size() + bytes.size() / 8);
      for (char c : bytes) {
        if (c == lineEnd) {
          text += "\r\n";
        } else {
          text += c;
        }
        if (text.size() > static_cast<std::size_t>(capacity)) return false;
      }
      bytes = std::move(text);
      return true;
    }
  }
  return true;
}

int LoadFile(Editor& editor, WindowSlot& slot, OpenedFile& opened) {
  std::string bytes = std::move(opened.file.data);
  CloseInputFile(opened.file);
  int result = FileOk;
  const char* message = nullptr;
  if (opened.tooLarge || bytes.size() > static_cast<std::size_t>(slot.capacity)) {
    result = FileBufferFull;
    message = "Buffer full! ";
  } else if (!ConvertLineEnds(bytes, editor.lineEndMode, slot.capacity)) {
    result = FileBufferFull;
    message = "Buffer full! ";
  }
  if (result != FileOk) {
    slot.buffer.reset();
    slot.length = 0;
    ShowMessage(editor, message);
    return result;
  }
  std::copy(bytes.begin(), bytes.end(), slot.buffer->bytes.begin());
  slot.length = static_cast<int32_t>(bytes.size());
  return FileOk;
}

int SaveFile(Editor& editor) {
  WindowSlot& slot = Current(editor);
  WriteAt(editor, 1, 1, "Save", TextAttr);
  ClearToRowEnd(editor.screen, ScreenRowOf(editor, 1), 5, TextAttr);
  const std::string& name = slot.fileName;
  const std::string backup = BackupName(name);
  const FileStatus old = StatusOfFile(name);
  if (ChangedOnDisk(slot, old)) {
    ShowPrompt(editor, "File changed on disk! Overwrite ? (Y/N) ");
    Beep(editor);
    if (ReadCommandLetter(editor) != 'Y') {
      DrawStatusLine(editor);
      return FileNotSaved;
    }
  }
  // The new text goes to a temporary file beside the old one, which keeps
  // its name until the new text is complete on disk.
  OutputFile out;
  const bool created = CreateOutputFile(out, name, true);
  std::string reason;
  // An old backup goes first; one that cannot go says why the new one failed.
  const bool oldBackup = MapDosName(backup, false).exists;
  const bool backupGone = DeleteFile(backup, reason) || !oldBackup;
  if (old.exists && (!backupGone || !MakeBackup(name, backup, old, reason))) {
    if (created) DiscardOutputFile(out);
    ShowFailure(editor, "Rename error! ", reason);
    DrawStatusLine(editor);
    return FileNotSaved;
  }
  int result = FileOk;
  if (created) WriteOutput(out, TextOf(slot));
  if (!created || !CloseOutputFile(out)) {
    // The old file is still there: the backup made of it is taken back.
    std::string ignored;
    if (old.exists && SameFileState(old, StatusOfFile(name))) DeleteFile(backup, ignored);
    ShowPrompt(editor, "Write error! Overwrite without .BAK ? (Y = accepts) ");
    ShowReason(editor, out.error);
    Beep(editor);
    result = FileNotSaved;
    if (ReadCommandLetter(editor) == 'Y') {
      if (ReplaceFileText(name, TextOf(slot), reason)) {
        result = FileOk;
      } else {
        ShowFailure(editor, "Write error! ", reason);
      }
    }
  }
  if (result == FileOk) slot.diskStatus = StatusOfFile(name);
  DrawStatusLine(editor);
  return result;
}
