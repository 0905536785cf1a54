"""The player's head: one character in three ages and six moods."""

from svg import OUTLINE, circle, ellipse, path, rect, group, document, sparkle, darker, heart_d

SKIN = "#ffc794"
SICK_SKIN = "#c6e39b"
BLUSH = '<ellipse cx="{x}" cy="164" rx="15" ry="9" fill="#ff7f7f" fill-opacity="0.55"/>'
EYE_Y = 140
EYES_X = (98, 158)

HAIR = {
    "young": "#6b3f22",
    "adult": "#5e4332",
    "old": "#eceff3",
}

# State: (sick, brows, eyes, mouth, extras)
STATES = [
    (True, "sad", "tired", "frown", ("tear", "thermometer")),
    (True, "flat", "tired", "wavy", ("thermometer", "sweat")),
    (False, "sad", "open", "frown", ("tear",)),
    (False, "flat", "open", "flat", ()),
    (False, "up", "open", "smile", ("blush",)),
    (False, "up", "closed", "grin", ("blush", "sparkles")),
]


def ears(skin):
    return "".join(ellipse(x, 146, 15, 20, skin) for x in (50, 206))


def face(skin):
    return ellipse(128, 138, 78, 84, skin)


def hair_young():
    colour = HAIR["young"]
    top = ("M52 134C42 74 78 38 130 38C182 38 216 74 204 134C198 112 190 100 180 92"
           "C156 104 118 100 96 80C86 100 70 112 52 134Z")
    tuft = "M118 42C112 22 132 14 146 22C136 24 132 32 136 42Z"
    return path(tuft, colour) + path(top, colour) + path(
        "M110 56C126 62 150 62 166 54", None, darker(colour, 0.6), 4)


def stubble():
    jaw = ("M58 160C66 200 94 222 128 222C162 222 190 200 198 160C186 178 176 184 164 180"
           "C152 200 104 200 92 180C80 184 70 178 58 160Z")
    return path(jaw, HAIR["adult"], None, extra='fill-opacity="0.3"')


def hair_adult():
    colour = HAIR["adult"]
    grey = "#a9a19b"
    top = ("M52 128C44 76 80 42 130 42C180 42 214 76 204 128C198 110 192 100 184 90"
           "C160 98 124 94 100 76C88 94 72 106 52 128Z")
    temples = (path("M52 128C50 112 52 100 58 90C62 100 64 108 66 112Z", grey, None) +
               path("M204 128C206 112 204 100 198 90C194 100 192 108 190 112Z", grey, None))
    part = path("M150 46C146 60 140 72 130 82", None, darker(colour, 0.6), 4)
    return stubble() + path(top, colour) + temples + part


def hair_old():
    colour = HAIR["old"]
    shine = ellipse(104, 78, 20, 10, "#ffffff", None, extra='fill-opacity="0.6" '
                    'transform="rotate(-25 104 78)"')
    sides = (path("M50 150C36 126 44 100 62 92C60 112 66 124 72 132C64 136 58 142 50 150Z",
                  colour) +
             path("M206 150C220 126 212 100 194 92C196 112 190 124 184 132"
                  "C192 136 198 142 206 150Z", colour))
    return shine + sides


def brows(kind, old):
    colour = HAIR["old"] if old else OUTLINE
    width = 9 if old else 6
    shapes = {
        "flat": [(82, 112, 112, 112), (144, 112, 174, 112)],
        "up": [(82, 112, 112, 106), (144, 106, 174, 112)],
        "sad": [(82, 114, 112, 104), (144, 104, 174, 114)],
    }
    out = ""
    for x1, y1, x2, y2 in shapes[kind]:
        out += path(f"M{x1} {y1}L{x2} {y2}", None, OUTLINE if not old else "#8d8f96", width + 2)
        if old:
            out += path(f"M{x1} {y1}L{x2} {y2}", None, colour, width - 2)
    return out


def eyes(kind, skin):
    out = ""
    for x in EYES_X:
        if kind == "closed":
            out += path(f"M{x - 13} {EYE_Y + 4}Q{x} {EYE_Y - 14} {x + 13} {EYE_Y + 4}", None,
                        OUTLINE, 7)
            continue
        out += ellipse(x, EYE_Y, 10, 13, OUTLINE, None)
        out += circle(x + 3, EYE_Y - 5, 3.5, "#ffffff", None)
        if kind == "tired":
            out += path(f"M{x - 14} {EYE_Y - 16}L{x + 14} {EYE_Y - 16}L{x + 14} {EYE_Y}"
                        f"L{x - 14} {EYE_Y}Z", skin, None)
            out += path(f"M{x - 13} {EYE_Y}L{x + 13} {EYE_Y}", None, OUTLINE, 5)
    return out


