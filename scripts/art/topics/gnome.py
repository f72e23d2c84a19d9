"""The garden gnome: plain stone while it is watched, and in its true colours when it is not."""

from .. import motifs
from .. import palette as p
from ..canvas import OUTLINE, ball, soft, strips
from ..shapes import pebble, wave

# Hat, smock, face and beard.
PAINTED = (p.RED, p.BLUE, "#ffc9a8", p.WHITE)
PETRIFIED = ("#a987a1", p.shaded(p.STONE, 0.2), p.lit(p.STONE), p.lit(p.STONE, 0.5))


def gnome(c, awake=True, step=0, stride=0, lift=0, lean=0, arms=0):
    hat, smock, face, beard = PAINTED if awake else PETRIFIED
    for x, lag in ((18, 0.5), (-14, 0)):
        ahead, raised = motifs.footfall(step, stride, lag)
        c.ellipse(x + ahead, raised - 8 - lift / 2, 18, 10, soft(p.IRON), ink=OUTLINE)
    with c.at(0, -lift, lean):
        for side in (-1, 1):
            with c.at(side * 28, -62, -side * (25 + arms)):
                c.line("M0 0V22", smock, 15, ink=3)
                c.circle(0, 30, 9, face, ink=3)
        c.path("M-26-80Q-44-40-36-16Q0-4 36-16Q44-40 26-80Z", ball(smock), ink=OUTLINE)
        c.line("M-36-30Q0-20 36-30", p.IRON, 7)
        c.ellipse(4, -92, 32, 26, face, ink=OUTLINE)
        c.path("M-28-90Q-10-76 8-82Q26-78 36-90Q44-52 10-26Q-34-48-28-90Z", soft(beard, 0.2), ink=3)
        for x in (-6, 22):
            if awake:
                c.glow(x, -96, 17, p.GOLD)
                c.ellipse(x, -95, 6, 7, p.GOLD, ink=2.5)
                c.circle(x + 1, -95, 2.6, p.INK)
            else:
                motifs.eye(c, x, -98, 5.5, "shut")
        if awake:
            c.path("M-6-70Q10-64 26-71Q12-46-6-70Z", p.PLUM, ink=2.5)
        c.circle(10, -83, 10, ball(p.mix(face, hat, 0.3)), ink=3)
        c.path("M-33-100Q-26-146-20-182Q22-160 39-104Q4-114-33-100Z", soft(hat), ink=OUTLINE)
        if not awake:
            c.line("M14-146 4-134 11-126 5-116", width=2)
            c.path(pebble(c.random, -18, -114, 11, 7) + pebble(c.random, -27, -42, 8, 9), p.MOSS)


def frozen(c):
    gnome(c, awake=False)


def idle(c, t):
    gnome(c, lift=wave(t), lean=2 * wave(t), arms=30 + 10 * wave(t, 2))


def walk(c, t):
    gnome(c, True, t, 15, 3 + 3 * wave(t, 2), 4 + 6 * wave(t), 60 + 10 * wave(t))


def run(c, t):
    gnome(c, True, t, 24, 8 + 6 * wave(t, 2), 10 + 4 * wave(t), 100 + 16 * wave(t, 2))


def sprites():
    return strips("characters/gnome", (2, 2.25), 0.25, {frozen: 1, idle: 8, walk: 8, run: 8})
