#!/usr/bin/python3
"""Makes the payload's background music: a few seconds of a soft C major
chord, synthesised by sox and encoded by lame as MPEG-1 Layer III, behind an
ID3 version 2.3 tag of our own, padded with zeros to its length.

sox runs in its repeatable mode and lame is deterministic, so every build
gives the same bytes.
"""
import argparse
import os
import subprocess
import tempfile

from payload_output import WritePadded

kTitle = "Gentle Chord"
kArtist = "Vantrel"
kChordHertz = ["261.63", "329.63", "392.00"]  # C4 E4 G4
kSeconds = "6"
kSampleRate = "44100"


def SynthesiseChord(sox, wave_path):
    subprocess.run([sox, "-R", "-n", "-r", kSampleRate, "-b", "16", wave_path,
                    "synth", kSeconds, *[part for hertz in kChordHertz for part in ("sine", hertz)],
                    "remix", "-", "channels", "2", "fade", "q", "1", kSeconds, "2", "gain", "-n", "-9"],
                   check=True)


def EncodeMp3(lame, wave_path, mp3_path):
    # MPEG-1 at 44.1 kHz; no tag from lame, ours goes in front.
    subprocess.run([lame, "--silent", "--noreplaygain", "-b", "128", "-m", "j", wave_path, mp3_path], check=True)
    with open(mp3_path, "rb") as file:
        return file.read()


def EncodeSynchsafe(size):
    return bytes((size >> shift) & 0x7F for shift in (21, 14, 7, 0))


def MakeTextFrame(frame_id, text):
    # ID3 v2.3: a plain big-endian size, unlike the header's synchsafe one;
    # encoding byte 0 is ISO-8859-1.
    body = b"\x00" + text.encode("latin-1")
    return frame_id.encode("ascii") + len(body).to_bytes(4, "big") + b"\x00\x00" + body


def MakeId3Tag():
    frames = MakeTextFrame("TIT2", kTitle) + MakeTextFrame("TPE1", kArtist)
    return b"ID3" + b"\x03\x00" + b"\x00" + EncodeSynchsafe(len(frames)) + frames


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--sox", default="sox")
    parser.add_argument("--lame", default="lame")
    parser.add_argument("output")
    parser.add_argument("length", type=int)
    arguments = parser.parse_args()
    with tempfile.TemporaryDirectory(dir=os.path.dirname(os.path.abspath(arguments.output))) as scratch:
        wave_path = os.path.join(scratch, "chord.wav")
        SynthesiseChord(arguments.sox, wave_path)
        audio = EncodeMp3(arguments.lame, wave_path, os.path.join(scratch, "chord.mp3"))
    WritePadded(arguments.output, MakeId3Tag() + audio, arguments.length)


if __name__ == "__main__":
    main()
