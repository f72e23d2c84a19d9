"""What the shop sells, each as a picture of its own and as the hedgehog wears it.

An accessory is drawn round its own origin. Its worn sprite has the hedgehog's pivot, so it fits
whichever slot of the wardrobe it is put in.
"""

from dataclasses import dataclass
from functools import partial
from typing import Callable

from .. import motifs
from .. import palette as p
from ..canvas import Sprite, ball, soft
from ..shapes import cloud, leaf, oval, polar, star, twinkle
from .hero import BACK, FACE, HEAD, NECK

INK = 3


def straw_hat(c):
    c.ellipse(0, 0, 56, 14, soft(p.STRAW), ink=INK)
    c.path("M-29-2Q-31-36 0-36T29-2Q0 7-29-2Z", soft(p.lit(p.STRAW), 0.2), ink=INK)
    c.path("M-28-13Q0-5 28-13L29-2Q0 7-29-2Z", p.RED, ink=2)
    c.line("M-46 1l7 3M-22 9h8M10 10h8M38 5l7-3M-12-26h8M6-21h8", p.WOOD, 2)
    motifs.blossom(c, -20, -8, 9, p.WHITE)


def acorn_cap(c):
    c.line("M0-30Q0-42 9-46", p.BARK, 6, ink=2.5)
    c.path(leaf(3, -36, 26, -165, 0.4), p.LEAF, ink=2.5)
    c.path("M-41 5Q-42-32 0-32T41 5Q0 14-41 5Z", soft(p.WOOD), ink=INK)
    c.line("M-33-4" + "q6.6 9 13.2 0" * 5 + "M-24-18" + "q6 8 12 0" * 4, p.BARK, 2.5)


def flower_crown(c):
    c.line("M-40 6Q0-10 40 6", p.HEDGE, 6, ink=2)
    for x, colour in zip(range(-34, 35, 17), (p.ROSE, p.WHITE, p.GOLD, p.LILAC, p.ROSE)):
        y = x * x / 150 - 4
        c.path(leaf(x, y, 24, x * 2 - 70, 0.35), p.LEAF, ink=2)
        c.path(cloud(x, y, 9, 9, 5, 1.7), colour, ink=2)
        c.circle(x, y, 4, p.AMBER)


def bobble_hat(c):
    c.path("M-35-2Q-36-42 0-42T35-2Z", soft(p.BLUE), ink=INK)
    c.line("M-27-20l9-7 9 7 9-7 9 7 9-7 9 7", p.FROST, 3.5)
    c.path("M-38-8Q0-16 38-8V7Q0-1-38 7Z", soft(p.FROST), ink=INK)
    c.line("".join(f"M{x} {x * x // 300 - 8}v7" for x in range(-28, 29, 8)), p.BLUE, 2)
    c.path(cloud(0, -48, 11, 11, 8), soft(p.WHITE), ink=INK)


def party_hat(c):
    c.path("M-23 0L0-58 23 0Q0 8-23 0Z", soft(p.ROSE), ink=INK)
    c.line("M-13-16L14-9M-6-34L8-29", p.FLAME, 5)
    c.line("M-23 1Q0 9 23 1", p.MINT, 6, ink=2)
    c.path(star(0, -60, 13, 6), p.GOLD, ink=2.5)


def toadstool_cap(c):
    c.ellipse(0, 3, 44, 9, p.CREAM, ink=INK)
    c.path("M-50 1Q-44-42 0-42T50 1Q0 4-50 1Z", ball(p.RED), ink=INK)
    c.path(oval(-27, -13, 8, 6) + oval(-5, -29, 9, 6) + oval(8, -9, 6, 5) + oval(29, -17, 7),
           p.WHITE)


def nightcap(c):
    c.path("M33 0Q26-46-14-42Q-46-38-54-4Q-42-20-30-20L-33 0Z", soft(p.LILAC), ink=INK)
    c.path(twinkle(8, -22, 8, 0.25) + twinkle(-16, -28, 6, 0.25), p.FLAME)
    c.line("M-32 2Q0-6 32 2", p.WHITE, 10, ink=2.5)
    c.circle(-55, 1, 9, ball(p.GOLD), ink=INK)


