#!/usr/bin/python3
"""Builds the payload's TrueType font: a few outlined glyphs under a family
name of our own, sixteen tables, padded with zeros to its length.

The head timestamps are fixed so that every build gives the same bytes.
"""
import argparse
import array
import io

from fontTools.fontBuilder import FontBuilder
from fontTools.misc.timeTools import timestampFromString
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import newTable
from fontTools.ttLib.tables import ttProgram

from payload_output import WritePadded

kFamilyName = "Vantrel Placeholder"
kStyleName = "Medium"
kTimestamp = timestampFromString("Tue Mar  1 00:00:00 2016")
kUnitsPerEm = 1000
kAscent = 880
kDescent = -120
kAdvance = 1000

# Straight-edged shapes: each contour is a list of on-curve points, outer
# contours clockwise and holes counter-clockwise as TrueType wants.
kBox = [(100, 0), (100, 700), (900, 700), (900, 0)]
kBoxHole = [(200, 100), (800, 100), (800, 600), (200, 600)]
kGlyphs = {
    ".notdef": (None, [kBox, kBoxHole]),
    "space": (0x20, []),
    "I": (ord("I"), [[(400, 0), (400, 700), (600, 700), (600, 0)]]),
    "L": (ord("L"), [[(200, 0), (200, 700), (380, 700), (380, 160), (800, 160), (800, 0)]]),
    "T": (ord("T"), [[(410, 0), (410, 560), (150, 560), (150, 700), (850, 700), (850, 560), (590, 560), (590, 0)]]),
    "V": (ord("V"), [[(420, 0), (120, 700), (300, 700), (500, 210), (700, 700), (880, 700), (580, 0)]]),
    "uni4E00": (0x4E00, [[(60, 330), (60, 450), (940, 450), (940, 330)]]),  # 一
    "uni53E3": (0x53E3, [kBox, kBoxHole]),  # 口
}


def DrawGlyph(contours):
    pen = TTGlyphPen(None)
    for contour in contours:
        pen.moveTo(contour[0])
        for point in contour[1:]:
            pen.lineTo(point)
        pen.closePath()
    return pen.glyph()


def AddHintingTables(font):
    # Empty programs and one control value: real TrueType fonts carry these,
    # and they bring the table count to that of the font we stand in for.
    for tag in ("fpgm", "prep"):
        table = newTable(tag)
        table.program = ttProgram.Program()
        table.program.fromAssembly([])
        font[tag] = table
    font["cvt "] = newTable("cvt ")
    font["cvt "].values = array.array("h", [0])
    font["gasp"] = newTable("gasp")
    font["gasp"].gaspRange = {0xFFFF: 0x000F}


def BuildFont():
    builder = FontBuilder(kUnitsPerEm, isTTF=True)
    builder.font.recalcTimestamp = False
    builder.setupGlyphOrder(list(kGlyphs))
    builder.setupCharacterMap({code: name for name, (code, _) in kGlyphs.items() if code is not None})
    glyphs = {name: DrawGlyph(contours) for name, (_, contours) in kGlyphs.items()}
    builder.setupGlyf(glyphs)
    builder.setupHorizontalMetrics(
        {name: (500 if name == "space" else kAdvance, getattr(glyphs[name], "xMin", 0)) for name in kGlyphs})
    builder.setupHorizontalHeader(ascent=kAscent, descent=kDescent)
    builder.setupVerticalMetrics({name: (kUnitsPerEm, kAscent - getattr(glyphs[name], "yMax", 0)) for name in kGlyphs})
    builder.setupVerticalHeader(ascent=kUnitsPerEm // 2, descent=-kUnitsPerEm // 2)
    builder.setupNameTable({
        "familyName": kFamilyName,
        "styleName": kStyleName,
        "uniqueFontIdentifier": f"{kFamilyName} {kStyleName} 1.0",
        "fullName": f"{kFamilyName} {kStyleName}",
        "psName": "VantrelPlaceholder-Medium",
        "version": "Version 1.0",
    })
    builder.setupOS2(usWeightClass=500, sTypoAscender=kAscent, sTypoDescender=kDescent, sTypoLineGap=0,
                     usWinAscent=kAscent, usWinDescent=-kDescent, sxHeight=500, sCapHeight=700)
    builder.setupPost()
    builder.setupMaxp()
    AddHintingTables(builder.font)
    builder.font["head"].created = kTimestamp
    builder.font["head"].modified = kTimestamp
    stream = io.BytesIO()
    builder.font.save(stream)
    return stream.getvalue()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output")
    parser.add_argument("length", type=int)
    arguments = parser.parse_args()
    WritePadded(arguments.output, BuildFont(), arguments.length)


if __name__ == "__main__":
    main()
