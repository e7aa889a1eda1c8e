// The run state's own helpers: the line buffer as text and console output.
#include "assembler/state/assembler.h"

#include <algorithm>
#include <string>

// Built in one piece: these run for every line of a macro expansion.
std::string LineText(const Assembler& as) {
  const char* first = reinterpret_cast<const char*>(&as.LineBuffer[1]);
  return std::string(first, static_cast<size_t>(std::max(as.LineEnd - 2, 0)));
}

std::string LineWithEnd(const Assembler& as) {
  const char* first = reinterpret_cast<const char*>(&as.LineBuffer[1]);
  return std::string(first, static_cast<size_t>(std::max(as.LineEnd, 0)));
}

void WriteConsoleText(Assembler& as, std::string_view text) {
  // The console speaks "\n"; texts built for files may end in CR LF.
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  WriteConsole(*as.console, out);
}

void ConsoleLineEnd(Assembler& as) {
  if (!as.ConsoleAtLineStart) WriteConsoleText(as, "\n");
  as.ConsoleAtLineStart = true;
}
