"""Small helpers that write the SVG text of the game's pictures.

The pictures are rasterised by SDL2_image (nanosvg): plain shapes, paths,
groups with transforms and gradients in user space only. No text, clip
paths, filters or <use>.
"""

import math

OUTLINE = "#2b2240"
STROKE = 6          # the one outline weight of every 256-unit picture
SIZE = 256


def num(value):
    """A coordinate without trailing zeros."""
    text = f"{value:.1f}"
    return text[:-2] if text.endswith(".0") else text


def attrs(fill=None, stroke=OUTLINE, width=STROKE, extra=""):
    parts = []
    parts.append(f'fill="{fill}"' if fill else 'fill="none"')
    if stroke:
        parts.append(f'stroke="{stroke}" stroke-width="{num(width)}" '
                     'stroke-linejoin="round" stroke-linecap="round"')
    if extra:
        parts.append(extra)
    return " ".join(parts)


def path(d, fill=None, stroke=OUTLINE, width=STROKE, extra=""):
    return f'<path d="{d}" {attrs(fill, stroke, width, extra)}/>'


def rect(x, y, w, h, fill=None, r=0, stroke=OUTLINE, width=STROKE, extra=""):
    corner = f' rx="{num(r)}"' if r else ""
    return (f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"{corner} '
            f'{attrs(fill, stroke, width, extra)}/>')


def circle(cx, cy, r, fill=None, stroke=OUTLINE, width=STROKE, extra=""):
    return (f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" '
            f'{attrs(fill, stroke, width, extra)}/>')


def ellipse(cx, cy, rx, ry, fill=None, stroke=OUTLINE, width=STROKE, extra=""):
    return (f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" '
            f'{attrs(fill, stroke, width, extra)}/>')


def line(x1, y1, x2, y2, stroke=OUTLINE, width=STROKE):
    return path(f"M{num(x1)} {num(y1)}L{num(x2)} {num(y2)}", None, stroke, width)


def poly(points, fill=None, stroke=OUTLINE, width=STROKE, closed=True, extra=""):
    d = "M" + "L".join(f"{num(x)} {num(y)}" for x, y in points) + ("Z" if closed else "")
    return path(d, fill, stroke, width, extra)


def rpoly_d(points, r):
    """The path of a closed polygon with its corners rounded by r."""
    n = len(points)
    parts = []
    for i in range(n):
        px, py = points[i - 1]
        cx, cy = points[i]
        nx, ny = points[(i + 1) % n]
        a = _towards(cx, cy, px, py, r)
        b = _towards(cx, cy, nx, ny, r)
        parts.append(("M" if i == 0 else "L") + f"{num(a[0])} {num(a[1])}")
        parts.append(f"Q{num(cx)} {num(cy)} {num(b[0])} {num(b[1])}")
    return "".join(parts) + "Z"


def rpoly(points, fill=None, r=10, stroke=OUTLINE, width=STROKE, extra=""):
    return path(rpoly_d(points, r), fill, stroke, width, extra)


def _towards(x, y, tx, ty, r):
    length = math.hypot(tx - x, ty - y)
    k = min(r, length / 2) / length if length else 0
    return x + (tx - x) * k, y + (ty - y) * k


def group(items, transform=None, extra=""):
    head = "<g"
    if transform:
        head += f' transform="{transform}"'
    if extra:
        head += " " + extra
    return head + ">" + "".join(items) + "</g>"


def linear(ident, x1, y1, x2, y2, stops):
    """A gradient in user space; stops are (offset 0..1, colour)."""
    body = "".join(f'<stop offset="{num(o * 100)}%" stop-color="{c}"/>' for o, c in stops)
    return (f'<linearGradient id="{ident}" gradientUnits="userSpaceOnUse" x1="{num(x1)}" '
            f'y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}">{body}</linearGradient>')


def radial(ident, cx, cy, r, stops):
    body = "".join(f'<stop offset="{num(o * 100)}%" stop-color="{c}"/>' for o, c in stops)
    return (f'<radialGradient id="{ident}" gradientUnits="userSpaceOnUse" cx="{num(cx)}" '
            f'cy="{num(cy)}" r="{num(r)}">{body}</radialGradient>')


def document(items, defs=(), width=SIZE, height=SIZE):
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">')
    defs_text = "<defs>" + "".join(defs) + "</defs>" if defs else ""
    return head + defs_text + "".join(items) + "</svg>\n"


def shadow(cx, cy, rx, ry=None):
    """The soft ground shadow under an object."""
    return ellipse(cx, cy, rx, ry or rx * 0.16, "#000000", None, extra='fill-opacity="0.14"')


def shine(x, y, w, h, r=None):
    """A white gloss stripe on a body."""
    return rect(x, y, w, h, "#ffffff", r if r is not None else h / 2, None,
                extra='fill-opacity="0.45"')


def star(cx, cy, outer, inner, points=5, fill="#ffd43b", stroke=OUTLINE, width=STROKE, turn=0):
    pts = []
    for i in range(points * 2):
        angle = math.pi * i / points - math.pi / 2 + turn
        radius = outer if i % 2 == 0 else inner
        pts.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return poly(pts, fill, stroke, width)


def sparkle(cx, cy, size, fill="#ffffff"):
    """A four-pointed glint."""
    s, t = size, size * 0.28
    pts = [(cx, cy - s), (cx + t, cy - t), (cx + s, cy), (cx + t, cy + t),
           (cx, cy + s), (cx - t, cy + t), (cx - s, cy), (cx - t, cy - t)]
    return poly(pts, fill, None)


def heart_d(cx, cy, s):
    """A heart of about 2s wide centred on cx, cy."""
    return (f"M{num(cx)} {num(cy + s * 0.9)}"
            f"C{num(cx - s * 1.5)} {num(cy - s * 0.1)} {num(cx - s * 0.9)} {num(cy - s * 1.25)} "
            f"{num(cx)} {num(cy - s * 0.5)}"
            f"C{num(cx + s * 0.9)} {num(cy - s * 1.25)} {num(cx + s * 1.5)} {num(cy - s * 0.1)} "
            f"{num(cx)} {num(cy + s * 0.9)}Z")


def darker(colour, k=0.78):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % (int(r * k), int(g * k), int(b * k))


def lighter(colour, k=0.4):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % tuple(int(c + (255 - c) * k) for c in (r, g, b))
