"""Vehicles, from a bicycle to a limousine, side view facing right."""

from svg import (OUTLINE, circle, ellipse, path, rect, rpoly, document, linear, sparkle, darker,
                 shadow)

GROUND = 204
GLASS = "#bfe9ff"

# Silhouettes: body outline, window polygons, wheel centres, wheel radius.
SHAPES = {
    "hatch": ([(28, 176), (30, 142), (70, 134), (98, 100), (170, 98), (206, 136), (226, 142),
               (228, 176)],
              [[(102, 108), (132, 106), (132, 134), (82, 134)],
               [(140, 106), (166, 106), (194, 134), (140, 134)]], (74, 184), 22),
    "sedan": ([(18, 176), (20, 144), (62, 136), (92, 102), (160, 100), (192, 136), (234, 142),
               (238, 176)],
              [[(96, 110), (124, 108), (124, 136), (74, 136)],
               [(132, 108), (158, 108), (182, 136), (132, 136)]], (66, 192), 22),
    "wagon": ([(18, 176), (20, 142), (62, 134), (88, 100), (222, 100), (234, 138), (238, 176)],
              [[(92, 108), (124, 108), (124, 134), (72, 134)],
               [(132, 108), (170, 108), (170, 134), (132, 134)],
               [(178, 108), (218, 108), (224, 134), (178, 134)]], (64, 194), 22),
    "van": ([(18, 176), (20, 124), (48, 86), (228, 84), (236, 112), (238, 176)],
            [[(52, 96), (92, 94), (92, 128), (30, 128)],
             [(100, 94), (156, 94), (156, 128), (100, 128)],
             [(164, 94), (222, 94), (226, 128), (164, 128)]], (62, 196), 23),
    "pickup": ([(18, 176), (20, 142), (58, 134), (80, 98), (138, 98), (146, 134), (238, 134),
                (238, 176)],
               [[(86, 106), (132, 106), (136, 134), (70, 134)]], (66, 194), 24),
    "suv": ([(18, 178), (20, 132), (54, 126), (76, 88), (206, 88), (222, 124), (238, 130),
             (238, 178)],
            [[(82, 96), (124, 96), (124, 124), (64, 124)],
             [(132, 96), (200, 96), (214, 124), (132, 124)]], (68, 192), 26),
    "coupe": ([(18, 176), (20, 148), (70, 138), (104, 106), (158, 104), (198, 138), (236, 144),
               (238, 176)],
              [[(108, 114), (154, 112), (180, 138), (88, 138)]], (66, 194), 22),
    "sport": ([(14, 180), (16, 160), (82, 148), (116, 120), (166, 118), (216, 148), (242, 156),
               (242, 180)],
              [[(120, 128), (162, 126), (196, 148), (98, 148)]], (64, 198), 21),
    "limo": ([(6, 178), (8, 146), (38, 138), (60, 108), (198, 108), (214, 138), (248, 144),
              (250, 178)],
             [[(64, 116), (90, 116), (90, 138), (48, 138)],
              [(98, 116), (134, 116), (134, 138), (98, 138)],
              [(142, 116), (178, 116), (178, 138), (142, 138)],
              [(186, 116), (196, 116), (206, 138), (186, 138)]], (44, 212), 21),
    "open": ([(18, 176), (20, 148), (92, 142), (110, 122), (118, 122), (112, 142), (236, 144),
              (238, 176)], [], (66, 194), 22),
}


def wheel(cx, r, hub="#c9d2dc"):
    cy = GROUND - r
    return circle(cx, cy, r, "#2f2b3a") + circle(cx, cy, r * 0.45, hub, OUTLINE, 4)


def vehicle(colour, kind, extras=(), hub="#c9d2dc", lights=True):
    body, windows, wheels, r = SHAPES[kind]
    parts = [shadow(128, GROUND + 2, 118, 9), rpoly(body, colour, 12)]
    parts += [rpoly(w, GLASS, 5, OUTLINE, 4) for w in windows]
    trim = darker(colour, 0.75) if colour.startswith("#") else "#b77c18"
    parts.append(path(f"M{body[0][0] + 6} 164L{body[-1][0] - 6} 164", None, trim, 4))
    if lights:
        front = body[-1][0]
        parts += [rect(front - 16, 146, 14, 10, "#fff3a6", 4, OUTLINE, 4),
                  rect(body[0][0] - 2, 148, 10, 10, "#ff5a5f", 3, OUTLINE, 4)]
    parts += [wheel(x, r, hub) for x in wheels]
    return parts + list(extras)


def bicycle():
    cx1, cx2, r = 66, 190, 38
    cy = GROUND - r
    frame = path(f"M{cx1} {cy}L110 {cy}L154 118L96 118Z M110 {cy}L90 104M154 118L{cx2} {cy}"
                 f"M154 118L148 96", None, "#ff6b3d", 8)
    return [shadow(128, GROUND + 2, 100, 8),
            circle(cx1, cy, r, None, "#2f2b3a", 9), circle(cx2, cy, r, None, "#2f2b3a", 9),
            circle(cx1, cy, 5, OUTLINE, None), circle(cx2, cy, 5, OUTLINE, None), frame,
            rect(76, 96, 30, 10, "#2f2b3a", 5, None), path("M140 94L160 90", None, "#2f2b3a", 8),
            circle(110, cy, 9, "#c9d2dc", OUTLINE, 4)]


