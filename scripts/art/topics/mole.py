"""The mole, who lobs turnips from its hill."""

from .. import motifs
from .. import palette as p
from ..canvas import OUTLINE, Sprite, ball, soft, strips
from ..shapes import cloud, ease_out, leaf, oval, wave

VELVET = "#6a5f8c"
EARTH = p.mix(p.MUD, p.WOOD, 0.4)


def turnip(c):
    for angle in (-125, -55, -90):
        c.path(leaf(0, -14, 30, angle, 0.4), p.LEAF, ink=2.5)
    bulb = "M0-20C32-20 30 16 6 22L0 34-6 22C-30 16-32-20 0-20Z"
    c.path(bulb, soft(p.WHITE, 0.15))
    c.path("M-23 1C-26-26 26-26 23 1Q0 8-23 1Z", "#c45cb0")
    c.line(bulb, width=3)


def paw(c, x, turn, loaded=False):
    with c.at(x, -62, turn):
        c.line("M0 0V-26", VELVET, 17, ink=3)
        if loaded:
            with c.at(0, -60, scale=0.85):
                turnip(c)
        c.line("M-8-38l-3-11M0-40v-12M8-38l3-11", p.CREAM, 4.5, ink=2)
        c.circle(0, -33, 13, p.lit(p.ROSE, 0.2), ink=3)


def mole(c, bob=0, arm=-140, loaded=False, eyes="shut"):
    motifs.ground_shadow(c, 92)
    c.ellipse(0, -22, 56, 18, p.NIGHT)
    with c.at(scale=(1 - bob, 1 + bob)):
        c.path("M-42-14C-54-150 54-150 42-14Z", ball(VELVET), ink=OUTLINE)
        c.ellipse(6, -38, 25, 24, p.lit(VELVET, 0.3))
        for x in (-4, 25):
            c.circle(x, -90, 12, p.FROST, ink=3)
            motifs.eye(c, x, -91, 4.6, eyes)
        c.rect(11, -66, 12, 11, p.WHITE, corner=2, ink=2)
        c.ellipse(18, -72, 15, 10, ball(p.ROSE), ink=3)
        c.path("M-36-106C-32-150 36-150 36-108L48-104Q4-112-40-100Z", soft(p.GOLD), ink=OUTLINE)
        c.circle(17, -122, 8, p.FLAME, ink=3)
    c.path(cloud(0, -8, 72, 19, 12, 1.2), soft(EARTH, 0.45), ink=OUTLINE)
    c.path(oval(-38, -8, 7, 4) + oval(8, 0, 6, 4) + oval(42, -10, 5, 3), p.lit(EARTH))
    paw(c, 38, 150)
    paw(c, -36, arm, loaded)


def idle(c, t):
    mole(c, 0.025 * wave(t), -150, eyes=motifs.blink(t))


def throw(c, t):
    """The turnip leaves the paw after the fifth frame."""
    if t < 0.6:
        mole(c, -0.15 * t, -20 - 50 * ease_out(t * 2), True, "open")
    else:
        mole(c, 0.25 * (1 - t), 75 + 240 * (t - 0.6))


def sprites():
    yield from strips("characters/mole", (2.75, 2.25), 0.375, {idle: 12, throw: 8})
    yield Sprite("characters/mole/turnip", (1, 1), turnip)
