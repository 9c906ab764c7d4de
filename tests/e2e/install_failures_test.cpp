// Installs that cannot write everything: each failure is logged, the rest goes on.
#include "disk.h"
#include "expected_install.h"
#include "install_test.h"
#include "machine_state.h"
#include "texts.h"

namespace {

class InstallFailures : public InstallTest {};

// Another process holds a file open without sharing: the old file stays.
TEST_F(InstallFailures, AFileHeldOpenIsKeptAndTheRestInstalled) {
  const std::wstring folder = ScenarioFolder() + L"app\\";
  const std::wstring notes = folder + L"使用说明.txt";
  InstallInto(folder, false);
  ASSERT_TRUE(WriteFileBytes(notes, "the notes as they were"));
  HANDLE held = CreateFileW(notes.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);

  InstallInto(folder, false);
  CloseHandle(held);
  std::vector<std::wstring> expected = ExpectedInstallLog(folder, InstallRound::Again, false);
  auto notesEnd = std::find(expected.begin(), expected.end(), L" 写出使用说明完毕");
  ASSERT_NE(notesEnd, expected.end());
  *notesEnd = FailureLine(notes, ERROR_SHARING_VIOLATION);
  ExpectLog(expected);
  EXPECT_EQ(ReadFileBytes(notes), std::optional<std::string>("the notes as they were"));
  ExpectPayloadFiles(folder, {L"使用说明.txt", L"背景音乐\\vntlbjyy.mp3"});
  ExpectFinishLabel(false);
}

// Nothing can be made under a missing parent; every step says so, and the
// folder is still recorded.
TEST_F(InstallFailures, AFolderWhoseParentIsMissingFailsThroughoutButIsRecorded) {
  const std::wstring folder = ScenarioFolder() + L"missing\\Vantrelkit\\";
  InstallInto(folder, false);
  Screenshot(L"failures");

  std::vector<std::wstring> log = LogMessages();
  ASSERT_GE(log.size(), 3u);
  EXPECT_TEXT_EQ(log[0], L" 开始安装...");
  EXPECT_TEXT_EQ(log[1], L" 创建目录" + folder);
  EXPECT_TEXT_EQ(log[2], FailureLine(folder, ERROR_PATH_NOT_FOUND));
  // Each step: its start line, then a failure line for its target.
  const std::wstring failureEnd = L"（错误代码 3）";
  size_t at = 3;
  for (const LoggedStep& step : kLoggedSteps) {
    SCOPED_TRACE(Utf8(step.target));
    ASSERT_LT(at + 1, log.size());
    std::wstring start = step.kind == StepKind::Folder ? L" 创建目录" + folder + step.startText : step.startText;
    EXPECT_TEXT_EQ(log[at], start);
    const std::wstring& failure = log[at + 1];
    EXPECT_TRUE(failure.starts_with(L" 失败：" + folder + step.target) && failure.ends_with(failureEnd))
        << Utf8(failure);
    at += 2;
  }
  EXPECT_EQ(at, log.size()) << "more lines than the steps'";
  EXPECT_FALSE(PathExists(folder));
  ExpectFinishLabel(false);

  std::optional<std::string> ini = ReadFileBytes(kIniFile);
  ASSERT_TRUE(ini.has_value());
  EXPECT_NE(ini->find("azml=" + GbkBytes(folder) + "\r\n"), std::string::npos);
}

}  // namespace
