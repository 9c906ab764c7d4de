// What an install should leave: the files with their bytes, and the log.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PayloadFile {
  const wchar_t* target;     // joined to the install folder text as it is
  const wchar_t* builtFile;  // in PayloadFolder()
  uint32_t length;
};
extern const std::vector<PayloadFile> kPayloadFiles;

enum class StepKind { File, Link, Folder };

// One of the seventeen steps as the log shows it.
struct LoggedStep {
  StepKind kind;
  const wchar_t* target;
  const wchar_t* startText;  // for a folder step it follows " 创建目录" + folder
  const wchar_t* endTextMissing;
  const wchar_t* endTextFound;  // for a folder step both follow " " + folder
};
extern const std::vector<LoggedStep> kLoggedSteps;

constexpr wchar_t kVirusScanLinkName[] = L"查毒连接";

// Whether the install finds the earlier install's files in place.
enum class InstallRound { First, Again };

// The log of the seventeen steps when every one succeeds.
std::vector<std::wstring> ExpectedStepLog(const std::wstring& installFolder, InstallRound round);
// The whole log of a successful install, links included when asked for.
std::vector<std::wstring> ExpectedInstallLog(const std::wstring& installFolder, InstallRound round, bool withLinks);
std::wstring FailureLine(const std::wstring& path, unsigned long error);
// The name the virus-scan link is saved under: without ".lnk" when the path holds a '.'.
std::wstring VirusScanLinkFile(const std::wstring& installFolder);
