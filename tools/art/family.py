"""Family pictures: from a girlfriend to a whole clan."""

from svg import OUTLINE, circle, path, poly, rect, rpoly, document, sparkle, heart_d, shadow

SKINS = ("#ffc794", "#f1b07a", "#ffd7b0")


def person(x, base, size, skin, hair, dress, kind="woman"):
    """A standing figure: size is its head radius."""
    s = size
    head_y = base - s * 4.2
    body = [(x - s * 1.3, base), (x - s * 0.8, head_y + s * 1.3), (x + s * 0.8, head_y + s * 1.3),
            (x + s * 1.3, base)]
    out = ""
    if kind in ("woman", "bride", "grandma"):
        out += rect(x - s * 1.15, head_y - s * 0.3, s * 2.3, s * 2.1, hair, s * 0.6, OUTLINE, 5)
    out += rpoly(body, dress, s * 0.5, OUTLINE, 5)
    out += circle(x, head_y, s, skin, OUTLINE, 5)
    cap = (f"M{x - s * 1.02} {head_y + s * 0.1}C{x - s} {head_y - s * 1.4} {x + s} "
           f"{head_y - s * 1.4} {x + s * 1.02} {head_y + s * 0.1}C{x + s * 0.4} {head_y - s * 0.5} "
           f"{x - s * 0.4} {head_y - s * 0.5} {x - s * 1.02} {head_y + s * 0.1}Z")
    out += path(cap, hair, OUTLINE, 5)
    if kind == "grandma":
        out += circle(x, head_y - s * 1.05, s * 0.4, hair, OUTLINE, 4)
    if kind == "bride":
        out += circle(x - s * 0.5, head_y - s * 0.85, s * 0.28, "#ff8fab", OUTLINE, 3)
    eye = max(2.2, s * 0.12)
    out += circle(x - s * 0.35, head_y, eye, OUTLINE, None) + circle(x + s * 0.35, head_y, eye,
                                                                       OUTLINE, None)
    out += path(f"M{x - s * 0.35} {head_y + s * 0.4}Q{x} {head_y + s * 0.7} {x + s * 0.35} "
                f"{head_y + s * 0.4}", None, OUTLINE, 4)
    return out


def wife(x=128, base=218, size=34, kind="woman"):
    return person(x, base, size, SKINS[0], "#e0803a", "#ff6b8b", kind)


def kid(x, base, size, hair, shirt, skin=SKINS[2]):
    return person(x, base, size, skin, hair, shirt, "kid")


def hearts(*spots):
    return "".join(path(heart_d(x, y, s), "#ff5c7a", OUTLINE, 4) for x, y, s in spots)


def girlfriend():
    return [shadow(128, 220, 60), wife(), hearts((196, 70, 16), (60, 96, 11), (206, 124, 9))]


def bride():
    ring = circle(196, 80, 14, None, "#ffd43b", 7) + poly([(190, 64), (202, 64), (196, 56)],
                                                          "#bfe9ff", OUTLINE, 3)
    veil = path("M98 48Q128 26 158 48L190 178Q128 192 66 178Z", "#ffffff", OUTLINE, 4,
                'fill-opacity="0.9"')
    return [shadow(128, 220, 70), veil, wife(kind="bride"), ring,
            sparkle(216, 54, 10, "#ffd43b"), hearts((46, 96, 10))]


def with_child():
    return [shadow(128, 222, 100), wife(98, 218, 31), kid(184, 218, 21, "#6b3f22", "#3a86ff"),
            hearts((188, 76, 12))]


def big_family():
    return [shadow(128, 222, 114), wife(62, 218, 28),
            kid(134, 218, 19, "#6b3f22", "#3a86ff"), kid(186, 218, 16, "#e0803a", "#52b788"),
            kid(228, 218, 13, "#6b3f22", "#ffd43b"), hearts((160, 70, 12))]


def clan():
    grandma = person(40, 218, 22, SKINS[1], "#eceff3", "#9d4edd", "grandma")
    children = "".join(kid(x, 218, s, h, c) for x, s, h, c in
                       ((134, 16, "#6b3f22", "#3a86ff"), (170, 15, "#e0803a", "#52b788"),
                        (204, 13, "#6b3f22", "#ffd43b"), (234, 11, "#e0803a", "#ff8c42")))
    return [shadow(128, 222, 120), grandma, wife(90, 218, 25), children,
            hearts((90, 50, 11), (206, 100, 9)), sparkle(24, 60, 10, "#ffd43b")]


def all_families():
    files, lists = {}, {"Families": []}
    for i, parts in enumerate((girlfriend(), bride(), with_child(), big_family(), clan())):
        name = f"families/family_{i}.svg"
        files[name] = document(parts)
        lists["Families"].append(name)
    return files, lists