def scooter():
    mint = "#4cc9a6"
    body = path("M60 170C56 140 78 126 108 128L150 130L168 84L186 84L172 140"
                "C182 150 190 160 192 170Z", mint)
    return [shadow(128, GROUND + 2, 90, 8), body, rpoly([(76, 118), (130, 118), (126, 130),
                                                         (80, 130)], "#6b3f22", 5),
            path("M172 84L200 78", None, OUTLINE, 7), circle(186, 98, 9, "#fff3a6", OUTLINE, 4),
            wheel(76, 20), wheel(186, 20)]


def motorbike():
    red = "#e63946"
    return [shadow(128, GROUND + 2, 104, 8),
            path("M64 176L110 128L170 128L196 176", None, "#59606b", 8),
            rpoly([(92, 114), (150, 108), (176, 126), (110, 138)], red, 10),
            rpoly([(60, 122), (104, 118), (104, 130), (62, 132)], "#2f2b3a", 5),
            path("M168 120L186 84L204 82", None, OUTLINE, 7), circle(196, 104, 9, "#fff3a6"),
            rect(122, 136, 30, 20, "#9aa3ad", 4, OUTLINE, 4),
            wheel(62, 30, "#9aa3ad"), wheel(196, 30, "#9aa3ad")]


def smoke():
    return [circle(x, y, r, "#d8d8df", OUTLINE, 4) for x, y, r in
            ((16, 172, 9), (20, 150, 12), (12, 126, 8))]


def old_hatch():
    rust = "#b08d57"
    spots = [ellipse(x, y, rx, ry, "#8a5a2b", None) for x, y, rx, ry in
             ((60, 156, 10, 6), (170, 152, 8, 5), (206, 168, 9, 5))]
    dent = path("M140 142Q150 152 160 142", None, darker(rust, 0.6), 4)
    return vehicle(rust, "hatch", smoke() + spots + [dent], hub="#8a7f73")


def convertible():
    teal = "#18b3c4"
    seats = [rpoly([(120, 126), (136, 126), (140, 144), (118, 144)], "#6b3f22", 5, OUTLINE, 4),
             rpoly([(150, 126), (166, 126), (170, 144), (148, 144)], "#6b3f22", 5, OUTLINE, 4)]
    return vehicle(teal, "open", seats)


def muscle():
    orange = "#ff8a1f"
    stripes = [path("M24 158L232 158", None, "#2b2240", 6)]
    return vehicle(orange, "coupe", stripes + [rect(18, 130, 26, 8, "#2f2b3a", 3, OUTLINE, 4)])


def sports():
    return vehicle("#ef233c", "sport",
                   [path("M14 150L34 150L36 164", "#2f2b3a", OUTLINE, 5)])


def limousine():
    return vehicle("#20202a", "limo", [path("M26 164L232 164", None, "#ffd43b", 3)], hub="#e8e8ee")


def gold_supercar():
    defs = [linear("goldcar", 0, 110, 0, 200, [(0, "#fff2a8"), (0.5, "#f7c531"), (1, "#c8871a")])]
    parts = vehicle("url(#goldcar)", "sport", [sparkle(40, 110, 14), sparkle(216, 104, 11),
                                               sparkle(150, 88, 8)], hub="#ffe066")
    return parts, defs


def hover_car():
    violet = "#8f5cff"
    body = path("M24 150C24 120 60 112 96 110C120 84 168 84 188 110C220 112 236 128 236 150"
                "C236 164 220 170 200 170L60 170C40 170 24 164 24 150Z", violet)
    dome = path("M104 110C118 90 166 90 180 110Z", GLASS, OUTLINE, 4)
    jets = [path(f"M{x - 14} 172L{x + 14} 172L{x} 206Z", "#5ef0ff", OUTLINE, 4) for x in (72, 184)]
    return [ellipse(128, 222, 90, 8, "#5ef0ff", None, extra='fill-opacity="0.35"')] + jets + [
        body, dome, path("M40 146L220 146", None, "#ffd43b", 5),
        circle(224, 140, 6, "#fff3a6", OUTLINE, 4), sparkle(40, 96, 10, "#5ef0ff")], []


def ordinary():
    return [
        bicycle(),
        scooter(),
        motorbike(),
        old_hatch(),
        vehicle("#ffd166", "hatch"),
        vehicle("#3a86ff", "sedan"),
        vehicle("#7cb518", "wagon"),
        vehicle("#f28482", "van"),
        vehicle("#4d5b70", "pickup", [rect(150, 120, 80, 14, "#8a5a2b", 3, OUTLINE, 4)]),
        vehicle("#2a9d8f", "suv", [path("M84 84L200 84", None, OUTLINE, 5)]),
        vehicle("#2b2d42", "sedan", hub="#e8e8ee"),
        convertible(),
        muscle(),
        vehicle("#6a4c93", "coupe", [path("M28 156L230 156", None, "#e8e8ee", 3)], hub="#e8e8ee"),
        sports(),
        limousine(),
    ]


def all_cars():
    files = {}
    lists = {"Cars": [], "PremiumCars": []}
    for i, parts in enumerate(ordinary()):
        name = f"cars/car_{i:02d}.svg"
        files[name] = document(parts)
        lists["Cars"].append(name)
    for i, (parts, defs) in enumerate((gold_supercar(), hover_car())):
        name = f"cars/premium_{i}.svg"
        files[name] = document(parts, defs)
        lists["PremiumCars"].append(name)
    return files, lists
