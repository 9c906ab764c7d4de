#!/usr/bin/python3
"""Turns a UTF-8 text source into the payload's GBK text with CR LF lines.

The source's own line ends are LF and whatever trails the last line is dropped,
so an editor's final newline never changes the result; --final-line-end puts
CR LF after the last line.
"""
import argparse

from payload_output import Fail, WriteExactly


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source")
    parser.add_argument("output")
    parser.add_argument("length", type=int)
    parser.add_argument("--final-line-end", action="store_true")
    arguments = parser.parse_args()

    with open(arguments.source, encoding="utf-8") as file:
        lines = file.read().rstrip("\n").split("\n")
    text = "\r\n".join(lines) if lines != [""] else ""
    if arguments.final_line_end:
        text += "\r\n"
    try:
        data = text.encode("gbk")
    except UnicodeEncodeError as error:
        Fail(arguments.output, f"{error.object[error.start:error.end]!r} in {arguments.source} has no GBK code")
    WriteExactly(arguments.output, data, arguments.length)


if __name__ == "__main__":
    main()
