"""Hedges, stone walls and fences, one block to a cell, with the pivot at the cell's centre.

A block's top is the cell's own square, raised by the block's height. So the top of the block to
the south hides a front face exactly, and any arrangement reads as one wall without auto-tiling.
"""

from functools import partial

from .. import motifs
from .. import palette as p
from ..canvas import Sprite, linear, soft
from ..shapes import cloud, leaf, pebble, polar

HALF = 100
HEDGE_HEIGHT = 64
STONE_HEIGHT = 64
SIZE = (2.5, 3.25)
BELOW = 1.375

HEDGES = {
    "hedge": motifs.EVERGREEN,
    "flowering": motifs.FLOWERING,
    "autumn": motifs.AUTUMN,
    "frosted": motifs.FROSTED,
}


def foot_shadow(c):
    """Exactly a cell wide: overlapping a neighbour's would leave a darker stripe."""
    c.rect(-HALF, HALF - 14, 2 * HALF, 48, linear((0.2, p.NIGHT, 0.55), (1, p.NIGHT, 0)))


def hedge_front(c, foliage):
    hollow = p.mix(foliage.dark, p.NIGHT, 0.5)
    c.rect(-104, 0, 208, HALF, linear((0.3, foliage.dark), (1, hollow)), corner=18)
    for y, light in ((88, 0.2), (70, 0.6), (52, 1)):
        tone = p.mix(hollow, p.mix(foliage.dark, foliage.middle, 0.4), light)
        places = [(x + c.random.uniform(-5, 5), y + c.random.uniform(-4, 4))
                  for x in range(-80, 81, 40)]
        c.path("".join(cloud(u, v, 22, 16, 6, 1.4, u) for u, v in places), tone)
        marks = "".join(leaf(u, v - 2, 15, c.random.uniform(40, 140), 0.5) for u, v in places)
        c.path(marks, p.mix(tone, foliage.light, 0.3))


def hedge_top(c, foliage):
    """A rim of small bunches that keeps the block square, under a heap of large loose ones."""
    with c.at(0, -HEDGE_HEIGHT):
        c.rect(-102, -102, 204, 204, p.mix(foliage.middle, foliage.dark, 0.4), corner=9)
        side = (-76, -26, 26, 76)
        rim = [(x, y) for x in side for y in (-79, 79)]
        rim += [(x, y) for x in (-78, 78) for y in side[1:3]]
        heap = [polar(72 * i + c.random.uniform(-20, 20), 46) for i in range(5)] + [(0, 0)]
        places = [(x + c.random.uniform(-7, 7), y + c.random.uniform(-9, 9)) for x, y in rim]
        c.random.shuffle(places)
        for x, y in places:
            motifs.clump(c, x, y, c.random.uniform(29, 36), foliage, leaves=3)
        for x, y in heap:
            motifs.clump(c, x, y, c.random.uniform(32, 42), foliage)
        for (x, y), colour in zip(places[:3] + heap[:2], foliage.blooms * 2):
            motifs.blossom(c, x * 0.85, y * 0.85, c.random.uniform(10, 15), colour)


def hedge(c, foliage):
    foot_shadow(c)
    hedge_front(c, foliage)
    hedge_top(c, foliage)


def stone_wall(c):
    lip = HALF - STONE_HEIGHT
    face = p.shaded(p.STONE, 0.62)
    foot_shadow(c)
    c.rect(-101, 0, 202, HALF, p.mix(face, p.NIGHT, 0.55), corner=4)
    for row, edges in enumerate(((-100, -35, 35, 100), (-100, -66, 0, 66, 100))):
        for left, right in zip(edges, edges[1:]):
            tone = p.mix(face, p.NIGHT, row * 0.15 + c.random.uniform(0, 0.15))
            c.rect(left + 2, lip + 5 + row * 29, right - left - 4, 26, soft(tone), corner=8)
    c.rect(-102, -102 - STONE_HEIGHT, 204, 204, p.shaded(p.STONE, 0.72), corner=8)
    for row in range(3):
        y = -HALF - STONE_HEIGHT + row * 200 / 3
        split = c.random.uniform(15, 40) * (-1) ** row
        for left, right in ((-HALF, split), (split, HALF)):
            tone = p.shaded(p.STONE, c.random.uniform(0.25, 0.42))
            c.rect(left + 2, y + 2, right - left - 4, 62, soft(tone, 0.15), corner=14)
    x, y = c.random.uniform(-45, 45), c.random.uniform(-110, -10)
    c.path(pebble(c.random, x, y, 30, 17), p.HEDGE)
    ivy = (leaf(x + c.random.uniform(-28, 28), y + c.random.uniform(-14, 14), 19, a * 67)
           for a in range(9))
    c.path("".join(ivy), p.mix(p.LEAF, p.HEDGE, 0.4))


def picket(c, x, y):
    with c.at(x, y):
        c.path("M-14 0V-84L0-102 14-84V0Z", soft("#d9cfe0", 0.55), ink=3)


def fence(c):
    c.rect(-HALF, 28, 200, 34, linear((0, p.NIGHT, 0.4), (1, p.NIGHT, 0)))
    for y in (-32, 8):
        c.rect(-102, y, 204, 13, p.shaded(p.STONE, 0.3), ink=3)
    for x in range(-75, 76, 50):
        picket(c, x, 40)


def fence_side(c):
    c.glow(0, 0, 30, p.NIGHT, 0.4, squash=4)
    c.rect(-6, -150, 12, 204, p.shaded(p.STONE, 0.3), ink=3)
    for y in range(-60, 91, 50):
        picket(c, 0, y)


def sprites():
    for name, foliage in HEDGES.items():
        for variant in range(1, 5):
            draw = partial(hedge, foliage=foliage)
            yield Sprite(f"walls/{name}_{variant}", SIZE, draw, below=BELOW)
    for variant in range(1, 4):
        yield Sprite(f"walls/stone_{variant}", SIZE, stone_wall, below=BELOW)
    yield Sprite("walls/fence", SIZE, fence, below=BELOW)
    yield Sprite("walls/fence_side", SIZE, fence_side, below=BELOW)
