// The places outside the install folder that an install touches, and the
// clean-up that puts them back between scenarios.
#pragma once

#include <string>

constexpr wchar_t kIniFile[] = L"C:\\WINDOWS\\vntl.ini";
constexpr wchar_t kDefaultInstallFolder[] = L"C:\\Program Files\\Vantrelkit\\";
constexpr wchar_t kScenarioRoot[] = L"C:\\e2e\\";
// Where an unquoted "C:\Program Files\..." command line would land.
constexpr wchar_t kProgramDecoy[] = L"C:\\Program.exe";

// The user's special folders, each ending in "\".
std::wstring DesktopFolder();
std::wstring ProgramsFolder();
std::wstring QuickLaunchFolder();

std::wstring DesktopLink();
std::wstring StartMenuLink();
std::wstring QuickLaunchLink(const std::wstring& name);

// Ends the programs an installer may have left running and removes the INI
// record, the links and the install folders that scenarios use.
void RestoreMachine();