def rabbit_ears(c):
    for x, turn in ((-14, -104), (14, -78)):
        c.path(leaf(x, 0, 66, turn, 0.4), soft(p.WHITE, 0.2), ink=INK)
        c.path(leaf(*polar(turn, 12, centre=(x, 0)), 44, turn, 0.26), p.ROSE)
    c.line("M-32 8Q0-10 32 8", p.ROSE, 6, ink=2.5)


def top_hat(c):
    c.ellipse(0, 1, 42, 10, soft(p.IRON), ink=INK)
    c.path("M-23 0L-28-50Q0-59 28-50L23 0Q0 6-23 0Z", soft(p.lit(p.IRON, 0.08)), ink=INK)
    c.path("M-24-14Q0-8 24-14L23-2Q0 4-23-2Z", p.PLUM, ink=2)
    c.line("M17-44L15-22", p.STONE, 4)
    c.rect(0, -11, 11, 11, "none", corner=2, ink=2.5, edge=p.GOLD)


def wizard_hat(c):
    c.ellipse(0, 1, 52, 11, soft(p.shaded(p.VIOLET)), ink=INK)
    c.path("M-27-1Q-16-30-13-50L-34-52Q-8-80 8-58Q18-36 28-1Q0 8-27-1Z", soft(p.VIOLET), ink=INK)
    c.line("M-23-6Q0 2 24-6", p.GOLD, 5)
    c.path(star(4, -24, 10, 4.5) + star(-3, -48, 6, 3), p.FLAME)


def crown(c):
    c.path("M-28 3L-35-32-16-16 0-40 16-16 35-32 28 3Q0 9-28 3Z", soft(p.GOLD, 0.2), ink=INK)
    for x, y in ((-35, -33), (0, -41), (35, -33)):
        c.circle(x, y, 5, p.WHITE, ink=2.5)
    for x, colour in ((-17, p.BLUE), (0, p.RED), (17, p.LEAF)):
        c.circle(x, -4, 5, colour, ink=2)


def spectacles(c):
    c.line("M-27-3L-42-8", p.GOLD, 3, ink=1.5)
    for x, y, radius in ((-14, 0, 13), (13, -3, 12)):
        c.circle(x, y, radius, p.FROST, opacity=0.35)
        c.line(oval(x, y, radius), p.GOLD, 3, ink=1.5)


def star_glasses(c):
    c.line("M-26-3L-42-8", p.ROSE, 3, ink=1.5)
    for x, y in ((-15, 0), (15, -3)):
        c.path(star(x, y, 21, 12), p.ROSE, ink=2.5)
        c.path(star(x, y, 13, 8), p.SHADOW)
        c.line(f"M{x - 2} {y}l4-4", p.WHITE, 2)


def moustache(c):
    for side in (-1, 1):
        with c.at(scale=(side, 1)):
            c.path("M0-3Q9-11 17-3Q24 3 30-6Q30 12 14 10Q4 9 0 2Z", soft(p.BARK), ink=2.5)


def bandit_mask(c):
    c.path(leaf(-36, -4, 22, 150, 0.35) + leaf(-36, -4, 22, -160, 0.35), p.IRON, ink=2.5)
    c.path("M-38-7Q-14-20 0-13Q16-22 27-11Q31 10 12 10L0 6Q-22 22-38 1Z", soft(p.IRON), ink=2.5)
    motifs.eye(c, -13, 0, 6, "wide")
    motifs.eye(c, 12, -3, 5.5, "wide")


def bow_tie(c):
    c.path("M0 0L-22-13Q-28 0-22 13L22-13Q28 0 22 13Z", soft(p.RED), ink=INK)
    c.line("M-17-4h.1M-15 5h.1M17 4h.1M15-5h.1", p.WHITE, 4)
    c.rect(-5, -6, 10, 12, p.lit(p.RED), corner=4, ink=2.5)


def scarf(c):
    c.path("M-22 2L-30 36-12 39-6 4Z", soft(p.RED), ink=INK)
    c.line("M-23 19l11 2M-25 29l11 2", p.CREAM, 4)
    c.line("M-26-4Q0 12 28-1", p.RED, 13, ink=2.5)
    c.line("M-13-2l-3 8M2 1v8M16-1l2 8", p.CREAM, 4)


