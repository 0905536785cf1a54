"""The casino's pictures: reel symbols, the roulette wheel and ball, chips,
coins, the slot machine's crest and the open-button icons."""

import math

from svg import (OUTLINE, circle, ellipse, path, poly, rect, rpoly, document, radial, linear,
                 group, sparkle, star, heart_d, shine)

SYMBOL = 160
RED, BLACK, GREEN = "#c8283c", "#1d1f2b", "#1f8a4c"
WHEEL = 512
POCKETS = [0, 26, 3, 35, 12, 28, 7, 29, 18, 22, 9, 31, 14, 20, 1, 33, 16, 24, 5, 10, 23, 8,
           30, 11, 36, 13, 27, 6, 34, 17, 25, 2, 21, 4, 19, 15, 32]
REDS = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36}
CHIP_COLOURS = ["#e5566b", "#3f8fe0", "#3fbf7f", "#9b59d0", "#1d1f2b", "#f08c2e", "#c0c8d2",
                "#f4c542"]


def symbol(parts, defs=()):
    return document(parts, defs, SYMBOL, SYMBOL)


def seven():
    defs = [linear("seven", 0, 20, 0, 140, [(0, "#ff8a8a"), (0.5, "#e0202f"), (1, "#8c0f1c")])]
    shape = "M34 28L126 28L126 50C104 72 88 100 82 136L52 136C58 100 74 72 94 54L34 54Z"
    return symbol([path(shape, "url(#seven)", OUTLINE, 7),
                   path("M42 36L118 36", None, "#ffffff", 4, 'stroke-opacity="0.5"'),
                   sparkle(132, 24, 12, "#fff6c8")], defs)


def cherries():
    return symbol([path("M56 104Q62 60 100 30M104 100Q100 64 100 30", None, "#3b7d2a", 7),
                   path("M100 30Q122 22 138 40Q120 50 100 30Z", "#5cb85c", OUTLINE, 5),
                   circle(54, 112, 28, "#e0202f", OUTLINE, 6),
                   circle(106, 108, 28, "#e0202f", OUTLINE, 6),
                   ellipse(44, 102, 8, 5, "#ffffff", None, 'fill-opacity="0.6"'),
                   ellipse(96, 98, 8, 5, "#ffffff", None, 'fill-opacity="0.6"')])


def lemon():
    return symbol([ellipse(80, 84, 58, 44, "#ffe14d", OUTLINE, 7,
                           'transform="rotate(-20 80 84)"'),
                   ellipse(130, 62, 10, 7, "#ffe14d", OUTLINE, 5),
                   ellipse(62, 70, 16, 8, "#ffffff", None,
                           'fill-opacity="0.55" transform="rotate(-20 62 70)"')])


def bell():
    body = "M80 22C110 22 118 52 120 80C122 100 132 110 140 118L20 118C28 110 38 100 40 80" \
           "C42 52 50 22 80 22Z"
    return symbol([path(body, "#ffc22e", OUTLINE, 7), circle(80, 128, 14, "#e09b12", OUTLINE, 6),
                   rect(74, 12, 12, 14, "#e09b12", 4, OUTLINE, 5),
                   path("M56 50Q52 76 54 100", None, "#ffffff", 7, 'stroke-opacity="0.55"')])


def bar_symbol():
    return symbol([rect(14, 52, 132, 56, "#1d1f2b", 12, OUTLINE, 7),
                   rect(24, 62, 112, 36, "#f4c542", 8, None),
                   rect(36, 74, 88, 12, "#1d1f2b", 6, None)])


def diamond():
    outline = [(80, 140), (16, 62), (44, 26), (116, 26), (144, 62)]
    return symbol([poly(outline, "#5ad1f0", OUTLINE, 7),
                   poly([(44, 26), (62, 62), (80, 26), (98, 62), (116, 26)], None, "#2a8fb8", 4,
                        closed=False),
                   poly([(16, 62), (144, 62)], None, "#2a8fb8", 4, closed=False),
                   poly([(62, 62), (80, 140), (98, 62)], None, "#2a8fb8", 4, closed=False),
                   sparkle(120, 40, 12)])


