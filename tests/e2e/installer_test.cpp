#include "installer_test.h"

#include <regex>
#include <sstream>
#include <stdexcept>

#include "build_paths.h"
#include "disk.h"
#include "folder_dialog.h"
#include "machine_state.h"
#include "process_windows.h"
#include "screen_input.h"
#include "screenshot.h"
#include "texts.h"
#include "wait_for.h"

namespace {

constexpr wchar_t kWindowClass[] = L"VantrelkitWindow";
constexpr wchar_t kMainWindowTitle[] = L"Vantrelkit安装";
constexpr wchar_t kInstallerFileName[] = L"VantrelkitSetup.exe";
constexpr int kCloseButtonWidth = 39;
constexpr int kOtherCaptionButtonWidth = 28;
constexpr int kCaptionButtonHeight = 20;

int IdOf(InstallerControl control) { return static_cast<int>(control) + 1; }
int IdOf(ExitConfirmControl control) { return static_cast<int>(control) + 1; }

// <suite>-<test>, with no '.' in it: a '.' in the install folder's path
// changes how the installer names the virus-scan link.
std::wstring ScenarioName() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "-" + test->name();
  for (char& character : name)
    if (character == '/' || character == '.') character = '-';
  return std::wstring(name.begin(), name.end());
}

// The date-time text: year, month and day, then hour, minute and second,
// trailing zero parts dropped.
const std::wregex kDateTime(L"^\\d+年\\d+月\\d+日(\\d+时(\\d+分(\\d+秒)?)?)?");

}  // namespace

void Require(bool condition, const std::string& what) {
  if (!condition) throw std::runtime_error(what);
}

void InstallerTest::SetUp() {
  RestoreMachine();
  scenarioFolder_ = kScenarioRoot + ScenarioName() + L"\\";
  Require(MakeFolders(scenarioFolder_), "cannot make the scenario folder " + Utf8(scenarioFolder_));
}

void InstallerTest::TearDown() {
  if (HasFailure()) Screenshot(L"failure");
  installer_.reset();
  RestoreMachine();
}

void InstallerTest::WriteIniRecord(const std::wstring& content) {
  Require(WriteFileBytes(kIniFile, GbkBytes(content)), "cannot write the INI file");
}

void InstallerTest::StartInstaller(const std::wstring& currentFolder) {
  const std::wstring copy = scenarioFolder_ + kInstallerFileName;
  if (!PathExists(copy)) Require(CopyFileW(InstallerExecutable().c_str(), copy.c_str(), FALSE), "cannot copy the installer");
  installer_.reset();
  installer_ = std::make_unique<InstallerProcess>(copy, currentFolder.empty() ? scenarioFolder_ : currentFolder);
  Require(installer_->Started(), "cannot start " + Utf8(copy));
  mainWindow_ = nullptr;
  WaitFor(
      [&] {
        auto windows = VisibleTopLevelWindows(installer_->Id(), kWindowClass, std::wstring(kMainWindowTitle));
        mainWindow_ = windows.empty() ? nullptr : windows.front();
        return mainWindow_ != nullptr || installer_->HasEnded();
      },
      kFirstWindowTimeout);
  Require(mainWindow_ != nullptr, "the main window did not appear");
}

DWORD InstallerTest::WaitForExitCode() {
  std::optional<DWORD> exitCode = installer_->WaitForExit(kExitTimeout);
  Require(exitCode.has_value(), "the installer did not end");
  return *exitCode;
}

HWND InstallerTest::Control(InstallerControl control) const {
  HWND found = FindControl(mainWindow_, IdOf(control));
  Require(found != nullptr, "no control with id " + std::to_string(IdOf(control)));
  return found;
}

std::wstring InstallerTest::Text(InstallerControl control) const { return ReadWindowText(Control(control)); }
bool InstallerTest::Shown(InstallerControl control) const { return IsWindowVisible(Control(control)); }
bool InstallerTest::Enabled(InstallerControl control) const { return IsWindowEnabled(Control(control)); }
bool InstallerTest::Ticked(InstallerControl control) const { return IsTicked(Control(control)); }

HWND InstallerTest::WaitForConfirmation() {
  HWND found = nullptr;
  WaitFor(
      [&] {
        auto windows = VisibleTopLevelWindows(installer_->Id(), kWindowClass, std::wstring());
        found = windows.empty() ? nullptr : windows.front();
        return found != nullptr;
      },
      kScreenTimeout);
  return found;
}

bool InstallerTest::ConfirmationIsUp() const {
  return !VisibleTopLevelWindows(installer_->Id(), kWindowClass, std::wstring()).empty();
}

HWND InstallerTest::ConfirmControl(ExitConfirmControl control) const {
  auto windows = VisibleTopLevelWindows(installer_->Id(), kWindowClass, std::wstring());
  Require(!windows.empty(), "the confirmation is not up");
  HWND found = FindControl(windows.front(), IdOf(control));
  Require(found != nullptr, "no confirmation control with id " + std::to_string(IdOf(control)));
  return found;
}

void InstallerTest::Click(InstallerControl control) const { ClickCentreOf(Control(control)); }
void InstallerTest::Click(ExitConfirmControl control) const { ClickCentreOf(ConfirmControl(control)); }

