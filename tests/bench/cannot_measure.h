// A benchmark step that could not be taken: the run stops and says why.
#pragma once

#include <stdexcept>

struct CannotMeasure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline void Expect(bool condition, const char* what) {
  if (!condition) throw CannotMeasure(what);
}
