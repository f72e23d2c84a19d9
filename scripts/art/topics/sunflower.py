"""A sunflower in eight views, facing clockwise from north, so that it can turn to the player."""

from math import cos, sin, tau

from .. import palette as p
from ..canvas import Sprite, ball
from ..shapes import curve, leaf
from .decor import STEM, tuft

PETALS = 14


def sunflower(c, time):
    east, south = sin(time * tau), -cos(time * tau)
    x, y = east * 20, -150 + south * 8
    c.glow(0, 0, 45, p.SHADOW, 0.4, squash=0.4)
    tuft(c)
    c.line(curve((0, 0), (-east * 10, -90), (x, y)), STEM, 8)
    c.path(leaf(0, -50, 46, -155) + leaf(0, -72, 42, -25), p.LEAF)
    with c.at(x, y, turn=-east * 12, scale=(0.5 + 0.5 * abs(south), 1)):
        c.path("".join(leaf(0, 0, 56, i * 360 / PETALS) for i in range(PETALS)), p.AMBER)
        c.path("".join(leaf(0, 0, 50, (i + 0.5) * 360 / PETALS) for i in range(PETALS)), p.GOLD)
        c.circle(east * 12, 0, 24, ball(p.BARK if south > -0.1 else STEM))


def sprites():
    yield Sprite("decor/sunflower", (1.75, 2.5), sunflower, 8, below=0.25)
