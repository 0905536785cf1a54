#!/usr/bin/env python3
"""Writes the phone's contacts and events (data/catalogue/phone.json) and
their texts in both languages (the event records of data/text/Mobile.json).

Run from anywhere: python3 tools/phone/events.py
"""

import json
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from contacts import CONTACTS  # noqa: E402

DATA = HERE.parent.parent / "data"
# Records of Mobile.json that are not events: kept as they stand.
OWN_PREFIX = "Mob_"

texts = []


def text(key, pair):
    ru, en = (line[:1].upper() + line[1:] for line in pair)
    texts.append({"key": key, "ruText": ru, "enText": en})
    return key


def result(stem, r):
    out = {}
    if r.get("say"):
        out["messageKey"] = text(stem + "_say", r["say"])
    if r.get("note"):
        out["serviceKey"] = text(stem + "_note", r["note"])
    for member, field in (("h", "changeHealth"), ("m", "changeMood"), ("money", "changeMoney")):
        if r.get(member):
            out[field] = r[member]
    if r.get("sal") is not None:
        out["partOfSalary"] = r["sal"]
    if r.get("story"):
        out["story"] = r["story"]
    if r.get("other"):
        out["other"] = result(stem + "_alt", r["other"])
        out["chanceOther"] = r["chance"]
    return out


def question(stem, q):
    out = {"messageKey": text(stem + "_q", q["q"])}
    if q.get("sal"):
        out["partOfSalary"] = q["sal"]
    out["aNameKey"] = text(stem + "_a", q["a"])
    out["bNameKey"] = text(stem + "_b", q["b"])
    if q.get("ra"):
        out["aMessageKey"] = text(stem + "_ra", q["ra"])
    if q.get("rb"):
        out["bMessageKey"] = text(stem + "_rb", q["rb"])
    for side in ("A", "B"):
        target = q[side]
        if "q" in target:
            out[side.lower() + "Choise"] = question(stem + "_" + side.lower(), target)
        else:
            out[side.lower() + "Result"] = result(stem + "_" + side.lower() + "r", target)
    out["ignoreResult"] = result(stem + "_ir", q["ignore"])
    return out


def event(contact, number, e):
    stem = f"{OWN_PREFIX}{contact}_{number:02d}"
    out = {"name": f"{contact}{number:02d}"}
    if e.get("positive"):
        out["positive"] = True
    out["cooldown"] = e.get("cooldown", 240)
    if "q" in e:
        out["dayToChoise"] = e.get("days", 3)
        out["choise"] = question(stem, e)
    else:
        out["result"] = result(stem, e)
    return out


def main():
    contacts = []
    for c in CONTACTS:
        key = c["key"]
        contacts.append({
            "saveKey": key,
            "nameKey": text(f"{OWN_PREFIX}{key}_name", c["name"]),
            "ava": c["ava"],
            "events": [event(key, i + 1, e) for i, e in enumerate(c["events"])],
        })
    phone = {
        "minWork": 2,
        "minWorkWithoutCracks": "Work201",
        "dayCooldown": 9,
        "fastEventsBetweenBigEvents": 2,
        "show": {"pos0": [0, 1500, 0.6], "pos1": [0, 20, 1.03], "pos2": [0, 40, 1.0],
                 "showTime0": 0.18, "showTime1": 0.28, "showTime2": 0.12},
        "player": {"nameKey": text(f"{OWN_PREFIX}Player_name", ("Я", "Me")),
                   "ava": "phone/ava_player.svg"},
        "girl": "Darling",
        "contacts": contacts,
    }
    (DATA / "catalogue" / "phone.json").write_text(
        json.dumps(phone, ensure_ascii=False, indent=1) + "\n")
    table_path = DATA / "text" / "Mobile.json"
    table = json.loads(table_path.read_text())
    kept = [r for r in table["records"] if not r["key"].startswith(OWN_PREFIX)]
    table["records"] = kept + texts
    lines = ",\n".join("    " + json.dumps(r, ensure_ascii=False) for r in table["records"])
    table_path.write_text('{\n  "records": [\n' + lines + "\n  ]\n}\n")
    events = sum(len(c["events"]) for c in CONTACTS)
    print(f"{len(CONTACTS)} contacts, {events} events, {len(texts)} texts")


if __name__ == "__main__":
    main()
