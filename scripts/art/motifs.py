"""Small things that turn up in many sprites."""

from dataclasses import dataclass

from .canvas import OUTLINE, ball, linear, radial, soft
from .palette import (
    AMBER, BARK, FLAME, GOLD, INK, IRON, LILAC, NIGHT, RED, ROSE, WHITE, WOOD, lit, mix,
)
from .shapes import arch, cloud, coords, ease_out, leaf, polar, twinkle, wave


def ground_shadow(c, radius, y=0, opacity=0.42):
    with c.at(0, y, scale=(1, 0.38)):
        c.circle(0, 0, radius, radial((0.5, NIGHT, 1), (1, NIGHT, 0)), opacity=opacity)


def eye(c, x, y, size=7, mood="open"):
    """`mood` is "open", "shut", "wide" or "dazed"."""
    with c.at(x, y, scale=size / 7):
        if mood == "shut":
            c.line("M-6 1Q0 7 6 1")
        elif mood == "dazed":
            c.line("M0 0a2 2 0 0 1 4 0a5 5 0 0 1-10 0a7 7 0 0 1 13-4", width=2.8)
        elif mood == "wide":
            c.ellipse(0, 0, 9, 11, WHITE, ink=2.5)
            c.circle(1, 0, 3.6, INK)
        else:
            c.ellipse(0, 0, 6.2, 8.4, INK)
            c.circle(1.8, -3.2, 2.7, WHITE)


def blink(time):
    """The mood of an eye that shuts once, late in a loop of eight frames or more."""
    return "shut" if 0.74 < time < 0.83 else "open"


def cheek(c, x, y, size=9):
    c.ellipse(x, y, size, size * 0.62, ROSE, opacity=0.7)


def lantern(c, light=GOLD, flicker=0, frame=IRON):
    """Hangs from the origin, 56 long. It is out when `light` is None."""
    c.circle(0, 5, 6, "none", ink=3)
    if light:
        glass = radial((0, FLAME), (0.45, lit(light, 0.3)), (1, mix(light, AMBER, 0.35)))
    else:
        glass = linear((0, "#8f9cd0"), (1, "#535a94"))
    c.path("M-12 18Q-22 34-12 50H12Q22 34 12 18Z", glass, ink=3)
    if light:
        with c.at(0, 44, turn=7 * flicker, scale=(1, 1 + 0.12 * flicker)):
            c.path("M0-20Q12-2 0 0Q-12-2 0-20Z", WHITE)
    else:
        c.line("M0 48V40M-9 26Q-12 32-11 37", lit(frame, 0.6), 2.5)
    c.path("M-16 20Q-10 9 0 9T16 20Z", soft(frame), ink=2.5)
    c.rect(-14, 49, 28, 6, frame, corner=3, ink=2.5)


def acorn(c):
    """Centred on the origin, 80 tall."""
    c.path("M-25-8Q-30 28 0 40Q30 28 25-8Z", ball(mix(AMBER, WOOD, 0.3)), ink=OUTLINE)
    c.line("M15 4Q15 17 8 24", FLAME, 5, opacity=0.8)
    c.line("M0-28Q0-37 7-40", BARK, 5, ink=2.5)
    c.path("M-32-6Q-32-30 0-30T32-6Q0 5-32-6Z", soft(mix(WOOD, BARK, 0.5)), ink=OUTLINE)
    c.line("M-22-13q5 7 11 1q6 7 11 0q6 7 11 0q6 6 11-1M-13-22q4 5 9 0q4 5 9 0q4 5 9 0", WOOD, 2.5)


def spark(c, radius=30):
    c.path(twinkle(0, 0, radius, 0.26), radial((0, WHITE), (0.4, FLAME), (0.8, GOLD)),
           ink=radius / 11, edge=AMBER)


def heart(c):
    c.path("M0 36C-62-4-32-56 0-20C32-56 62-4 0 36Z", ball(mix(RED, ROSE, 0.3)), ink=4.5)
    c.line("M-25-12Q-23-22-14-20", WHITE, 5)


