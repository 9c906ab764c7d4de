// Reads a saved shell link (.lnk) back from its bytes.
#pragma once

#include <optional>
#include <string>

struct LinkFile {
  bool hasShellLinkHeader;
  std::wstring target;  // empty when the link records no file path
};

// Nothing when the file cannot be read.
std::optional<LinkFile> ParseLink(const std::wstring& path);
