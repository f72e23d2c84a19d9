"""The title screen: the logo, the garden behind the menu, and the menu's icons."""

from .. import motifs
from .. import palette as p
from ..canvas import Sprite, ball, linear, soft
from ..shapes import blade, cloud, leaf, oval, pebble, polar, polygon, star, twinkle
from . import hero

# The pen strokes of each letter, standing on y = 0, and its width.
BOWL = oval(48, -50, 48, 50)
LETTERS = {
    "H": ("M0 0V-170M104 0V-170M0-82Q52-96 104-86", 104),
    "e": ("M4-48Q60-44 88-60C80-118 0-112 0-50C0 4 58 12 86-14", 86),
    "d": (BOWL + "M96-170V0", 98),
    "g": (BOWL + "M96-100V22C96 82 28 84 10 54", 98),
    "l": ("M0-170V-26Q0 0 22 0", 20),
    "i": ("M0-100V0", 2),
    "h": ("M0-170V0M0-52C0-112 84-118 84-55V0", 80),
    "t": ("M22-148V-30Q22 4 60-2M0-100H58", 60),
}
LETTER_GAP = 47

HALF_WIDTH, SKY_TOP, LAWN_TOP, BOTTOM = 1300, -920, -130, 120


def lettering(c):
    places, x = [], -575
    for i, letter in enumerate("Hedgelight"):
        strokes, width = LETTERS[letter]
        places.append((x, strokes, (p.LEAF, p.HEDGE) if i < 5 else (p.GOLD, p.ORANGE)))
        x += width + LETTER_GAP
    for x, strokes, _ in places:
        with c.at(x, 4):
            c.line(strokes, p.NIGHT, 54)
    for x, strokes, (colour, shade) in places:
        for rise, paint, width in ((0, shade, 36), (4, colour, 29), (10, p.lit(colour, 0.55), 7)):
            with c.at(x - rise / 3, -rise):
                c.line(strokes, paint, width)


def logo(c):
    c.glow(340, -60, 360, p.GOLD, 0.4, squash=0.55)
    c.line("M545-140Q590-215 640-168", p.LEAF, 8, ink=5)
    for x, y, turn in ((-578, -180, -140), (-572, -182, -70), (-192, -180, -50), (-585, -20, 200),
                       (-466, -180, -35), (580, -180, -100), (612, -184, -35), (-130, 66, 165)):
        c.path(leaf(x, y, 56, turn, 0.42), soft(p.lit(p.LEAF, 0.15)), ink=5, edge=p.NIGHT)
    lettering(c)
    for x, y, colour in ((-574, -92, p.ROSE), (-195, -128, p.WHITE), (-56, 30, p.LILAC)):
        motifs.blossom(c, x, y, 19, colour)
    c.glow(194, -168, 80, p.FLAME, 0.7)
    with c.at(194, -168):
        motifs.spark(c, 44)
    c.glow(640, -100, 100, p.GOLD, 0.7)
    with c.at(640, -172, scale=2.1):
        motifs.lantern(c)


def sky(c):
    dusk = linear((0, p.NIGHT), (0.4, "#2a2560"), (0.64, "#6a3f80"), (0.8, "#d9767a"), (1, p.AMBER))
    c.rect(-HALF_WIDTH, SKY_TOP, 2 * HALF_WIDTH, LAWN_TOP - SKY_TOP, dusk)
    for _ in range(130):
        x, y = c.random.uniform(-HALF_WIDTH, HALF_WIDTH), c.random.uniform(SKY_TOP, -470)
        c.path(twinkle(x, y, c.random.uniform(3, 8), 0.3), p.MOONLIGHT,
               opacity=c.random.uniform(0.2, 0.85))
    c.glow(740, -740, 170, p.MOONLIGHT, 0.25)
    c.path("M750-796A58 58 0 1 0 794-715A48 48 0 0 1 750-796Z", p.MOONLIGHT)


def woods(c):
    for top, size, colour in ((-240, 70, "#6b4178"), (-205, 55, "#35346a")):
        trees = ""
        for x in range(-HALF_WIDTH, HALF_WIDTH + size, size):
            radius = size * c.random.uniform(0.7, 1.1)
            y = top + radius - c.random.uniform(0, 30) - (x / 75) ** 2
            trees += cloud(x, y, radius, radius, 11, 1.2)
            c.rect(x - size, y, 2 * size, LAWN_TOP - y, colour)
        c.path(trees, colour)


