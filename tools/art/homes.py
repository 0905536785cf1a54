"""Homes, from a cardboard box to a castle on its own island."""

from svg import (OUTLINE, circle, ellipse, path, poly, rect, rpoly, document, linear, sparkle,
                 darker, shadow)

LIT = "#ffe27a"
GLASS = "#bfe9ff"
GRASS = "#7bd389"


def ground(colour=GRASS):
    return rect(14, 206, 228, 20, colour, 10)


def windows(x0, y0, cols, rows, w, h, gap_x, gap_y, lit=()):
    out = ""
    for row in range(rows):
        for col in range(cols):
            fill = LIT if (col, row) in lit else GLASS
            out += rect(x0 + col * (w + gap_x), y0 + row * (h + gap_y), w, h, fill, 3, OUTLINE, 4)
    return out


def door(x, y, w, h, colour="#8a5a2b"):
    return rect(x, y, w, h, colour, 4) + circle(x + w - 8, y + h / 2, 3, "#ffd43b", None)


def roof(x1, x2, base, peak, colour, overhang=10):
    return rpoly([(x1 - overhang, base), ((x1 + x2) / 2, peak), (x2 + overhang, base)], colour, 6)


def box():
    brown = "#d19a5b"
    return [ground(), shadow(128, 208, 90),
            poly([(56, 110), (34, 84), (92, 84), (96, 110)], darker(brown, 0.9)),
            poly([(200, 110), (222, 84), (164, 84), (160, 110)], darker(brown, 0.9)),
            rect(56, 110, 144, 98, brown, 6), rect(72, 134, 52, 52, "#5a3a1e", 10),
            rpoly([(78, 172), (118, 172), (116, 186), (80, 186)], "#ff8fab", 5, OUTLINE, 4),
            path("M128 112L128 206", None, "#b07a3f", 10),
            path("M160 140L160 160M152 148L160 140L168 148M180 140L180 160M172 148L180 140L188 148",
                 None, OUTLINE, 4)]


def tent():
    orange = "#ff8c42"
    return [ground(), shadow(128, 208, 100),
            rpoly([(24, 206), (128, 60), (232, 206)], orange, 8),
            poly([(128, 60), (96, 206), (160, 206)], "#5a3a1e"),
            poly([(128, 60), (128, 206), (160, 206)], darker(orange, 0.85)),
            path("M128 60L128 44M124 44L142 50L124 56", "#ffd43b", OUTLINE, 4),
            path("M24 206L12 214M232 206L244 214", None, OUTLINE, 4)]


def caravan():
    cream = "#f4e1c1"
    return [ground(), shadow(128, 208, 104),
            rpoly([(30, 186), (30, 96), (196, 96), (226, 130), (226, 186)], cream, 24),
            rect(30, 150, 196, 12, "#4cc9a6", 0, None), rpoly([(30, 186), (30, 96), (196, 96),
                                                                (226, 130), (226, 186)], None, 24),
            windows(48, 112, 2, 1, 34, 28, 14, 0, lit={(1, 0)}), door(150, 116, 32, 66, "#4cc9a6"),
            circle(96, 190, 18, "#2f2b3a") + circle(96, 190, 7, "#c9d2dc", OUTLINE, 4),
            path("M226 176L244 180", None, OUTLINE, 6)]


def rented_room():
    brick = "#c8553d"
    return [ground("#9aa3ad"), shadow(128, 208, 80),
            rect(64, 60, 128, 148, brick, 4), rect(56, 48, 144, 16, darker(brick), 4),
            windows(80, 80, 3, 3, 24, 28, 12, 14, lit={(1, 1)}), door(112, 174, 32, 34, "#5a3a1e"),
            path("M78 118L106 118", None, "#ffffff", 5), circle(178, 40, 10, "#d8d8df", OUTLINE, 4)]


def studio():
    colour = "#f4a261"
    return [ground(), shadow(128, 208, 86), rect(58, 56, 140, 152, colour, 6),
            rect(50, 46, 156, 14, darker(colour), 4),
            windows(74, 72, 3, 3, 28, 26, 12, 16, lit={(0, 0), (2, 1), (1, 2)}),
            door(110, 172, 36, 36, "#3a86ff"), rect(104, 166, 48, 6, OUTLINE, 2, None)]


def cabin():
    wood = "#b5793f"
    logs = "".join(path(f"M52 {y}L204 {y}", None, darker(wood, 0.7), 4) for y in (146, 164, 182))
    return [ground(), shadow(128, 208, 96), rect(164, 70, 20, 40, "#8d8f96", 3),
            rect(52, 124, 152, 84, wood, 4), logs, roof(52, 204, 126, 66, "#6b3f22"),
            windows(66, 140, 1, 1, 34, 30, 0, 0, lit={(0, 0)}), door(150, 150, 36, 58),
            circle(176, 52, 9, "#e6e6ee", OUTLINE, 4), circle(188, 36, 7, "#e6e6ee", OUTLINE, 4)]


