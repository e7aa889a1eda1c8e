/*
 * Reads and writes keyboard macro files as raw bytes and takes the /X string out of the start
 * arguments. The file functions report through MacroFileResult and show nothing themselves, so the
 * wording for the user is left to the caller. The maxBytes limit applies when reading; writing
 * takes whatever length it is given.
 */
#include "editor/macro_files.h"

#include <cstdint>

#include "common/dosname.h"
#include "common/files.h"
#include "editor/file_io.h"

// The search for a dot starts at the last component, so a dot in a directory name does not count.
// "KEYS." already has its dot and stays as it is.
std::string MacroFileName(std::string_view name) {
  std::string full(name);
  if (full.find('.', FileNameStart(full)) == std::string::npos) full += ".EDM";
  return full;
}

// The output is cleared first, so each failure leaves it empty. A failed FileSize is not an error
// here: opening the file then decides.
MacroFileResult ReadMacroFile(std::string_view dosName, std::size_t maxBytes, std::string& bytes) {
  bytes.clear();
  uint64_t size = 0;
  std::string error;
  // A file too large is refused before it is read into memory.
  if (FileSize(dosName, size, error) && size > maxBytes) return MacroFileResult::Overflow;
  InputFile file;
  if (!OpenInputFile(file, dosName)) return MacroFileResult::CannotOpen;
  // Checked again on the bytes really read, since FileSize may have failed or the file may have
  // grown in between. Exactly maxBytes bytes are still accepted.
  if (file.data.size() > maxBytes) return MacroFileResult::Overflow;
  bytes = std::move(file.data);
  CloseInputFile(file);
  return MacroFileResult::Done;
}

MacroFileResult WriteMacroFile(std::string_view dosName, std::string_view bytes,
                               std::string& reason) {
  const char* failure = WriteWholeFile(dosName, bytes, reason);
  if (failure == nullptr) return MacroFileResult::Done;
  // WriteWholeFile tells its failures apart by message text, so the comparison must match the
  // whole string, including the space at its end.
  return std::string_view(failure) == "Create error! " ? MacroFileResult::CreateError
                                                       : MacroFileResult::WriteError;
}

MacroFileResult WriteMacroFile(std::string_view dosName, std::string_view bytes) {
  std::string reason;
  return WriteMacroFile(dosName, bytes, reason);
}

// With "A/X^[Q B" the string becomes the bytes 27 and 81, and the space before B ends it. The
// blanks keep the arguments apart. Without "/X" escString is left untouched; with nothing after
// it, escString becomes empty.
bool TakeEscOption(std::string& arguments, std::string& escString) {
  std::size_t at = arguments.find("/X");
  if (at == std::string::npos) return false;
  arguments.erase(at, 2);
  escString.clear();
  std::size_t i = at;
  while (i < arguments.size()) {
    unsigned char c = static_cast<unsigned char>(arguments[i]);
    if (c < 33 || c > 254) break;
    arguments[i++] = ' ';
    // A "^" that is last, or is followed by a character outside "@" to "_", stands for itself, and
    // the next character is then taken on its own.
    if (c == '^' && i < arguments.size()) {
      unsigned char next = static_cast<unsigned char>(arguments[i]);
      if (next >= 64 && next <= 95) {
        arguments[i++] = ' ';
        c = static_cast<unsigned char>(next - 64);
      }
    }
    // Characters beyond the 80th are dropped but still blanked, so they cannot be taken for a file
    // name.
    if (escString.size() < 80) escString += static_cast<char>(c);
  }
  return true;
}