void InstallerTest::ClickCaptionButton(HWND window, int positionFromRight) const {
  RECT bounds{};
  GetWindowRect(window, &bounds);
  int right = bounds.right;
  if (positionFromRight > 0) right -= kCloseButtonWidth + (positionFromRight - 1) * kOtherCaptionButtonWidth;
  int width = positionFromRight == 0 ? kCloseButtonWidth : kOtherCaptionButtonWidth;
  ClickAt({right - width / 2 - 1, bounds.top + kCaptionButtonHeight / 2});
}

void InstallerTest::PressKeyInInstaller(WORD virtualKey) const {
  if (GetForegroundWindow() != mainWindow_ && !ConfirmationIsUp()) Click(InstallerControl::TitleLabel);
  PressKey(virtualKey);
}

void InstallerTest::SetTick(InstallerControl checkBox, bool ticked) const {
  if (Ticked(checkBox) == ticked) return;
  Click(checkBox);
  Require(WaitFor([&] { return Ticked(checkBox) == ticked; }, kScreenTimeout), "the check box did not change");
}

void InstallerTest::Screenshot(const std::wstring& state) {
  // A window reads as shown before it is painted: paint what is pending first.
  if (installer_ && !installer_->HasEnded())
    for (HWND window : VisibleTopLevelWindows(installer_->Id(), kWindowClass))
      RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  Sleep(100);
  wchar_t number[8];
  swprintf(number, 8, L"%02d", ++screenshotCount_);
  SaveScreenshot(ScenarioName() + L"-" + number + L"-" + state);
}

void InstallerTest::AgreeAndGoToFolderPage() {
  SetTick(InstallerControl::AgreeCheck, true);
  Require(WaitFor([&] { return Enabled(InstallerControl::NextButton); }, kScreenTimeout), "next stayed disabled");
  Click(InstallerControl::NextButton);
  Require(WaitFor([&] { return Shown(InstallerControl::FolderPage); }, kScreenTimeout), "the folder page did not show");
}

void InstallerTest::StartInstallFromFolderPage() {
  Click(InstallerControl::NextButton);
  Require(WaitFor([&] { return !Shown(InstallerControl::FolderPage); }, kScreenTimeout), "the install did not start");
}

void InstallerTest::WaitForInstallEnd() {
  Require(WaitFor([&] { return Shown(InstallerControl::SecondNextButton) || installer_->HasEnded(); },
                  kInstallTimeout),
          "the install did not end");
  Require(!installer_->HasEnded(), "the installer ended during the install");
}

void InstallerTest::InstallWithShortcuts(bool withShortcuts) {
  AgreeAndGoToFolderPage();
  SetTick(InstallerControl::ShortcutsCheck, withShortcuts);
  StartInstallFromFolderPage();
  WaitForInstallEnd();
  Screenshot(L"installed");
}

void InstallerTest::GoToFinishPage() {
  Click(InstallerControl::SecondNextButton);
  Require(WaitFor([&] { return Shown(InstallerControl::FinishPage); }, kScreenTimeout), "the finish page did not show");
  Screenshot(L"finish-page");
}

std::vector<std::wstring> InstallerTest::LogMessages() const {
  std::wstring text = Text(InstallerControl::ProgressLogBox);
  std::vector<std::wstring> messages;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(L"\r\n", start);
    std::wstring line = text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
    start = end == std::wstring::npos ? text.size() : end + 2;
    std::wsmatch dateTime;
    if (!std::regex_search(line, dateTime, kDateTime)) {
      ADD_FAILURE() << "a log line without its date-time text: " << Utf8(line);
      messages.push_back(line);
      continue;
    }
    messages.push_back(line.substr(dateTime.length()));
  }
  return messages;
}

void InstallerTest::ExpectLog(const std::vector<std::wstring>& expected) const {
  std::vector<std::wstring> actual = LogMessages();
  if (actual == expected) return;
  std::ostringstream report;
  size_t lines = std::max(actual.size(), expected.size());
  for (size_t i = 0; i < lines; ++i) {
    std::string want = i < expected.size() ? Utf8(expected[i]) : "(none)";
    std::string got = i < actual.size() ? Utf8(actual[i]) : "(none)";
    report << (want == got ? "   " : "!! ") << i + 1 << ": expected [" << want << "] got [" << got << "]\n";
  }
  ADD_FAILURE() << "the log differs:\n" << report.str();
}

void InstallerTest::MakeQuickLaunchFolder() const {
  Require(MakeFolders(QuickLaunchFolder()), "cannot make the Quick Launch folder");
}

HWND InstallerTest::OpenFolderDialog() {
  Click(InstallerControl::BrowseButton);
  HWND dialog = WaitForFolderDialog(installer_->Id());
  Require(dialog != nullptr, "the folder dialog did not open");
  Screenshot(L"folder-dialog");
  return dialog;
}

void InstallerTest::CloseFolderDialog(HWND dialog, int buttonId) {
  ClickCentreOf(GetDlgItem(dialog, buttonId));
  Require(WaitFor([&] { return !IsWindow(dialog) && IsWindowEnabled(mainWindow_); }, kScreenTimeout),
          "the folder dialog did not close");
}

void InstallerTest::ChooseFolderInDialog(const std::wstring& folder) {
  HWND dialog = OpenFolderDialog();
  Require(SelectFolderInDialog(dialog, installer_->Handle(), folder), "cannot select " + Utf8(folder));
  Screenshot(L"folder-selected");
  CloseFolderDialog(dialog, IDOK);
}

void InstallerTest::CancelFolderDialog() { CloseFolderDialog(OpenFolderDialog(), IDCANCEL); }
