"""The tutor: a wise old coin in a mortarboard, and the tapping hand of the hint."""

from svg import OUTLINE, circle, ellipse, path, rect, poly, document, radial, sparkle


def tutor():
    defs = [radial("tutorcoin", 130, 150, 150, [(0, "#fff3b0"), (0.6, "#ffd43b"), (1, "#e0a526")])]
    return document([
        ellipse(150, 326, 90, 12, "#000000", None, 'fill-opacity="0.25" '),
        rect(112, 250, 22, 70, "#2b2240", 10), rect(166, 250, 22, 70, "#2b2240", 10),
        circle(150, 180, 118, "url(#tutorcoin)", OUTLINE, 8),
        circle(150, 180, 92, None, "#e0a526", 6),
        circle(112, 170, 20, "#ffffff", OUTLINE, 5), circle(188, 170, 20, "#ffffff", OUTLINE, 5),
        circle(116, 174, 9, "#2b2240", None), circle(192, 174, 9, "#2b2240", None),
        path("M100 142Q112 130 126 140M174 140Q188 130 200 142", None, "#8a5a12", 6),
        path("M112 214Q150 246 188 214", None, OUTLINE, 7),
        path("M60 200Q18 176 34 140", None, OUTLINE, 10),
        path("M240 200Q286 168 272 126", None, OUTLINE, 10),
        poly([(150, 28), (262, 66), (150, 104), (38, 66)], "#3b3258", OUTLINE, 6),
        rect(96, 74, 108, 34, "#3b3258", 6),
        path("M262 66L262 118", None, "#ffd43b", 6), circle(262, 124, 9, "#ffd43b", OUTLINE, 4),
        sparkle(56, 262, 14), sparkle(252, 250, 10),
    ], defs, 300, 340)


def tap_hand():
    return document([
        circle(44, 40, 30, None, "#ffffff", 6, 'stroke-opacity="0.8" '),
        path("M40 44L40 112Q40 124 52 128L52 138L118 138L126 108Q130 94 118 90L102 86L102 78"
             "Q90 72 80 78L80 70Q70 62 60 70L60 44Q60 30 50 30Q40 30 40 44Z",
             "#ffe0c2", OUTLINE, 6),
        path("M60 70L60 96M80 78L80 98M102 86L102 100", None, OUTLINE, 4),
    ], (), 150, 150)


def all_tutorial():
    return {"tutorial/tutor.svg": tutor(), "tutorial/tap_hand.svg": tap_hand()}, {}
