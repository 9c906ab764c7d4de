#pragma once

// The outcome of a system operation: done, or the system's error number.
struct OpResult {
  bool done;
  unsigned long error = 0;

  static OpResult Done() { return {true, 0}; }
};
