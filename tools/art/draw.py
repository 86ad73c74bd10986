"""Draws pictures in the house style and saves them as SVG.

The origin is the picture's centre, x runs right and y runs DOWN, as in SVG. Shapes are placed by their centres.
A shape given one colour gets the brown outline and a soft top-to-bottom gradient:

    from draw import circle, path, save, shadow, shine
    from palette import LEAF, RED

    def tomato():
        return circle(0, 0, 40, RED) + shine(-16, -18, 12, 7) + path("M-18-40l18 12l18-12l-18-4z", LEAF)

    def make():
        save("garden/tomato", 100, 110, shadow(0, 40, 44), tomato())
        save("garden/tomatoes", 200, 110, [tomato().scale(0.7).at(x, 0) for x in (-60, 0, 60)])

A fill is a colour, `flat(colour)`, `gradient(top, bottom)`, `radial(inner, outer)` or None. Every shape also takes
`outline` (the width; 0 for none), `ink` (its colour) and `opacity`. Wherever several pictures are taken, they are
drawn back to front, lists may nest, and None is skipped.
"""

import json
import math
import re
from dataclasses import dataclass, replace
from pathlib import Path

from palette import INK, WHITE, darker, lighter

ASSETS = Path(__file__).resolve().parents[2] / "assets"
OUTLINE = 5


# Fills


@dataclass(frozen=True)
class Paint:
    """Evenly spaced (colour, opacity) stops; a single stop is a flat colour."""

    stops: tuple
    direction: str = "down"


def _stops(colours):
    return tuple(colour if isinstance(colour, tuple) else (colour, 1) for colour in colours)


def flat(colour):
    """One colour with no gradient."""
    return Paint(_stops([colour]))


def gradient(*colours, across=False):
    """Top to bottom, or left to right. Each colour may be a (colour, opacity) pair."""
    return Paint(_stops(colours), "across" if across else "down")


def radial(*colours):
    """Centre to rim, for circles; squash the circle with `scale` for an oval."""
    return Paint(_stops(colours), "out")


def _paint(fill):
    return gradient(lighter(fill, 0.2), darker(fill, 0.13)) if isinstance(fill, str) else fill


# Pictures


class Picture:
    """Something drawn. Pictures never change: each method returns a new one, and `a + b` puts b in front of a."""

    def at(self, x, y):
        return Group((self,), f"translate({_number(x)} {_number(y)})")

    def rotate(self, degrees, x=0, y=0):
        """Clockwise about (x, y)."""
        pivot = f" {_number(x)} {_number(y)}" if x or y else ""
        return Group((self,), f"rotate({_number(degrees)}{pivot})")

    def scale(self, x, y=None):
        """About the origin; outlines scale too."""
        return Group((self,), f"scale({x:.3g})" if y is None else f"scale({x:.3g} {y:.3g})")

    def mirror(self):
        """Flipped left to right about x = 0."""
        return self.scale(-1, 1)

    def both_sides(self):
        """The picture and its mirror image."""
        return self + self.mirror()

    def fade(self, opacity):
        # The rasteriser does not multiply nested opacities, so each shape carries its own.
        return self.restyle(lambda shape: replace(shape, opacity=shape.opacity * opacity))

    def silhouette(self, colour=INK, grow=0):
        """The picture in one flat colour, `grow` units fatter all round."""
        return self.restyle(
            lambda shape: replace(shape, fill=shape.fill and flat(colour), ink=colour, outline=shape.outline + 2 * grow)
        )

    def restyle(self, change):
        """The picture with `change` applied to each of its shapes."""
        raise NotImplementedError

    def __add__(self, other):
        return group(self, other)


@dataclass(frozen=True)
class Shape(Picture):
    """One SVG element and its style."""

    element: str
    fill: Paint | None
    outline: float = OUTLINE
    ink: str = INK
    opacity: float = 1

    def restyle(self, change):
        return change(self)


@dataclass(frozen=True)
class Group(Picture):
    """Pictures under one transform."""

    children: tuple
    transform: str = ""

    def restyle(self, change):
        return replace(self, children=tuple(child.restyle(change) for child in self.children))


def group(*pictures):
    """Several pictures as one."""
    return Group(tuple(p if isinstance(p, Picture) else group(*p) for p in pictures if p))


def merge(*pictures, outline=OUTLINE):
    """Overlapping shapes with one outline round them all: a cloud from circles, a glove from fingers."""
    bare = group(*pictures).restyle(lambda shape: replace(shape, outline=0) if shape.fill else shape)
    return bare.silhouette(INK, outline) + bare


