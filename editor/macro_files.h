// Keyboard macro files (.EDM) and the ESC string of the /X start option.
//
// A .EDM file holds the macro's bytes exactly as the editor keeps them: an
// ordinary key is its byte, an extended key (cursor and function keys that
// the key reader does not translate) is 0 followed by its scan code. No
// header, no terminator.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A name without a dot in its last component gets ".EDM".
std::string MacroFileName(std::string_view name);

enum class MacroFileResult {
  Done,
  CannotOpen,   // "Can't open NAME. "
  Overflow,     // larger than the macro buffer: "Macro buffer overflow! "
  ReadError,    // "Read error! "
  CreateError,  // "Create error! "
  WriteError,   // "Write error! "
};

// Reads a macro file of at most maxBytes bytes into `bytes`.
MacroFileResult ReadMacroFile(std::string_view dosName, std::size_t maxBytes, std::string& bytes);
// Writes the bytes as the file's whole text; an existing file is replaced
// only once they are complete on disk, and a file that could not be written
// completely never takes the name (cut short, it would replay the wrong
// keys). `reason` tells why a write failed.
MacroFileResult WriteMacroFile(std::string_view dosName, std::string_view bytes,
                               std::string& reason);
MacroFileResult WriteMacroFile(std::string_view dosName, std::string_view bytes);

// Takes the /X option out of the upper-cased start arguments: "/X" is removed
// and the characters with codes 33 to 254 after it are blanked out and
// become the ESC string, "^" and a character from "@" to "_" standing for
// that control character. Answers whether the option was there.
bool TakeEscOption(std::string& arguments, std::string& escString);
