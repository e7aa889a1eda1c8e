// One run of the assembler from the command line to the exit code, and the
// settling of its files.
#include "assembler/driver/command_line.h"
#include "assembler/driver/driver.h"
#include "assembler/io/run_files.h"
#include "assembler/reader/line_reader.h"
#include "assembler/source/predefined.h"
#include "assembler/source/scanner.h"
#include "assembler/state/assembler.h"

namespace {

// The object module and its make rule (--deps) take their places together
// or not at all: the rule is written and on the disk before the module is
// put in place, and a module whose rule then cannot follow is removed again.
// Without errors a complete run keeps its module; with errors it is deleted
// (and the rule still written); a run stopped early leaves the old one.
void FinishObject(Assembler& as) {
  AsmOutput& object = as.files.object;
  const bool withRule = as.RunCompleted && !as.report.DepsFile.empty();
  OutputFile rule;
  if (withRule && !WriteMakeRule(as, rule)) {
    as.OutputFailed = true;
    DiscardOrReport(as, object, 'M');
    return;
  }
  bool placed = false;
  if (!as.RunCompleted && as.ErrorCount == 0) {
    DiscardOrReport(as, object, 'M');
  } else if (as.ErrorCount != 0) {
    DeleteOrReport(as, object, 'M');
  } else if (IsOpen(object) && !(placed = CloseOrFail(as, object, 'M'))) {
    DiscardOutput(rule);
    return;
  }
  if (withRule && !PlaceMakeRule(as, rule)) {
    as.OutputFailed = true;
    if (placed) DeleteOutput(object.file);
  }
}

}  // namespace

void FinishFiles(Assembler& as) {
  AsmFiles& f = as.files;
  CloseInputFile(f.source);
  // The annotated copy replaces the source by one rename, so the text
  // always exists under a name.
  if (as.RunCompleted && as.opt.AnnotateSource && as.SourceChanged && IsOpen(f.annotated)) {
    ReplaceWithCopy(as, f.annotated, f.sourceStamp, as.SourceName, 'B', 'A');
  } else {
    DiscardOrReport(as, f.annotated, 'B');
  }
  if (as.ErrorCount > 0 || as.opt.AsmCopyOn) {
    CloseOrFail(as, f.errorFile, 'M');
  } else {
    DeleteOrReport(as, f.errorFile, 'M');
  }
  CloseInputFile(f.support);
  FinishObject(as);
  CloseOrFail(as, f.listing, 'L');
  DiscardOutput(f.xref.file);  // the work file has no name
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
