#!/usr/bin/env python3
"""stuck_fifo.py <path>

Holds a writer inside its write for good: makes a FIFO at <path> and keeps it
open without ever reading, so a write larger than the FIFO's buffer never
returns. Under Wine such a write is a plain blocking system call, which not
even a cancel of the writer's I/O brings back.

Once a writer's bytes wait in the FIFO, <path>.writing appears. When
<path>.done appears, or after two minutes, the process ends and removes the
folder it made the FIFO in.
"""
import fcntl
import os
import shutil
import struct
import sys
import termios
import time

path = sys.argv[1]
# The test's output is CTest's pipe: this process must not hold it open.
quiet = os.open(os.devnull, os.O_RDWR)
for stream in (0, 1, 2):
    os.dup2(quiet, stream)

folder = os.path.dirname(path)
os.makedirs(folder, exist_ok=True)
# Opened for reading and writing, the FIFO has its reader before anyone sees
# it under its name: a writer's open never waits for one.
making = path + ".making"
os.mkfifo(making)
fifo = os.open(making, os.O_RDWR)
os.rename(making, path)


def waiting_bytes():
    return struct.unpack("i", fcntl.ioctl(fifo, termios.FIONREAD, b"\0" * 4))[0]


deadline = time.monotonic() + 120
try:
    while time.monotonic() < deadline and not os.path.exists(path + ".done"):
        if waiting_bytes() and not os.path.exists(path + ".writing"):
            open(path + ".writing", "w").close()
        time.sleep(0.05)
finally:
    shutil.rmtree(folder, ignore_errors=True)
