"""Small things that turn up in many sprites."""

from .canvas import OUTLINE, ball, linear, radial, soft
from .palette import AMBER, BARK, FLAME, GOLD, INK, IRON, NIGHT, ROSE, WHITE, WOOD, lit, mix
from .shapes import cloud, twinkle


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


def blossom(c, x, y, radius, colour):
    c.path(cloud(x, y, radius * 0.45, radius * 0.42, 5, 3.2, x + y), colour)
    c.circle(x, y, radius * 0.3, AMBER if colour == GOLD else GOLD)
