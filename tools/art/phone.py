"""The phone: contact avatars, the open button, the screen's cracks."""

import math
import random

from svg import OUTLINE, circle, ellipse, path, poly, rect, document, group, linear, darker, lighter

S = 256


def _face(skin):
    return [path("M84 214Q128 168 172 214L172 256L84 256Z", skin, OUTLINE, 5),
            ellipse(128, 128, 54, 62, skin, OUTLINE, 6),
            ellipse(106, 126, 6, 8, OUTLINE, None), ellipse(150, 126, 6, 8, OUTLINE, None),
            ellipse(92, 146, 9, 5, "#ff8a8a", None, 'fill-opacity="0.5"'),
            ellipse(164, 146, 9, 5, "#ff8a8a", None, 'fill-opacity="0.5"')]


def _mouth(kind):
    if kind == "smile":
        return path("M108 154Q128 172 148 154", None, OUTLINE, 5)
    if kind == "flat":
        return path("M112 160L144 160", None, OUTLINE, 5)
    return path("M110 162Q128 150 146 162", None, OUTLINE, 5)


HAIR = {
    "short": "M74 118Q70 62 128 58Q186 62 182 118Q170 88 128 86Q90 88 74 118Z",
    "long": "M70 200Q56 120 78 86Q100 56 128 56Q160 56 180 86Q200 120 186 200Q176 140 172 108"
            "Q150 92 128 92Q104 92 86 108Q80 140 70 200Z",
    "bun": "M76 116Q72 64 128 60Q184 64 180 116Q168 90 128 88Q90 90 76 116Z",
    "bald": "M80 100Q100 76 128 76Q156 76 176 100",
    "spiky": "M74 116L80 70L100 84L112 54L128 78L146 52L156 82L178 66L182 116Q166 92 128 90Q92 92 74 116Z",
    "side": "M72 120Q66 60 128 56Q192 58 184 112Q150 70 110 96Q90 100 72 120Z",
}


def avatar(bg, skin, hair, style, mouth="smile", extras=()):
    parts = [circle(128, 128, 124, bg, None),
             circle(128, 128, 124, None, lighter(bg, 0.5), 6)]
    if style == "long":
        parts.append(path(HAIR["long"], hair, OUTLINE, 5))
    parts += _face(skin)
    if style == "bun":
        parts.append(circle(128, 50, 22, hair, OUTLINE, 5))
    if style == "bald":
        parts.append(path(HAIR["bald"], None, darker(skin, 0.8), 5))
    elif style != "long":
        parts.append(path(HAIR[style], hair, OUTLINE, 5))
    else:
        parts.append(path("M80 110Q100 70 128 70Q160 70 176 110Q150 92 128 92Q104 92 80 110Z",
                          hair, OUTLINE, 5))
    parts.append(_mouth(mouth))
    parts += list(extras)
    # The round frame clips nothing, so the shoulders end inside it.
    return document(parts, (), S, S)


def glasses():
    return [circle(106, 126, 17, None, OUTLINE, 5), circle(150, 126, 17, None, OUTLINE, 5),
            path("M123 126L133 126", None, OUTLINE, 5)]


def tie(colour):
    return [poly([(120, 214), (136, 214), (132, 226), (140, 256), (116, 256), (124, 226)],
                 colour, OUTLINE, 4)]


def police_cap():
    return [path("M70 92Q128 40 186 92L180 104L76 104Z", "#1f3a68", OUTLINE, 5),
            rect(74, 98, 108, 14, "#142744", 6, OUTLINE, 4),
            circle(128, 78, 9, "#ffd43b", OUTLINE, 3)]


def doctor():
    return [rect(104, 58, 48, 12, "#ffffff", 6, OUTLINE, 4),
            path("M98 214Q100 240 128 240Q156 240 158 214", None, "#3a4a5c", 5),
            circle(128, 242, 7, "#9aa3ad", OUTLINE, 3)]


def heart_badge():
    return [path("M196 72C182 58 170 74 186 88L196 98L206 88C222 74 210 58 196 72Z", "#ff4d6d", OUTLINE, 4)]


def crown():
    return [poly([(96, 66), (108, 40), (128, 60), (148, 40), (160, 66)], "#ffd43b", OUTLINE, 5)]


def bank():
    parts = [circle(128, 128, 124, "#2d6a4f", None), circle(128, 128, 124, None, "#74c69d", 6),
             poly([(60, 104), (128, 56), (196, 104)], "#f1faee", OUTLINE, 6),
             rect(66, 104, 124, 14, "#d8e2dc", 3, OUTLINE, 5)]
    for x in (78, 110, 142, 174):
        parts.append(rect(x - 8, 122, 16, 66, "#f1faee", 3, OUTLINE, 5))
    parts += [rect(56, 190, 144, 18, "#d8e2dc", 3, OUTLINE, 5),
              circle(128, 86, 10, "#ffd43b", OUTLINE, 4)]
    return document(parts, (), S, S)


