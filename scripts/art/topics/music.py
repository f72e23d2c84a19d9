"""The gramophone and its records."""

from .. import motifs
from .. import palette as p
from ..canvas import Sprite, ball, linear, radial, soft

VINYL = "#453b70"


def sticker(c, colour=p.WHITE):
    c.circle(0, 0, 22, colour)
    c.circle(0, 0, 4.5, p.INK)


def record(c):
    c.circle(0, 0, 58, VINYL, ink=3, edge=p.LILAC)
    for radius in (31, 40, 49):
        c.circle(0, 0, radius, "none", ink=1.5, edge=p.STONE, opacity=0.4)
    for turn in (0, 180):
        with c.at(turn=turn):
            c.path("M0 0L22-51A56 56 0 0 1 46-32Z", p.WHITE, opacity=0.17)
    # A pale ring round the label, so that a label of any colour stands out on the dark vinyl.
    c.circle(0, 0, 27, p.MOONLIGHT)
    sticker(c, p.GOLD)


def sleeve(c):
    c.rect(-52, -52, 104, 104, soft(p.mix(p.PLUM, p.IRON, 0.5)), corner=10, ink=3, edge=p.LILAC)
    c.circle(0, 0, 38, p.NIGHT, opacity=0.4)
    c.line("M-12-4V-13a12 12 0 0 1 24 0V-4", p.STONE, 6, ink=2)
    c.rect(-19, -5, 38, 29, linear((0, p.STRAW), (1, p.WOOD)), corner=7, ink=2)
    c.circle(0, 8, 4.5, p.INK)


def gramophone(c):
    with c.at(scale=1.5):
        cabinet_and_horn(c)


def cabinet_and_horn(c):
    motifs.ground_shadow(c, 56)
    c.rect(-46, -10, 92, 12, p.BARK, corner=4, ink=2.5)
    c.rect(-40, -40, 80, 32, soft(p.WOOD), corner=4, ink=2.5)
    c.rect(-28, -32, 56, 16, p.shaded(p.WOOD), corner=5)
    motifs.blossom(c, 0, -24, 6, p.STRAW)
    c.line("M41-26H52V-16H59", p.STRAW, 3.5, ink=2)
    c.ellipse(2, -43, 40, 8, VINYL, ink=2.5)
    c.ellipse(2, -44, 12, 2.6, p.ROSE)
    c.line("M-8-46L-32-52Q-46-60-34-76", p.AMBER, 6, ink=2.5)
    c.path("M-39-74Q-14-96-4-130L42-68Q4-84-30-70Z", ball(p.GOLD), ink=2.5)
    with c.at(20, -99, turn=-36):
        c.ellipse(0, 0, 21, 40, p.GOLD, ink=2.5)
        c.ellipse(1, 0, 16, 34, radial((0, p.BARK), (0.5, p.ORANGE), (1, p.AMBER), centre=(30, 50)))


def sprites():
    yield Sprite("music/record", (1.25, 1.25), record)
    yield Sprite("music/sticker", (1.25, 1.25), sticker)
    yield Sprite("music/sleeve", (1.25, 1.25), sleeve)
    yield Sprite("music/gramophone", (2, 2.5), gramophone, below=0.3)
