#include "marker_record.h"

#include "disk.h"
#include "installer_test.h"
#include "process_windows.h"
#include "texts.h"
#include "wait_for.h"

std::optional<std::wstring> MarkerRecord(const std::wstring& program) {
  // A marker that was started but has not written yet must not read as one
  // that never started: its record is read after it has ended.
  Require(WaitFor([&] { return !AnyProcessRunsFrom(program); }, kExitTimeout), Utf8(program) + " still runs");
  std::optional<std::string> bytes = ReadFileBytes(program + L".ran");
  if (!bytes) return std::nullopt;
  return std::wstring(reinterpret_cast<const wchar_t*>(bytes->data()), bytes->size() / sizeof(wchar_t));
}
