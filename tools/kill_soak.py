#!/usr/bin/env python3
"""Kills the headless game at random moments of play and counts what the
store lost.

Each round starts the game on the same data folder and plays: the menu, a
new life from the menu, frames of play, back to the menu, and the newest
life erased. After every step the game writes a dump (an "ack"): what it
has committed by then. The round is killed (SIGKILL) at a random moment;
the store on disk is then compared with the last ack:

  unreadable  the store fails SQLite's integrity check, or the game sets
              it aside at its next start
  lives lost  lives in the ack whose entries are gone from the disk
  rolled back acked frames the disk does not hold (the frame counter
              behind the ack, or an acked erase undone)

Usage: tools/kill_soak.py [--kills N] [--game BUILD/src/coinspire]
                          [--data DATA] [--seed S] [--keep]
Exits 1 if anything was lost.
"""

import argparse
import glob
import json
import os
import random
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LIFE_KEY = re.compile(r"^Save index (\d+) ")
FRAMES_OF_PLAY = 40
# The step each ack of a round ends, by its number within the round.
PHASES = ["start", "menu", "new life", *["play"] * FRAMES_OF_PLAY, "back in the menu", "erase"]
# The acks after which a targeted kill comes: the new life, its first
# frames, the way back to the menu, the erase.
TARGETED = [1, 2, 2 + FRAMES_OF_PLAY, 3 + FRAMES_OF_PLAY]


def round_script(work, round_number, greet):
    """The lines of one round; each step ends in an ack."""
    counter = [round_number * 1000]
    lines = []

    def ack():
        counter[0] += 1
        lines.extend([f"pref int SoakFrame {counter[0]}", "frames 1",
                      f"dump {work}/ack-{counter[0] % 2}.json"])

    lines.append("frames 2")
    if greet:
        lines.append('tap "OK"')
    ack()
    lines += ['tap "New life"', "tap #Canvas/NewGame/Card/Name", f'type "Soak{round_number}"',
              'tap "Be born"']
    ack()
    lines.append("wait 3")
    for _ in range(FRAMES_OF_PLAY):
        ack()
    lines += ["tap #Canvas/StatusPanel/SettingsButton", "frames 1", 'tap "Main menu"', "wait 3"]
    ack()
    lines += ['tap "Continue"', "frames 1",
              'tap "#Canvas/ContinueList/Cards/Content/SaveForm/Delete"', "frames 1", 'tap "Erase"']
    ack()
    return "\n".join(lines) + "\n"


def last_ack(work):
    """The store of the newest ack that was written whole, or None."""
    best = None
    for path in glob.glob(os.path.join(work, "ack-*.json")):
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                store = json.load(f)["store"]
        except (ValueError, KeyError, OSError):
            continue  # cut off by the kill
        frame = store.get("SoakFrame", {}).get("value", -1)
        if best is None or frame > best[0]:
            best = (frame, store)
    return best[1] if best else None


def disk_store(data_dir):
    """What a reader finds on disk, read from a copy so the files stay as
    the kill left them. None when SQLite cannot make sense of it."""
    db = os.path.join(data_dir, "coinspire.db")
    if not os.path.exists(db):
        return {}, True
    with tempfile.TemporaryDirectory() as copy:
        for suffix in ("", "-wal"):
            if os.path.exists(db + suffix):
                shutil.copyfile(db + suffix, os.path.join(copy, "coinspire.db" + suffix))
        conn = sqlite3.connect(os.path.join(copy, "coinspire.db"))
        try:
            whole = conn.execute("PRAGMA integrity_check").fetchone()[0] == "ok"
            rows = {key: value for key, _, value in conn.execute("SELECT key, kind, value FROM prefs")}
        except sqlite3.DatabaseError:
            return None, False
        finally:
            conn.close()
    return rows, whole


def lives(store_keys):
    return {int(m.group(1)) for key in store_keys if (m := LIFE_KEY.match(key))}


def erased(values):
    return {index for index in lives(values) if values.get(f"Save index {index} Available") == 0}


def compare(ack, disk):
    """(lives lost, frames rolled back) of the disk against the ack."""
    acked = {key: entry["value"] for key, entry in ack.items()}
    lost = len(lives(acked) - lives(disk))
    # Counted in acks: a counter from an earlier round misses all of this one's.
    now, then = acked.get("SoakFrame", 0), disk.get("SoakFrame", 0)
    behind = max(0, now - then) if now // 1000 == then // 1000 else now % 1000
    undone = len(erased(acked) - erased(disk))
    return lost, behind + undone


