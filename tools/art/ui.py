"""Interface pictures: status icons, the work-time cup, bar fills, speech-bubble tails."""

import math

from svg import (OUTLINE, circle, ellipse, path, poly, rect, rpoly, document, radial, sparkle,
                 heart_d, shine)

ICON = 128
ICON_STROKE = 5


def icon(parts, defs=()):
    return document(parts, defs, ICON, ICON)


def money():
    defs = [radial("coin", 54, 48, 60, [(0, "#fff3b0"), (0.6, "#ffd43b"), (1, "#e0a526")])]
    dollar = "M72 46C68 38 48 36 46 48C44 60 72 58 72 74C72 88 48 90 42 80M57 30L57 98"
    return icon([circle(78, 72, 40, "#e0a526", OUTLINE, ICON_STROKE),
                 circle(58, 62, 44, "url(#coin)", OUTLINE, ICON_STROKE),
                 circle(58, 62, 33, None, "#e0a526", 4),
                 path(dollar, None, "#b7791f", 8),
                 sparkle(108, 22, 10)], defs)


def health():
    return icon([path(heart_d(64, 66, 40), "#ff4d6d", OUTLINE, ICON_STROKE),
                 ellipse(44, 46, 10, 6, "#ffffff", None, 'fill-opacity="0.6" '
                         'transform="rotate(-35 44 46)"')])


def mood():
    return icon([circle(64, 64, 52, "#ffd43b", OUTLINE, ICON_STROKE),
                 ellipse(46, 52, 7, 9, OUTLINE, None), ellipse(82, 52, 7, 9, OUTLINE, None),
                 path("M38 74Q64 102 90 74", None, OUTLINE, 7),
                 ellipse(32, 74, 8, 5, "#ff7f7f", None, 'fill-opacity="0.6"'),
                 ellipse(96, 74, 8, 5, "#ff7f7f", None, 'fill-opacity="0.6"')])


def story():
    """A small chart: a sheet, a rising line and a step of the career."""
    return icon([rect(14, 14, 100, 100, "#fff4d6", 16, OUTLINE, ICON_STROKE),
                 poly([(28, 96), (28, 78), (58, 78), (58, 58), (100, 58)], None, "#3fbf7f", 8, closed=False),
                 poly([(28, 70), (48, 50), (66, 62), (100, 28)], None, "#f4c542", 8, closed=False),
                 circle(100, 28, 8, "#e5566b", OUTLINE, 4)])


def settings():
    teeth, points = 8, []
    for i in range(teeth * 4):
        angle = 2 * math.pi * i / (teeth * 4)
        radius = 54 if i % 4 in (1, 2) else 42
        points.append((64 + radius * math.cos(angle), 64 + radius * math.sin(angle)))
    return icon([poly(points, "#c9d6e3", OUTLINE, ICON_STROKE),
                 circle(64, 64, 18, "#5a6b80", OUTLINE, ICON_STROKE)])


def pause():
    return icon([rect(30, 20, 24, 88, "#ffffff", 8, OUTLINE, ICON_STROKE),
                 rect(74, 20, 24, 88, "#ffffff", 8, OUTLINE, ICON_STROKE)])


def play():
    return icon([path("M38 22Q38 14 45 18L104 56Q111 64 104 72L45 110Q38 114 38 106Z", "#ffffff",
                      OUTLINE, ICON_STROKE)])


def potion():
    flask = "M50 14L78 14L78 44C100 52 112 70 110 90C108 112 88 122 64 122C40 122 20 112 18 90" \
            "C16 70 28 52 50 44Z"
    liquid = "M20 84C40 76 88 92 108 84C108 108 90 118 64 118C38 118 20 108 20 84Z"
    return icon([path(flask, "#e6f6ff"), path(liquid, "#ff4d6d", None),
                 path(heart_d(64, 96, 11), "#ffffff", None),
                 circle(42, 70, 5, "#ffffff", None), circle(86, 60, 4, "#ffffff", None),
                 path(flask, None, OUTLINE, ICON_STROKE),
                 rect(44, 6, 40, 14, "#b5793f", 5, OUTLINE, ICON_STROKE)])


def worktime():
    bolt = [(70, 38), (50, 70), (64, 70), (56, 96), (80, 60), (66, 60), (74, 38)]
    return icon([rect(56, 8, 16, 12, "#8d99ae", 4, OUTLINE, ICON_STROKE),
                 path("M96 26L106 18", None, OUTLINE, 7),
                 circle(64, 70, 48, "#3fbf7f", OUTLINE, ICON_STROKE),
                 circle(64, 70, 37, "#ffffff", None),
                 poly(bolt, "#ffd43b", OUTLINE, 4)])


def ad():
    return icon([rpoly([(10, 24), (118, 24), (118, 98), (10, 98)], "#5ab4e8", 14, OUTLINE,
                       ICON_STROKE),
                 path("M44 118L84 118M64 98L64 118", None, OUTLINE, ICON_STROKE),
                 rpoly([(52, 42), (88, 61), (52, 80)], "#ffffff", 5, OUTLINE, ICON_STROKE)])


