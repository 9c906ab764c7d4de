#include "payload_steps.h"

#include "file_ops.h"
#include "install_folder.h"
#include "progress_log.h"
#include "shell_link.h"
#include "work_under_way.h"

namespace {

// What a step's file work found and did.
struct FileWork {
  bool found;
  OpResult outcome;
};

// Read afresh for each step, before its file work: once that work has begun
// it needs no window to finish, even when the window closes meanwhile.
Text TargetPath(const PayloadStep& step) { return InstallFolder() + step.target; }

bool ReportOutcome(const PayloadStep& step, const FileWork& work, const Text& failedPath) {
  if (work.outcome.done)
    AppendLogLine(work.found ? step.endTextFound : step.endTextMissing);
  else
    AppendLogLine(FailureMessage(failedPath, work.outcome.error));
  return work.outcome.done;
}

// A file removed by its step is written again before the program may end.
FileWork PutFileInPlace(const PayloadStep& step, const Text& target) {
  WorkUnderWay finishedBeforeExit;
  bool found = FileExists(target);
  if (found && step.rule == ExistenceRule::SkipIfPresent) return {found, OpResult::Done()};
  if (found && step.rule == ExistenceRule::DeleteThenWrite) RemoveFile(target);
  return {found, WriteBytesToFile(target, *step.bytes)};
}

// The test and the removal use the name as given, without the ".lnk" that
// the link may be saved under.
FileWork PutLinkInPlace(const PayloadStep& step, const Text& target) {
  WorkUnderWay finishedBeforeExit;
  bool found = FileExists(target);
  if (found) RemoveFile(target);
  return {found, CreateShortcut(target, step.linkTarget)};
}

bool RunFileStep(const PayloadStep& step) {
  AppendLogLine(step.startText);
  const Text target = TargetPath(step);
  return ReportOutcome(step, PutFileInPlace(step, target), target);
}

bool RunLinkStep(const PayloadStep& step) {
  AppendLogLine(step.startText);
  const Text target = TargetPath(step);
  return ReportOutcome(step, PutLinkInPlace(step, target), ShortcutFileName(target));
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
