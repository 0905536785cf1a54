"""Meals, from instant noodles to a lobster."""

from svg import (OUTLINE, circle, ellipse, path, poly, rect, rpoly, document, sparkle, darker,
                 shadow)


def plate(cx=128, cy=178, rx=104, ry=30):
    return ellipse(cx, cy, rx, ry, "#ffffff") + ellipse(cx, cy - 4, rx * 0.7, ry * 0.6, None,
                                                        "#d6dde6", 4)


def steam(xs=(104, 128, 152), top=34):
    return "".join(path(f"M{x} {top + 40}Q{x - 10} {top + 28} {x} {top + 18}Q{x + 10} {top + 8} "
                        f"{x} {top}", None, "#c9d2dc", 5) for x in xs)


def noodles():
    cup = rpoly([(62, 96), (194, 96), (176, 218), (80, 218)], "#ffffff", 10)
    return [shadow(128, 220, 70), steam(),
            path("M70 98Q128 70 186 98", "#ffd166"),
            path("M88 92Q98 78 108 92Q118 78 128 92Q138 78 148 92Q158 78 168 92", None,
                 "#f4a261", 5),
            cup, rect(70, 130, 116, 34, "#e63946", 0, None),
            rpoly([(62, 96), (194, 96), (176, 218), (80, 218)], None, 10),
            circle(128, 147, 12, "#ffd43b", OUTLINE, 4),
            path("M150 40L132 100M166 44L144 102", None, "#c98b4f", 6)]


def hot_dog():
    return [shadow(128, 192, 100),
            rpoly([(34, 112), (222, 112), (226, 140), (30, 140)], "#e9a84c", 18),
            rpoly([(14, 126), (242, 126), (242, 152), (14, 152)], "#d1495b", 12),
            path("M36 136Q52 124 68 136Q84 148 100 136Q116 124 132 136Q148 148 164 136Q180 124 196"
                 " 136Q212 148 224 136", None, "#ffd43b", 6),
            rpoly([(30, 146), (226, 146), (216, 186), (40, 186)], "#f6bd60", 22)]


def burger():
    return [shadow(128, 208, 96),
            rpoly([(34, 178), (222, 178), (214, 206), (42, 206)], "#f6bd60", 12),
            rpoly([(28, 160), (228, 160), (228, 180), (28, 180)], "#7a3e1d", 10),
            poly([(30, 150), (226, 150), (204, 172), (150, 158), (100, 172), (52, 160)], "#ffd43b"),
            path("M24 148Q50 134 76 148Q102 162 128 148Q154 134 180 148Q206 162 232 148", None,
                 "#52b788", 10),
            path("M36 146C36 80 220 80 220 146Z", "#f6bd60"),
            "".join(ellipse(x, y, 5, 3, "#fff6d5", None) for x, y in
                    ((90, 108), (128, 98), (166, 110), (110, 126), (150, 128)))]


def pizza():
    return [shadow(128, 214, 84),
            path("M40 62Q128 24 216 62L128 214Z", "#ffd166"),
            path("M40 62Q128 24 216 62L206 82Q128 48 50 82Z", "#e09f3e"),
            "".join(circle(x, y, r, "#d1495b", OUTLINE, 4) for x, y, r in
                    ((110, 100, 14), (152, 96, 12), (128, 146, 13), (104, 68, 8))),
            "".join(ellipse(x, y, 6, 4, "#52b788", None) for x, y in ((140, 120), (120, 178), (96,
                                                                                           120)))]


def breakfast():
    return [shadow(128, 212, 110), plate(),
            path("M56 168C40 150 60 124 84 132C100 114 134 124 132 148C146 166 120 190 96 180"
                 "C80 194 54 186 56 168Z", "#ffffff"),
            circle(92, 156, 18, "#ffb703"), circle(86, 150, 5, "#fff3b0", None),
            path("M140 150Q156 136 172 150Q188 164 204 150", None, "#c8553d", 14),
            path("M140 172Q156 158 172 172Q188 186 204 172", None, "#c8553d", 14)]


def borscht():
    return [shadow(128, 214, 100), steam((100, 128, 156), 20),
            path("M28 120L228 120Q224 206 128 206Q32 206 28 120Z", "#ffffff"),
            ellipse(128, 120, 100, 22, "#c1121f"), ellipse(150, 116, 22, 8, "#ffffff", None),
            "".join(ellipse(x, y, 5, 3, "#52b788", None) for x, y in ((100, 118), (180, 122))),
            path("M190 80L232 36", None, "#c9d2dc", 10), path("M28 150Q128 170 228 150", None,
                                                               "#3a86ff", 6)]


