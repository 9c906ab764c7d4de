"""Writes one payload file at its catalogue length.

The installer copies these bytes as they are, so a file that came out too long
must stop the build instead of being cut. A failed run leaves no output, so
the next build runs the step again instead of trusting an old file.
"""
import os
import sys


def Fail(output, message):
    if os.path.exists(output):
        os.remove(output)
    sys.exit(f"payload: error: {output}: {message}")


def WriteExactly(output, data, length):
    if len(data) != length:
        Fail(output, f"{len(data)} bytes, must be exactly {length}")
    staging = output + ".partial"
    with open(staging, "wb") as file:
        file.write(data)
    os.replace(staging, output)


def WritePadded(output, data, length):
    """Appends zero bytes up to length: harmless after a PE's sections, a
    font's tables or an MP3's last frame."""
    if len(data) > length:
        Fail(output, f"{len(data)} bytes before padding, longer than its {length}")
    WriteExactly(output, data + bytes(length - len(data)), length)
