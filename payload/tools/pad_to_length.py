#!/usr/bin/python3
"""Copies a built program into the payload, padded with zeros to its length."""
import argparse

from payload_output import WritePadded


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("input")
    parser.add_argument("output")
    parser.add_argument("length", type=int)
    arguments = parser.parse_args()
    with open(arguments.input, "rb") as file:
        WritePadded(arguments.output, file.read(), arguments.length)


if __name__ == "__main__":
    main()
