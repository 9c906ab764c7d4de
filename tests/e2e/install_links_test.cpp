// The links an install makes when the shortcut box is ticked, and what it
// logs when a link cannot be saved.
#include <vector>

#include "disk.h"
#include "expected_install.h"
#include "install_test.h"
#include "machine_state.h"
#include "shell_link_file.h"
#include "texts.h"

namespace {

// The desktop's entry among the user's shell folders, emptied while this
// lives: the system then cannot say where the desktop is.
class DesktopUnknown {
 public:
  DesktopUnknown() {
    Require(RegOpenKeyExW(HKEY_CURRENT_USER, kUserShellFolders, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &key_) ==
                ERROR_SUCCESS,
            "cannot open the user's shell folders");
    hadValue_ = ReadDesktopValue();
    LONG emptied = RegSetValueExW(key_, L"Desktop", 0, REG_SZ, reinterpret_cast<const BYTE*>(L""), sizeof(wchar_t));
    if (emptied != ERROR_SUCCESS) RegCloseKey(key_);
    Require(emptied == ERROR_SUCCESS, "cannot empty the desktop's entry");
  }
  // Puts back the very bytes and type, or takes away the entry it added.
  ~DesktopUnknown() {
    LONG restored = hadValue_ ? RegSetValueExW(key_, L"Desktop", 0, type_, saved_.data(),
                                               static_cast<DWORD>(saved_.size()))
                              : RegDeleteValueW(key_, L"Desktop");
    EXPECT_EQ(restored, ERROR_SUCCESS) << "the desktop's entry was not put back";
    RegCloseKey(key_);
  }
  DesktopUnknown(const DesktopUnknown&) = delete;
  DesktopUnknown& operator=(const DesktopUnknown&) = delete;

 private:
  // The value as it is, however long; false where there is none.
  bool ReadDesktopValue() {
    for (;;) {
      DWORD size = static_cast<DWORD>(saved_.size());
      LONG read = RegQueryValueExW(key_, L"Desktop", nullptr, &type_, saved_.empty() ? nullptr : saved_.data(), &size);
      if (read == ERROR_FILE_NOT_FOUND) return false;
      if (read == ERROR_SUCCESS && !saved_.empty() && size <= saved_.size()) {
        saved_.resize(size);
        return true;
      }
      if (read != ERROR_SUCCESS && read != ERROR_MORE_DATA) {
        RegCloseKey(key_);
        Require(false, "cannot read the desktop's entry");
      }
      saved_.resize(size + sizeof(wchar_t));  // room for a value that grew meanwhile
    }
  }

  static constexpr wchar_t kUserShellFolders[] =
      L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
  HKEY key_ = nullptr;
  DWORD type_ = REG_NONE;
  std::vector<BYTE> saved_;
  bool hadValue_ = false;
};

class InstallLinks : public InstallTest {
 protected:
  std::wstring Folder() const { return ScenarioFolder() + L"app\\"; }
  std::vector<std::wstring> StepLogWithoutLinks() const {
    return ExpectedInstallLog(Folder(), InstallRound::First, false);
  }
};

TEST_F(InstallLinks, LinksOnTheDesktopStartMenuAndQuickLaunchPointAtTheProgram) {
  MakeQuickLaunchFolder();
  InstallInto(Folder(), true);
  ExpectLog(ExpectedInstallLog(Folder(), InstallRound::First, true));
  ExpectFinishLabel(true);

  struct ExpectedLink {
    std::wstring file;
    std::wstring target;
  };
  const ExpectedLink links[] = {
      {DesktopLink(), Folder() + L"Vantrelkit.exe"},
      {StartMenuLink(), Folder() + L"Vantrelkit.exe"},
      {QuickLaunchLink(L"Vantrelkit"), Folder() + L"Vantrelkit.exe"},
      {QuickLaunchLink(L"Uninstall"), Folder() + L"Uninstall.exe"},
  };
  for (const ExpectedLink& expected : links) {
    SCOPED_TRACE(Utf8(expected.file));
    std::optional<LinkFile> link = ParseLink(expected.file);
    ASSERT_TRUE(link.has_value()) << "no link";
    EXPECT_TRUE(link->hasShellLinkHeader);
    EXPECT_TEXT_EQ(link->target, expected.target);
  }
}

TEST_F(InstallLinks, AnUntickedShortcutBoxMakesNoLinks) {
  MakeQuickLaunchFolder();
  InstallInto(Folder(), false);
  ExpectLog(StepLogWithoutLinks());
  ASSERT_FALSE(LogMessages().empty());
  EXPECT_TEXT_EQ(LogMessages().back(), L" Mirelsong.exe写出完毕");
  for (const std::wstring& link : {DesktopLink(), StartMenuLink(), QuickLaunchLink(L"Vantrelkit"),
                                   QuickLaunchLink(L"Uninstall")})
    EXPECT_FALSE(PathExists(link)) << Utf8(link);
  ExpectFinishLabel(true);
}

// The Quick Launch folder is never made: its two links fail, the others stand.
TEST_F(InstallLinks, AMissingQuickLaunchFolderGivesTwoFailureLines) {
  InstallInto(Folder(), true);
  std::vector<std::wstring> expected = StepLogWithoutLinks();
  expected.push_back(L" 开始创建桌面快捷方式");
  expected.push_back(FailureLine(QuickLaunchLink(L"Vantrelkit"), ERROR_PATH_NOT_FOUND));
  expected.push_back(FailureLine(QuickLaunchLink(L"Uninstall"), ERROR_PATH_NOT_FOUND));
  expected.push_back(L" 桌面快捷方式创建完毕");
  ExpectLog(expected);
  ExpectFinishLabel(false);
  EXPECT_TRUE(PathExists(DesktopLink()));
  EXPECT_TRUE(PathExists(StartMenuLink()));
  EXPECT_FALSE(PathExists(QuickLaunchFolder()));
}

// Without a desktop the link fails; it is not made beside the installer.
TEST_F(InstallLinks, ADesktopTheSystemCannotNameFailsTheDesktopLink) {
  MakeQuickLaunchFolder();
  {
    DesktopUnknown noDesktop;
    InstallInto(Folder(), true);
  }
  std::vector<std::wstring> expected = StepLogWithoutLinks();
  expected.push_back(L" 开始创建桌面快捷方式");
  // The code is the system's answer for an empty desktop entry.
  expected.push_back(FailureLine(L"Vantrelkit.lnk", ERROR_FILE_NOT_FOUND));
  ExpectLog(expected);
  ExpectFinishLabel(false);
  EXPECT_EQ(FolderEntries(ScenarioFolder()), (std::vector<std::wstring>{L"VantrelkitSetup.exe", L"app"}));
  EXPECT_TRUE(PathExists(StartMenuLink()));
  EXPECT_TRUE(PathExists(QuickLaunchLink(L"Vantrelkit")));
}

}  // namespace
