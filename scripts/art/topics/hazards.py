"""Things that go off now and then, and the signs that say where and when."""

from .. import motifs
from .. import palette as p
from ..canvas import OUTLINE, Sprite, ball, radial, soft
from ..shapes import cloud, coords, oval, polar, wave
from .mole import EARTH
from .props import bell, bell_body, flames


def hazard_ring(c):
    """Round, as the zone that it marks is."""
    c.circle(0, 0, 194, radial((0.55, p.WHITE, 0.12), (1, p.WHITE, 0.45)))
    dashes = "".join(
        f"M{coords(polar(angle, 193))}A193 193 0 0 1 {coords(polar(angle + 9, 193))}"
        for angle in range(0, 360, 15)
    )
    c.line(dashes, p.WHITE, 7)


def peal(c, t):
    c.circle(0, 0, 194, p.RED, opacity=0.3)
    for ring in range(3):
        reach = (ring + t) / 3
        c.circle(0, 0, 10 + 182 * reach, "none", ink=12 - 6 * reach, edge=p.FLAME,
                 opacity=1 - 0.5 * reach)
    c.circle(0, 0, 194, "none", ink=6, edge=p.RED)


def bell_chiming(c, t):
    """Flashes the ground that the peal is about to cover."""
    c.circle(0, 0, 312, p.RED, opacity=0.24 + 0.14 * wave(t, lag=0.75))
    c.circle(0, 0, 312, "none", ink=12, edge=p.RED)
    bell(c, 0.06 * wave(t))
    for angle in (-35, 0, 35, 145, 180, 215):
        ends = (polar(angle, reach + 40 * t, centre=(0, -105)) for reach in (100, 128))
        c.line(f"M{coords(*ends)}", p.FLAME, 8, ink=2.5)


def bell_tolling(c, t):
    """A whole ring: a third of it is the chime, and it ends at rest."""
    if t < 1 / 3:
        bell_chiming(c, t * 6 % 1)
    else:
        bell(c, min(t - 1 / 3, 0.5) * 4)


def hand_bell(c):
    motifs.ground_shadow(c, 46)
    c.rect(-32, -44, 64, 48, soft(p.STONE), corner=7, ink=OUTLINE)
    c.rect(-42, -56, 84, 18, soft(p.lit(p.STONE)), corner=7, ink=OUTLINE)
    c.line("M0-104V-136", p.RED, 11, ink=3)
    with c.at(0, -112, scale=0.7):
        bell_body(c)


def molehill(c):
    motifs.ground_shadow(c, 80)
    c.path(cloud(0, -8, 64, 24, 12, 1.2), soft(EARTH, 0.45), ink=OUTLINE)
    c.ellipse(0, -16, 36, 12, p.NIGHT)
    c.path(oval(-42, -2, 7, 4) + oval(6, 8, 6, 4) + oval(44, -4, 5, 3), p.lit(EARTH))


def brazier(c):
    motifs.ground_shadow(c, 78)
    c.line("M-30-56-52-2M30-56 52-2M0-50V6", p.IRON, 10, ink=3)
    c.path("M-68-96Q-60-44 0-44Q60-44 68-96Z", ball(p.IRON), ink=OUTLINE)
    c.ellipse(0, -96, 68, 17, p.shaded(p.IRON, 0.6), ink=OUTLINE)
    for x, y in ((-34, -98), (32, -98), (-12, -104), (14, -103), (0, -94)):
        c.ellipse(x, y, 17, 10, ball(p.MUD), ink=2.5)


def flame(c, t):
    c.glow(0, -48, 98, p.GOLD, 0.7)
    with c.at(scale=1.5):
        flames(c, t)


def sprites():
    yield Sprite("effects/hazard_ring", (4, 4), hazard_ring)
    yield Sprite("effects/peal", (4, 4), peal, 8)
    yield Sprite("effects/flame", (2, 2), flame, 8, below=0.5)
    yield Sprite("props/bell_tolling", (6.5, 6.5), bell_tolling, 24)
    yield Sprite("props/hand_bell", (1.25, 1.75), hand_bell, below=0.25)
    yield Sprite("props/molehill", (2, 1), molehill, below=0.5)
    yield Sprite("props/brazier", (2, 1.75), brazier, below=0.5)
