"""What is drawn over a level: buttons, markers, the touch controls and the grades."""

from functools import partial

from .. import motifs
from .. import palette as p
from ..canvas import Sprite, ball, linear, radial, soft
from ..shapes import cloud, leaf, polar, polygon, star, twinkle

DARK = "#12313a"
RIM = "#4c9185"


def slot(c):
    c.circle(0, 3, 46, p.NIGHT, opacity=0.4)
    c.circle(0, 0, 45, radial((0.4, "#1d4a4e"), (1, DARK)), ink=3, edge=RIM)
    c.circle(0, 0, 39, "none", ink=1, edge=RIM, opacity=0.35)


def pause(c):
    for x in (-26, 8):
        c.rect(x, -30, 18, 60, p.CREAM, corner=7)


def guide(c):
    for side in (-1, 1):
        with c.at(scale=(side, 1)):
            c.path("M3-22Q20-36 42-28V28Q20 20 3 34Z", p.CREAM)
            c.line("M12-10Q22-16 33-13M12 3Q22-3 33 0M12 16Q22 10 33 13", RIM, 3.5)


def close(c):
    c.line("M-22-22 22 22M22-22-22 22", p.CREAM, 13)


def paw(c):
    c.path("M0 0C20 0 36 24 24 34C16 40 8 33 0 33S-16 40-24 34C-36 24-20 0 0 0Z", p.CREAM)
    for x, y, turn in ((-32, -5, -25), (-13, -24, -8), (13, -24, 8), (32, -5, 25)):
        with c.at(x, y, turn):
            c.ellipse(0, 0, 10, 14, p.CREAM)


def upgrade(c):
    c.path("M0-42 36-2H16V38H-16V-2H-36Z", soft(p.SKY), ink=4)


def marker(c):
    c.path("M0 45-25-1A29 29 0 1 1 25-1Z", soft(p.mix(p.RED, p.ROSE, 0.5), 0.1), ink=6)
    c.circle(0, -16, 11, p.WHITE)


def joystick_ring(c):
    c.circle(0, 0, 96, p.NIGHT, opacity=0.45)
    c.circle(0, 0, 96, "none", ink=4, edge=p.CREAM, opacity=0.7)
    for angle in range(0, 360, 90):
        with c.at(turn=angle):
            c.line("M-11-70 0-81 11-70", p.CREAM, 5, opacity=0.7)


def rays(c):
    for angle in range(0, 360, 24):
        for reach in (196, 165, 130):
            wedge = polygon(((0, 0), polar(angle - 5, reach), polar(angle + 5, reach)))
            c.path(wedge, p.GOLD, opacity=0.13)


def laurel(c, radius, leaves, colour):
    for side in (-1, 1):
        with c.at(scale=(side, 1)):
            for i in range(leaves):
                angle = 62 - 19 * i
                for lean in (-58, -108):
                    c.path(leaf(*polar(angle, radius), 50, angle + lean, 0.4), soft(colour), ink=4)


def crest(c):
    with c.at(0, -4):
        laurel(c, 136, 6, p.LEAF)
    c.path("M0-138Q60-100 112-108Q128 70 0 150Q-128 70-112-108Q-60-100 0-138Z", soft(p.GOLD), ink=6)
    c.path("M0-114Q50-84 93-87Q100 56 0 126Q-100 56-93-87Q-50-84 0-114Z",
           linear((0, p.VIOLET), (1, p.SHADOW)), ink=4)
    with c.at(0, -92, scale=3):
        motifs.lantern(c)


def medal(c, metal, ribbon, emblem, leaves):
    for side in (-1, 1):
        with c.at(scale=(side, 1)):
            c.path("M8 50 44 190 72 158 114 166 70 30Z", soft(ribbon), ink=6)
            c.line("M44 60 70 146", p.lit(ribbon, 0.5), 7)
    with c.at(0, -28):
        laurel(c, 138, leaves, p.LEAF)
        c.path(cloud(0, 0, 118, 118, 18, 1.15), soft(metal), ink=6)
        c.circle(0, 0, 95, ball(p.shaded(metal, 0.3)), ink=5, edge=p.shaded(metal, 0.6))
        c.circle(0, 0, 104, "none", ink=3, edge=p.lit(metal, 0.7), opacity=0.8)
        emblem(c)
        c.path(twinkle(-78, -80, 24, 0.18), p.WHITE)


def star_emblem(c):
    c.glow(0, 0, 100, p.FLAME, 0.8)
    c.path(star(0, 5, 88, 46), ball(p.lit(p.GOLD, 0.35), 0.15), ink=6)
    for side in (-1, 1):
        motifs.eye(c, 17 * side, 2, 7)
        motifs.cheek(c, 30 * side, 17, 8)
    c.line("M-8 17Q0 26 8 17", width=4)


def lantern_emblem(c):
    with c.at(0, -76, scale=2.7):
        motifs.lantern(c)


def spark_emblem(c):
    c.path(twinkle(0, 0, 78, 0.28), ball(p.WHITE, 0.2), ink=6)


def acorn_emblem(c):
    with c.at(turn=14, scale=1.75):
        motifs.acorn(c)


GRADES = {
    "star": (p.lit(p.GOLD, 0.2), p.VIOLET, star_emblem, 7),
    "gold": (p.GOLD, p.RED, lantern_emblem, 4),
    "silver": ("#cfd8ee", p.BLUE, spark_emblem, 0),
    "bronze": ("#d08a55", p.MOSS, acorn_emblem, 0),
}


def sprites():
    for draw in (slot, pause, guide, close, paw, upgrade, marker):
        yield Sprite(f"hud/{draw.__name__}", (1, 1), draw)
    yield Sprite("hud/joystick_ring", (2, 2), joystick_ring)
    for draw in (rays, crest):
        yield Sprite(f"hud/{draw.__name__}", (4, 4), draw)
    for name, (metal, ribbon, emblem, leaves) in GRADES.items():
        draw = partial(medal, metal=metal, ribbon=ribbon, emblem=emblem, leaves=leaves)
        yield Sprite(f"grades/{name}", (4, 4), draw)
