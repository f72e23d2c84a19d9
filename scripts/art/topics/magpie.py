"""The magpie, who flies a path and takes whatever shines.

A rider is turned to its heading, so every flying view points up.
"""

from .. import motifs
from .. import palette as p
from ..canvas import OUTLINE, Sprite, ball, linear, strips
from ..shapes import leaf, wave

PLUMAGE = "#3d3a70"
SHEEN = linear((0, PLUMAGE), (0.5, p.BLUE), (1, "#4fd6c0"))


def wing(c):
    """Spread to the right of the shoulder."""
    for angle, length in ((58, 52), (40, 64), (22, 76), (4, 84), (-12, 86)):
        c.path(leaf(34, -8, length, angle, 0.26), p.WHITE, ink=3)
    c.path("M0-18Q40-42 80-24Q70 0 56 6Q50 22 34 22Q22 36 0 26Z", SHEEN, ink=OUTLINE)
    c.ellipse(16, 0, 12, 17, p.WHITE)


def from_above(c, span, sweep):
    for angle in (76, 104, 90):
        c.path(leaf(0, 20, 104 - abs(angle - 90), angle, 0.22), SHEEN, ink=3)
    for side in (-1, 1):
        with c.at(side * 10, -12, side * sweep, (side * span, 1)):
            wing(c)
    c.ellipse(0, -4, 22, 42, ball(PLUMAGE), ink=OUTLINE)
    c.path("M-9-68 0-96 9-68Z", p.GOLD, ink=3)
    c.circle(0, -52, 22, ball(PLUMAGE), ink=OUTLINE)
    for x in (-13, 13):
        motifs.eye(c, x, -60, 4.6, "wide")


def profile(c, beat=None):
    """Faces right. The wing is folded unless it is given a place in its beat, from -1 to 1."""
    for angle in (176, 188):
        c.path(leaf(-24, 0, 96, angle, 0.2), SHEEN, ink=3)
    c.ellipse(0, 0, 44, 28, ball(PLUMAGE), ink=OUTLINE)
    c.path("M-30 12Q0-4 26 6Q22 26-2 26Q-20 25-30 12Z", p.WHITE)
    c.path("M58-30 88-19 58-12Z", p.GOLD, ink=3)
    c.circle(42, -22, 23, ball(PLUMAGE), ink=OUTLINE)
    motifs.eye(c, 48, -25, 5.6, "wide")
    if beat is None:
        c.path(leaf(22, -10, 72, 174, 0.42), SHEEN, ink=3)
        c.ellipse(4, -11, 14, 7, p.WHITE)
    else:
        with c.at(0, -8, 90, (-beat * 0.9, 1)):
            wing(c)


def flap(c, t):
    from_above(c, 0.8 + 0.2 * wave(t), 14 * wave(t, lag=0.25))


def side(c, t):
    """Upright when it heads east."""
    with c.at(turn=-90):
        profile(c, wave(t, lag=0.06))


def glide(c, t):
    from_above(c, 0.95 + 0.05 * wave(t), 12 + 5 * wave(t))


def perched(c):
    c.line("M-4-30-6-3H6M12-30V-3H24", p.GOLD, 4, ink=2)
    with c.at(0, -50, -14):
        profile(c)


def sprites():
    yield from strips("characters/magpie", (3, 2.75), None, {flap: 8, side: 8, glide: 8})
    yield Sprite("characters/magpie/perched", (2.5, 1.5), perched, below=0.25)