def daisy_chain(c):
    c.line("M-28-4Q0 30 28-2", p.LEAF, 3, ink=1.5)
    for x in (-27, 27, -15, 15, 0):
        y = 14 - x * x / 44
        c.path(cloud(x, y, 6, 6, 6, 1.7), p.WHITE, ink=2)
        c.circle(x, y, 3, p.GOLD)


def bell_collar(c):
    c.line("M-26-4Q0 10 27-2", p.BLUE, 7, ink=2.5)
    c.path("M-13 26Q-9 20-9 14Q-8 5 1 5T11 14Q11 20 15 26Z", ball(p.GOLD), ink=2.5)
    c.circle(1, 28, 3.5, p.AMBER, ink=2)


def rosette(c):
    c.path("M-9 6L-15 32-6 27 0 33 1 8 4 33 10 27 18 31 9 6Z", p.BLUE, ink=2.5)
    c.path(cloud(0, 0, 14, 14, 10), soft(p.SKY), ink=2.5)
    c.circle(0, 0, 9, p.GOLD, ink=2)
    c.path(star(0, 0, 6, 3), p.WHITE)


def wellies(c):
    for x in (14, -14):
        with c.at(x):
            c.path("M-13-24H9V-12Q22-12 22 1H-13Z", soft(p.GOLD, 0.2), ink=INK)
            c.line("M-12-24H8M-12 1H21", p.ORANGE, 4, ink=2)


def apple(c):
    c.line("M0-16Q-1-28 4-32", p.BARK, 4, ink=2)
    c.path(leaf(2, -24, 22, -25, 0.45), p.LEAF, ink=2.5)
    c.path("M0-17C30-34 38 22 8 25Q0 22-8 25C-38 22-30-34 0-17Z", ball(p.RED), ink=INK)
    c.line("M12-11Q19-8 18 1", p.WHITE, 4, opacity=0.8)


def rucksack(c):
    c.rect(-23, -24, 46, 54, soft(p.MOSS), corner=13, ink=INK)
    c.path("M-23-16H23V-4Q0 10-23-4Z", p.shaded(p.MOSS), ink=2.5)
    c.rect(-13, 12, 26, 13, p.lit(p.MOSS), corner=4, ink=2)
    c.rect(-4, -3, 8, 11, p.GOLD, corner=2, ink=2)
    c.rect(-29, -36, 58, 18, soft(p.ORANGE), corner=9, ink=INK)
    c.line("M-14-35v16M14-35v16", p.BARK, 4)


def snail(c):
    c.line("M22-8L19-24M28-8L33-22", p.MINT, 3, ink=2)
    c.path("M-32 14Q-10 4 16 4Q15-12 26-12Q40-10 32 8Q28 15 18 15Z", soft(p.MINT), ink=INK)
    c.circle(-6, -9, 21, ball(p.AMBER), ink=INK)
    c.line("M-6-9a3 3 0 0 1 6 0a7 7 0 0 1-14 0a11 11 0 0 1 21-4", p.BARK, 3)
    c.circle(19, -25, 3.5, p.INK)
    c.circle(33, -23, 3.5, p.INK)
    c.line("M24-1q4 4 7-1", width=2)


def balloon(c):
    c.line("M0 30Q-8 50 6 66T22 86", p.CREAM, 2)
    c.path("M0 26L-6 35H6Z", p.RED, ink=2.5)
    c.path("M0 28C-44 4-28-34 0-34S44 4 0 28Z", ball(p.mix(p.RED, p.ROSE, 0.4)), ink=INK)
    c.line("M9-24Q18-19 18-9", p.WHITE, 4, opacity=0.8)


def moth_wings(c):
    for turn, length, colour in ((165, 62, p.SKY), (-140, 88, p.LILAC)):
        with c.at(turn=turn, scale=length / 80):
            c.path("M0 0Q40-40 70-24Q92-4 70 18Q44 30 0 0Z", soft(colour, 0.2), ink=INK)
            c.line("M8 0L42-14M8 0L44 10", p.WHITE, 2)
            c.circle(60, -3, 11, p.VIOLET)
            c.circle(60, -3, 5, p.FLAME)


@dataclass(frozen=True)
class Accessory:
    draw: Callable
    place: tuple  # Of its origin on the hedgehog.
    middle: tuple  # Of the drawing, which its picture is centred on.
    extent: float  # The drawing's longer side.
    turn: float = 0