def around(picture, count, start=0):
    """`count` copies turned evenly about the origin."""
    return group(picture.rotate(start + 360 * i / count) for i in range(count))


# Shapes


def path(data, fill=None, **style):
    """SVG path data."""
    return Shape(f'path d="{data}"', _paint(fill), **style)


def rect(x, y, width, height, fill, radius=8, **style):
    """A rounded rectangle centred on (x, y)."""
    radius = min(radius, width / 2, height / 2)
    place = _attributes(x=x - width / 2, y=y - height / 2, width=width, height=height, rx=radius)
    return Shape(f"rect {place}", _paint(fill), **style)


def ellipse(x, y, radius_x, radius_y, fill, **style):
    return Shape(f"ellipse {_attributes(cx=x, cy=y, rx=radius_x, ry=radius_y)}", _paint(fill), **style)


def circle(x, y, radius, fill, **style):
    return Shape(f"circle {_attributes(cx=x, cy=y, r=radius)}", _paint(fill), **style)


def polygon(points, fill, radius=0, **style):
    """A closed shape through (x, y) points, its corners rounded over `radius`."""
    points = list(points)
    if not radius:
        return path("M" + "L".join(map(_point, points)) + "z", fill, **style)
    corners = []
    for before, corner, after in _with_neighbours(points):
        enter, leave = (_towards(corner, other, radius) for other in (before, after))
        corners.append(f"{_point(enter)}Q{_point(corner)} {_point(leave)}")
    return path("M" + "L".join(corners) + "z", fill, **style)


def blob(points, fill, **style):
    """A smooth closed curve through (x, y) points."""
    points = list(points)
    slopes = [((after[0] - before[0]) / 6, (after[1] - before[1]) / 6) for before, _, after in _with_neighbours(points)]
    data = "M" + _point(points[-1])
    for i, (x, y) in enumerate(points):
        leave = (points[i - 1][0] + slopes[i - 1][0], points[i - 1][1] + slopes[i - 1][1])
        data += f"C{_point(leave)} {_point((x - slopes[i][0], y - slopes[i][1]))} {_point((x, y))}"
    return path(data + "z", fill, **style)


def scallop(x, y, radius_x, radius_y, fill, bumps=10, depth=0.6, **style):
    """An oval with a bumpy edge: lettuce, cream, curls, a bush. `depth` 1 makes each bump a half circle."""
    points = ring_points(bumps, radius_x, radius_y, x, y)
    data = "M" + _point(points[-1])
    for before, point, _ in _with_neighbours(points):
        radius = _number(math.dist(before, point) * (1 + depth * depth) / (4 * depth))
        data += f"A{radius} {radius} 0 0 1 {_point(point)}"
    return path(data + "z", fill, **style)


def star(x, y, size, fill, points=5, inner=0.52, radius=0, **style):
    """A star whose tips are `size` from its centre."""
    tips = ring_points(points, size, size, x, y)
    dips = ring_points(points, size * inner, size * inner, x, y, start=180 / points)
    return polygon([point for pair in zip(tips, dips) for point in pair], fill, radius, **style)


def line(course, colour=INK, width=OUTLINE, opacity=1):
    """A stroke with round ends along path data or (x, y) points."""
    data = course if isinstance(course, str) else "M" + "L".join(map(_point, course))
    return path(data, None, outline=width, ink=colour, opacity=opacity)


def tube(course, colour, width, outline=OUTLINE):
    """An outlined thick line: a handle, a straw, a sausage, an arm."""
    return line(course, INK, width + 2 * outline) + line(course, colour, width)


def dots(points, radius, colour, opacity=1):
    """Plain spots: seeds, sprinkles, rivets."""
    return group(circle(x, y, radius, flat(colour), outline=0, opacity=opacity) for x, y in points)


def patch(data, colour, opacity=1):
    """A flat area with no outline, for shading and markings."""
    return path(data, flat(colour), outline=0, opacity=opacity)


def shine(x, y, radius_x, radius_y, angle=-30, opacity=0.6):
    """The highlight; it belongs at an object's upper left."""
    return ellipse(x, y, radius_x, radius_y, flat(WHITE), outline=0, opacity=opacity).rotate(angle, x, y)


def gleam(course, width=5, opacity=0.6):
    """A highlight that follows an edge."""
    return line(course, WHITE, width, opacity)