def coin():
    defs = [radial("face", 40, 36, 60, [(0, "#fff6c8"), (0.55, "#ffd43b"), (1, "#d99a1e")])]
    return document([circle(64, 64, 58, "url(#face)", "#9c6a12", 6),
                     circle(64, 64, 42, None, "#e0a526", 5),
                     star(64, 66, 26, 11, 5, "#ffe58a", "#b7791f", 4),
                     ellipse(44, 36, 14, 7, "#ffffff", None,
                             'fill-opacity="0.7" transform="rotate(-35 44 36)"')], [defs[0]], 128,
                    128)


def wedge(cx, cy, r_out, r_in, a0, a1, fill):
    """An annulus sector between two clockwise angles from the top, in degrees."""
    def at(radius, a):
        rad = math.radians(a)
        return cx + radius * math.sin(rad), cy - radius * math.cos(rad)
    x0, y0 = at(r_out, a0)
    x1, y1 = at(r_out, a1)
    x2, y2 = at(r_in, a1)
    x3, y3 = at(r_in, a0)
    d = (f"M{x0:.1f} {y0:.1f}A{r_out} {r_out} 0 0 1 {x1:.1f} {y1:.1f}"
         f"L{x2:.1f} {y2:.1f}A{r_in} {r_in} 0 0 0 {x3:.1f} {y3:.1f}Z")
    return path(d, fill, "#e8d9a8", 2)


def wheel():
    """Pocket i sits at i pockets counter-clockwise from the top."""
    c = WHEEL / 2
    step = 360 / 37
    parts = [circle(c, c, 252, "#5b3418", OUTLINE, 6), circle(c, c, 236, "#7a4a22", None)]
    for i, number in enumerate(POCKETS):
        centre = -i * step
        colour = GREEN if number == 0 else (RED if number in REDS else BLACK)
        parts.append(wedge(c, c, 222, 150, centre - step / 2, centre + step / 2, colour))
    defs = [radial("hub", c - 30, c - 30, 150,
                   [(0, "#f3d98a"), (0.6, "#c89b3c"), (1, "#7a5a1e")])]
    parts += [circle(c, c, 150, "#0f5a33", "#e8d9a8", 3),
              circle(c, c, 118, "#13703f", None),
              circle(c, c, 70, "url(#hub)", OUTLINE, 5)]
    for k in range(4):
        a = math.radians(45 + 90 * k)
        parts.append(path(f"M{c} {c}L{c + 108 * math.cos(a):.1f} {c + 108 * math.sin(a):.1f}",
                          None, "#c89b3c", 10))
        parts.append(circle(c + 108 * math.cos(a), c + 108 * math.sin(a), 12, "#f3d98a",
                            OUTLINE, 4))
    parts.append(circle(c, c, 26, "#f3d98a", OUTLINE, 4))
    return document(parts, defs, WHEEL, WHEEL)


def ball():
    defs = [radial("ball", 22, 20, 30, [(0, "#ffffff"), (0.7, "#e6e9ef"), (1, "#9aa3ad")])]
    return document([circle(32, 32, 26, "url(#ball)", "#5a6270", 4)], defs, 64, 64)


def chip(colour):
    parts = [circle(64, 64, 58, colour, OUTLINE, 5)]
    for k in range(6):
        a = math.radians(60 * k)
        x, y = 64 + 46 * math.cos(a), 64 + 46 * math.sin(a)
        parts.append(rect(x - 8, y - 8, 16, 16, "#ffffff", 3, None,
                          f'transform="rotate({60 * k + 45:.0f} {x:.1f} {y:.1f})"'))
    parts += [circle(64, 64, 38, None, "#ffffff", 4, 'stroke-dasharray="10 8"'),
              circle(64, 64, 32, colour, None)]
    return document(parts, (), 128, 128)


