#!/usr/bin/env python3
"""Writes every picture of data/art and the registry that lists them.

Run from anywhere: python3 tools/art/generate.py
"""

import json
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import cars  # noqa: E402
import casino  # noqa: E402
import clothes  # noqa: E402
import family  # noqa: E402
import foods  # noqa: E402
import heads  # noqa: E402
import homes  # noqa: E402
import pets  # noqa: E402
import progression  # noqa: E402
import phone  # noqa: E402
import tutorial  # noqa: E402
import ui  # noqa: E402

ART = HERE.parent.parent / "data" / "art"


def main():
    files, registry = {}, {}
    for build in (heads.all_heads, clothes.all_clothes, cars.all_cars,
                  homes.all_homes, foods.all_foods,
                  family.all_families, pets.all_pets, phone.all_phone, ui.all_ui,
                  progression.all_progression, casino.all_casino,
                  tutorial.all_tutorial):
        more_files, more_lists = build()
        files.update(more_files)
        registry.update(more_lists)
    for name, text in files.items():
        target = ART / name
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(text)
    (ART / "registry.json").write_text(json.dumps(registry, indent=2) + "\n")
    print(f"{len(files)} pictures")


if __name__ == "__main__":
    main()
