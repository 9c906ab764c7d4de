#include "progress_log.h"

#include <string>

#include "installer_window.h"

namespace {
constexpr int kAtTheEnd = -1;
}

void AppendLogLine(const Text& message) {
  EditboxInsertText(Of(InstallerControl::ProgressLogBox), kAtTheEnd, ToText(CurrentTime()) + message);
}

Text FailureMessage(const Text& path, unsigned long error) {
  return " 失败：" + path + "（错误代码 " + std::to_string(error) + "）\r\n";
}