MOUTHS = {
    "flat": path("M112 182L146 182", None, OUTLINE, 6),
    "smile": path("M102 172Q128 200 154 172", None, OUTLINE, 6),
    "frown": path("M106 192Q128 170 150 192", None, OUTLINE, 6),
    "wavy": path("M104 186Q112 176 120 186Q128 196 136 186Q144 176 152 186", None, OUTLINE, 6),
    "grin": (path("M98 168Q128 174 158 168Q156 210 128 210Q100 210 98 168Z", "#8c2a3c") +
             path("M112 198Q128 188 144 198Q138 208 128 208Q118 208 112 198Z", "#ff7b8b", None) +
             path("M104 172Q128 178 152 172L150 180Q128 186 106 180Z", "#ffffff", None) +
             path("M98 168Q128 174 158 168Q156 210 128 210Q100 210 98 168Z", None)),
}


def extras(names):
    out = ""
    for name in names:
        if name == "blush":
            out += BLUSH.format(x=84) + BLUSH.format(x=172)
        elif name == "tear":
            out += path("M92 156C84 170 86 180 94 180C102 180 104 170 92 156Z", "#5ec8ff",
                        OUTLINE, 3)
        elif name == "sweat":
            out += path("M186 84C178 98 180 108 188 108C196 108 198 98 186 84Z", "#5ec8ff",
                        OUTLINE, 3)
        elif name == "thermometer":
            out += group([rect(140, 180, 56, 11, "#ffffff", 5.5),
                          rect(150, 183.5, 30, 4, "#ff4d5e", 2, None),
                          circle(194, 185.5, 8, "#ff4d5e")], "rotate(-18 140 185)")
        elif name == "sparkles":
            out += sparkle(30, 60, 14, "#ffd43b") + sparkle(222, 54, 10, "#ffd43b")
            out += path(heart_d(220, 214, 11), "#ff5c7a", OUTLINE, 4)
    return out


def wrinkles(age):
    if age == "young":
        return ""
    grey = darker(SKIN, 0.72)
    lines = path("M104 96Q128 90 152 96", None, grey, 4)
    if age == "old":
        lines += path("M100 86Q128 80 156 86", None, grey, 4)
        for x, d in ((EYES_X[0] - 26, -1), (EYES_X[1] + 26, 1)):
            lines += path(f"M{x} {EYE_Y - 4}L{x + 8 * d} {EYE_Y - 8}M{x} {EYE_Y + 4}"
                          f"L{x + 8 * d} {EYE_Y + 8}", None, grey, 3.5)
        lines += path("M92 186Q96 196 104 200M164 186Q160 196 152 200", None, grey, 3.5)
    return lines


def glasses():
    rims = "".join(circle(x, EYE_Y, 25, "#bfe6ff", OUTLINE, 5,
                          'fill-opacity="0.35"') for x in EYES_X)
    return rims + path("M123 136Q128 130 133 136", None, OUTLINE, 5) + path(
        "M73 134L54 128M183 134L202 128", None, OUTLINE, 5)


def mustache():
    return path("M104 168Q116 156 128 166Q140 156 152 168Q142 176 128 170Q114 176 104 168Z",
                HAIR["old"], "#8d8f96", 4)


def head(age, state):
    sick, brow, eye, mouth, extra = STATES[state]
    skin = SICK_SKIN if sick else SKIN
    hair = {"young": hair_young, "adult": hair_adult, "old": hair_old}[age]
    parts = [ears(skin), face(skin), wrinkles(age), hair(), brows(brow, age == "old"),
             eyes(eye, skin), MOUTHS[mouth]]
    if age == "old":
        parts += [glasses(), mustache() if mouth != "grin" else ""]
    parts.append(extras(extra))
    return document(parts)


def all_heads():
    """{path below data/art: svg} and the registry lists."""
    files, lists = {}, {}
    for age, member in (("young", "HeadsYoung"), ("adult", "HeadsAdult"), ("old", "HeadsOld")):
        lists[member] = []
        for state in range(len(STATES)):
            name = f"heads/{age}_{state}.svg"
            files[name] = head(age, state)
            lists[member].append(name)
    return files, lists