def lawn(c):
    grass = linear((0, p.shaded(p.LAWN, 0.55)), (0.5, p.shaded(p.LAWN, 0.2)), (1, p.PINE))
    c.rect(-HALF_WIDTH, LAWN_TOP, 2 * HALF_WIDTH, BOTTOM - LAWN_TOP, grass)
    for x in range(-HALF_WIDTH, HALF_WIDTH + 1, 130):
        motifs.crown(c, x, LAWN_TOP - 26, 86, c.random.uniform(50, 62), motifs.FLOWERING)
    c.rect(-HALF_WIDTH, SKY_TOP, 2 * HALF_WIDTH, BOTTOM - SKY_TOP, p.NIGHT, opacity=0.15)
    stones = "".join(pebble(c.random, x, c.random.uniform(-4, 10), 42, 19)
                     for x in range(-HALF_WIDTH, HALF_WIDTH + 1, 100))
    c.path(stones, soft(p.shaded(p.SAND, 0.3)), ink=3, edge=p.PINE)
    for y in (-85, -55, -30, 45, 70, 100):
        tufts = (blade(c.random.uniform(-HALF_WIDTH, HALF_WIDTH), y + c.random.uniform(-8, 8),
                       c.random.uniform(10, 24), c.random.uniform(-8, 8)) for _ in range(90))
        c.path("".join(tufts), p.shaded(p.LAWN, 0.05 if y > 0 else 0.2))


def garden(c):
    """Its pivot is on the path."""
    sky(c)
    woods(c)
    lawn(c)


def hat(c):
    c.ellipse(0, 18, 44, 15, soft(p.STRAW), ink=4)
    c.path("M-24 14Q-28-32 0-32T24 14Q0 26-24 14Z", ball(p.STRAW), ink=4)
    c.path("M-25 0Q0 12 25 0L24 14Q0 26-24 14Z", p.RED, ink=3)
    motifs.blossom(c, 16, 9, 11, p.WHITE)


def basket(c):
    c.line("M-28 0C-30-52 30-52 28 0", p.WOOD, 6, ink=3.5)
    with c.at(0, -8):
        motifs.spark(c, 25)
    c.path("M-38 0H38L29 38H-29Z", soft(p.WOOD), ink=4)
    c.line("M-33 13H33M-30 26H30M-14 2L-11 36M14 2L11 36", p.BARK, 3)


def picture(c):
    c.rect(-42, -34, 84, 68, soft(p.GOLD), corner=7, ink=4)
    c.rect(-32, -24, 64, 48, linear((0, p.VIOLET), (1, p.ROSE)), ink=3)
    c.path("M-31 23V10Q-14-10 4 12Q18 0 31 12V23Z", p.HEDGE)
    c.circle(16, -10, 7, p.MOONLIGHT)


def notes(c):
    c.line("M-12 24V-26L30-36V14M-12-16L30-26", p.LILAC, 8, ink=4)
    for x, y in ((-23, 26), (19, 16)):
        c.ellipse(x, y, 15, 12, ball(p.LILAC), ink=4)


def record(c):
    c.circle(0, 0, 40, ball(p.IRON), ink=4)
    c.line("M-30 0A30 30 0 0 1 0-30M30 0A30 30 0 0 1 0 30", p.STONE, 3.5)
    c.circle(0, 0, 16, p.ROSE, ink=3)
    c.circle(0, 0, 4, p.INK)


def ledger(c):
    c.rect(-32, -40, 64, 80, soft(p.CREAM, 0.2), corner=7, ink=4)
    for y in (-20, 0, 20):
        c.path(star(-16, y, 9, 4), p.ORANGE)
        c.line(f"M-1 {y}H21", p.WOOD, 5)


def cog(c):
    teeth = (polar(45 * i + turn, reach) for i in range(8)
             for turn, reach in ((-15, 30), (-9, 42), (9, 42), (15, 30)))
    c.path(polygon(teeth), ball(p.lit(p.STONE)), ink=4)
    c.circle(0, 0, 13, p.IRON, ink=4)


def door(c):
    c.path("M-30 40V-10C-30-52 30-52 30-10V40Z", soft(p.WOOD), ink=4)
    c.line("M-10-36V38M10-36V38", p.BARK, 3)
    c.circle(19, 8, 5, p.GOLD, ink=2.5)


def portrait(c):
    with c.at(-2, 46, scale=0.58):
        hero.figure(c, hero.SKINS["blossom"])


def sprites():
    yield Sprite("title/logo", (15, 4), logo, below=1.4, behind=7.2)
    size = 2 * HALF_WIDTH / 100, (BOTTOM - SKY_TOP) / 100
    yield Sprite("title/garden", size, garden, below=BOTTOM / 100)
    for draw in (hat, basket, picture, record, notes, ledger, cog, door, portrait):
        yield Sprite(f"title/{draw.__name__}", (1, 1), draw)
