"""Where the hedgehog poses in the wardrobe and among the skins, and each skin's emblem."""

from functools import partial

from .. import motifs
from .. import palette as p
from ..canvas import Sprite, ball, radial, soft
from ..shapes import blade, cloud, curve, leaf, oval, polar, twinkle

INK = 3


def toadstool(c):
    c.line("M0 0V-14", p.CREAM, 8, ink=2)
    c.path("M-18-13Q-15-32 0-32T18-13Z", soft(p.RED), ink=2.5)
    c.line("M-8-19h.1M5-24h.1", p.WHITE, 5.5)


def lawn(c, rx, ry):
    """A lit patch of grass, centred on the origin."""
    bumps = int(rx / 9)
    c.path(cloud(0, 8, rx, ry, bumps, 1.06), p.PINE)
    with c.at(scale=(1, ry / rx)):
        paint = radial((0, p.mix(p.LAWN, p.GOLD, 0.3)), (0.6, p.LAWN), (1, p.HEDGE))
        c.path(cloud(0, 0, rx, rx, bumps, 1.06), paint)
    for _ in range(bumps):
        reach = c.random.uniform(0.45, 0.95)
        x, y = polar(c.random.uniform(0, 360), rx * reach, ry * reach)
        c.path(blade(x, y, 12, -5, 4) + blade(x + 4, y, 15, 4, 4), p.LEAF, opacity=0.6)


def stump(c):
    """The origin is the middle of its top."""
    c.glow(10, -70, 170, p.GOLD, 0.22)
    with c.at(0, 50):
        lawn(c, 172, 36)
    c.path("M-82 0Q-80 40-102 54Q-76 60-60 56Q-50 72-24 66Q10 72 34 64Q60 70 68 56L102 54"
           "Q80 40 82 0Z", soft(p.BARK), ink=INK)
    c.line("M-58 24q2 14-3 24M-26 30v24M14 30q3 12 0 24M52 25q-2 12 3 24", p.shaded(p.BARK), 3)
    c.ellipse(0, 0, 82, 22, soft(p.mix(p.STRAW, p.WOOD, 0.3), 0.1), ink=INK)
    c.line(oval(0, 0, 62, 15) + oval(0, 0, 38, 9), p.WOOD, 2, opacity=0.7)
    for x, y, size in ((116, 56, 1), (138, 62, 0.65)):
        with c.at(x, y, scale=size):
            toadstool(c)
    for x, y, colour in ((-72, 72, p.WHITE), (66, 74, p.ROSE), (88, 70, p.LILAC)):
        motifs.blossom(c, x, y, 6, colour)


def ring(c):
    lawn(c, 436, 156)
    c.glow(0, 112, 130, p.GOLD, 0.55, squash=0.3)
    for angle in sorted(range(10, 360, 20), key=lambda angle: polar(angle, 1)[1]):
        x, y = polar(angle, 412, 146)
        with c.at(x, y, c.random.uniform(-10, 10), c.random.uniform(0.6, 0.9)):
            toadstool(c)


def bramble(c):
    c.path(leaf(0, -12, 24, -150, 0.45) + leaf(0, -12, 24, -30, 0.45), p.LEAF, ink=2.5)
    for x, y in ((0, 17), (-7, 8), (7, 8), (-11, -3), (11, -3), (0, -4)):
        c.circle(x, y, 8, ball(p.PLUM), ink=2)


def blossom(c):
    c.path(cloud(0, 0, 14, 14, 5, 2.2), soft(p.ROSE, 0.1), ink=2.5)
    c.circle(0, 0, 6, p.GOLD, ink=2)


def moss(c):
    with c.at(0, 19, scale=1.25):
        toadstool(c)


def frost(c):
    arms = ""
    for angle in range(30, 390, 60):
        arms += curve((0, 0), (0, 0), polar(angle, 22))
        arms += curve(polar(angle - 20, 19), polar(angle, 8), polar(angle + 20, 19))
    c.line(arms, p.FROST, 3, ink=1.5)


def ember(c):
    c.path("M2-26Q30 4 14 18Q0 27-14 18Q-24 6-12-10Q-8-2-5-2Q-6-16 2-26Z", soft(p.ORANGE), ink=2.5)
    c.path("M1-2Q16 18 0 19Q-14 18 1-2Z", p.FLAME)


def midnight(c):
    c.path("M2-22A22 22 0 1 0 21 9Q-10 10 2-22Z", soft(p.FLAME, 0.15), ink=2.5)
    c.path(twinkle(15, -9, 9, 0.25), p.LILAC)


def emblem(c, draw):
    """Floats before the hedgehog's nose, when its origin is put well above the head."""
    with c.at(122, 90):
        c.glow(0, 0, 48, p.FLAME, 0.7)
        draw(c)


def sprites():
    yield Sprite("stages/stump", (3.8, 3.5), stump, below=1.05)
    yield Sprite("stages/ring", (9.4, 3.8), ring)
    for draw in (bramble, blossom, moss, frost, ember, midnight):
        yield Sprite(f"emblems/{draw.__name__}", (1.75, 1.5), partial(emblem, draw=draw),
                     below=1.5, behind=0)
