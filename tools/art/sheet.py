#!/usr/bin/env python3
"""Lays every SVG under a folder out on one labelled contact sheet, drawn by the game's own rasteriser."""

import argparse
import ctypes
import ctypes.util
import subprocess
import tempfile
from pathlib import Path


def rasterise(source, target, size):
    """Draws an SVG file into a PNG file that fits a square of `size`."""
    sdl, image = (ctypes.CDLL(ctypes.util.find_library(name)) for name in ("SDL2", "SDL2_image"))
    sdl.SDL_RWFromFile.restype = image.IMG_LoadSizedSVG_RW.restype = ctypes.c_void_p
    stream = ctypes.c_void_p(sdl.SDL_RWFromFile(bytes(source), b"rb"))
    surface = ctypes.c_void_p(image.IMG_LoadSizedSVG_RW(stream, size, size))
    sdl.SDL_RWclose(stream)
    if not surface:
        raise SystemExit(f"cannot draw {source}")
    image.IMG_SavePNG(surface, bytes(target))
    sdl.SDL_FreeSurface(surface)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path)
    parser.add_argument("output", help="the PNG file to write")
    parser.add_argument("--size", type=int, default=150, help="pixels for each picture")
    parser.add_argument("--match", default="*", help="only names like this, such as 'coin*'")
    parser.add_argument("--background", default="#b9d3d0")
    options = parser.parse_args()

    sources = sorted(options.folder.rglob(f"{options.match}.svg"))
    if not sources:
        raise SystemExit(f"no pictures under {options.folder}")
    with tempfile.TemporaryDirectory() as scratch:
        tiles = []
        for index, source in enumerate(sources):
            tile = Path(scratch, f"{index}.png")
            rasterise(source, tile, options.size)
            tiles += ["-label", str(source.relative_to(options.folder).with_suffix("")), str(tile)]
        columns = min(len(sources), max(1, 1800 // (options.size + 12)))
        layout = ["-tile", f"{columns}x", "-geometry", f"{options.size}x{options.size}+6+4"]
        subprocess.run(["montage", *tiles, *layout, "-background", options.background, options.output], check=True)


if __name__ == "__main__":
    main()
