"""Light, particles and signals. The white ones are meant to be tinted."""

from .. import motifs
from .. import palette as p
from .. import shapes
from ..canvas import Sprite, linear, radial, soft
from ..shapes import arch, cloud, coords, ease_out, oval, polar, star, twinkle

PURE_WHITE = "#ffffff"


def glow(c):
    c.glow(0, 0, 198, PURE_WHITE)


def sparkle(c):
    c.glow(0, 0, 30, PURE_WHITE, 0.6)
    c.path(twinkle(0, 0, 35), PURE_WHITE)


def dust(c):
    c.path(cloud(0, 0, 27, 23, 6, 1.45), soft(p.WHITE, 0.2))


def leaf(c):
    c.path(shapes.leaf(-18, 8, 40, -25, 0.5), soft(p.LEAF))
    c.line("M-21 10 10-5", p.HEDGE, 2)


def droplet(c):
    c.path("M0-20C20 6 12 18 0 18S-20 6 0-20Z", soft(p.FROST, 0.15))


def firefly(c):
    c.glow(0, 0, 36, "#e4ff8a", 0.8)
    c.circle(0, 0, 6, p.FLAME)


def ripple(c):
    c.ellipse(0, 0, 68, 30, "none", ink=5, edge=PURE_WHITE)
    c.ellipse(0, 0, 42, 17, "none", ink=3, edge=PURE_WHITE, opacity=0.55)


def water_line(c):
    """Hangs below its pivot: scaled by minus the water's depth, it rises over a wader's legs."""
    stops = ((at, PURE_WHITE, alpha) for at, alpha in ((0, 0), (0.2, 0.85), (0.8, 0.85), (1, 0)))
    c.rect(-87, 0, 174, 100, linear(*stops, across=True))


def splash(c, t):
    age = t + 0.1
    with c.at(scale=0.6 + 0.9 * ease_out(age), opacity=1.1 - age):
        ripple(c)
    drops = (oval(i * (9 + 22 * age), -arch(age * 0.92) * (120 - abs(i) * 22), 10 - 6 * age)
             for i in range(-3, 4))
    c.path("".join(drops), p.FROST)


def burst(c, t):
    c.glow(0, 0, 70 + 50 * t, p.GOLD, (1 - t) ** 2)
    glints = (twinkle(*polar(i * 45, (80 + i % 2 * 24) * ease_out(t + 0.12)), 24 * (1 - t), 0.2)
              for i in range(8))
    c.path("".join(glints), p.FLAME)


def blink_marker(c):
    c.glow(0, 0, 74, p.SKY, 0.6)
    c.circle(0, 0, 46, "none", ink=5, edge=p.FROST)
    points = "".join(twinkle(*polar(angle, 46), 17) for angle in range(0, 360, 90))
    c.path(points + twinkle(0, 0, 24), p.WHITE)


def boost_trail(c):
    paint = linear((0, p.AMBER, 0), (0.6, p.GOLD, 0.8), (1, p.FLAME, 1), across=True)
    for y, tail, nose in ((-22, -50, 50), (0, -74, 72), (22, -40, 40)):
        c.path(f"M{tail} {y}L{nose - 8} {y - 7}q14 7 0 14Z", paint)


def pointer(c):
    c.path("M40 0-26-34-12 0-26 34Z", soft(p.WHITE, 0.15), ink=5)


def view_cone(c):
    """A quarter turn wide and five units long. Its tip is the pivot."""
    paint = radial((0, PURE_WHITE, 0.7), (0.85, PURE_WHITE, 0.25), (1, PURE_WHITE, 0),
                   centre=(0, 50), radius=81)
    c.path(f"M0 0L{coords(polar(-45, 498))}A498 498 0 0 1 {coords(polar(45, 498))}Z", paint)


def target_ring(c):
    with c.at(scale=(1, 0.7)):
        haze = radial((0.3, PURE_WHITE, 0.1), (1, PURE_WHITE, 0.5))
        c.circle(0, 0, 92, haze, ink=7, edge=PURE_WHITE)
        c.line("M-22-22 22 22M22-22-22 22", PURE_WHITE, 10)


def bubble(c, colour):
    c.path("M-11-18A39 39 0 1 1 11-18L0-3Z", soft(colour, 0.15), ink=4.5)


def alert(c):
    bubble(c, p.RED)
    c.line("M0-78V-56M0-36v.1", p.WHITE, 13)


def question(c):
    bubble(c, p.GOLD)
    c.line("M-13-69C-12-86 16-85 14-68C13-59 0-60 0-50M0-33v.1", p.INK, 9.5)


def heart(c):
    bubble(c, p.WHITE)
    with c.at(0, -54, scale=0.6):
        motifs.heart(c)


def dizzy(c, t):
    for i in range(3):
        angle = 120 * (t + i)
        x, y = polar(angle, 42, 14)
        c.path(star(x, y, 14 + y / 4, 7 + y / 8, turn=72 * t), p.GOLD, ink=2.5)


def vignette(c):
    with c.at(scale=(1, 9 / 16)):
        paint = radial((0.45, p.SHADOW, 0), (0.75, p.SHADOW, 0.26), (1, p.NIGHT, 0.7), radius=70)
        c.rect(-820, -820, 1640, 1640, paint)


def sprites():
    for draw, size in (
        (glow, (4, 4)), (sparkle, (0.75, 0.75)), (dust, (0.75, 0.75)), (leaf, (0.5, 0.5)),
        (droplet, (0.5, 0.5)), (firefly, (0.75, 0.75)), (ripple, (1.5, 0.75)),
        (blink_marker, (1.5, 1.5)), (boost_trail, (1.5, 0.75)), (pointer, (1, 1)),
        (target_ring, (2, 1.5)), (vignette, (16, 9)),
    ):
        yield Sprite(f"effects/{draw.__name__}", size, draw)
    for draw in (alert, question, heart):
        yield Sprite(f"effects/{draw.__name__}", (1, 1), draw, below=0)
    yield Sprite("effects/water_line", (1.75, 1), water_line, below=1)
    yield Sprite("effects/view_cone", (5, 7.25), view_cone, behind=0)
    yield Sprite("effects/splash", (2.5, 2), splash, 8, below=0.5)
    yield Sprite("effects/poof", (2.75, 2.5), motifs.puff, 8)
    yield Sprite("effects/burst", (2.5, 2.5), burst, 8)
    yield Sprite("effects/dizzy", (1.25, 0.75), dizzy, 6)
