"""Outfits, from rags to a tuxedo, shown as a top over trousers."""

from svg import (OUTLINE, circle, path, poly, rect, rpoly, group, document, linear, sparkle, star,
                 darker, lighter, shadow)

LONG_TOP = [(96, 36), (160, 36), (200, 50), (224, 134), (196, 144), (180, 96), (180, 150),
            (76, 150), (76, 96), (60, 144), (32, 134), (56, 50)]
SHORT_TOP = [(96, 36), (160, 36), (206, 56), (196, 98), (178, 92), (178, 150), (78, 150),
             (78, 92), (60, 98), (50, 56)]
TANK_TOP = [(100, 36), (114, 36), (128, 60), (142, 36), (156, 36), (172, 62), (174, 150),
            (82, 150), (84, 62)]
TROUSERS = [(84, 140), (172, 140), (182, 236), (140, 236), (128, 174), (116, 236), (74, 236)]
SHORTS = [(82, 140), (174, 140), (184, 204), (138, 204), (128, 176), (118, 204), (72, 204)]


def trousers(colour, shape=TROUSERS, crease=True, detail=None):
    out = rpoly(shape, colour, 8)
    if crease:
        out += path("M104 176L98 228M152 176L158 228", None, detail or darker(colour, 0.8), 4)
    return out


def top(colour, shape=LONG_TOP):
    return rpoly(shape, colour, 10)


def belt(colour="#4a3426"):
    return rect(84, 138, 88, 12, colour, 3) + rect(120, 138, 16, 12, "#ffd43b", 3)


def v_neck(shirt="#ffffff", depth=96):
    return poly([(104, 36), (152, 36), (128, depth)], shirt)


def lapels(colour):
    left = [(104, 36), (128, 100), (112, 122), (98, 64), (86, 44)]
    right = [(152, 36), (128, 100), (144, 122), (158, 64), (170, 44)]
    return poly(left, colour) + poly(right, colour)


def tie(colour):
    return poly([(122, 40), (134, 40), (131, 50), (138, 86), (128, 98), (118, 86), (125, 50)],
                colour, OUTLINE, 4)


def bow_tie(colour="#1c1b24"):
    return (poly([(128, 46), (108, 36), (108, 58)], colour, OUTLINE, 4) +
            poly([(128, 46), (148, 36), (148, 58)], colour, OUTLINE, 4) + circle(128, 46, 5, colour,
                                                                             OUTLINE, 4))


def buttons(x, ys, colour="#2b2240", r=3.5):
    return "".join(circle(x, y, r, colour, None) for y in ys)


def stripes(colour):
    """Sport stripes down both sleeves."""
    return (path("M60 56L40 132", None, colour, 8) + path("M196 56L216 132", None, colour, 8))


def patch(x, y, colour, turn=0):
    return group([rect(x, y, 22, 18, colour, 3, OUTLINE, 4),
                  path(f"M{x + 4} {y + 4}L{x + 8} {y + 8}M{x + 14} {y + 10}L{x + 18} {y + 14}",
                       None, OUTLINE, 2.5)], f"rotate({turn} {x + 11} {y + 9})")


def rags():
    torn = [(96, 36), (160, 36), (204, 54), (214, 118), (200, 112), (190, 128), (180, 104),
            (180, 140), (168, 132), (156, 150), (140, 136), (126, 152), (112, 136), (98, 150),
            (88, 134), (76, 144), (76, 104), (64, 128), (54, 114), (42, 122), (52, 54)]
    legs = [(86, 140), (170, 140), (178, 210), (160, 202), (146, 216), (128, 176), (114, 214),
            (100, 202), (80, 212)]
    return [rpoly(legs, "#8a7a66", 4), patch(142, 170, "#b0533b", 12), rpoly(torn, "#a68b6d", 4),
            patch(92, 70, "#6c8a4a", -10), patch(150, 100, "#c49a52", 8),
            path("M110 110L118 116M100 124L108 128", None, OUTLINE, 3)]


def tracksuit():
    blue = "#2f6fe4"
    return [trousers(blue, crease=False),
            path("M92 150L84 234M164 150L172 234", None, "#ffffff", 6),
            top(blue), stripes("#ffffff"), path("M128 40L128 150", None, OUTLINE, 4),
            rect(122, 60, 12, 16, "#d9dde3", 3, OUTLINE, 3),
            rect(76, 138, 104, 12, darker(blue), 4)]


def jeans_tee():
    return [trousers("#3b6db3"), belt(), top("#ff6b5a", SHORT_TOP),
            path("M110 38Q128 54 146 38", None, OUTLINE, 4),
            circle(128, 92, 16, "#ffd43b", OUTLINE, 4)]


def hoodie():
    green = "#2fb380"
    hood = path("M92 38Q128 76 164 38Q152 20 128 20Q104 20 92 38Z", darker(green))
    return [trousers("#3b6db3"), belt(), hood, top(green),
            path("M92 110L164 110L160 146L96 146Z", darker(green, 0.88)),
            path("M118 44L114 76M138 44L142 76", None, "#ffffff", 4),
            circle(114, 78, 4, "#ffffff", None), circle(142, 78, 4, "#ffffff", None)]


