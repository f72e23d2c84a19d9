"""Outlines as SVG path data, and the curves that animations follow.

Outlines of one colour can be joined with + into a single path, which keeps the files small.
"""

import math


def wave(time, cycles=1, lag=0):
    """Swings between -1 and 1, starting at 0. `lag` is in cycles."""
    return math.sin(math.tau * (time * cycles - lag))


def arch(time):
    """Rises from 0 to 1 and falls back as `time` goes from 0 to 1."""
    return math.sin(math.pi * time)


def ease_out(time):
    return 1 - (1 - min(max(time, 0), 1)) ** 2


def polar(degrees, rx, ry=None, centre=(0, 0)):
    angle = math.radians(degrees)
    return centre[0] + rx * math.cos(angle), centre[1] + (ry or rx) * math.sin(angle)


def coords(*points):
    """Points as path data, to the nearest step."""
    return " ".join(f"{round(x)} {round(y)}" for x, y in points).replace(" -", "-")


def polygon(points):
    return f"M{coords(*points)}Z"


def curve(start, bend, end):
    return f"M{coords(start)}Q{coords(bend, end)}"


def rounded(points):
    """The smooth loop that the polygon `points` encloses."""
    points = list(points)
    following = points[1:] + points[:1]
    middles = [((x + u) / 2, (y + v) / 2) for (x, y), (u, v) in zip(points, following)]
    arcs = (point for pair in zip(points, middles) for point in pair)
    return f"M{coords(middles[-1])}Q{coords(*arcs)}Z"


def oval(x, y, rx, ry=None):
    rx, ry = max(1, round(rx)), max(1, round(ry or rx))
    return f"M{coords((x - rx, y))}a{rx} {ry} 0 0 1 {2 * rx} 0a{rx} {ry} 0 0 1-{2 * rx} 0"


def pebble(random, x, y, rx, ry, corners=7):
    """An oval, knocked out of true."""
    start = random.uniform(0, 360)
    reaches = [random.uniform(0.95, 1.25) for _ in range(corners)]
    return rounded(
        polar(start + 360 * i / corners, rx * reach, ry * reach, (x, y))
        for i, reach in enumerate(reaches)
    )


def cloud(x, y, rx, ry, bumps, puff=1.3, start=0):
    """An oval with a scalloped edge: foliage, smoke, wool, petals."""
    step = 360 / bumps
    arcs = []
    for i in range(bumps):
        angle = start + step * i
        arcs.append(polar(angle + step / 2, rx * puff, ry * puff, (x, y)))
        arcs.append(polar(angle + step, rx, ry, (x, y)))
    return f"M{coords(polar(start, rx, ry, (x, y)))}Q{coords(*arcs)}Z"


def star(x, y, outer, inner, points=5, turn=0):
    return polygon(
        polar(turn - 90 + 180 * i / points, inner if i % 2 else outer, centre=(x, y))
        for i in range(2 * points)
    )


def twinkle(x, y, radius, waist=0.14):
    """A four-pointed glint with hollow sides."""
    arcs = []
    for angle in range(0, 360, 90):
        arcs.append(polar(angle + 45, radius * waist * 1.4, centre=(x, y)))
        arcs.append(polar(angle + 90, radius, centre=(x, y)))
    return f"M{coords((x + radius, y))}Q{coords(*arcs)}Z"


def leaf(x, y, length, degrees, width=0.6):
    """Pointed at both ends, growing from (x, y)."""
    spread = math.degrees(math.atan(width * 2))
    reach = length * math.hypot(0.5, width)
    tip = polar(degrees, length)
    out = polar(degrees - spread, reach)
    back = polar(degrees + 180 - spread, reach)
    return f"M{coords((x, y))}q{coords(out, tip, back, (-tip[0], -tip[1]))}"


def blade(x, y, height, lean, width=7):
    """A blade of grass standing on (x, y)."""
    up = (lean * 0.1, -height * 0.6), (lean + width / 2, -height)
    down = (-lean * 0.7, height * 0.5), (width / 2 - lean, height)
    return f"M{coords((x - width / 2, y))}q{coords(*up, *down)}z"
