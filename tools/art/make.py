#!/usr/bin/env python3
"""Redraws the art: `make.py` runs every art module, `make.py icons items` the named ones.

An art module is a file in or below this folder that defines `make()`.
"""

import argparse
import importlib
from pathlib import Path

FOLDER = Path(__file__).resolve().parent


def art_modules():
    files = (file for file in sorted(FOLDER.rglob("*.py")) if "\ndef make(" in file.read_text())
    return [".".join(file.relative_to(FOLDER).with_suffix("").parts) for file in files]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("modules", nargs="*", help="module names, such as icons")
    for name in parser.parse_args().modules or art_modules():
        importlib.import_module(name).make()


if __name__ == "__main__":
    main()
