#!/usr/bin/env python3
"""Builds stores written by the earlier version of the game: one JSON text
per save slot ("Save N"), its won flag ("ThisSaveWasWin N"), its daily
calendar ("DailySave N") and the slot count ("Saves count").

Every record is made from its field list, in field order, with the fresh
record's defaults; a case changes only the fields it is about. The cases
cover both old forms, a dead, a won, a deleted and an oldest-form life,
phone contacts, goals and daily data, plus a slot that does not parse, an
empty one and one with more contacts than the game has.

Usage:
  tools/legacy_fixture.py json FILE      the entries as a JSON list (tests)
  tools/legacy_fixture.py script FILE    replaces the store block of a
                                         headless script with "pref" lines
  tools/legacy_fixture.py db DIR         a store file in the data folder DIR
  tools/legacy_fixture.py seeds DIR      fuzzing seeds: each slot's text, a NUL
                                         byte, its daily record's text
"""

import argparse
import json
import os
import sqlite3
import sys

APPLICATION_ID = 0x436F696E
KIND_INT, KIND_FLOAT, KIND_STRING = 0, 1, 2
BLOCK_BEGIN = "# legacy store: begin (written by tools/legacy_fixture.py)"
BLOCK_END = "# legacy store: end"


def date(y=1, m=1, d=1, h=0, mi=0, s=0):
    return {"Y": y, "M": m, "D": d, "h": h, "m": mi, "s": s}


def message(who, text_key, when, money=0, health=0, mood=0, is_read=True):
    # "date" is a date-time: the format cannot carry it, only "dateSave".
    return {"who": who, "isRead": is_read, "textKey": text_key, "dateSave": when,
            "money": money, "health": health, "mood": mood}


def mobile_user_save(story=(), last_dates=(), active=(), happened=(), from_part=0):
    return {"Story": list(story), "lastEventDates": list(last_dates),
            "isEventActive": list(active), "wasEventHappeneds": list(happened),
            "fromPart": from_part}


def daily_save_data(day=0, next_date=None):
    return {"day": day, "nextDate": next_date or date()}


# SaveData's fields in order, with a fresh record's defaults.
SAVE_DATA_FIELDS = [
    ("isAvailable", True), ("isDead", False), ("wasDeadOnce", False), ("playerName", ""),
    ("moneyMax", 2000.0), ("money", 2000.0), ("health", 100.0), ("mood", 100.0),
    ("date0", date()), ("dateCurrent", date()), ("maxAge", 90),
    ("LifePotionSecondsLeft", 0.0), ("WorkTimeSecondsLeft", 0.0),
    ("slotSum", 0), ("slotBonus", 0), ("rouletteSum", 0), ("rouletteBonus", 0),
    ("IsTutorEnabled", False), ("isTutorialComplited", []), ("GoalStates", []),
    ("isClothReached", []), ("isCarReached", []), ("isHomeReached", []),
    ("isFoodReached", []), ("isFamilyReached", []),
    ("studyExps", []), ("studyPremiumExp", -1), ("workExps", []), ("workAdditionalExps", []),
    ("workWarnings", []), ("workAdditionalWarnings", []),
    ("healthDateLastUse", []), ("moodDateLastUse", []),
    ("lastEventDate", date()), ("dayEventCooldown", 0), ("MobileUserSaves", []),
    ("currentClothIndex", -1), ("currentCarIndex", -1), ("currentHomeIndex", -1),
    ("currentFoodIndex", -1), ("currentFamilyIndex", -1),
    ("currentWorkIndex", -1), ("currentWorkAdditionalIndex", -1),
    ("currentStudyIndex1", -1), ("currentStudyIndex2", -1),
    ("currentCatStatus", False), ("currentDogStatus", False), ("workMaxPower", 0),
    ("deathHealthN", -1), ("deathMoodN", -1), ("deathAgeN", -1),
    ("deathEventGirl", False), ("deathEventCareerist", False),
    ("deathEventAzart", False), ("deathEventIdiot", False),
]