def salad():
    leaves = "".join(ellipse(x, y, 30, 18, c, OUTLINE, 4, f'transform="rotate({a} {x} {y})"')
                     for x, y, c, a in ((84, 112, "#52b788", -20), (170, 110, "#74c69d", 20),
                                        (128, 100, "#95d5b2", 0)))
    return [shadow(128, 214, 100), leaves,
            circle(98, 108, 14, "#ef233c"), circle(160, 104, 13, "#ef233c"),
            ellipse(132, 120, 16, 10, "#ffd166"),
            path("M28 120L228 120Q224 206 128 206Q32 206 28 120Z", "#4cc9f0"),
            path("M52 150L204 150", None, "#ffffff", 6)]


def steak():
    return [shadow(128, 212, 110), plate(),
            path("M50 164C44 128 96 110 138 118C184 126 214 144 196 176C182 198 70 200 50 164Z",
                 "#9c3d2a"),
            path("M70 160L110 140M100 176L150 146M140 180L184 156", None, "#5e2418", 6),
            path("M196 176C210 166 214 150 200 140", None, "#ffffff", 10),
            ellipse(208, 170, 14, 8, "#52b788")]


def sushi():

    def roll(x):
        return (circle(x, 150, 30, "#2b2d42") + circle(x, 150, 22, "#ffffff", None) +
                circle(x, 150, 10, "#ff8c61", None))

    return [shadow(128, 214, 110),
            rpoly([(18, 176), (238, 176), (230, 204), (26, 204)], "#c98b4f", 8),
            roll(60), roll(128),
            rpoly([(168, 132), (230, 132), (230, 164), (168, 164)], "#ffffff", 12),
            rpoly([(164, 116), (234, 116), (234, 140), (164, 140)], "#ff8c61", 12),
            path("M180 122L188 136M198 122L206 136M216 122L224 136", None, "#ffd0b5", 4),
            path("M64 40L196 110M84 34L206 100", None, "#8a5a2b", 6)]


def roast_chicken():
    return [shadow(128, 212, 110), plate(),
            path("M52 160C44 110 110 90 150 104C196 118 214 160 188 182C160 202 66 198 52 160Z",
                 "#d98b3a"),
            path("M186 122C204 106 220 98 232 110C240 120 226 128 214 130", "#e6a25c"),
            circle(234, 106, 8, "#ffffff"),
            path("M72 120C56 104 40 108 36 122C34 132 48 138 60 134", "#e6a25c"),
            circle(32, 120, 8, "#ffffff"), ellipse(110, 132, 30, 12, "#f4c27a", None),
            ellipse(76, 190, 12, 8, "#52b788"), ellipse(180, 192, 12, 8, "#ef233c")]


def caviar():
    eggs = "".join(circle(84 + (i % 8) * 12 + (i // 8 % 2) * 6, 104 + (i // 8) * 8, 6,
                          "#f3722c", OUTLINE, 2.5) for i in range(24))
    return [shadow(128, 214, 90), path("M44 106L212 106Q206 176 128 176Q50 176 44 106Z", "#c0c7d1"),
            path("M96 176L160 176L170 206L86 206Z", "#c0c7d1"), eggs,
            ellipse(128, 106, 84, 12, None), path("M178 70L232 24", None, "#ffd43b", 10),
            ellipse(172, 80, 16, 10, "#ffd43b", OUTLINE, 5, 'transform="rotate(-40 172 80)"'),
            sparkle(40, 60, 12, "#ffd43b"), sparkle(220, 150, 9, "#ffd43b")]


def lobster():
    red = "#e63946"

    def claw(x, d):
        arm = path(f"M{128 + d * 24} 120Q{128 + d * 50} 100 {x} 84", None, red, 10)
        pincer = (f"M{x} 84C{x - d * 34} 70 {x - d * 24} 30 {x + d * 4} 34L{x + d * 2} 60"
                  f"L{x + d * 22} 44C{x + d * 30} 66 {x + d * 16} 86 {x} 84Z")
        return arm + path(pincer, red)

    legs = "".join(path(f"M{128 + d * 20} {y}L{128 + d * 56} {y + 14}", None, red, 6)
                   for d in (-1, 1) for y in (138, 154, 170))
    return [shadow(128, 226, 90), legs, claw(72, -1), claw(184, 1),
            ellipse(128, 144, 34, 42, red),
            path("M104 176L152 176L160 222L128 212L96 222Z", red),
            path("M108 190L148 190M112 204L144 204", None, darker(red, 0.7), 4),
            circle(116, 112, 6, OUTLINE, None), circle(140, 112, 6, OUTLINE, None),
            circle(118, 110, 2, "#ffffff", None), circle(142, 110, 2, "#ffffff", None),
            path("M116 104Q96 60 70 60M140 104Q160 60 186 60", None, red, 4)]


def all_foods():
    files, lists = {}, {"Foods": []}
    for i, parts in enumerate((noodles(), hot_dog(), burger(), pizza(), breakfast(), borscht(),
                               salad(), steak(), sushi(), roast_chicken(), caviar(), lobster())):
        name = f"foods/food_{i:02d}.svg"
        files[name] = document(parts)
        lists["Foods"].append(name)
    return files, lists
