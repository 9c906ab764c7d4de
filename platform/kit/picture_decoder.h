// Pictures decoded by the system's imaging component (WIC) straight into
// premultiplied back buffers. The calling thread must have COM initialised.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "back_buffer.h"

// A picture's first frame at its own size; nullptr for bytes that are no
// picture the system knows.
std::unique_ptr<BackBuffer> DecodeFirstFrame(const uint8_t* bytes, size_t length);

// Lets the imaging component go; the next decode starts it again.
void ReleasePictureDecoder();