def save_data(**changes):
    return record(SAVE_DATA_FIELDS, changes)


def save_data_old(**changes):
    """The oldest form: one course index in place of the two."""
    fields = []
    for name, default in SAVE_DATA_FIELDS:
        if name == "currentStudyIndex1":
            fields.append(("currentStudyIndex", -1))
        elif name != "currentStudyIndex2":
            fields.append((name, default))
    return record(fields, changes)


def record(fields, changes):
    names = [name for name, _ in fields]
    unknown = set(changes) - set(names)
    if unknown:
        raise SystemExit(f"not a field of the record: {sorted(unknown)}")
    return {name: changes.get(name, default) for name, default in fields}


def text(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def contact(n):
    """A chat of two lines and two events, told apart by n."""
    when = date(2024, 3, 1 + n % 28, 12, 30, 0)
    return mobile_user_save(
        story=[message(1, "Mob_Darling_01_q", when, money=10 * n),
               message(0, "Mob_Darling_01_a", when, health=1, mood=-2, is_read=False)],
        last_dates=[when, date()], active=[n % 2 == 0, False], happened=[True, n % 3 == 0])


def full_life():
    """A life in full: every list the conversion reads, long enough to reach
    the end of each key table and one step past it."""
    return save_data(
        playerName="Жозефина", moneyMax=50000.9, money=12345.7, health=80.5, mood=60.25,
        date0=date(2000, 5, 17, 8, 0, 0), dateCurrent=date(2031, 2, 3, 10, 20, 30), maxAge=95,
        LifePotionSecondsLeft=3600.0, WorkTimeSecondsLeft=0.0,
        slotSum=-750, slotBonus=3, rouletteSum=1200, rouletteBonus=2,
        IsTutorEnabled=False, isTutorialComplited=[True, True, False],
        GoalStates=[(p * 7) % 4 for p in range(95)],
        isClothReached=[p < 4 or p == 11 for p in range(14)],
        isCarReached=[p < 3 or p == 17 for p in range(19)],
        isHomeReached=[p < 5 for p in range(16)],
        isFoodReached=[p < 2 for p in range(12)],
        isFamilyReached=[p < 1 for p in range(5)],
        studyExps=[12, 4, 0] + [-1] * 11, studyPremiumExp=2,
        workExps=[p if p < 3 else -1 for p in range(46)],
        workAdditionalExps=[5, 1] + [-1] * 16,
        workWarnings=[False] * 3, workAdditionalWarnings=[True],
        healthDateLastUse=[date(2031, 1, 30, 9, 0, 0)] + [date()] * 5,
        moodDateLastUse=[date()] * 5 + [date(2031, 2, 1, 18, 45, 0)],
        lastEventDate=date(2031, 1, 20), dayEventCooldown=7,
        # The fourth chat is of a part the game no longer has.
        MobileUserSaves=[contact(n) for n in range(3)] + [mobile_user_save(from_part=2)],
        currentClothIndex=3, currentCarIndex=2, currentHomeIndex=4, currentFoodIndex=1,
        currentFamilyIndex=0, currentWorkIndex=2, currentWorkAdditionalIndex=1,
        currentStudyIndex1=2, currentStudyIndex2=-1, currentCatStatus=True, workMaxPower=3,
        deathEventGirl=True, deathEventAzart=True)


def slots():
    """(text under "Save i", won flag or None, daily record or None) per slot."""
    return [
        (text(full_life()), None, daily_save_data(3, date(2026, 12, 25, 6, 0, 0))),
        (text(save_data(isAvailable=False, playerName="Deleted")), None, None),
        (text(save_data(playerName="Mood", isDead=True, wasDeadOnce=True, deathMoodN=2,
                        money=-300.9, dateCurrent=date(2040, 1, 1), date0=date(2001, 1, 1))),
         None, None),
        (text(save_data(playerName="Winner", isDead=True, deathHealthN=0, deathMoodN=0,
                        deathAgeN=0, money=5e9, currentWorkIndex=44,
                        dateCurrent=date(2050, 6, 1), date0=date(2000, 1, 1))), 1, None),
        (text(save_data_old(playerName="Oldest", currentStudyIndex=4, studyExps=[7, 3],
                            currentClothIndex=1, date0=date(2010, 1, 1),
                            dateCurrent=date(2030, 1, 1))),
         None, daily_save_data(6, date(2026, 1, 2))),
        (text(save_data(playerName="Aged", isDead=True, date0=date(1950, 1, 1),
                        dateCurrent=date(2040, 1, 1))), None, None),
        ('{"isAvailable":true,"playerName":"Torn","money":', None, None),
        ("", None, None),
        # The last life converted decides the boosts shared by all lives.
        (text(save_data(playerName="Crowd", MobileUserSaves=[contact(n) for n in range(17)],
                        LifePotionSecondsLeft=0.0, WorkTimeSecondsLeft=1800.5,
                        date0=date(2005, 1, 1), dateCurrent=date(2030, 1, 1))), None, None),
    ]


def entries():
    """The store's entries as (key, kind, value)."""
    rows = []
    for i, (slot_text, won, daily) in enumerate(slots()):
        rows.append((f"Save {i}", KIND_STRING, slot_text))
        if won is not None:
            rows.append((f"ThisSaveWasWin {i}", KIND_INT, won))
        if daily is not None:
            rows.append((f"DailySave {i}", KIND_STRING, text(daily)))
    rows.append(("Saves count", KIND_STRING, str(len(slots()))))
    return rows


def write_json(path):
    kinds = {KIND_INT: "int", KIND_FLOAT: "float", KIND_STRING: "string"}
    listed = [{"key": k, "kind": kinds[kind], "value": v} for k, kind, v in entries()]
    with open(path, "w", encoding="utf-8") as out:
        json.dump(listed, out, ensure_ascii=False, indent=1)
        out.write("\n")


def quoted(value):
    return '"' + str(value).replace("\\", "\\\\").replace('"', '\\"') + '"'


def write_script(path):
    kinds = {KIND_INT: "int", KIND_FLOAT: "float", KIND_STRING: "string"}
    # The first start marked the store current: unmark it, so the next
    # opening of the menu converts what follows.
    block = [BLOCK_BEGIN, 'pref delete "Save version"', 'pref delete "Saves count reserv"']
    block += [f"pref {kinds[kind]} {quoted(k)} {quoted(v)}" for k, kind, v in entries()]
    block.append(BLOCK_END)
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    try:
        begin, end = lines.index(BLOCK_BEGIN), lines.index(BLOCK_END)
    except ValueError:
        raise SystemExit(f"{path}: no store block ({BLOCK_BEGIN!r} ... {BLOCK_END!r})")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines[:begin] + block + lines[end + 1:]))


def write_db(folder):
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "coinspire.db")
    if os.path.exists(path):
        raise SystemExit(f"{path} exists: give a new folder")
    db = sqlite3.connect(path)
    db.execute(f"PRAGMA application_id={APPLICATION_ID}")
    db.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
               " WITHOUT ROWID")
    db.executemany("INSERT INTO prefs(key, kind, value) VALUES(?, ?, ?)", entries())
    db.commit()
    db.close()


def write_seeds(folder):
    os.makedirs(folder, exist_ok=True)
    for i, (slot_text, _, daily) in enumerate(slots()):
        with open(os.path.join(folder, f"slot{i}"), "wb") as out:
            out.write(slot_text.encode() + b"\0" + (text(daily) if daily else "").encode())


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("what", choices=["json", "script", "db", "seeds"])
    parser.add_argument("target")
    args = parser.parse_args()
    {"json": write_json, "script": write_script, "db": write_db,
     "seeds": write_seeds}[args.what](args.target)
    return 0


if __name__ == "__main__":
    sys.exit(main())
