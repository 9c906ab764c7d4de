#include "payload_steps.h"

#include "file_ops.h"
#include "install_folder.h"
#include "progress_log.h"
#include "shell_link.h"

namespace {

// Read afresh for every use, as the folder box is the only store.
Text TargetPath(const PayloadStep& step) { return InstallFolder() + step.target; }

bool ReportOutcome(const PayloadStep& step, bool found, const OpResult& outcome, const Text& failedPath) {
  if (outcome.done)
    AppendLogLine(found ? step.endTextFound : step.endTextMissing);
  else
    AppendLogLine(FailureMessage(failedPath, outcome.error));
  return outcome.done;
}

bool RunFileStep(const PayloadStep& step) {
  AppendLogLine(step.startText);
  bool found = FileExists(TargetPath(step));
  OpResult outcome = OpResult::Done();  // a skip-if-present file that is there is in place
  if (!found || step.rule != ExistenceRule::SkipIfPresent) {
    if (found && step.rule == ExistenceRule::DeleteThenWrite) RemoveFile(TargetPath(step));
    outcome = WriteBytesToFile(TargetPath(step), *step.bytes);
  }
  return ReportOutcome(step, found, outcome, TargetPath(step));
}

bool RunLinkStep(const PayloadStep& step) {
  AppendLogLine(step.startText);
  // The test and the removal use the name as given, without the ".lnk"
  // that the link may be saved under.
  bool found = FileExists(TargetPath(step));
  if (found) RemoveFile(TargetPath(step));
  OpResult outcome = CreateShortcut(TargetPath(step), step.linkTarget);
  return ReportOutcome(step, found, outcome, ShortcutFileName(TargetPath(step)));
}

// A folder that is there already counts as made.
bool RunFolderStep(const PayloadStep& step) {
  AppendLogLine(" 创建目录" + InstallFolder() + step.startText);
  OpResult made = OpResult::Done();
  bool found = FileExists(TargetPath(step));
  if (!found) made = CreateFolder(TargetPath(step));
  if (FolderExists(TargetPath(step))) {
    const Text folder = InstallFolder();
    AppendLogLine(" " + folder + (found ? step.endTextFound : step.endTextMissing));
    return true;
  }
  AppendLogLine(FailureMessage(TargetPath(step), made.error));
  return false;
}

}  // namespace

bool RunPayloadStep(const PayloadStep& step) {
  switch (step.kind) {
    case StepKind::File:
      return RunFileStep(step);
    case StepKind::Link:
      return RunLinkStep(step);
    case StepKind::Folder:
      return RunFolderStep(step);
  }
  return false;
}
