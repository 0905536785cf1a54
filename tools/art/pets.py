"""The pets: a cat, a dog and a parrot, and the fancy premium cat and dog."""

from svg import (OUTLINE, circle, ellipse, path, poly, rect, rpoly, document, sparkle, lighter,
                 shadow)


def face(cx, cy, nose="#ff8fab"):
    return (circle(cx - 22, cy, 7, OUTLINE, None) + circle(cx + 22, cy, 7, OUTLINE, None) +
            circle(cx - 20, cy - 3, 2.5, "#ffffff", None) + circle(cx + 24, cy - 3, 2.5, "#ffffff",
                                                                   None) +
            path(f"M{cx - 7} {cy + 14}L{cx + 7} {cy + 14}L{cx} {cy + 21}Z", nose, OUTLINE, 3) +
            path(f"M{cx - 12} {cy + 28}Q{cx - 6} {cy + 34} {cx} {cy + 24}Q{cx + 6} {cy + 34} "
                 f"{cx + 12} {cy + 28}", None, OUTLINE, 4))


def crown(cx, top):
    gold = "#ffd43b"
    return (poly([(cx - 30, top + 34), (cx - 34, top), (cx - 15, top + 18), (cx, top - 6),
                  (cx + 15, top + 18), (cx + 34, top), (cx + 30, top + 34)], gold) +
            circle(cx, top + 24, 5, "#ff5c7a", OUTLINE, 3))


def cat(fur, stripes, extra=(), tail_fur=None):
    body = path("M74 212C60 160 84 128 128 128C172 128 196 160 182 212Z", fur)
    tail = path("M176 204C214 206 226 170 208 150", None, OUTLINE, 20) + path(
        "M176 204C214 206 226 170 208 150", None, tail_fur or fur, 10)
    head = [poly([(70, 96), (78, 36), (116, 66)], fur),
            poly([(186, 96), (178, 36), (140, 66)], fur),
            poly([(82, 78), (86, 52), (104, 68)], "#ff8fab", None),
            poly([(174, 78), (170, 52), (152, 68)], "#ff8fab", None),
            ellipse(128, 100, 64, 54, fur)]
    marks = "".join(path(d, None, stripes, 6) for d in
                    ("M112 52L116 66M128 50L128 64M144 52L140 66", "M100 170L116 166",
                     "M156 166L172 170")) if stripes else ""
    whiskers = path("M84 114L58 108M84 122L58 126M172 114L198 108M172 122L198 126", None,
                    OUTLINE, 3)
    paws = ellipse(106, 210, 16, 9, lighter(fur, 0.3)) + ellipse(150, 210, 16, 9, lighter(fur, 0.3))
    return ([shadow(128, 218, 80), tail, body] + head +
            [marks, face(128, 96), whiskers, paws] + list(extra))


def dog(fur, ears, extra=(), collar="#e63946"):
    body = path("M72 214C60 160 86 132 128 132C170 132 196 160 184 214Z", fur)
    head = [ellipse(128, 100, 62, 56, fur),
            path("M72 70C48 74 44 132 62 146C78 140 84 110 84 86Z", ears),
            path("M184 70C208 74 212 132 194 146C178 140 172 110 172 86Z", ears),
            ellipse(128, 124, 30, 22, lighter(fur, 0.55), None)]
    tongue = path("M120 140Q128 162 136 140Z", "#ff7b8b", OUTLINE, 3)
    paws = ellipse(104, 212, 17, 9, lighter(fur, 0.3)) + ellipse(152, 212, 17, 9, lighter(fur, 0.3))
    band = path("M86 150Q128 170 170 150", None, collar, 12) + circle(128, 166, 8, "#ffd43b")
    return [shadow(128, 220, 82), body] + head + [
        face(128, 100, OUTLINE), tongue, paws, band] + list(extra)


def sunglasses():
    return (rpoly([(88, 84), (120, 84), (116, 108), (92, 108)], "#1c1b24", 6) +
            rpoly([(136, 84), (168, 84), (164, 108), (140, 108)], "#1c1b24", 6) +
            path("M120 90L136 90M88 88L70 82M168 88L186 82", None, OUTLINE, 5) +
            path("M96 90L104 98", None, "#ffffff", 3) + path("M144 90L152 98", None, "#ffffff", 3))


def parrot():
    green, red, yellow = "#2fb380", "#e63946", "#ffd43b"
    return [rect(40, 196, 180, 14, "#8a5a2b", 7),
            path("M120 180L104 236L126 222L138 240L144 186Z", "#3a86ff"),
            path("M96 120C90 60 130 34 160 50C182 62 186 98 172 120C168 160 150 196 120 196"
                 "C96 196 88 160 96 120Z", green),
            path("M110 120C100 150 110 180 132 188C150 170 150 140 140 122Z", red),
            path("M126 132C122 150 128 168 140 176", None, yellow, 6),
            path("M168 70C194 68 206 90 194 110C186 98 178 94 170 96Z", yellow),
            path("M170 96C182 96 188 104 190 112", None, OUTLINE, 4),
            circle(150, 76, 12, "#ffffff"), circle(153, 76, 6, OUTLINE, None),
            circle(155, 74, 2, "#ffffff", None),
            path("M108 196L104 210M128 196L132 210", None, "#8d8f96", 6)]


def all_pets():
    gold = "#ffd43b"
    fancy_cat = cat("#f8f9ff", None, [crown(128, 22), path("M112 150L128 160L144 150L144 170L128 "
                                                          "160L112 170Z", "#ff8fab"),
                                      sparkle(42, 60, 12, gold), sparkle(214, 130, 10, gold)])
    fancy_dog = dog("#f4c27a", "#b5793f", [sunglasses(), sparkle(42, 60, 12, gold),
                                           sparkle(214, 180, 10, gold)], collar=gold)
    drawings = {
        "pets/cat.svg": ("Cats", cat("#ff9f43", "#c96b1e")),
        "pets/cat_premium.svg": ("PremiumCats", fancy_cat),
        "pets/dog.svg": ("Dogs", dog("#d9a066", "#7a4a2a")),
        "pets/dog_premium.svg": ("PremiumDogs", fancy_dog),
    }
    files, lists = {}, {}
    for name, (member, parts) in drawings.items():
        files[name] = document(parts)
        lists[member] = [name]
    files["pets/parrot.svg"] = document(parrot())
    lists["Parrot"] = "pets/parrot.svg"
    return files, lists
