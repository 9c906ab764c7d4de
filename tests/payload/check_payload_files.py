#!/usr/bin/python3
"""Checks each payload file the build made: its exact length, and that it is
the kind of file it stands in for, laid out as the installer expects.

Usage: check_payload_files.py <payload directory> <pointer size: 4 or 8>
"""
import functools
import io
import os
import re
import struct
import sys
import unittest

from fontTools.ttLib import TTFont

gPayloadDirectory = None


def AssertZeroPaddingFrom(test, data, end):
    test.assertLessEqual(end, len(data), "content runs past the file's length")
    padding = data[end:]
    stray = len(padding) - len(padding.lstrip(b"\0"))
    test.assertEqual(stray, len(padding), f"byte {end + stray} after the content is not zero padding")


# By pointer size: the machine, the optional header's magic, and where its
# data directories start (PE32 or PE32+).
kImageForms = {4: (0x14C, 0x10B, 96), 8: (0x8664, 0x20B, 112)}


def CheckWindowsGuiImage(test, data, dll):
    test.assertEqual(data[:2], b"MZ")
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    test.assertEqual(data[pe:pe + 4], b"PE\0\0")
    machine, sections, _, _, _, optional_size, characteristics = struct.unpack_from("<HHIIIHH", data, pe + 4)
    expected_machine, expected_magic, directories = kImageForms[gPointerSize]
    test.assertEqual(machine, expected_machine, "not the build's processor")
    test.assertTrue(characteristics & 0x0002, "not an executable image")
    test.assertEqual(bool(characteristics & 0x2000), dll, "DLL flag")
    optional = pe + 24
    test.assertEqual(struct.unpack_from("<H", data, optional)[0], expected_magic, "not the build's image format")
    test.assertEqual(struct.unpack_from("<H", data, optional + 68)[0], 2, "subsystem is not GUI")
    if dll:
        export_size = struct.unpack_from("<I", data, optional + directories + 4)[0]
        test.assertGreater(export_size, 0, "the DLL exports nothing")
    section_table = optional + optional_size
    image_end = max(sum(struct.unpack_from("<II", data, section_table + 40 * index + 16))
                    for index in range(sections))
    AssertZeroPaddingFrom(test, data, image_end)


def CheckTrueTypeFont(test, data):
    version, table_count = struct.unpack_from(">IH", data, 0)
    test.assertEqual(version, 0x00010000)
    test.assertEqual(table_count, 16)
    tables = {}
    for index in range(table_count):
        tag, _, offset, length = struct.unpack_from(">4sIII", data, 12 + 16 * index)
        tables[tag] = (offset, length)
    test.assertIn(b"glyf", tables)
    test.assertIn(b"loca", tables)
    AssertZeroPaddingFrom(test, data, max(offset + length for offset, length in tables.values()))
    font = TTFont(io.BytesIO(data))
    outlined = [name for name in font.getGlyphOrder() if font["glyf"][name].numberOfContours > 0]
    test.assertGreaterEqual(len(outlined), 3, "too few glyphs with outlines")


kMpeg1Layer3Kbps = [None, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, None]
kMpeg1Hertz = [44100, 48000, 32000, None]


def CheckId3Mp3(test, data):
    test.assertEqual(data[:5], b"ID3\x03\x00", "not an ID3 version 2.3 tag")
    size_bytes = data[6:10]
    test.assertTrue(all(byte < 0x80 for byte in size_bytes), "tag size is not synchsafe")
    tag_size = functools.reduce(lambda size, byte: size << 7 | byte, size_bytes, 0)
    test.assertIn(b"TIT2", data[10:10 + tag_size])
    # Walk the MPEG-1 Layer III frames; zeros must follow the last one.
    position = 10 + tag_size
    frames = 0
    while position + 4 <= len(data) and data[position] == 0xFF and data[position + 1] & 0xFE == 0xFA:
        kbps = kMpeg1Layer3Kbps[data[position + 2] >> 4]
        hertz = kMpeg1Hertz[data[position + 2] >> 2 & 3]
        test.assertTrue(kbps and hertz, f"bad frame header at {position}")
        position += 144000 * kbps // hertz + (data[position + 2] >> 1 & 1)
        frames += 1
    test.assertGreater(frames, 0, "no MPEG-1 Layer III frame after the tag")
    AssertZeroPaddingFrom(test, data, position)
    test.assertGreaterEqual(frames * 1152 / 44100, 2, "less than two seconds of sound")


