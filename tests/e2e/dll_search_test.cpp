// DLLs planted beside the installer and in the folder it was started from
// are never loaded: the installer takes every DLL from the system folder,
// its own and those the system's DLLs load by name for it. Wine is told to
// prefer DLLs of the planted names from the program's folder, as Windows does
// for every name that is not one of its known DLLs.
//
// The names: gdiplus and shell32, which the program loads at run time;
// msimg32, which has the alpha blending and which the theme loads under Wine;
// shcore, which Wine's shlwapi imports and shell32 brings in; propsys and
// windowscodecs, which GDI+ brings in to decode pictures. Left out: uxtheme
// and version, which Wine's own DLLs load before the program's first
// instruction (a program that limits the search at its entry still loads a
// planted one), so no program can keep them out under Wine; and shlwapi,
// which Wine's shell32 takes by ordinal: a stand-in that exports names only
// would make shell32 fail to load rather than show whether it was searched.
#include <sstream>

#include "build_paths.h"
#include "disk.h"
#include "install_test.h"
#include "texts.h"
#include "wait_for.h"

namespace {

using enum InstallerControl;

// Whether WINEDLLOVERRIDES, which tests/e2e/CMakeLists.txt sets for this
// group, has Wine prefer a DLL of this name from the program's folder. Wine
// reads it from the Linux environment a process starts with, so a process
// that the driver starts inherits the driver's.
bool WinePrefersPlanted(const std::wstring& name) {
  wchar_t value[1024];
  DWORD length = GetEnvironmentVariableW(L"WINEDLLOVERRIDES", value, 1024);
  if (length == 0 || length >= 1024) return false;
  std::wistringstream entries(std::wstring(value, length));
  for (std::wstring entry; std::getline(entries, entry, L';');) {
    size_t equals = entry.find(L'=');
    if (equals == std::wstring::npos || entry.substr(equals + 1) != L"n,b") continue;
    std::wistringstream names(entry.substr(0, equals));
    for (std::wstring listed; std::getline(names, listed, L',');)
      if (listed == name) return true;
  }
  return false;
}

class DllSearch : public InstallTest, public ::testing::WithParamInterface<const wchar_t*> {
 protected:
  void Plant(const std::wstring& folder) {
    const std::wstring copy = folder + GetParam() + L".dll";
    Require(CopyFileW(PlantedDll(GetParam()).c_str(), copy.c_str(), FALSE), "cannot plant " + Utf8(copy));
    planted_.push_back(copy);
  }

  // Checked also when the run stopped early: a load that happened is a fault
  // whatever else went wrong.
  void TearDown() override {
    for (const std::wstring& planted : planted_)
      EXPECT_FALSE(PathExists(planted + L".loaded")) << "the installer loaded " << Utf8(planted);
    InstallTest::TearDown();
  }

 private:
  std::vector<std::wstring> planted_;
};

TEST_P(DllSearch, APlantedDllIsNeverLoadedThroughAWholeInstall) {
  const std::wstring startedFrom = ScenarioFolder() + L"downloads\\";
  const std::wstring chosen = ScenarioFolder() + L"chosen";
  const std::wstring folder = chosen + L"\\Vantrelkit\\";
  ASSERT_TRUE(MakeFolders(startedFrom));
  ASSERT_TRUE(MakeFolders(chosen));
  MakeQuickLaunchFolder();
  ASSERT_TRUE(WinePrefersPlanted(GetParam())) << "Wine is not told to prefer a planted " << Utf8(GetParam());
  Plant(ScenarioFolder());
  Plant(startedFrom);

  StartInstaller(startedFrom);
  AgreeAndGoToFolderPage();
  ChooseFolderInDialog(chosen);
  Require(WaitFor([&] { return Text(InstallFolderBox) == folder; }, kScreenTimeout), "the chosen folder is not offered");
  SetTick(ShortcutsCheck, true);
  StartInstallFromFolderPage();
  WaitForInstallEnd();
  ExpectLog(ExpectedInstallLog(folder, InstallRound::First, true));
  ExpectPayloadFiles(folder);
  GoToFinishPage();
  ExpectFinishLabel(true);
  SetTick(RunAfterFinishCheck, false);
  Click(DoneButton);
  EXPECT_EQ(WaitForExitCode(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Planted, DllSearch,
                         ::testing::Values(L"msimg32", L"gdiplus", L"shell32", L"shcore", L"propsys",
                                           L"windowscodecs"),
                         [](const auto& info) { return Utf8(info.param); });

}  // namespace