def panel_block():
    grey = "#a8b8c8"
    lit = {(0, 0), (3, 1), (1, 2), (2, 4), (0, 3)}
    return [ground(), shadow(128, 210, 96), rect(48, 36, 160, 172, grey, 6),
            windows(62, 50, 4, 5, 24, 20, 12, 10, lit), door(112, 180, 32, 28, "#4d5b70"),
            rect(44, 28, 168, 12, darker(grey), 4)]


def townhouses():
    parts = [ground(), shadow(128, 210, 110)]
    for i, (colour, roof_colour) in enumerate((("#ffadad", "#9d4edd"), ("#ffd6a5", "#e63946"),
                                               ("#9bf6ff", "#3a86ff"))):
        x = 24 + i * 70
        parts += [rect(x, 100, 68, 108, colour, 4), roof(x, x + 68, 102, 62, roof_colour, 2),
                  windows(x + 12, 114, 2, 1, 18, 22, 8, 0, lit={(i % 2, 0)}),
                  door(x + 22, 164, 24, 44)]
    return parts


def fence():
    out = path("M14 190L242 190", None, OUTLINE, 4)
    for x in range(20, 242, 18):
        out += rpoly([(x, 206), (x, 176), (x + 6, 170), (x + 12, 176), (x + 12, 206)], "#ffffff",
                     3, OUTLINE, 4)
    return out


def cottage():
    wall = "#fff1c1"
    return [ground(), shadow(128, 208, 100), rect(58, 110, 140, 96, wall, 4),
            roof(58, 198, 112, 50, "#e63946"), windows(72, 126, 2, 1, 30, 28, 66, 0,
                                                        lit={(1, 0)}),
            circle(128, 88, 12, GLASS, OUTLINE, 4), door(112, 148, 32, 58, "#3a86ff"), fence()]


def family_house():
    wall = "#cdeac0"
    return [ground(), shadow(128, 210, 112), rect(20, 130, 70, 78, "#e6e6ee", 4),
            rect(30, 150, 50, 58, "#b8c0cc", 3, OUTLINE, 4),
            path("M30 164L80 164M30 178L80 178M30 192L80 192", None, OUTLINE, 3),
            rect(90, 90, 140, 118, wall, 4), roof(90, 230, 92, 38, "#2a9d8f"),
            windows(104, 104, 3, 2, 28, 26, 14, 14, lit={(0, 0), (2, 1)}),
            door(144, 168, 32, 40, "#e76f51")]


def loft():
    brick = "#a44a3f"
    return [ground("#9aa3ad"), shadow(128, 210, 100), rect(40, 70, 176, 138, brick, 4),
            windows(54, 86, 3, 2, 40, 44, 16, 14, lit={(1, 0), (0, 1), (2, 1)}),
            path("M74 86L74 130M130 86L130 130M186 86L186 130", None, OUTLINE, 3),
            rect(150, 34, 36, 30, "#8a5a2b", 4), path("M154 64L150 70M182 64L186 70", None,
                                                     OUTLINE, 4),
            rpoly([(146, 36), (168, 20), (190, 36)], "#6b3f22", 4)]


def mansion():
    wall = "#f8f1e5"
    cols = "".join(rect(x, 110, 12, 80, "#ffffff", 3, OUTLINE, 4) for x in (98, 122, 146))
    return [ground(), shadow(128, 210, 116), rect(16, 104, 224, 104, wall, 4),
            rect(10, 94, 236, 14, "#9d8189", 4), roof(86, 170, 96, 54, "#9d8189", 4),
            windows(28, 118, 2, 2, 22, 28, 12, 16, lit={(0, 1)}),
            windows(184, 118, 2, 2, 22, 28, 12, 16, lit={(1, 0)}), cols,
            door(112, 160, 32, 48, "#6b3f22"), rect(84, 190, 88, 18, "#e6e6ee", 2)]


def palm(x, y):
    leaves = "".join(path(f"M{x} {y}Q{x + dx * 0.6} {y - 26} {x + dx} {y + dy}", None, "#2fb380",
                          10) for dx, dy in ((-40, -4), (40, -4), (-30, 12), (30, 12)))
    return path(f"M{x - 6} 206Q{x - 10} {y + 40} {x} {y}", None, "#8a5a2b", 10) + leaves


def villa():
    return [ground(), shadow(128, 210, 116), palm(212, 96),
            rect(26, 120, 120, 86, "#ffffff", 4), rect(96, 84, 110, 60, "#ffffff", 4),
            rect(20, 112, 132, 10, "#8d99ae", 3), rect(90, 76, 122, 10, "#8d99ae", 3),
            rect(110, 96, 82, 36, GLASS, 3, OUTLINE, 4), rect(40, 136, 52, 40, LIT, 3, OUTLINE, 4),
            rpoly([(104, 196), (236, 196), (236, 218), (104, 218)], "#4cc9f0", 8),
            path("M122 206Q130 200 138 206Q146 212 154 206", None, "#ffffff", 4)]


