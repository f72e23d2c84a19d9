"""Sprites, and the canvas they are drawn on.

Drawings are measured in hundredths of a world unit from the sprite's pivot, with y down and angles
in degrees clockwise. The canvas writes only what the game's SVG reader understands. That reader
cannot clip, so the frames of a strip must each keep inside their own box.
"""

import random
from contextlib import contextmanager
from dataclasses import dataclass
from functools import partial
from typing import Callable, Optional

from .palette import INK, lit, shaded

STEPS_PER_UNIT = 100
PIXELS_PER_UNIT = 16
OUTLINE = 3.5


def number(value, places=1):
    """The shortest text for `value`."""
    text = f"{value:.{places}f}"
    if places:
        text = text.rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


@dataclass(frozen=True)
class Gradient:
    """A paint stretched over its shape. A stop is (offset, colour) or (offset, colour, opacity)."""

    tag: str
    geometry: str
    stops: tuple

    def svg(self, name):
        stops = ""
        for offset, colour, *opacity in self.stops:
            alpha = f' stop-opacity="{number(opacity[0], 2)}"' if opacity else ""
            stops += f'<stop offset="{number(offset, 2)}" stop-color="{colour}"{alpha}/>'
        return f'<{self.tag} id="{name}" {self.geometry}>{stops}</{self.tag}>'


def linear(*stops, across=False):
    """From top to bottom, or from left to right."""
    end = 'x2="100%" y2="0%"' if across else 'x2="0%" y2="100%"'
    return Gradient("linearGradient", f'x1="0%" y1="0%" {end}', stops)


def radial(*stops, centre=(50, 50), radius=50):
    """Outwards from `centre`; both it and `radius` are percentages of the shape."""
    return Gradient("radialGradient", f'cx="{centre[0]}%" cy="{centre[1]}%" r="{radius}%"', stops)


def soft(colour, depth=0.32):
    """`colour` lit from above."""
    return linear((0, lit(colour, 0.2)), (0.5, colour), (1, shaded(colour, depth)))


def ball(colour, depth=0.42):
    """`colour` on something round."""
    stops = (0, lit(colour, 0.35)), (0.55, colour), (1, shaded(colour, depth))
    return radial(*stops, centre=(58, 30), radius=75)


class Canvas:
    """Collects shapes, back to front. `ink` is the width of a shape's outline, if it has one."""

    def __init__(self, seed):
        self.seed = seed
        self.random = random.Random(seed)
        self._gradients = {}
        self._elements = []
        self._opacity = 1.0

    @contextmanager
    def at(self, x=0, y=0, turn=0, scale=1, opacity=1):
        """Moves, turns, scales (by a number or a pair) and fades what is drawn inside."""
        sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
        steps = [
            f"translate({number(x)} {number(y)})" if x or y else "",
            f"rotate({number(turn)})" if turn else "",
            f"scale({number(sx, 3)} {number(sy, 3)})" if (sx, sy) != (1, 1) else "",
        ]
        transform = " ".join(filter(None, steps))
        # The reader does not multiply nested opacities, so each shape states its own.
        outer_opacity = self._opacity
        self._opacity *= opacity
        if transform:
            self._elements.append(f'<g transform="{transform}">')
        yield
        if transform:
            self._elements.append("</g>")
        self._opacity = outer_opacity

    def path(self, outline, fill, **style):
        self._shape(f'path d="{outline}"', fill, **style)

    def line(self, outline, colour=INK, width=OUTLINE, ink=0, opacity=1):
        if ink:
            self.line(outline, INK, width + 2 * ink, opacity=opacity)
        self.path(outline, "none", ink=width, edge=colour, opacity=opacity)

    def circle(self, x, y, radius, fill, **style):
        self._shape(f'circle cx="{number(x)}" cy="{number(y)}" r="{number(radius)}"', fill, **style)

    def ellipse(self, x, y, rx, ry, fill, **style):
        place = f'cx="{number(x)}" cy="{number(y)}"'
        self._shape(f'ellipse {place} rx="{number(rx)}" ry="{number(ry)}"', fill, **style)

    def rect(self, x, y, width, height, fill, corner=0, **style):
        box = f'x="{number(x)}" y="{number(y)}" width="{number(width)}" height="{number(height)}"'
        self._shape(f"rect {box}" + (f' rx="{number(corner)}"' if corner else ""), fill, **style)

    def glow(self, x, y, radius, colour, opacity=1, squash=1):
        """A spot that fades to nothing: light, or with a dark colour a shadow."""
        paint = radial((0, colour, 1), (0.35, colour, 0.6), (0.7, colour, 0.17), (1, colour, 0))
        # The reader's radial gradients are always round, so an oval has to be a squashed circle.
        with self.at(x, y, scale=(1, squash)):
            self.circle(0, 0, radius, paint, opacity=opacity)

    def markup(self):
        gradients = "".join(paint.svg(name) for paint, name in self._gradients.items())
        body = "".join(self._elements)
        defs = f"<defs>{gradients}</defs>\n" if gradients else ""
        return f'{defs}<g stroke-linecap="round" stroke-linejoin="round">\n{body}</g>'

    @contextmanager
    def frame(self, index):
        """Marks what is drawn inside as one frame of a strip, which the game rasterises alone."""
        self._elements.append(f'<g data-frame="{index}">')
        yield
        self._elements.append("</g>")

    def end_frame(self):
        """Restarts the random numbers, so that scattered things hold still between frames."""
        self.random.seed(self.seed)
        self._elements.append("\n")

    def _shape(self, geometry, fill, ink=0, edge=INK, opacity=1):
        opacity *= self._opacity
        if opacity < 0.01:
            return
        if isinstance(fill, Gradient):
            fill = f"url(#{self._gradients.setdefault(fill, f'g{len(self._gradients)}')})"
        text = f'<{geometry} fill="{fill}"'
        if ink:
            text += f' stroke="{edge}" stroke-width="{number(ink)}"'
        if opacity < 1:
            text += f' opacity="{number(opacity, 2)}"'
        self._elements.append(text + "/>")


