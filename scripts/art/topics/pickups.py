"""What the player gathers: sparks, lanterns and acorns."""

from .. import motifs
from .. import palette as p
from ..canvas import Sprite
from ..shapes import leaf, twinkle, wave


def spark(c, t=0):
    c.glow(0, -25, 54 + 5 * wave(t), p.GOLD, 0.7)
    with c.at(0, -25 + 3 * wave(t), 9 * wave(t, lag=0.25)):
        motifs.spark(c, 32 + 3 * wave(t))


def acorn(c, t=0):
    c.glow(0, -38, 70, p.MINT, 0.55)
    with c.at(0, -38 + 4 * wave(t), 14 + 7 * wave(t, lag=0.25)):
        motifs.acorn(c)
    for x, y, lag in ((38, -72, 0), (-40, -18, 0.5)):
        c.path(twinkle(x, y, 9 + 7 * wave(t, lag=lag)), p.WHITE)


def lantern_post(c):
    motifs.ground_shadow(c, 48)
    c.line("M-34 0V-150C-34-196 22-196 22-158", p.lit(p.IRON, 0.2), 7, ink=3)
    c.line("M-50 0H-18", p.STONE, 10, ink=3)
    c.line("M-34-8q-14-14 0-28t0-28", p.LEAF, 3.5)
    c.path(leaf(-38, -24, 20, -150) + leaf(-30, -48, 20, -30) + leaf(-34, -64, 18, -130), p.LEAF)


def lantern_lit(c, t=0):
    c.glow(10, -4, 95, p.GOLD, 0.45, squash=0.45)
    lantern_post(c)
    c.glow(22, -104, 98 + 4 * wave(t, 2), p.GOLD, 0.8)
    with c.at(22, -162, 5 * wave(t), 1.7):
        motifs.lantern(c, flicker=wave(t, 2))


def lantern_unlit(c):
    lantern_post(c)
    with c.at(22, -162, scale=1.7):
        motifs.lantern(c, None)


def sprites():
    for draw, size, below in ((spark, (1.25, 1.25), 0.375), (acorn, (1.5, 1.5), 0.375),
                              (lantern_lit, (2.5, 2.75), 0.5)):
        yield Sprite(f"pickups/{draw.__name__}", size, draw, below=below)
        yield Sprite(f"pickups/{draw.__name__}_moving", size, draw, 8, below)
    for draw in (lantern_unlit, lantern_post):
        yield Sprite(f"pickups/{draw.__name__}", (2.5, 2.75), draw, below=0.5)
