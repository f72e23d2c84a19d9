"""The medals, from bronze to gold in the order they are won, and the blank that covers each."""

from functools import partial

from .. import motifs
from .. import palette as p
from ..canvas import Sprite, ball, soft
from ..shapes import cloud, leaf, star

SIZE = (1.25, 1.5)
DISC_HEIGHT = -14
TAILS = "M-8 10L-40 62L-24 60L-16 72L8 26ZM8 10L40 62L24 60L16 72L-8 26Z"
RIM = cloud(0, DISC_HEIGHT, 50, 50, 16, 1.16)


def sprig(c):
    for turn in (-145, -35, -90):
        c.path(leaf(0, 26, 52, turn, 0.4), soft(p.LEAF), ink=3.5)


def flower(c):
    motifs.blossom(c, 0, 0, 38, p.WHITE)


def lantern(c):
    with c.at(0, -42, scale=1.45):
        motifs.lantern(c)


def crown(c):
    c.path("M-32 26L-40-22L-17-2L0-34L17-2L40-22L32 26Z", soft(p.GOLD), ink=4)
    c.circle(0, 10, 7, p.RED, ink=3)


EMBLEMS = (sprig, flower, motifs.acorn, partial(motifs.spark, radius=42), motifs.heart, lantern)
METALS = (("#cf8a55", p.LEAF), ("#cdd3ea", p.BLUE), (p.GOLD, p.RED))  # Each with its ribbon.


def medal(c, metal, ribbon, emblem):
    c.path(TAILS, soft(ribbon), ink=3.5)
    c.path(RIM, ball(metal), ink=3.5)
    c.circle(0, DISC_HEIGHT, 38, ball(p.shaded(ribbon, 0.55)), ink=4, edge=p.lit(metal, 0.5))
    with c.at(0, DISC_HEIGHT, scale=0.72):
        emblem(c)


def cover(c):
    hollow, edge = "#0c252e", "#24525a"
    for outline in (TAILS, RIM):
        c.path(outline, hollow, ink=6, edge=edge)
    c.path(star(0, DISC_HEIGHT, 22, 10), edge)


def sprites():
    designs = [(*metal, emblem) for metal in METALS for emblem in EMBLEMS]
    designs.append((p.GOLD, p.VIOLET, crown))
    for number, (metal, ribbon, emblem) in enumerate(designs, 1):
        draw = partial(medal, metal=metal, ribbon=ribbon, emblem=emblem)
        yield Sprite(f"medals/medal_{number:02}", SIZE, draw)
    yield Sprite("medals/cover", SIZE, cover)
