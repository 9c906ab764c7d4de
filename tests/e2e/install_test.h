// The fixture of the install scenarios: an install into a folder recorded as
// the last one, and what it should leave on disk.
#pragma once

#include <set>
#include <string>

#include "expected_install.h"
#include "installer_test.h"

class InstallTest : public InstallerTest {
 protected:
  // Records the folder text, starts the installer and installs.
  void InstallInto(const std::wstring& folderText, bool withShortcuts);
  // The same, without links, but returns as soon as the install has started.
  void StartInstallInto(const std::wstring& folderText);
  // Every payload file at folder text + target, byte for byte, but those named.
  void ExpectPayloadFiles(const std::wstring& folderText, const std::set<std::wstring>& except = {}) const;
  void ExpectFinishLabel(bool everythingInPlace) const;
};

// The payload's bytes as the build made them.
std::string BuiltPayload(const PayloadFile& file);
