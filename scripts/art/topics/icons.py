"""The HUD's icons, and the old owl who greets each attempt."""

from .. import motifs
from .. import palette as p
from ..canvas import OUTLINE, Sprite, ball, soft
from ..shapes import twinkle, wave

FEATHERS = "#8a6a72"


def blink(c):
    c.line("M-34 30Q-30-2-4-10", p.SKY, 7, ink=3)
    c.circle(-33, 31, 10, p.BLUE, ink=OUTLINE)
    c.path(twinkle(12, -12, 34, 0.26), ball(p.FROST, 0.2), ink=4)
    c.path(twinkle(28, 30, 13, 0.25), p.SKY, ink=3)


def boost(c):
    for x, colour in ((-38, p.ORANGE), (-4, p.GOLD)):
        c.path(f"M{x}-32h22l25 32-25 32h-22l22-32Z", soft(colour, 0.15), ink=4)


def lantern(c):
    with c.at(0, -43, scale=1.55):
        motifs.lantern(c)


def spark(c):
    motifs.spark(c, 45)


def acorn(c):
    with c.at(turn=14, scale=1.08):
        motifs.acorn(c)


def life(c):
    with c.at(scale=1.15):
        motifs.heart(c)


def clock(c):
    c.line("M0-30V-41M-8-42H8", p.GOLD, 7, ink=3)
    c.circle(0, 7, 38, soft(p.GOLD), ink=4)
    c.circle(0, 7, 28, p.CREAM, ink=2.5)
    c.line("M0-12V7L13 15", width=5)


def tally(c):
    c.line("M2-38Q-3 0 0 38", p.CREAM, 10, ink=3)


def owl_face(c, eyes, gape):
    c.path("M0-48C-40-104-116-72-102-6C-94 40-30 46 0 34C30 46 94 40 102-6C116-72 40-104 0-48Z",
           soft(p.CREAM, 0.15))
    for side in (-1, 1):
        with c.at(scale=(side, 1)):
            c.circle(48, -18, 38, p.WHITE if eyes == "open" else p.CREAM)
            if eyes == "open":
                c.circle(45, -15, 25, ball(p.AMBER))
                c.circle(45, -15, 16, p.INK)
                c.circle(45 + side * 7, -22, 6, p.WHITE)
                c.path("M14-34A38 38 0 0 1 84-30Q50-44 14-34Z", p.lit(FEATHERS), ink=3)
            else:
                motifs.eye(c, 48, -20, 22, eyes)
            c.circle(48, -18, 39, "none", ink=10)
            c.circle(48, -18, 39, "none", ink=5, edge=p.GOLD)
            c.path("M14-62Q50-102 118-84L104-76 116-64Q60-78 14-62Z", p.WHITE, ink=OUTLINE)
    c.line("M-9-22Q0-30 9-22", p.GOLD, 5, ink=2.5)
    c.ellipse(0, 24, 12, 9 + 13 * gape, p.PLUM, ink=OUTLINE)
    c.path("M-16 8Q0-10 16 8Q12 26 0 36Q-12 26-16 8Z", soft(p.AMBER), ink=OUTLINE)


def owl(c, eyes="open", gape=0, tilt=0):
    c.line("M-164 168Q0 150 164 164", p.BARK, 22, ink=4)
    c.ellipse(0, 62, 112, 94, ball(FEATHERS), ink=5)
    c.ellipse(0, 84, 68, 66, soft(p.mix(p.CREAM, FEATHERS, 0.2), 0.2))
    speckles = ((-42, 96), (-10, 100), (22, 96), (-26, 122), (6, 122))
    c.line("".join(f"M{x} {y}q10 14 20 0" for x, y in speckles), FEATHERS, 4)
    for side in (-1, 1):
        with c.at(scale=(side, 1)):
            c.path("M96 10C146 40 132 120 98 144C70 110 66 50 96 10Z",
                   soft(p.shaded(FEATHERS)), ink=5)
            c.line("M26 150v14M39 149v16M52 150v13", p.AMBER, 10, ink=3)
    c.path("M-92 26Q0 66 92 26L88 54Q0 96-88 54Z", soft(p.PLUM), ink=4)
    c.path("M34 62 66 54 78 116 44 122Z", soft(p.PLUM), ink=4)
    c.line("M46 104 71 99", p.GOLD, 5)
    with c.at(0, -22, tilt):
        c.path("M-70-104Q0-130 70-104L116-146Q128-100 114-70C146 20 80 66 0 66S-146 20-114-70"
               "Q-128-100-116-146Z", ball(FEATHERS), ink=5)
        owl_face(c, eyes, gape)


def owl_idle(c, t):
    owl(c, motifs.blink(t), tilt=2 * wave(t))


def owl_talking(c, t):
    owl(c, gape=max(0, wave(t, lag=0.1) + 0.3), tilt=wave(t))


def sprites():
    for draw in (blink, boost, lantern, spark, acorn, life, clock):
        yield Sprite(f"icons/{draw.__name__}", (1, 1), draw)
    yield Sprite("icons/tally", (0.25, 1), tally)
    yield Sprite("portraits/owl", (3.75, 3.75), owl)
    yield Sprite("portraits/owl_idle", (3.75, 3.75), owl_idle, 12)
    yield Sprite("portraits/owl_talking", (3.75, 3.75), owl_talking, 4)
