// Putting modified texts in safety when the editor is ended from outside,
// and finding them again.
#pragma once

#include <string>
#include <vector>

#include "common/files.h"
#include "editor/editor_state.h"

// What became of one modified text.
struct RescuedText {
  int window = 0;        // its slot
  bool saved = false;    // written whole; else `reason` says why not
  std::string shown;     // the name it was written to, as the user is told it
  std::string hostPath;  // the file written
  std::string reason;    // the system's reason of the last failure
  std::string message;   // the line that tells the user
};

// Writes every modified text to a new file NAME.SAV (NAME-1.SAV ...
// NAME-99.SAV when that exists; never over any file), trying in order the
// file's own directory, $HOME and $TMPDIR (else /tmp). The rescue copy gets
// the file's own mode (and owner and group where permitted).
std::vector<RescuedText> RescueModifiedTexts(const Editor& editor);

// The newest rescue copy of the file (in the places above) that is newer
// than the file itself, as the user is told its name; empty when none is.
std::string NewerRescueCopy(const std::string& fileName, const FileStatus& file);