def plaid():
    red = "#e0463c"
    checks = "".join(path(f"M{x} 44L{x} 148", None, darker(red, 0.7), 4) for x in (96, 128, 160))
    checks += "".join(path(f"M80 {y}L176 {y}", None, darker(red, 0.7), 4) for y in (70, 104, 134))
    collar = poly([(104, 36), (128, 50), (116, 60)], "#ffffff", OUTLINE, 4) + poly(
        [(152, 36), (128, 50), (140, 60)], "#ffffff", OUTLINE, 4)
    return [trousers("#c9a46a"), belt(), top(red), checks, top(None), collar,
            buttons(128, (66, 88, 110, 132))]


def sweater():
    navy = "#5b5fd6"
    return [trousers("#6b6f7a"), belt(), top(navy),
            poly([(106, 36), (150, 36), (128, 70)], "#ffffff", OUTLINE, 4),
            path("M84 80L172 80M84 96L172 96", None, lighter(navy), 6),
            rect(76, 138, 104, 12, darker(navy), 4)]


def suit(colour, tie_colour=None, bow=False, extra=(), detail=None, vest=None):
    detail = detail or darker(colour, 0.82)
    parts = [trousers(colour, detail=detail), top(colour), v_neck("#ffffff", 104)]
    if vest:
        parts.append(poly([(110, 60), (146, 60), (146, 124), (128, 132), (110, 124)], vest, OUTLINE,
                          4))
    parts.append(bow_tie() if bow else (tie(tie_colour) if tie_colour else ""))
    parts += [lapels(detail), buttons(128, (118, 134), OUTLINE, 4)]
    parts += list(extra)
    return parts


def pocket_square(colour):
    return poly([(148, 88), (170, 84), (166, 78), (160, 84), (154, 78)], colour, OUTLINE, 3)


def gold_suit():
    gold = "url(#gold)"
    defs = [linear("gold", 40, 30, 220, 240, [(0, "#fff2a8"), (0.45, "#f7c531"), (1, "#c8871a")])]
    parts = suit(gold, "#c0392b", detail="#e0a526")
    parts += [sparkle(36, 40, 14), sparkle(214, 176, 12), sparkle(90, 196, 10),
              sparkle(200, 30, 9, "#fff6c2")]
    return parts, defs


def superhero():
    red, blue = "#e63946", "#2868e0"
    cape = path("M92 40L44 232Q128 214 212 232L164 40Z", red)
    body = [rpoly(TROUSERS, blue, 8), rpoly(LONG_TOP, blue, 10),
            path("M76 132L180 132L180 150L76 150Z", "#ffd43b"),
            path("M98 226L96 236M158 226L160 236", None, OUTLINE, 4),
            rpoly([(72, 200), (112, 200), (116, 236), (70, 236)], red, 6),
            rpoly([(144, 200), (184, 200), (186, 236), (140, 236)], red, 6)]
    emblem = [poly([(96, 64), (160, 64), (128, 116)], "#ffd43b"),
              star(128, 80, 14, 6, fill=red, width=3)]
    return [cape] + body + emblem


def underwear():
    boxers = rpoly(SHORTS, "#5db7ff", 10)
    dots = "".join(circle(x, y, 5, "#ffffff", None) for x, y in
                   ((100, 160), (150, 158), (124, 186), (92, 190), (162, 188)))
    vest = rpoly(TANK_TOP, "#ffffff", 12)
    return [shadow(128, 240, 70), boxers, dots, rect(82, 140, 92, 10, "#ff6b8b", 4), vest,
            path("M106 40Q128 74 150 40", None, OUTLINE, 4)]


def ordinary():
    navy = "#2d3e6b"
    return [
        rags(),
        tracksuit(),
        jeans_tee(),
        hoodie(),
        plaid(),
        sweater(),
        suit("#8d939e", "#3a86ff"),                                     # cheap grey suit
        suit(navy, "#e63946"),                                          # business suit
        suit("#7b2d3b", "#f4c542", extra=[pocket_square("#f4c542")]),   # designer suit
        suit("#3a3f4b", "#8e44ad", extra=[pocket_square("#ffffff")], vest="#6b7385"),
        suit("#1c1b24", bow=True, detail="#464559", extra=[pocket_square("#ffffff"),
                                          buttons(128, (62, 74, 86), "#1c1b24", 3)]),  # tuxedo
    ]


def all_clothes():
    files = {}
    lists = {"Clothes": [], "PremiumClothes": []}
    for i, parts in enumerate(ordinary()):
        name = f"clothes/cloth_{i:02d}.svg"
        files[name] = document([shadow(128, 240, 70)] + parts)
        lists["Clothes"].append(name)
    gold_parts, gold_defs = gold_suit()
    for i, (parts, defs) in enumerate(((gold_parts, gold_defs), (superhero(), []))):
        name = f"clothes/premium_{i}.svg"
        files[name] = document([shadow(128, 240, 80)] + parts, defs)
        lists["PremiumClothes"].append(name)
    files["clothes/cloth_none.svg"] = document(underwear())
    lists["Cloth0"] = "clothes/cloth_none.svg"
    return files, lists
