// The INI record of the install folder: what the folder box offers at start,
// and what an install records.
#include <optional>

#include "disk.h"
#include "installer_test.h"
#include "machine_state.h"
#include "texts.h"

namespace {

using enum InstallerControl;

struct OfferCase {
  const char* name;
  std::optional<std::wstring> iniContent;  // nothing: no INI file
  std::wstring offered;
};

class IniRecordOffer : public InstallerTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(IniRecordOffer, TheFolderBoxOffersTheRecordedFolder) {
  const OfferCase& testCase = GetParam();
  if (testCase.iniContent) WriteIniRecord(*testCase.iniContent);
  StartInstaller();
  EXPECT_TEXT_EQ(Text(InstallFolderBox), testCase.offered);
  AgreeAndGoToFolderPage();
  Screenshot(L"offered");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniRecordOffer,
    ::testing::Values(
        OfferCase{"Missing", std::nullopt, kDefaultInstallFolder},
        OfferCase{"Present", L"[vntlqbraz]\r\nazml=D:\\Tools\\Vantrelkit\\\r\n", L"D:\\Tools\\Vantrelkit\\"},
        OfferCase{"ChineseFolder", L"[vntlqbraz]\r\nazml=C:\\软件\\工具\\\r\n", L"C:\\软件\\工具\\"},
        OfferCase{"WithoutTheKey", L"[vntlqbraz]\r\nother=D:\\x\\\r\n", kDefaultInstallFolder},
        OfferCase{"EmptyValue", L"[vntlqbraz]\r\nazml=\r\n", L""},
        OfferCase{"WithoutTrailingBackslash", L"[vntlqbraz]\r\nazml=D:\\Tools\r\n", L"D:\\Tools"},
        OfferCase{"BlanksAndQuotes", L"[vntlqbraz]\r\nazml =  \"D:\\Tools\\\"  \r\n", L"D:\\Tools\\"}),
    [](const auto& info) { return std::string(info.param.name); });

class IniRecord : public InstallerTest {};

// The folder chosen in the dialog is recorded as GBK bytes and offered again.
TEST_F(IniRecord, AnInstallRecordsTheFolderAndTheNextStartOffersIt) {
  ASSERT_TRUE(MakeFolders(ScenarioFolder() + L"软件"));
  const std::wstring folder = ScenarioFolder() + L"软件\\Vantrelkit\\";
  StartInstaller();
  AgreeAndGoToFolderPage();
  ChooseFolderInDialog(ScenarioFolder() + L"软件");
  ASSERT_EQ(Utf8(Text(InstallFolderBox)), Utf8(folder));
  SetTick(ShortcutsCheck, false);
  StartInstallFromFolderPage();
  WaitForInstallEnd();

  std::optional<std::string> ini = ReadFileBytes(kIniFile);
  ASSERT_TRUE(ini.has_value()) << "no INI file";
  const std::string section = "[vntlqbraz]\r\n";
  const std::string record = "azml=" + GbkBytes(folder) + "\r\n";
  const size_t sectionAt = ini->find(section);
  ASSERT_NE(sectionAt, std::string::npos) << *ini;
  EXPECT_NE(ini->find(record, sectionAt), std::string::npos) << *ini;

  StartInstaller();
  EXPECT_TEXT_EQ(Text(InstallFolderBox), folder);
}

}  // namespace