def crown_top(fire):
    """The machine's crest: a gold arch with a star, blazing on a jackpot."""
    defs = [linear("arch", 0, 0, 0, 160, [(0, "#ffe58a"), (1, "#c8891e")])]
    parts = []
    if fire:
        for k, colour in enumerate(["#ff5a1f", "#ffb02e", "#fff0a0"]):
            s = 1 - 0.22 * k
            flame = (f"M{300 - 260 * s:.0f} 150C{300 - 240 * s:.0f} {60 + 30 * k}"
                     f" {300 - 120 * s:.0f} {110 + 10 * k} {300 - 90 * s:.0f} {20 + 30 * k}"
                     f"C{300 - 40 * s:.0f} {80 + 20 * k} 300 {40 + 30 * k} 300 {4 + 30 * k}"
                     f"C300 {40 + 30 * k} {300 + 40 * s:.0f} {80 + 20 * k} {300 + 90 * s:.0f}"
                     f" {20 + 30 * k}C{300 + 120 * s:.0f} {110 + 10 * k} {300 + 240 * s:.0f}"
                     f" {60 + 30 * k} {300 + 260 * s:.0f} 150Z")
            parts.append(path(flame, colour, None))
    parts += [path("M20 160L20 110Q300 -10 580 110L580 160Z", "url(#arch)", OUTLINE, 6),
              path("M60 150L60 122Q300 24 540 122L540 150Z", "#8c1424", OUTLINE, 4)]
    for k in range(9):
        x = 90 + k * 52.5
        y = 128 - 40 * math.sin(math.pi * (k + 0.5) / 9)
        parts.append(circle(x, y, 9, "#fff6c8" if fire else "#f4c542", OUTLINE, 3))
    parts.append(star(300, 92, 34, 15, 5, "#fff0a0" if fire else "#ffd43b", OUTLINE, 5))
    return document(parts, defs, 600, 160)


def lamp():
    defs = [radial("glow", 30, 26, 34, [(0, "#ffffff"), (0.5, "#ffffff"), (1, "#d0d0d0")])]
    return document([circle(32, 32, 26, "url(#glow)", OUTLINE, 4),
                     ellipse(24, 22, 8, 5, "#ffffff", None, 'fill-opacity="0.9"')], defs, 64, 64)


def icon_slot():
    return document([rect(20, 34, 88, 80, "#c8283c", 14, OUTLINE, 5),
                     rect(30, 50, 68, 36, "#ffffff", 6, OUTLINE, 4),
                     path("M44 58L54 58L48 78M64 58L74 58L68 78M84 58L94 58L88 78", None,
                          "#e0202f", 4),
                     path("M112 40L112 80", None, OUTLINE, 5), circle(112, 34, 9, "#f4c542",
                                                                        OUTLINE, 4),
                     path("M20 34Q64 4 108 34", "#f4c542", OUTLINE, 5),
                     rect(40, 94, 48, 10, "#8c1424", 4, None)], (), 128, 128)


def icon_roulette():
    parts = [circle(64, 64, 54, "#5b3418", OUTLINE, 5)]
    for k in range(12):
        colour = GREEN if k == 0 else (RED if k % 2 else BLACK)
        parts.append(wedge(64, 64, 46, 26, k * 30 - 15, k * 30 + 15, colour))
    parts += [circle(64, 64, 26, "#13703f", None), circle(64, 64, 12, "#f4c542", OUTLINE, 4),
              circle(92, 30, 8, "#ffffff", OUTLINE, 3)]
    return document(parts, (), 128, 128)


def all_casino():
    symbols = [seven, cherries, lemon, bell, bar_symbol, diamond]
    files = {f"casino/symbol_{i}.svg": make() for i, make in enumerate(symbols)}
    files.update({
        "casino/coin.svg": coin(), "casino/wheel.svg": wheel(), "casino/ball.svg": ball(),
        "casino/slot_top.svg": crown_top(False), "casino/slot_top_fire.svg": crown_top(True),
        "casino/lamp.svg": lamp(), "casino/icon_slot.svg": icon_slot(),
        "casino/icon_roulette.svg": icon_roulette(),
    })
    for i, colour in enumerate(CHIP_COLOURS):
        files[f"casino/chip_{i}.svg"] = chip(colour)
    return files, {}
