#!/usr/bin/python3
"""Checks the payload generators' own rules: programs are padded with zeros to
their length, texts become GBK with CR LF lines, and a file that comes out
wrong stops the build and leaves no output behind for make to trust.

Usage: check_payload_tools.py <payload/tools directory>
"""
import os
import subprocess
import sys
import tempfile
import unittest

gToolsDirectory = None

kCases = [
    # name, tool, input bytes, arguments after input and output, output (None: must fail)
    ("short program padded with zeros", "pad_to_length.py", b"MZ\x90", ["6"], b"MZ\x90\0\0\0"),
    ("program at its length copied", "pad_to_length.py", b"MZ\x90", ["3"], b"MZ\x90"),
    ("long program refused", "pad_to_length.py", b"MZ\x90", ["2"], None),
    ("text lines joined by CR LF", "make_text.py", "甲\n乙\n".encode(), ["6"], b"\xbc\xd7\r\n\xd2\xd2"),
    ("source with CR LF read the same", "make_text.py", "甲\r\n乙".encode(), ["6"], b"\xbc\xd7\r\n\xd2\xd2"),
    ("final line end on request", "make_text.py", "甲\n".encode(), ["4", "--final-line-end"], b"\xbc\xd7\r\n"),
    ("empty source makes an empty file", "make_text.py", b"", ["0"], b""),
    ("text of another length refused", "make_text.py", "甲\n".encode(), ["3"], None),
    ("text without a GBK code refused", "make_text.py", "\U0001F600".encode(), ["4"], None),
]


class PayloadToolsTest(unittest.TestCase):
    def testCases(self):
        for name, tool, source, arguments, expected in kCases:
            with self.subTest(name), tempfile.TemporaryDirectory() as scratch:
                source_path = os.path.join(scratch, "source")
                output_path = os.path.join(scratch, "output")
                with open(source_path, "wb") as file:
                    file.write(source)
                # A good output from an earlier build must not survive a failure.
                with open(output_path, "wb") as file:
                    file.write(b"earlier build")
                run = subprocess.run([sys.executable, "-B", os.path.join(gToolsDirectory, tool), source_path, output_path,
                                      *arguments], capture_output=True, text=True)
                if expected is None:
                    self.assertNotEqual(run.returncode, 0)
                    self.assertIn("error", run.stderr)
                    self.assertFalse(os.path.exists(output_path), "failed run left an output")
                else:
                    self.assertEqual(run.returncode, 0, run.stderr)
                    with open(output_path, "rb") as file:
                        self.assertEqual(file.read(), expected)
                leftovers = set(os.listdir(scratch)) - {"source", "output"}
                self.assertEqual(leftovers, set(), "the tool left other files behind")


if __name__ == "__main__":
    gToolsDirectory = sys.argv.pop(1)
    unittest.main(verbosity=2)
