"""The duckling that the player sees home."""

from .. import motifs
from .. import palette as p
from ..canvas import OUTLINE, ball, soft, strips
from ..shapes import arch, wave

DOWN = "#ffdd5e"


def duckling(c, step=0, stride=0, lift=0, lean=0, flap=0, eyes="open", gape=0):
    for x, lag in ((10, 0.5), (-10, 0)):
        ahead, raised = motifs.footfall(step, stride, lag)
        with c.at(x + ahead, raised - 3 - lift * 0.8, -ahead):
            c.path("M-4-14H2V-4L15-3 13 4H-5Z", p.AMBER, ink=2.5)
    with c.at(0, -lift, lean):
        c.path("M-42-52Q-24-44-8-52C40-62 40-10 0-10C-30-10-42-28-42-52Z", ball(DOWN), ink=OUTLINE)
        with c.at(-2, -36, flap):
            c.path("M3-6Q-10-10-25-4Q-18 14 0 9", p.mix(DOWN, p.AMBER, 0.4), ink=2.5)
        c.line("M10-90q-2-10-10-11M12-90q2-10 8-12", DOWN, 4, ink=2.5)
        c.circle(12, -67, 26, ball(DOWN, 0.2), ink=OUTLINE)
        with c.at(31, -60, gape):
            c.ellipse(7, 1, 10, 4, p.ORANGE, ink=2.5)
        c.ellipse(39, -63, 13, 5.5, soft(p.AMBER, 0.1), ink=2.5)
        motifs.cheek(c, 6, -57, 7)
        motifs.eye(c, 16, -71, 6, eyes)


def idle(c, t):
    duckling(c, lean=3 * wave(t), eyes=motifs.blink(t))


def walk(c, t):
    duckling(c, t, 12, 3 + 3 * wave(t, 2), 8 * wave(t), 10 * wave(t))


def run(c, t):
    duckling(c, t, 18, 7 + 5 * wave(t, 2), 12, 45 + 35 * wave(t, 2), gape=30)


def frozen(c, t):
    duckling(c, lift=-3, lean=-6 + 3 * wave(t), flap=70, eyes="wide", gape=35)


def cheer(c, t):
    duckling(c, lift=28 * arch(t), lean=-10, flap=50 + 35 * wave(t, 2), eyes="shut", gape=35)


def sprites():
    poses = {idle: 12, walk: 8, run: 8, frozen: 4, cheer: 8}
    return strips("characters/duckling", (1.5, 1.75), 0.25, poses)