def CheckGbkText(test, data, lines, final_line_end, content=None):
    text = data.decode("gbk")
    test.assertIsNone(re.search(r"\r(?!\n)|(?<!\r)\n", text), "a line end other than CR LF")
    test.assertEqual(text.endswith("\r\n"), final_line_end, "line end after the last line")
    found = (text[:-2] if final_line_end else text).split("\r\n")
    test.assertEqual(len(found), lines)
    if content:
        content(test, found)


def CheckExactLines(test, lines, expected):
    test.assertEqual(lines, expected)


def CheckStarEntries(test, lines, count):
    # Paragraphs with one empty line between them.
    test.assertEqual(lines[1::2], [""] * (count - 1))
    entries = lines[0::2]
    test.assertEqual(len(entries), count)
    for entry in entries:
        test.assertTrue(entry.startswith("★") and len(entry) > 2, entry)


kReleaseLine = re.compile(r"(2016年([1-9]\d?)月([1-9]\d?)日 +)(\S.*)“Vantrelkit V(\d)\.(\d)”")


def CheckChangeLog(test, lines, first, last):
    releases = []
    for line in lines:
        match = kReleaseLine.fullmatch(line)
        test.assertIsNotNone(match, line)
        dated, month, day, _, major, minor = match.groups()
        releases.append((len(dated.encode("gbk")), (int(month), int(day)), (int(major), int(minor))))
    test.assertEqual(len({column for column, _, _ in releases}), 1, "changes do not start at one column")
    for older, newer in zip(releases, releases[1:]):
        test.assertLess(older[1], newer[1], "dates not oldest first")
        test.assertLess(older[2], newer[2], "versions not oldest first")
    test.assertEqual((releases[0][1:], releases[-1][1:]), (first, last))


kRedPacketRecord = re.compile(r"[01],\d+\.\d\d元,[^,]+,(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")


def CheckRedPacketRecords(test, lines, first):
    test.assertEqual(lines[0], first)
    times = []
    for line in lines:
        match = kRedPacketRecord.fullmatch(line)
        test.assertIsNotNone(match, line)
        times.append(match.group(1))
    test.assertEqual(times, sorted(times, reverse=True), "records not newest first")
    test.assertEqual(len(set(times)), len(times))


def ExpectText(lines, final_line_end, content=None, **arguments):
    return functools.partial(CheckGbkText, lines=lines, final_line_end=final_line_end,
                             content=content and functools.partial(content, **arguments))


kGuiExe = functools.partial(CheckWindowsGuiImage, dll=False)
kCatalogue = [
    # file, exact length, check of its kind (None: the length says it all)
    ("VantrelkitExe.exe", 9785344, kGuiExe),
    ("UsageNotesTxt.txt", 383, ExpectText(9, False)),
    ("InsultListTxt.txt", 3515, ExpectText(36 * 2 - 1, False, CheckStarEntries, count=36)),
    ("GuaranteeTxt.txt", 0, None),
    ("ChangeLogTxt.txt", 2170, ExpectText(25, False, CheckChangeLog, first=((3, 1), (1, 0)), last=((6, 22), (3, 8)))),
    ("SaveRedTxt.txt", 199, ExpectText(5, True, CheckRedPacketRecords,
                                       first="0,13.14元,已领取24/100个,2016-07-16 13:54:19")),
    ("PingFangFontTtf.ttf", 10968356, CheckTrueTypeFont),
    ("BackgroundMusicMp3.mp3", 2475963, CheckId3Mp3),
    ("MusicHintTxt.txt", 78, ExpectText(1, False, CheckExactLines,
                                        expected=["将您要使用的背景音乐放到此文件夹，文件名修改为“vntlbjyy.mp3”即可修改背景音乐"])),
    ("CorbenneExe.exe", 847872, kGuiExe),
    ("MirelsongConfigIni.ini", 24, ExpectText(2, True, CheckExactLines, expected=["[Config]", "CheckState=1"])),
    ("ExDirectUIDll.dll", 40448, functools.partial(CheckWindowsGuiImage, dll=True)),
    ("MirelsongExe.exe", 1519616, kGuiExe),
]


class PayloadFilesTest(unittest.TestCase):
    def testEachFileHasItsLengthAndKind(self):
        for name, length, check in kCatalogue:
            with self.subTest(file=name):
                with open(os.path.join(gPayloadDirectory, name), "rb") as file:
                    data = file.read()
                self.assertEqual(len(data), length)
                if check:
                    check(self, data)


if __name__ == "__main__":
    gPayloadDirectory = sys.argv.pop(1)
    gPointerSize = int(sys.argv.pop(1))
    unittest.main(verbosity=2)