def cup():
    coffee = "#7a4a2a"
    return document([
        ellipse(120, 214, 96, 20, "#ffffff"),
        path("M186 112C222 110 226 168 182 166", None, OUTLINE, 22),
        path("M186 112C222 110 226 168 182 166", None, "#ff8c61", 10),
        path("M50 96L198 96L186 186Q182 204 160 204L88 204Q66 204 62 186Z", "#ff8c61"),
        ellipse(124, 96, 74, 16, coffee),
        path("M96 100Q124 92 150 100", None, "#c98b4f", 5),
        path("M90 130L86 174", None, "#ffffff", 8, 'stroke-opacity="0.5"'),
        path(heart_d(128, 150, 14), "#ffffff", None),
        path("M98 70Q86 56 98 42Q110 28 98 14M128 74Q116 60 128 46Q140 32 128 18"
             "M158 70Q146 56 158 42Q170 28 158 14", None, "#c9d2dc", 6)])


def bar(colour):
    """The still experience-bar fill; it is stretched to the bar's length."""
    return document([rect(0, 0, 64, 16, colour, 0, None), shine(0, 3, 64, 4, 0)], width=64,
                    height=16)


STRIP_PERIOD = 128
STRIP_WIDTH = 2048


def strip(colour):
    """A running experience-bar fill: diagonal bands repeating every 128 pixels,
    shown through a window that slides along it."""
    bands = [poly([(x, STRIP_PERIOD), (x + 64, 0), (x + 112, 0), (x + 48, STRIP_PERIOD)],
                  "#ffffff", None, extra='fill-opacity="0.22"')
             for x in range(-STRIP_PERIOD, STRIP_WIDTH + STRIP_PERIOD, STRIP_PERIOD)]
    return document([rect(0, 0, STRIP_WIDTH, STRIP_PERIOD, colour, 0, None)] + bands +
                    [rect(0, 14, STRIP_WIDTH, 26, "#ffffff", 0, None, extra='fill-opacity="0.2"')],
                    width=STRIP_WIDTH, height=STRIP_PERIOD)


def briefcase():
    return icon([rect(44, 18, 40, 22, None, 8, OUTLINE, ICON_STROKE),
                 rect(12, 36, 104, 76, "#b5793f", 12, OUTLINE, ICON_STROKE),
                 path("M12 66L116 66", None, OUTLINE, ICON_STROKE),
                 rect(54, 58, 20, 18, "#ffd43b", 4, OUTLINE, 4)])


def graduation_cap():
    return icon([poly([(64, 18), (122, 46), (64, 74), (6, 46)], "#3d5a80", OUTLINE, ICON_STROKE),
                 path("M30 58L30 90Q64 112 98 90L98 58", "#2b4162", OUTLINE, ICON_STROKE),
                 path("M64 46L110 60L110 96", None, "#ffd43b", 5),
                 circle(110, 100, 7, "#ffd43b", OUTLINE, 3)])


def lock():
    return icon([path("M38 58L38 40Q38 14 64 14Q90 14 90 40L90 58", None, OUTLINE, 12),
                 path("M38 58L38 40Q38 14 64 14Q90 14 90 40L90 58", None, "#c9d6e3", 6),
                 rect(22, 56, 84, 62, "#f4c542", 12, OUTLINE, ICON_STROKE),
                 circle(64, 82, 9, OUTLINE, None), rect(60, 84, 8, 18, OUTLINE, 3, None)])


def tail(point_x, up=False):
    """The tail of a speech bubble, tinted by the bubble's colour; an upward one
    hangs the bubble below what speaks."""
    base, tip = (64, 0) if up else (0, 64)
    return document([poly([(8, base), (56, base), (point_x, tip)], "#ffffff", None)], width=64,
                    height=64)


def transparent():
    return document([], width=4, height=4)


def all_ui():
    files = {
        "icons/money.svg": money(), "icons/health.svg": health(), "icons/mood.svg": mood(),
        "icons/settings.svg": settings(), "icons/pause.svg": pause(),
        "icons/play.svg": play(), "icons/story.svg": story(),
        "icons/potion.svg": potion(), "icons/worktime.svg": worktime(), "icons/ad.svg": ad(),
        "ui/cup.svg": cup(),
        "ui/bar_active.svg": strip("#3fbf7f"), "ui/bar_coffee.svg": strip("#8b5a2b"),
        "ui/bar_inactive.svg": bar("#9aa3ad"),
        "ui/work_case.svg": briefcase(), "ui/study_cap.svg": graduation_cap(),
        "ui/lock.svg": lock(),
        "ui/transparent.svg": transparent(),
        "ui/bubble_tail_up.svg": tail(4, up=True), "ui/bubble_tail_right.svg": tail(60),
    }
    lists = {"Cup": "ui/cup.svg", "Pause": "icons/pause.svg", "Play": "icons/play.svg", "SpriteActive": "ui/bar_active.svg",
             "SpriteCoffee": "ui/bar_coffee.svg", "SpriteInactive": "ui/bar_inactive.svg",
             "Transparent": "ui/transparent.svg"}
    return files, lists
