// A constant laid into the image's read-only data by the build (see
// cmake/EmbedByteSets.cmake): a dimension count, a length, then the bytes.
#pragma once

#include <cstdint>

struct ByteSet {
  uint32_t dimensions;  // always 1
  uint32_t length;

  // The bytes follow the two counts directly, where the build put them.
  const unsigned char* Bytes() const { return reinterpret_cast<const unsigned char*>(this + 1); }
};
static_assert(sizeof(ByteSet) == 8);
