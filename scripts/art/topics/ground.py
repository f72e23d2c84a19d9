"""Floors. Each surface comes as an opaque tile that repeats without a seam, and as a patch.

A patch is the same cell with a ragged fringe that spills over its neighbours, which gives paths
and ponds a natural border. Nothing but flat colour reaches the fringe, so patches join unseen.
"""

from functools import partial

from .. import palette as p
from ..canvas import Sprite, soft
from ..shapes import blade, curve, oval, pebble, rounded, twinkle, wave

HALF = 100
LAWN_HALF = 400

GRASSES = {
    "grass": (p.LAWN, p.WHITE),
    "grass_night": ("#4d7590", p.SKY),
    "grass_autumn": ("#77795a", p.AMBER),
    "grass_frost": ("#9fb6d2", p.WHITE),
}


def scatter(c, across, reach):
    """Evenly spread places, `across` to a side, within `reach` of the centre."""
    step = 2 * reach / across
    places = [(-reach + step * (i + c.random.random()), -reach + step * (j + c.random.random()))
              for i in range(across) for j in range(across)]
    c.random.shuffle(places)
    return places


def tufts(places):
    return "".join(blade(x - 7, y, 13, -7) + blade(x, y, 19, 1) + blade(x + 7, y, 14, 7)
                   for x, y in places)


def grass(c, colour):
    places = scatter(c, 2, 74)
    c.path(tufts(places[:2]), p.shaded(colour, 0.16))
    c.path(tufts(places[2:]), p.lit(colour, 0.12))


def lawn(c, colour, petals):
    """Sixteen cells of grass, so that its dappling does not show as a pattern."""
    fill(c, colour, LAWN_HALF)
    period = 2 * LAWN_HALF
    for index, (x, y) in enumerate(scatter(c, 4, LAWN_HALF)):
        tone = p.mix(colour, p.MINT, 0.2) if index % 2 else p.shaded(colour, 0.25)
        for u in (x - period, x, x + period):
            for v in (y - period, y, y + period):
                if max(abs(u), abs(v)) < LAWN_HALF + 190:
                    c.glow(u, v, 190, tone, 0.55, squash=0.75)
    places = scatter(c, 9, LAWN_HALF - 22)
    c.path(tufts(places[:34]), p.shaded(colour, 0.2))
    c.path(tufts(places[34:62]), p.mix(colour, p.MINT, 0.22))
    c.path("".join(oval(x, y, 3) + oval(x + 11, y + 6, 2) for x, y in places[62:72]), petals,
           opacity=0.45)


def gravel(c, colour):
    places = scatter(c, 5, 90)
    tones = p.shaded(colour, 0.16), p.lit(colour, 0.2), p.shaded(colour, 0.08)
    for start, tone in enumerate(tones):
        stones = (oval(x, y, c.random.uniform(4, 9), c.random.uniform(3, 5))
                  for x, y in places[start::3])
        c.path("".join(stones), tone)


def flagstones(c, colour):
    for x, y, width, height in ((-100, -100, 116, 92), (16, -100, 84, 92), (-100, -8, 76, 108),
                                (-24, -8, 124, 54), (-24, 46, 124, 54)):
        tone = p.mix(colour, "#c0b8cc", c.random.uniform(0.35, 0.6))
        c.rect(x + 4, y + 4, width - 8, height - 8, soft(tone, 0.06), corner=15)
    c.line("M-70-62l16 9 4 14M52 14l13 7", p.lit(colour, 0.1), 2.5)


def deck(c, colour):
    for row, joint in enumerate((-50, 40, -10, 70)):
        y = -HALF + row * 50
        c.rect(-102, y + 2, 204, 46, soft(p.mix(colour, "#c79868", 0.6 + row % 2 * 0.12), 0.1))
        c.line(f"M{joint} {y + 3}v44M{joint - 9} {y + 13}h.1m0 24h.1m18 0h.1m0-24h.1", colour, 3.5)
        c.line(curve((-joint - 24, y + 22), (-joint, y + 30), (-joint + 24, y + 24)), colour, 2,
               opacity=0.4)