def wait_for_ack(work, number, game, most=5.0):
    """Waits until ack `number` of the round is written whole."""
    until = time.monotonic() + most
    path = os.path.join(work, f"ack-{number % 2}.json")
    while time.monotonic() < until and game.poll() is None:
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                if json.load(f)["store"]["SoakFrame"]["value"] % 1000 >= number:
                    return
        except (ValueError, KeyError, OSError):
            pass
        time.sleep(0.0005)


def set_aside_files(data_dir):
    return {p for p in os.listdir(data_dir) if ".damaged-" in p or ".foreign-" in p}


def start(args, data_dir, env):
    return subprocess.Popen(
        [args.game, "--headless", "--seed", "1", "--data-dir", data_dir, "--game-data", args.data],
        stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)


def timed_round(args, data_dir, work, env):
    """How long a whole round takes here, unkilled, and how long after its
    start each ack came."""
    began = time.monotonic()
    game = start(args, data_dir, env)
    game.stdin.write(round_script(work, 0, False).encode())
    game.stdin.close()
    acks = {}
    while game.poll() is None:
        ack = last_ack(work)
        if ack is not None:
            acks.setdefault(ack["SoakFrame"]["value"] % 1000, time.monotonic() - began)
        time.sleep(0.0005)
    if game.returncode != 0:
        sys.exit(f"kill_soak: an unkilled round ended with {game.returncode}; run it by hand: "
                 f"{' '.join(game.args)}")
    length = time.monotonic() - began
    acks[len(PHASES)] = length
    return length, acks


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "src", "coinspire"))
    parser.add_argument("--data", default=os.path.join(ROOT, "data"))
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--keep", action="store_true", help="keep the work folder")
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)

    work = tempfile.mkdtemp(prefix="coinspire-soak-")
    data_dir = os.path.join(work, "store")
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy",
               COINSPIRE_SERVICES=os.path.join(ROOT, "tests", "support", "services-instant.json"))
    length, ack_times = timed_round(args, data_dir, work, env)

    unreadable = lives_lost = rolled_back = kills = 0
    killed_after = {}
    greet = False
    seen_aside = set_aside_files(data_dir)
    round_number = 0
    while kills < args.kills and round_number < 3 * args.kills:
        round_number += 1
        for old in glob.glob(os.path.join(work, "ack-*.json")):
            os.remove(old)
        game = start(args, data_dir, env)
        game.stdin.write(round_script(work, round_number, greet).encode())
        game.stdin.flush()
        # Half the kills fall anywhere in the round, half into the steps that
        # write most at once: the new life and the erase from the menu.
        if rng.random() < 0.5:
            time.sleep(rng.uniform(0, 0.95 * length))
        else:
            target = rng.choice(TARGETED)
            wait_for_ack(work, target, game)
            # Somewhere in the step that comes next.
            step = ack_times.get(target + 1, length) - ack_times.get(target, 0)
            time.sleep(rng.uniform(0, max(step, 0.001)))
        killed = game.poll() is None
        if killed:
            game.send_signal(signal.SIGKILL)
            kills += 1
        game.wait()
        game.stdin.close()

        ack = last_ack(work)
        disk, whole = disk_store(data_dir)
        aside = set_aside_files(data_dir) - seen_aside
        greet = bool(aside)
        seen_aside |= aside
        if disk is None or not whole or aside:
            unreadable += 1
            print(f"round {round_number}: the store is unreadable", file=sys.stderr)
            continue
        phase = PHASES[ack["SoakFrame"]["value"] % 1000] if ack else "start"
        if killed:
            killed_after[phase] = killed_after.get(phase, 0) + 1
        if ack is None:
            continue  # killed before the first ack
        lost, behind = compare(ack, disk)
        lives_lost += lost
        rolled_back += behind
        if lost or behind:
            print(f"round {round_number}: {lost} lives lost, {behind} frames rolled back", file=sys.stderr)

    print(f"seed {seed}: {kills} kills in {round_number} rounds of {length:.2f} s; "
          f"stores unreadable {unreadable}, lives lost {lives_lost}, frames rolled back {rolled_back}")
    print("last step done before the kill: " +
          ", ".join(f"{phase} {killed_after.get(phase, 0)}" for phase in dict.fromkeys(PHASES)))
    if args.keep:
        print(f"kept: {work}")
    else:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if unreadable or lives_lost or rolled_back else 0


if __name__ == "__main__":
    sys.exit(main())