def chalet():
    return [poly([(10, 206), (80, 60), (150, 206)], "#8da9c4"),
            poly([(80, 60), (64, 94), (80, 86), (96, 94)], "#ffffff", OUTLINE, 4),
            poly([(110, 206), (186, 44), (250, 206)], "#6f8fb0"),
            poly([(186, 44), (168, 82), (186, 74), (204, 82)], "#ffffff", OUTLINE, 4),
            ground("#ffffff"), shadow(128, 210, 90), rect(66, 132, 124, 76, "#c98b4f", 4),
            roof(66, 190, 134, 84, "#7a3e1d", 14), rect(60, 164, 136, 8, "#6b3f22", 2),
            windows(80, 140, 3, 1, 24, 20, 14, 0, lit={(0, 0), (1, 0), (2, 0)}),
            windows(80, 178, 1, 1, 24, 22, 0, 0), door(146, 176, 30, 32)]


def skyscraper():
    defs = [linear("glass", 70, 0, 190, 0, [(0, "#7fc8f8"), (1, "#3d7ab8")])]
    floors = "".join(path(f"M78 {y}L178 {y}", None, "#2b5f8f", 3) for y in range(96, 206, 16))
    return [ellipse(56, 60, 30, 12, "#ffffff", OUTLINE, 4), ellipse(208, 96, 26, 10, "#ffffff",
                                                                    OUTLINE, 4),
            ground("#9aa3ad"), rect(78, 54, 100, 154, "url(#glass)", 4), floors,
            path("M104 54L104 206M152 54L152 206", None, "#2b5f8f", 3),
            rect(70, 30, 116, 30, LIT, 6), rect(84, 36, 88, 18, "#ffd43b", 3, OUTLINE, 4),
            path("M112 38L112 52M144 38L144 52M112 45L144 45", None, OUTLINE, 4),
            rect(64, 24, 128, 10, "#4d5b70", 4), path("M128 24L128 8", None, OUTLINE, 4),
            circle(128, 8, 4, "#ff5a5f", None), sparkle(206, 40, 10, "#ffd43b")], defs


def castle():
    stone = "#c3c7d6"

    def tower(x, w, top):
        mid = x + w / 2
        flag = f"M{mid} {top - 34}L{mid} {top - 50}L{mid + 16} {top - 44}L{mid} {top - 38}"
        return (rect(x, top, w, 176 - top, stone, 3) +
                rpoly([(x - 6, top), (mid, top - 34), (x + w + 6, top)], "#7b5cff", 4) +
                path(flag, "#ff5a5f", OUTLINE, 4))

    battlement = "".join(rect(x, 108, 14, 14, stone, 2) for x in range(76, 180, 24))
    return [rpoly([(6, 196), (250, 196), (250, 236), (6, 236)], "#4cc9f0", 14),
            path("M20 212Q30 206 40 212M210 220Q220 214 230 220", None, "#ffffff", 4),
            rpoly([(30, 200), (60, 170), (196, 170), (226, 200)], "#f2d49b", 16),
            battlement, rect(72, 120, 112, 56, stone, 3), tower(40, 36, 90), tower(180, 36, 90),
            tower(110, 36, 64), rect(114, 144, 28, 32, "#6b3f22", 12),
            windows(52, 116, 1, 1, 12, 18, 0, 0, lit={(0, 0)}),
            windows(192, 116, 1, 1, 12, 18, 0, 0, lit={(0, 0)}),
            windows(122, 88, 1, 1, 12, 18, 0, 0, lit={(0, 0)}), palm(30, 150)]


def bench():
    lamp = [rect(200, 60, 8, 146, "#4d5b70", 3), rpoly([(188, 62), (220, 62), (212, 40),
                                                          (196, 40)], LIT, 4)]
    return [ground(), shadow(116, 210, 90)] + lamp + [
        rect(32, 112, 168, 14, "#b5793f", 5), rect(32, 132, 168, 14, "#b5793f", 5),
        rect(28, 154, 176, 14, "#c98b4f", 5),
        path("M44 168L40 206M188 168L192 206M48 126L48 154M184 126L184 154", None, "#4d5b70", 8),
        rpoly([(90, 140), (136, 140), (132, 156), (94, 156)], "#e6e6ee", 3, OUTLINE, 4),
        path("M98 146L126 146", None, "#8d8f96", 3)]


def ordinary():
    return [box(), tent(), caravan(), rented_room(), studio(), cabin(), panel_block(),
            townhouses(), cottage(), family_house(), loft(), mansion(), villa(), chalet(),
            skyscraper(), castle()]


def all_homes():
    files = {}
    lists = {"Homes": [], "PremiumHomes": []}
    for i, drawing in enumerate(ordinary()):
        parts, defs = drawing if isinstance(drawing, tuple) else (drawing, [])
        name = f"homes/home_{i:02d}.svg"
        files[name] = document(parts, defs)
        lists["Homes"].append(name)
    files["homes/home_none.svg"] = document(bench())
    lists["Home0"] = "homes/home_none.svg"
    return files, lists