def shadow(x, y, radius_x, radius_y=None):
    """The shadow on the ground; draw it first."""
    return ellipse(x, y, radius_x, radius_y or radius_x * 0.22, flat(INK), outline=0, opacity=0.18)


def ring_points(count, radius_x, radius_y=None, x=0, y=0, start=0):
    """`count` points round an oval, clockwise from `start` degrees past the top."""
    angles = (math.radians(start + 360 * i / count) for i in range(count))
    return [(x + radius_x * math.sin(angle), y - (radius_y or radius_x) * math.cos(angle)) for angle in angles]


def _with_neighbours(points):
    return [(points[i - 1], point, points[(i + 1) % len(points)]) for i, point in enumerate(points)]


def _towards(start, end, distance):
    share = min(0.5, distance / (math.dist(start, end) or 1))
    return (start[0] + (end[0] - start[0]) * share, start[1] + (end[1] - start[1]) * share)


# Output


def save(name, width, height, *pictures):
    """Writes assets/art/<name>.svg with the origin at its centre."""
    _write(ASSETS / "art" / f"{name}.svg", svg(width, height, *pictures))


def save_rig(name, rig):
    """Writes a rig, as described in docs/content.md, to assets/rigs/<name>.json. In a rig y runs UP."""
    _write(ASSETS / "rigs" / f"{name}.json", _json(rig) + "\n")


def svg(width, height, *pictures):
    """The text of an SVG file."""
    gradients = {}
    body = _markup(group(*pictures), gradients)
    definitions = "".join(_gradient_markup(paint, name) for paint, name in gradients.items())
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
        + (f"<defs>\n{definitions}</defs>\n" if definitions else "")
        + f'<g transform="translate({_point((width / 2, height / 2))})" stroke-linejoin="round" stroke-linecap="round">\n'
        + f"{body}</g>\n</svg>\n"
    )


def _markup(picture, gradients):
    if isinstance(picture, Group):
        transform = picture.transform
        while len(picture.children) == 1 and isinstance(picture.children[0], Group):
            picture = picture.children[0]
            transform = f"{transform} {picture.transform}".strip()
        body = "".join(_markup(child, gradients) for child in picture.children)
        return f'<g transform="{transform}">\n{body}</g>\n' if transform else body
    if picture.fill is None:
        fill = "none"
    elif len(picture.fill.stops) == 1:
        fill = picture.fill.stops[0][0]
    else:
        fill = f"url(#{gradients.setdefault(picture.fill, f'g{len(gradients)}')})"
    stroke = f' stroke="{picture.ink}" stroke-width="{_number(picture.outline)}"' if picture.outline else ""
    opacity = f' opacity="{picture.opacity:.2g}"' if picture.opacity < 1 else ""
    return f'<{picture.element} fill="{fill}"{stroke}{opacity}/>\n'


def _gradient_markup(paint, name):
    tag, course = {
        "down": ("linearGradient", 'x1="0%" y1="0%" x2="0%" y2="100%"'),
        "across": ("linearGradient", 'x1="0%" y1="0%" x2="100%" y2="0%"'),
        "out": ("radialGradient", 'cx="50%" cy="50%" r="50%"'),
    }[paint.direction]
    stops = ""
    for i, (colour, opacity) in enumerate(paint.stops):
        faded = f' stop-opacity="{opacity:.2g}"' if opacity < 1 else ""
        stops += f'<stop offset="{i / (len(paint.stops) - 1):.2g}" stop-color="{colour}"{faded}/>'
    return f'<{tag} id="{name}" {course}>{stops}</{tag}>\n'


def _json(value, indent=""):
    """JSON with whatever fits on a line kept on one."""
    text = re.sub(r"-?\d+\.\d{4,}(e-\d+)?", lambda long: f"{round(float(long[0]), 3):g}", json.dumps(value))
    if len(indent + text) <= 110 or not isinstance(value, (dict, list)):
        return text
    inner = indent + "  "
    if isinstance(value, dict):
        rows, brackets = [f"{json.dumps(key)}: {_json(item, inner)}" for key, item in value.items()], "{}"
    else:
        rows, brackets = [_json(item, inner) for item in value], "[]"
    return f"{brackets[0]}\n{inner}" + f",\n{inner}".join(rows) + f"\n{indent}{brackets[1]}"


def _write(file, text):
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text)


def _number(value):
    return f"{round(value, 1) + 0:g}"


def _point(point):
    return f"{_number(point[0])} {_number(point[1])}"


def _attributes(**values):
    return " ".join(f'{name}="{_number(value)}"' for name, value in values.items())