def near(place, x, y):
    return place[0] + x, place[1] + y


def hat(draw, middle, extent):
    return Accessory(draw, near(HEAD, 0, 2), middle, extent, turn=-4)


ACCESSORIES = (
    hat(straw_hat, (0, -11), 104),
    hat(acorn_cap, (0, -19), 86),
    hat(flower_crown, (2, -8), 96),
    hat(bobble_hat, (0, -27), 82),
    hat(party_hat, (0, -32), 86),
    hat(toadstool_cap, (0, -15), 98),
    hat(nightcap, (-13, -16), 98),
    hat(rabbit_ears, (0, -27), 82),
    hat(top_hat, (0, -22), 86),
    hat(wizard_hat, (0, -29), 100),
    hat(crown, (0, -20), 80),
    Accessory(spectacles, FACE, (-8, -1), 70),
    Accessory(star_glasses, FACE, (-4, -3), 78),
    Accessory(moustache, near(FACE, 30, 15), (0, 1), 62, turn=-8),
    Accessory(bandit_mask, FACE, (-14, -2), 84),
    Accessory(bow_tie, near(NECK, 6, 7), (0, 0), 58),
    Accessory(scarf, near(NECK, 0, 2), (0, 14), 72),
    Accessory(daisy_chain, near(NECK, 0, 4), (0, 6), 72),
    Accessory(bell_collar, near(NECK, 0, 2), (0, 12), 66),
    Accessory(rosette, near(NECK, 6, 22), (0, 9), 58),
    Accessory(wellies, (8, 0), (4, -12), 72),
    Accessory(apple, near(BACK, -12, -52), (0, -5), 70, turn=-28),
    Accessory(rucksack, near(BACK, -12, 6), (0, -3), 76, turn=6),
    Accessory(snail, near(BACK, -16, -50), (2, -6), 74, turn=-42),
    Accessory(balloon, near(BACK, -40, -100), (0, 26), 116),
    Accessory(moth_wings, near(BACK, 4, -8), (-38, -20), 112),
)


def picture(c, accessory):
    with c.at(scale=92 / accessory.extent), c.at(-accessory.middle[0], -accessory.middle[1]):
        accessory.draw(c)


def worn(c, accessory):
    with c.at(*accessory.place, accessory.turn):
        accessory.draw(c)


def fireflies(c):
    c.rect(-27, -28, 54, 70, soft(p.DEEP_WATER), corner=15, ink=INK)
    for x, y in ((-10, -8), (12, 6), (-6, 25)):
        c.glow(x, y, 20, p.GOLD)
        c.path(oval(x - 4, y - 6, 4, 3) + oval(x + 4, y - 6, 4, 3), p.FROST)
        c.circle(x, y, 4.5, p.FLAME)
    c.line("M-20-14V4", p.FROST, 3, opacity=0.6)
    c.rect(-23, -41, 46, 14, soft(p.WOOD), corner=5, ink=INK)


def duckling(c):
    c.path("M-38 2Q-24 12-10 4H24Q36 40-4 40Q-38 40-38 2Z", ball(p.GOLD, 0.25), ink=INK)
    c.line("M-20 18Q-10 32 4 20", p.AMBER, 3)
    c.path("M26-18Q46-18 44-10Q38-4 26-6Z", p.ORANGE, ink=2.5)
    c.line("M6-35q-1-6-7-7M9-35q1-6 6-7", p.GOLD, 3, ink=2)
    c.circle(8, -14, 22, ball(p.GOLD, 0.2), ink=INK)
    motifs.eye(c, 16, -17, 5)
    motifs.cheek(c, 6, -6, 6)


def nothing(c):
    c.line(oval(0, 0, 24) + "M-17 17L17-17", p.STONE, 5, opacity=0.7)


def sprites():
    for accessory in ACCESSORIES:
        name = accessory.draw.__name__
        yield Sprite(f"shop/{name}", (1.1, 1.1), partial(picture, accessory=accessory))
        yield Sprite(f"worn/{name}", (2.5, 2.5), partial(worn, accessory=accessory), below=0.25,
                     behind=1.4)
    for draw in (fireflies, duckling, nothing):
        yield Sprite(f"shop/{draw.__name__}", (1.1, 1.1), draw)
