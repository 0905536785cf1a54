"""Pictures of the goals, the reward calendar, free money and the rating prompt."""

from svg import OUTLINE, circle, document, linear, path, poly, rect, rpoly, shine, star

ICON = 128
W = 5


def icon(parts, defs=()):
    return document(parts, defs, ICON, ICON)


def target():
    """The goals button: a target with an arrow in the bull's eye."""
    return icon([circle(60, 68, 50, "#e5566b", OUTLINE, W), circle(60, 68, 34, "#ffffff", OUTLINE, W),
                 circle(60, 68, 17, "#e5566b", OUTLINE, W),
                 path("M62 66L108 20", None, OUTLINE, 9), path("M62 66L108 20", None, "#f4c542", 4),
                 poly([(98, 12), (120, 8), (116, 30), (106, 22)], "#5ab4e8", OUTLINE, 4)])


def calendar():
    """The daily button: a calendar page with a gift ribbon."""
    return icon([rect(14, 22, 100, 94, "#ffffff", 16, OUTLINE, W),
                 path("M14 52L114 52L114 38Q114 22 98 22L30 22Q14 22 14 38Z", "#e5566b", OUTLINE, W),
                 rect(34, 10, 10, 26, "#c9d6e3", 5, OUTLINE, 4), rect(84, 10, 10, 26, "#c9d6e3", 5, OUTLINE, 4),
                 rect(40, 66, 48, 38, "#f4c542", 6, OUTLINE, 4), path("M64 66L64 104", None, "#e5566b", 8),
                 path("M40 82L88 82", None, "#e5566b", 8)])


def slot():
    return icon([rect(14, 26, 100, 88, "#e5566b", 16, OUTLINE, W),
                 rect(26, 44, 22, 40, "#ffffff", 5, OUTLINE, 4), rect(53, 44, 22, 40, "#ffffff", 5, OUTLINE, 4),
                 rect(80, 44, 22, 40, "#ffffff", 5, OUTLINE, 4),
                 circle(37, 64, 6, "#f4c542", None), circle(64, 64, 6, "#f4c542", None), circle(91, 64, 6, "#f4c542", None),
                 path("M114 52L122 52L122 30", None, OUTLINE, W), circle(122, 24, 7, "#f4c542", OUTLINE, 4),
                 rect(30, 96, 68, 8, "#2b2240", 4, None)])


def roulette():
    spokes = "".join(f"M64 64L{64 + 48 * c:.1f} {64 + 48 * s:.1f}" for c, s in
                     [(1, 0), (0.707, 0.707), (0, 1), (-0.707, 0.707), (-1, 0), (-0.707, -0.707), (0, -1), (0.707, -0.707)])
    return icon([circle(64, 64, 54, "#3fbf7f", OUTLINE, W), circle(64, 64, 40, "#e5566b", OUTLINE, 4),
                 path(spokes, None, OUTLINE, 4), circle(64, 64, 14, "#f4c542", OUTLINE, 4),
                 circle(98, 40, 7, "#ffffff", OUTLINE, 3)])


def star_icon(filled):
    fill = "#f4c542" if filled else "#2e4a66"
    return icon([star(64, 66, 56, 24, fill=fill, stroke=OUTLINE if filled else "#5b7896", width=W)])


def done_mark():
    return icon([circle(64, 64, 52, "#3fbf7f", OUTLINE, W), path("M38 66L56 84L92 44", None, "#ffffff", 12)])


def card(active):
    """A day of the calendar: a rounded card, bright once it can be taken."""
    top, bottom = ("#6f8dff", "#3653c9") if active else ("#2e4a66", "#1b3550")
    grad = linear("day", 0, 0, 0, 320, [(0, top), (1, bottom)])
    return document([rpoly([(6, 6), (250, 6), (250, 314), (6, 314)], "url(#day)", 28, OUTLINE, 6),
                     shine(24, 18, 208, 18, 9)], [grad], 256, 320)


def all_progression():
    files = {
        "icons/goals.svg": target(), "icons/daily.svg": calendar(),
        "icons/goal_slot.svg": slot(), "icons/goal_roulette.svg": roulette(),
        "icons/star_on.svg": star_icon(True), "icons/star_off.svg": star_icon(False),
        "icons/done.svg": done_mark(),
        "ui/daily_active.svg": card(True), "ui/daily_inactive.svg": card(False),
    }
    return files, {}
