// One run of the assembler from the command line to the exit code, and the
// settling of its files.
#include "assembler/driver/assembler.h"
#include "assembler/driver/command_line.h"
#include "assembler/source/scanner.h"

namespace {

void CloseOrReport(Assembler& as, AsmOutput& out, char code) {
  if (out.file.open && !CloseOutputFile(out.file)) ReportFileFailure(as, "Close", code);
}

void DeleteOrReport(Assembler& as, AsmOutput& out, char code) {
  if (!out.file.open) return;
  std::string error;
  bool closed = CloseOutputFile(out.file);
  if (!closed || !DeleteFile(out.file.name, error)) ReportFileFailure(as, "Delete", code);
}

}  // namespace

void FinishFiles(Assembler& as) {
  AsmFiles& f = as.files;
  // The annotated copy replaces the source by one rename, so the text
  // always exists under a name.
  if (as.RunCompleted && as.opt.AnnotateSource && as.SourceChanged) {
    CloseInputFile(f.source);
    if (!CloseOutputFile(f.annotated.file)) ReportFileFailure(as, "Close", 'B');
    std::string error;
    if (!ReplaceFile(f.annotated.file.name, as.SourceName, error)) {
      ReportFileFailure(as, "Rename", 'A');
    }
  } else {
    CloseInputFile(f.source);
    DeleteOrReport(as, f.annotated, 'B');
  }
  if (as.ErrorCount > 0 || as.opt.AsmCopyOn) {
    CloseOrReport(as, f.errorFile, 'M');
  } else {
    DeleteOrReport(as, f.errorFile, 'M');
  }
  CloseInputFile(f.support);
  // An object module exists only after a complete run without errors: a
  // run stopped by a fatal error leaves no partial module behind.
  if (as.ErrorCount == 0 && as.RunCompleted) {
    CloseOrReport(as, f.object, 'M');
  } else {
    DeleteOrReport(as, f.object, 'M');
  }
  CloseOrReport(as, f.listing, 'L');
  CloseOrReport(as, f.xref, 'X');
  CloseOrReport(as, f.symbolFile, 'R');
  if (as.InsertActive) CloseInsert(as);
}

int RunAssembler(Assembler& as, const std::vector<std::string>& args) {
  try {
    ParseCommandLine(as, args);
    EnterPredefinedSymbols(as);
    RunPasses(as);
    FinishFiles(as);
    return as.ErrorCount != 0 ? 1 : 0;
  } catch (const FatalStop&) {
    try {
      FinishFiles(as);
    } catch (const FatalStop&) {
      // A write failed while the files were settled; its message is out.
    }
    return 4;
  }
}
