// The small disk that tests/small_disk.sh mounts and maps as a drive for the
// tests that fill one.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

// Its root, or nothing where the machine refused the mount.
inline std::optional<std::wstring> SmallDiskRoot() {
  const std::wstring root = L"" SMALL_DISK_DRIVE "\\";
  if (GetFileAttributesW(root.c_str()) == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  return root;
}

// Why a test that needs it skipped.
inline constexpr char kNoSmallDisk[] =
    "skipped: no small disk at " SMALL_DISK_DRIVE ", the machine refused the tmpfs mount "
    "(the small_disk_mount test says why)";

inline bool IsDiskFullCode(unsigned long error) { return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL; }
