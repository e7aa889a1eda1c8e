// One run of the assembler from the command line to the exit code, and the
// settling of its files.
#include "assembler/driver/command_line.h"
#include "assembler/driver/driver.h"
#include "assembler/io/run_files.h"
#include "assembler/reader/line_reader.h"
#include "assembler/source/predefined.h"
#include "assembler/source/scanner.h"
#include "assembler/state/assembler.h"

void FinishFiles(Assembler& as) {
  AsmFiles& f = as.files;
  // The annotated copy replaces the source by one rename, so the text
  // always exists under a name.
  if (as.RunCompleted && as.opt.AnnotateSource && as.SourceChanged) {
    CloseInputFile(f.source);
    ReplaceWithCopy(as, f.annotated, as.SourceName, 'B', 'A');
  } else {
    CloseInputFile(f.source);
    DeleteOrReport(as, f.annotated, 'B');
  }
  if (as.ErrorCount > 0 || as.opt.AsmCopyOn) {
    CloseOrFail(as, f.errorFile, 'M');
  } else {
    DeleteOrReport(as, f.errorFile, 'M');
  }
  CloseInputFile(f.support);
  // An object module exists only after a complete run without errors: a
  // run stopped by a fatal error leaves no partial module behind.
  if (as.ErrorCount == 0 && as.RunCompleted) {
    CloseOrFail(as, f.object, 'M');
  } else {
    DeleteOrReport(as, f.object, 'M');
  }
  CloseOrFail(as, f.listing, 'L');
  CloseOrFail(as, f.xref, 'X');
  CloseOrFail(as, f.symbolFile, 'R');
  if (as.InsertActive) CloseInsert(as);
}

int RunAssembler(Assembler& as, const std::vector<std::string>& args) {
  try {
    ParseCommandLine(as, args);
    EnterPredefinedSymbols(as);
    RunPasses(as);
    FinishFiles(as);
    if (as.OutputFailed) return 4;
    if (!as.report.DepsFile.empty() && !WriteMakeRule(as)) return 4;
    return as.ErrorCount != 0 ? 1 : 0;
  } catch (const UsageStop&) {
    FinishFiles(as);
    return 1;
  } catch (const FatalStop&) {
    try {
      FinishFiles(as);
    } catch (const FatalStop&) {
      // A write failed while the files were settled; its message is out.
    }
    return 4;
  }
}