def mud(c, colour):
    for x, y in scatter(c, 2, 60):
        c.path(pebble(c.random, x, y, c.random.uniform(18, 32), 13), p.shaded(colour, 0.25))
        c.line(curve((x - 12, y + 4), (x, y + 8), (x + 9, y + 4)), p.lit(colour, 0.25), 3)
    c.path("".join(oval(x, y, 5, 3) for x, y in scatter(c, 3, 85)), p.lit(colour, 0.1))


def ice(c, _colour):
    c.line("M-70-10-22-66M8 72 66 6", p.WHITE, 13, opacity=0.28)
    c.line("M-46-6-14-44M44 60 68 33", p.WHITE, 4, opacity=0.4)
    c.line("M20-70 36-44 66-38M36-44 28-22M-74 50-50 58-40 76", p.BLUE, 2, opacity=0.25)
    c.path(twinkle(-16, 22, 11), p.WHITE)


def water(c, colour, t=0.25):
    for index, (x, y) in enumerate(((-44, -58), (42, -16), (-30, 30), (36, 68))):
        with c.at(x + 7 * wave(t, lag=index * 0.37), y):
            c.line("M-24 0q12 9 24 0q12 9 24 0", p.mix(colour, p.FROST, 0.5), 4,
                   opacity=0.45 + 0.3 * wave(t, lag=index * 0.6))


def current(c, colour, t=0.25):
    """Flows to the right."""
    for y, lag in ((-50, 0), (48, 0.5)):
        along = (t + lag) % 1
        with c.at(-70 + 140 * along, y, opacity=min(0.75, 2.5 * wave(along / 2))):
            c.line("M-2-22 20 0-2 22M-22-14-8 0-22 14", p.mix(colour, p.WHITE, 0.75), 7)


def fill(c, colour, half=HALF):
    # Oversize, so that the tile's edge pixels are fully opaque.
    c.rect(-half - 20, -half - 20, 2 * half + 40, 2 * half + 40, colour)


def fringe(c, colour, reach):
    """A rounded square with a wavering edge, that fades out in three steps."""
    side = ((-0.93, -0.93), (-0.5, -1), (-0.17, -1), (0.17, -1), (0.5, -1))
    ring = []
    for _ in range(4):
        ring += side
        side = tuple((-y, x) for x, y in side)
    wobble = [c.random.uniform(-6, 2) if i % 2 else c.random.uniform(4, 20) for i in range(20)]
    for grow, opacity in ((14, 0.18), (7, 0.35), (0, 1)):
        sizes = (reach + grow + extra for extra in wobble)
        points = ((x * size, y * size) for (x, y), size in zip(ring, sizes))
        c.path(rounded(points), colour, opacity=opacity)


def tile(c, *time, colour, detail):
    fill(c, colour)
    detail(c, colour, *time)


def patch(c, *time, colour, detail):
    if detail not in LAID_BY_HAND:
        fringe(c, colour, 111)
    detail(c, colour, *time)


# These keep their straight edges, and as patches let the grass show between them.
LAID_BY_HAND = (flagstones, deck)

SURFACES = {
    "gravel": ("#958a90", gravel, 1),
    "flagstones": ("#66688a", flagstones, 1),
    "deck": (p.BARK, deck, 1),
    "mud": (p.MUD, mud, 1),
    "ice": ("#a9d6ee", ice, 1),
    "shallows": (p.WATER, water, 8),
    "deep_water": (p.DEEP_WATER, water, 8),
    "current": (p.WATER, current, 8),
    **{name: (colour, grass, 1) for name, (colour, _) in GRASSES.items()},
}


def sprites():
    for name, (colour, detail, frames) in SURFACES.items():
        for folder, size, draw in (("ground", 2, tile), ("patches", 3, patch)):
            draw = partial(draw, colour=colour, detail=detail)
            yield Sprite(f"{folder}/{name}", (size, size), draw)
            if frames > 1:
                yield Sprite(f"{folder}/{name}_moving", (size, size), draw, frames)
    for name, (colour, petals) in GRASSES.items():
        draw = partial(lawn, colour=colour, petals=petals)
        yield Sprite(f"ground/{name.replace('grass', 'lawn')}", (8, 8), draw)
    yield Sprite("patches/bank", (3.5, 3.5), lambda c: fringe(c, "#6f8583", 128))
