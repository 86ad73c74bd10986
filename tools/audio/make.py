#!/usr/bin/env python3
"""Synthesises the sounds: `make.py` makes every clip, `make.py coin menu` the named ones. Needs vorbis-tools."""

import argparse
import subprocess
import sys
from array import array
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from effects import EFFECTS
from music import TUNES, record
from synth import RATE, fade, loudness, peak

AUDIO = Path(__file__).resolve().parents[2] / "assets" / "audio"
HIGHEST_PEAK = 0.8  # the encoder overshoots a little
MUSIC_LOUDNESS = 0.25
JINGLES = {"win", "lose"}  # effects that play in place of the music


def encode(channels, level, file, quality):
    """Brings the sound to `level`, or as near as it gets without clipping."""
    scale = min(min(level / loudness(channel), HIGHEST_PEAK / peak(channel)) for channel in channels)
    samples = array("h", (round(sample * scale * 32767) for frame in zip(*channels) for sample in frame))
    file.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(
        ["oggenc", "--quiet", "--raw", f"--raw-chan={len(channels)}", f"--raw-rate={RATE}", "--serial=1",
         f"--raw-endianness={int(sys.byteorder == 'big')}", f"--quality={quality}", f"--output={file}", "-"],
        input=samples.tobytes(), check=True)


def make(name):
    if name in TUNES:
        encode(record(TUNES[name]), MUSIC_LOUDNESS, AUDIO / "music" / f"{name}.ogg", quality=2)
    else:
        synthesise, level = EFFECTS[name]
        folder = "music" if name in JINGLES else "sfx"
        encode([fade(synthesise(), 0.001, 0.01)], level, AUDIO / folder / f"{name}.ogg", quality=4)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="effects or tunes, such as coin")
    names = parser.parse_args().names or [*TUNES, *EFFECTS]
    if unknown := set(names) - TUNES.keys() - EFFECTS.keys():
        parser.error(f"no such clip: {', '.join(sorted(unknown))}")
    with ProcessPoolExecutor() as pool:
        list(pool.map(make, names))


if __name__ == "__main__":
    main()
