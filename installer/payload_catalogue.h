// The fixed list of steps that put the product into the install folder.
#pragma once

#include <span>

#include "byte_set.h"

enum class StepKind { File, Link, Folder };

enum class ExistenceRule {
  DeleteThenWrite,  // a file that is there is removed, then written
  WriteOnly,        // written over in place
  SkipIfPresent,    // a file that is there stays untouched
  DeleteThenLink,   // a file that is there is removed, then the link saved
  Folder,           // the folder is made unless it is there
};

// One row. Targets are relative to the install folder and joined to it
// directly. A folder step's texts follow the install folder in its lines:
// " 创建目录" + folder + start text, and " " + folder + end text.
struct PayloadStep {
  int position;
  const char* name;
  StepKind kind;
  const char* target;
  ExistenceRule rule;
  const ByteSet* bytes;    // file steps
  const char* linkTarget;  // the link step
  const char* startText;
  const char* endTextFound;
  const char* endTextMissing;
};

extern const std::span<const PayloadStep> PayloadCatalogue;

// Where the virus-scan report of this release can be read.
extern const char kVirusScanReportAddress[];