def lottery():
    parts = [circle(128, 128, 124, "#7b2cbf", None), circle(128, 128, 124, None, "#c77dff", 6),
             group([rect(58, 86, 140, 84, "#ffd43b", 12, OUTLINE, 6),
                    path("M82 86L82 170", None, OUTLINE, 4, 'stroke-dasharray="8 8"')],
                   "rotate(-12 128 128)")]
    for i, (x, y) in enumerate(((118, 120), (146, 112), (172, 104))):
        parts.append(circle(x, y + 10, 12, ("#ff4d6d", "#3fbf7f", "#5ab4e8")[i], OUTLINE, 4))
    return document(parts, (), S, S)


def phone_icon(body, screen, locked=False):
    parts = [rect(34, 8, 60, 112, body, 12, OUTLINE, 5),
             rect(42, 22, 44, 78, screen, 4, None),
             rect(56, 14, 16, 4, OUTLINE, 2, None),
             circle(64, 110, 4, lighter(body, 0.5), None)]
    if locked:
        parts += [path("M52 58L52 50Q52 38 64 38Q76 38 76 50L76 58", None, "#c9d6e3", 5),
                  rect(48, 58, 32, 26, "#c9d6e3", 5, OUTLINE, 3)]
    else:
        parts += [rect(46, 30, 28, 12, "#ffffff", 6, None), rect(54, 50, 28, 12, "#d6f5c3", 6, None),
                  rect(46, 70, 22, 12, "#ffffff", 6, None)]
    return document(parts, (), 128, 128)


def crack():
    """Cracks spreading from a hit near the top-right corner of the screen."""
    rng = random.Random(14)
    w, h = 884, 1592
    cx, cy = 640, 360
    parts = []
    for i in range(11):
        angle = i * 2 * math.pi / 11 + rng.uniform(-0.2, 0.2)
        x, y = cx, cy
        points = [(x, y)]
        length = rng.uniform(260, 900)
        steps = 6
        for _ in range(steps):
            angle += rng.uniform(-0.35, 0.35)
            x += math.cos(angle) * length / steps
            y += math.sin(angle) * length / steps
            points.append((x, y))
        d = "M" + "L".join(f"{px:.0f} {py:.0f}" for px, py in points)
        parts.append(path(d, None, "#1c2733", 10, 'stroke-opacity="0.18"'))
        parts.append(path(d, None, "#ffffff", 6, 'stroke-opacity="0.7"'))
    for r in (34, 70):
        ring = [(cx + r * math.cos(a / 9 * 2 * math.pi) * rng.uniform(0.8, 1.2),
                 cy + r * math.sin(a / 9 * 2 * math.pi) * rng.uniform(0.8, 1.2)) for a in range(9)]
        parts.append(poly(ring, None, "#ffffff", 6, True, 'stroke-opacity="0.85"'))
    parts.append(circle(cx, cy, 20, "#ffffff", None, extra='fill-opacity="0.35"'))
    return document(parts, (), w, h)


CONTACTS = {
    "player": ("#5ab4e8", "#f5c9a5", "#6b3e26", "short", "smile", ()),
    "darling": ("#ff8fab", "#f7d1b5", "#a0522d", "long", "smile", heart_badge()),
    "mike": ("#f4a261", "#e0ac84", "#2b2240", "spiky", "smile", ()),
    "doctor": ("#90e0ef", "#f2c7a5", "#8d99ae", "side", "flat", glasses() + doctor()),
    "police": ("#457b9d", "#d9a47f", "#2b2240", "short", "flat", police_cap()),
    "mother": ("#cdb4db", "#f3cfb0", "#b5838d", "bun", "smile", glasses()),
    "roger": ("#e9c46a", "#c68c63", "#3d2817", "bald", "smile", ()),
    "abubadbul": ("#e76f51", "#a8714f", "#1b1b1b", "short", "smile", crown()),
    "anton": ("#8ecae6", "#f0c8a8", "#e9c46a", "side", "flat", ()),
    "john": ("#a7c957", "#e8b48f", "#7f5539", "spiky", "sad", glasses()),
    "client01": ("#ffb703", "#edc29d", "#432818", "side", "smile", tie("#3a86ff")),
    "boss01": ("#6c757d", "#e3b58f", "#4a4e69", "bald", "flat", tie("#d62828") + glasses()),
    "client02": ("#b5e48c", "#8d5b3f", "#1b1b1b", "bun", "smile", ()),
    "boss02": ("#264653", "#f1c7a3", "#ced4da", "side", "flat", tie("#2a9d8f")),
}


def all_phone():
    files = {f"phone/ava_{name}.svg": avatar(*spec) for name, spec in CONTACTS.items()}
    files["phone/ava_bank.svg"] = bank()
    files["phone/ava_lottery.svg"] = lottery()
    files["phone/phone.svg"] = phone_icon("#1c2733", "#5ab4e8")
    files["phone/phone_locked.svg"] = phone_icon("#4a5566", "#2e4a66", locked=True)
    files["phone/crack.svg"] = crack()
    return files, {}
