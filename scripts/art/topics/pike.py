"""The pike: a shadow in the pond, until it rears up and flops after the player."""

from .. import motifs
from .. import palette as p
from ..canvas import OUTLINE, Sprite, linear, soft, strips
from ..shapes import arch, coords, ease_out, oval, polar, wave

KINDS = {"pike": ("#6fae5c", p.ORANGE), "red_pike": ("#d65a62", p.GOLD)}


def jaws(c, scales, gape, eyes):
    """The head, from the gills at the origin to the snout 84 ahead."""
    upper, lower = polar(-gape * 0.4, 64), polar(gape, 62, centre=(6, 12))
    c.path(f"M4 4L{coords(upper)}Q{coords((44, 6), lower)}Z", p.shaded(p.PLUM, 0.5))
    with c.at(6, 10, gape):
        c.path("M30-2l6-13 6 13 7-13 6 13 7-14 6 14Z", p.WHITE, ink=2)
        c.path("M-8-4H76Q84 12 40 20Q12 26-8 24Z", soft(p.CREAM, 0.2), ink=OUTLINE)
    with c.at(0, 4, -gape * 0.4):
        if gape > 12:
            c.path("M26-2l6 14 6-14 7 14 6-14 7 12 6-12Z", p.WHITE, ink=2)
        c.path("M-2-40Q28-40 44-24Q62-18 76-14Q84-2 72 0L18 2Q10 26-6 30Q-20-6-2-40Z",
               soft(scales, 0.1), ink=OUTLINE)
        c.circle(22, -21, 11.5, p.GOLD, ink=3)
        motifs.eye(c, 24, -20, 5.2, eyes)
        if eyes == "open":
            c.line("M8-36 37-25", width=5.5)


def pike(c, kind, lift=0, lean=0, flick=0, gape=6, eyes="open"):
    scales, fins = kind
    flank = linear((0, p.shaded(scales, 0.25)), (0.55, scales), (0.85, p.CREAM))
    with c.at(0, -44 - lift, lean):
        with c.at(-74, 0, flick):
            c.path("M10 0Q-14-34-44-38Q-36-14-26 0Q-36 14-42 34Q-14 32 10 0Z",
                   soft(fins), ink=OUTLINE)
        c.path("M-56-18Q-58-52-44-60Q-20-52-6-32Z", soft(fins), ink=OUTLINE)
        c.path("M40-36Q-34-46-80-8V8Q-34 46 40 34Z", flank, ink=OUTLINE)
        spots = ((-52, -6), (-34, -18), (-28, 0), (-10, -22), (-4, -6), (12, -20))
        c.path("".join(oval(x, y, 6, 3) for x, y in spots), p.lit(scales, 0.55))
        with c.at(34, 0):
            jaws(c, scales, gape, eyes)
        with c.at(12, 16, -flick):
            c.path("M2-4Q-20-4-34 14Q-10 26 2-4Z", soft(fins), ink=3)


def rings(c, t, radius):
    for age in (t / 2, t / 2 + 0.5):
        size = radius * (0.5 + age / 2)
        c.ellipse(0, 0, size, size * 0.36, "none", ink=4, edge=p.FROST, opacity=0.8 * arch(age))


def rearing(c, kind, height, t):
    """Snout first out of the water; `height` runs from 0 to 1."""
    rings(c, t, 110)
    with c.at(scale=(0.6 + 0.4 * height, max(height, 0.05))):
        c.path("M-34 0-36-64H32L34 0Q0 12-34 0Z", soft(kind[0]), ink=OUTLINE)
        with c.at(0, -56, -90):
            jaws(c, kind[0], 30 * height, "open")
    c.line("M-40 2Q0 18 40 2", p.FROST, 11)
    drops = (oval(i * (18 + 16 * t), -arch(t) * (96 - abs(i) * 18), 6) for i in (-3, -2, 2, 3))
    c.path("".join(drops), p.FROST)


def idle(c, t, kind):
    pike(c, kind, wave(t), -4, 12 * wave(t), 8 + 6 * wave(t), motifs.blink(t))


def walk(c, t, kind):
    pike(c, kind, 18 * arch(t), -9 * wave(t), 24 * wave(t))


def run(c, t, kind):
    pike(c, kind, 36 * arch(t), -14 * wave(t), 32 * wave(t), 20 + 16 * wave(t))


def frozen(c, t, kind):
    pike(c, kind, -6, 3, 14 * wave(t), 14, "dazed")


def lunge(c, t, kind):
    """Draws back with its jaws widening, and snaps on the last frame."""
    if t < 0.85:
        with c.at(-24 * t):
            pike(c, kind, 22 * t, -24 * ease_out(t), 34 * t, 10 + 50 * ease_out(t))
    else:
        with c.at(22, scale=(1.08, 0.92)):
            pike(c, kind, 8, 4, -20, 0)


def emerge(c, t, kind):
    rearing(c, kind, ease_out(t * 1.3), t)


def sink(c, t, kind):
    rearing(c, kind, 1 - ease_out(t * 1.1), t)


def submerged(c, t, kind):
    with c.at(turn=3 * wave(t)):
        c.path("M96 0C60-34-30-30-66-4L-104-24-94 0-104 24-66 4C-30 30 60 34 96 0Z", p.NIGHT,
               opacity=0.4)
    rings(c, t, 76)
    c.path("M-30 0Q-32-30-20-40Q6-30 16 0Q-8 6-30 0Z", soft(kind[1]), ink=3)
    c.line("M56-9h.1M56 7h.1", p.GOLD, 7, opacity=0.8)


def bite(c):
    """The reach of a strike, to the right of the pivot."""
    for side in (-1, 1):
        with c.at(scale=(1, side)):
            c.path("M10-34Q110-104 240-30L206-8 190-40 160-10 140-46 112-12 90-44 64-14 48-36Z",
                   soft(p.WHITE, 0.15), ink=4, edge=p.RED)


def sprites():
    poses = {idle: 12, walk: 8, run: 8, frozen: 6, lunge: 8, emerge: 8, sink: 8, submerged: 8}
    for name, kind in KINDS.items():
        yield from strips(f"characters/{name}", (3.25, 2.5), 0.5, poses, kind=kind)
    yield Sprite("effects/bite", (2.5, 1.5), bite, behind=0)
