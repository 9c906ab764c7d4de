// A fresh folder under the temporary folder for one test, removed after it.
#pragma once

#include <windows.h>

#include "text.h"

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // The folder's path, ending in a backslash, as GBK text.
  const Text& Path() const { return path_; }

  // Writes a file under the folder with the given bytes.
  void WriteFile(const Text& name, const std::string& bytes) const;
  // The whole content of a file under the folder; empty when missing.
  std::string ReadFile(const Text& name) const;

 private:
  Text path_;
};
