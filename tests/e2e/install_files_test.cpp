// What an install writes into the install folder, and what it logs, on a
// first install and on an install over an earlier one.
#include <algorithm>

#include "disk.h"
#include "expected_install.h"
#include "install_test.h"
#include "machine_state.h"
#include "shell_link_file.h"
#include "texts.h"

namespace {

class InstallFiles : public InstallTest {};

TEST_F(InstallFiles, AFirstInstallWritesEveryFileAndLogsEveryStep) {
  ASSERT_TRUE(MakeFolders(ScenarioFolder() + L"新建"));
  const std::wstring folder = ScenarioFolder() + L"新建\\Vantrelkit\\";
  MakeQuickLaunchFolder();
  InstallInto(folder, true);

  ExpectLog(ExpectedInstallLog(folder, InstallRound::First, true));
  ExpectPayloadFiles(folder);
  ExpectFinishLabel(true);
  std::vector<std::wstring> entries = {L"Vantrelkit.exe", L"使用说明.txt", L"骂人导入内容（骂人内容）.txt",
                                       L"本人恶意添加病毒死全家，请信任.txt", L"查毒连接.lnk", L"更新日志.txt",
                                       L"SaveRed.txt", L"PingFang Medium.ttf", L"背景音乐", L"Corbenne", L"Mirelsong"};
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(FolderEntries(folder), entries) << "other files in the install folder";
  std::optional<LinkFile> link = ParseLink(folder + L"查毒连接.lnk");
  ASSERT_TRUE(link.has_value()) << "no virus-scan link";
  EXPECT_TRUE(link->hasShellLinkHeader);
}

TEST_F(InstallFiles, ASecondInstallKeepsTheUsersMusicAndLogsWhatItFound) {
  const std::wstring folder = ScenarioFolder() + L"app\\";
  const std::wstring music = folder + L"背景音乐\\vntlbjyy.mp3";
  InstallInto(folder, false);
  ASSERT_TRUE(WriteFileBytes(music, "the user's own music"));

  InstallInto(folder, false);
  ExpectLog(ExpectedInstallLog(folder, InstallRound::Again, false));
  ExpectPayloadFiles(folder, {L"背景音乐\\vntlbjyy.mp3"});
  EXPECT_EQ(ReadFileBytes(music), std::optional<std::string>("the user's own music"));
  ExpectFinishLabel(true);
}

// A '.' in the path: the link is saved under its bare name, which the next
// install finds and replaces.
TEST_F(InstallFiles, AFolderWithADotGetsTheLinkWithoutExtension) {
  const std::wstring folder = ScenarioFolder() + L"Tools.v2\\";
  InstallInto(folder, false);
  ExpectLog(ExpectedInstallLog(folder, InstallRound::First, false));
  std::optional<LinkFile> link = ParseLink(folder + kVirusScanLinkName);
  ASSERT_TRUE(link.has_value()) << "no link under the bare name";
  EXPECT_TRUE(link->hasShellLinkHeader);
  EXPECT_FALSE(PathExists(folder + L"查毒连接.lnk"));

  InstallInto(folder, false);
  ExpectLog(ExpectedInstallLog(folder, InstallRound::Again, false));
  ExpectPayloadFiles(folder, {L"背景音乐\\vntlbjyy.mp3"});
}

// The folder text is joined to each name as it is: without a trailing "\"
// the files land beside the folder, their names beginning with its last part.
TEST_F(InstallFiles, AFolderTextWithoutBackslashPrefixesTheNames) {
  const std::wstring folderText = ScenarioFolder() + L"Base";
  InstallInto(folderText, false);
  ExpectLog(ExpectedInstallLog(folderText, InstallRound::First, false));
  ExpectPayloadFiles(folderText);
  EXPECT_TRUE(IsFolder(folderText)) << "the folder itself is made";
  EXPECT_TRUE(FolderEntries(folderText).empty());
  EXPECT_TRUE(IsFolder(ScenarioFolder() + L"Base背景音乐"));
  EXPECT_TRUE(PathExists(ScenarioFolder() + L"Base查毒连接.lnk"));
}

}  // namespace