@dataclass
class Sprite:
    """A picture made by `draw(canvas)`, or a strip made by `draw(canvas, time)`.

    `time` runs from 0 up to, but not including, 1.
    """

    name: str
    size: tuple  # Of one frame, in world units.
    draw: Callable
    frames: int = 1
    below: Optional[float] = None  # Units from the bottom edge up to the pivot; default half.
    behind: Optional[float] = None  # Units from the left edge to the pivot; default half.
    border: Optional[tuple] = None  # Left, bottom, right and top of a sliced image, in units.

    def svg(self):
        width, height = self.size
        pivot_x = 0.5 if self.behind is None else self.behind / width
        pivot_y = 0.5 if self.below is None else self.below / height
        canvas = Canvas(self.name)
        for frame in range(self.frames):
            x, y = (frame + pivot_x) * width, (1 - pivot_y) * height
            with canvas.at(x * STEPS_PER_UNIT, y * STEPS_PER_UNIT):
                if self.frames == 1:
                    self.draw(canvas)
                else:
                    with canvas.frame(frame):
                        self.draw(canvas, frame / self.frames)
            canvas.end_frame()
        return f"<svg {self._attributes(pivot_x, pivot_y)}>\n{canvas.markup()}</svg>\n"

    def _attributes(self, pivot_x, pivot_y):
        extent = self.size[0] * self.frames, self.size[1]
        attributes = {
            "xmlns": "http://www.w3.org/2000/svg",
            "width": number(extent[0] * PIXELS_PER_UNIT, 2),
            "height": number(extent[1] * PIXELS_PER_UNIT, 2),
            "viewBox": "0 0 " + " ".join(number(side * STEPS_PER_UNIT) for side in extent),
        }
        if (pivot_x, pivot_y) != (0.5, 0.5):
            attributes["data-pivot"] = f"{number(pivot_x, 4)} {number(pivot_y, 4)}"
        if self.frames > 1:
            attributes["data-frames"] = self.frames
        if self.border:
            attributes["data-border"] = " ".join(number(b * PIXELS_PER_UNIT) for b in self.border)
        return " ".join(f'{key}="{value}"' for key, value in attributes.items())


def strips(folder, size, below, frame_counts, **arguments):
    """A sprite for each drawing function in `frame_counts`, named after it."""
    for draw, frames in frame_counts.items():
        yield Sprite(f"{folder}/{draw.__name__}", size, partial(draw, **arguments), frames, below)
