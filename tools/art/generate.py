#!/usr/bin/env python3
"""Writes every picture of data/art and the registry that lists them.

Run from anywhere: python3 tools/art/generate.py
"""

import json
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import clothes  # noqa: E402
import heads  # noqa: E402

ART = HERE.parent.parent / "data" / "art"


def main():
    files, registry = {}, {}
    for build in (heads.all_heads, clothes.all_clothes):
        more_files, more_lists = build()
        files.update(more_files)
        registry.update(more_lists)
    for name, text in files.items():
        target = ART / name
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(text)
    print(f"{len(files)} pictures")


if __name__ == "__main__":
    main()