def blossom(c, x, y, radius, colour):
    petals = (polar(x + y + 72 * i, radius * 0.6, centre=(x, y)) for i in range(5))
    c.line("".join(f"M{coords(petal)}h.1" for petal in petals), colour, radius * 0.8)
    c.circle(x, y, radius * 0.3, AMBER if colour == GOLD else GOLD)


@dataclass(frozen=True)
class Foliage:
    """The colours of a plant, from its hollows to its tips, and of what grows or lies on it."""

    dark: str
    middle: str
    light: str
    tips: str
    blooms: tuple = ()


EVERGREEN = Foliage("#11363f", "#1b5a4c", "#368459", "#66b474")
FLOWERING = Foliage("#153a44", "#205a4e", "#34795b", "#62ad7c", (ROSE, WHITE, LILAC))
SPRING = Foliage("#1d5a45", "#3a8a52", "#72c068", "#c0ec8f")
AUTUMN = Foliage("#42213c", "#80393c", "#b8643a", "#e39a4a")
FROSTED = Foliage("#1f3860", "#39648a", "#6c9fbd", "#dcf1ff")


def clump(c, x, y, radius, foliage, leaves=4):
    """One rounded bunch of leaves, lit from above."""
    crest = mix(foliage.middle, foliage.light, c.random.choice((0.55, 0.8, 1)))
    hollow = mix(foliage.middle, foliage.dark, 0.45)
    paint = radial((0, crest), (0.65, foliage.middle), (1, hollow), centre=(52, 22), radius=80)
    c.path(cloud(x, y, radius, radius * 0.86, 8, 1.32, c.random.uniform(0, 45)), paint)
    marks = ""
    for i in range(leaves):
        angle = -165 + 150 * (i + c.random.random()) / leaves
        place = polar(angle, radius * c.random.uniform(0.15, 0.6), centre=(x, y))
        marks += leaf(*place, c.random.uniform(13, 19), angle + c.random.uniform(-25, 25), 0.5)
    c.path(marks, foliage.tips, opacity=c.random.uniform(0.3, 0.8))


def crown(c, x, y, rx, ry, foliage, ink=0):
    """A ball of foliage: a bush, or the top of a tree."""
    c.path(cloud(x, y, rx, ry, int(8 + rx / 10), 1.16), foliage.dark, ink=ink)
    count = int(4 + rx * ry / 520)
    golden_angle = 137.5
    reaches = (((i + 0.5) / count) ** 0.5 for i in range(count))
    places = [
        polar(i * golden_angle, (rx - 22) * reach, (ry - 22) * reach, (x, y - 4))
        for i, reach in enumerate(reaches)
    ]
    for u, v in sorted(places, key=lambda place: -place[1]):
        depth = max(0, (v - y + ry * 0.3) / ry) * 0.6
        tones = (mix(t, foliage.dark, depth) for t in (foliage.middle, foliage.light, foliage.tips))
        clump(c, u, v, 24 + rx / 14, Foliage(foliage.dark, *tones))
    for place, colour in zip(c.random.sample(places, count // 2), foliage.blooms * count):
        blossom(c, *place, 10, colour)


def footfall(step, stride, lag=0):
    """Where a foot is, from its resting place, `step` of the way through a walking cycle."""
    return stride * wave(step, lag=lag), -stride * 0.5 * max(0, wave(step, lag=lag - 0.25))


def puff(c, t):
    """A ring of smoke that spreads and thins away as `t` goes from 0 to 1."""
    for angle in range(0, 360, 45):
        size = 40 * arch(0.3 + 0.7 * t) * c.random.uniform(0.8, 1.1)
        x, y = polar(angle, 22 + 68 * ease_out(t), 18 + 56 * ease_out(t))
        c.path(cloud(x, y, size, size * 0.9, 6, 1.35), soft(mix(WHITE, LILAC, 0.2 + t / 2), 0.2))


def snores(c, t):
    """Two Zs that drift up and to the right."""
    for rise in (t / 2, t / 2 + 0.5):
        with c.at(30 * rise, -42 * rise, 10, 0.6 + rise * 0.7, min(1, 3 - 3 * rise)):
            c.line("M-7-7H7L-7 7H7", WHITE, 4, ink=1.5)
