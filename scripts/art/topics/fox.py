"""The fox, who seeks the player and comes and goes in a puff."""

from .. import motifs
from .. import palette as p
from ..canvas import OUTLINE, Sprite, soft, strips
from ..shapes import arch, cloud, coords, ease_out, leaf, polar, wave

FUR = "#f07a38"
SOCKS = "#553048"


def leg(c, x, step, stride, lag, lift):
    ahead, raised = motifs.footfall(step, stride, lag)
    c.line(f"M{coords((x, -46 - lift), (x + ahead, raised - 7 - lift * 0.6))}h7", SOCKS, 12, ink=3)


def tail(c):
    brush = "M4 6C-50 22-92-14-80-82C-62-62-8-64 4-10Z"
    c.path(brush, soft(FUR))
    c.path("M-80-82Q-70-71-48-63L-56-54-52-40-66-42-68-26-78-30Q-85-54-80-82Z", p.CREAM)
    c.line(brush)


def head(c, eyes, snarl):
    for x, turn in ((16, 14), (-16, -14)):
        with c.at(x, -20, turn):
            c.path("M-17 2Q-16-28 0-46Q16-28 17 2Z", soft(FUR), ink=OUTLINE)
            c.path("M-8-6Q-7-22 0-32Q7-22 8-6Z", SOCKS)
    if snarl:
        c.path("M6 16 56 12Q50 44 14 34Z", p.PLUM, ink=OUTLINE)
        c.path("M26 22l6 12 5-13 6 9 5-13Z", p.WHITE)
    skull = "M-34-6C-30-42 30-44 37-10Q48-2 66 0C60 22 26 30 0 30Q-26 30-46 14L-36 10-46 2Z"
    c.path(skull, soft(FUR, 0.1))
    c.path("M-46 14Q-14-4 10 9Q36 14 64 4C56 22 26 30 0 30Q-26 30-46 14Z", p.CREAM)
    c.line(skull)
    c.ellipse(65, 1, 8, 6.5, p.INK)
    for x, y in ((0, -7), (25, -9)):
        motifs.eye(c, x, y, 6.4, eyes)
    if eyes == "open":
        c.line("M-10-19 8-13M19-15 32-21", width=4.5)
    c.line("M14 15Q26 24 44 18", width=2.8)


def fox(c, step=0, stride=0, lift=0, lean=0, wag=0, nod=0, gallop=False, eyes="open"):
    hind, fore = ((0.1, 0), (0.6, 0.5)) if gallop else ((0.5, 0), (0, 0.5))
    leg(c, -20, step, stride, hind[0], lift)
    leg(c, 34, step, stride, fore[0], lift)
    with c.at(0, -lift, lean):
        with c.at(-44, -60, wag):
            tail(c)
    leg(c, -36, step, stride, hind[1], lift)
    leg(c, 18, step, stride, fore[1], lift)
    with c.at(0, -lift, lean):
        c.ellipse(-3, -58, 51, 29, soft(FUR), ink=OUTLINE)
        c.path("M16-76 48-76Q56-46 32-32L28-41 20-38Q12-56 16-76Z", soft(p.CREAM, 0.15), ink=2.5)
        with c.at(38 + 14 * gallop, -98 + 12 * gallop, nod):
            head(c, eyes, gallop)


def idle(c, t):
    fox(c, lift=wave(t), wag=10 * wave(t), nod=4 * wave(t, lag=0.2), eyes=motifs.blink(t))


def walk(c, t):
    fox(c, t, 16, 2 * wave(t, 2), wag=8 * wave(t, lag=0.2), nod=8 + 3 * wave(t, 2))


def run(c, t):
    fox(c, t, 30, 9 + 7 * wave(t), 6 * wave(t, lag=0.25), -28 + 12 * wave(t), gallop=True)


def frozen(c, t):
    fox(c, lift=-8, wag=-30, nod=12 + 10 * wave(t), eyes="dazed")


def lunge(c, t):
    leap = arch(max(0, t - 0.25) / 0.75)
    fox(c, 0.8, 36 * leap, 52 * leap - 10, 26 * (t - 0.6) * leap, -30 * leap, gallop=leap > 0)


def vanish(c, t):
    if t < 0.5:
        with c.at(scale=(1 - 1.9 * t, 1 + 0.5 * t)):
            fox(c, eyes="shut")
    if t > 0.2:
        with c.at(0, -70):
            motifs.puff(c, (t - 0.2) / 0.75)


def emerge(c, t):
    grown = ease_out(t * 1.6)
    with c.at(scale=(0.2 + 0.8 * grown, 0.3 + 0.7 * grown + 0.15 * arch(t))):
        fox(c)
    with c.at(0, -70):
        motifs.puff(c, 0.15 + t * 0.95)


def sink(c, t):
    """Dives under a flurry of leaves."""
    with c.at(scale=(1 - 0.5 * t, 1 - t), opacity=min(1, 3.5 - 4 * t)):
        fox(c, eyes="shut")
    places = (polar(angle, 30 + 70 * t, 10 + 90 * arch(t), (0, -8)) for angle in range(-170, 0, 20))
    c.path("".join(leaf(x, y, 20, x * 5) for x, y in places), p.LEAF, opacity=min(1, 3 - 3 * t))


def burrow(c):
    c.path(cloud(0, 0, 80, 50, 9), soft(p.WOOD, 0.5), ink=3)
    c.ellipse(0, 2, 56, 34, p.BARK)
    c.ellipse(0, 8, 50, 27, p.NIGHT)
    for degrees in (-100, -65, -30):
        c.path(leaf(58, -16, 30, degrees, 0.4), FUR, ink=2)


def sprites():
    poses = {idle: 12, walk: 8, run: 8, frozen: 6, lunge: 8, vanish: 8, emerge: 8, sink: 8}
    yield from strips("characters/fox", (3.75, 2.75), 0.5, poses)
    yield Sprite("props/burrow", (2.25, 1.5), burrow)
