"""Things that only dress the garden. They go without outlines, or with thin ones, so that they
stay behind the characters and pickups in the player's eye."""

from functools import partial

from .. import motifs
from .. import palette as p
from ..canvas import Sprite, ball, linear, soft
from ..shapes import arch, blade, curve, leaf, oval, pebble

STEM = p.mix(p.LEAF, p.HEDGE, 0.45)
MASONRY = p.shaded(p.STONE, 0.12)

# Lighter than the hedges, which they often overhang.
TREES = {
    "tree": motifs.Foliage("#17474c", "#2c7a62", "#5cb07c", "#a9e29c"),
    "tree_flowering": motifs.Foliage("#5c3470", "#b060a0", "#f09cc0", "#ffe0ec", (p.WHITE,)),
    "tree_autumn": motifs.Foliage("#66303c", "#c06c38", "#f0ac48", "#ffe08a"),
    "tree_frosted": motifs.Foliage("#39548a", "#7ca4cc", "#d0e8fa", p.WHITE),
}


def tuft(c, x=0, y=0):
    c.path("".join(blade(x + i * 8, y, 40 - abs(i) * 7, i * 9, 10) for i in range(-2, 3)), p.HEDGE)
    c.path("".join(blade(x + i * 9, y + 3, 28 - abs(i) * 5, i * 10, 9) for i in (-1, 0, 1)), STEM)


def flowers(c, colours):
    tuft(c)
    for i, (x, y) in enumerate(((-30, -26), (-8, -50), (20, -38), (36, -14), (0, -18))):
        c.line(curve((x / 3, 0), (x / 2, y * 0.7), (x, y)), STEM, 3)
        motifs.blossom(c, x, y, c.random.uniform(10, 14), colours[i % len(colours)])


def lavender(c):
    tuft(c)
    for x, y in ((-28, -52), (-10, -72), (10, -64), (28, -48)):
        c.line(curve((x / 4, 0), (x * 0.7, y / 2), (x, y)), STEM, 3)
        for turn, colour in ((-125, p.VIOLET), (-55, p.LILAC)):
            c.path("".join(leaf(x, y + i * 8, 13, turn) for i in range(4)), colour)


def mushrooms(c, cap, glows=False):
    if glows:
        c.glow(0, -22, 60, cap, 0.5)
    motifs.ground_shadow(c, 42, opacity=0.3)
    for x, y, size in ((-10, -2, 1), (22, 4, 0.65), (-32, 6, 0.45)):
        with c.at(x, y, x / 3, size):
            c.path("M-7-26Q-12 2 0 2T7-26Z", soft(p.CREAM))
            c.path("M-26-22Q-22-52 0-52T26-22Q0-14-26-22Z", ball(cap))
            c.path(oval(-11, -32, 4) + oval(3, -42, 5, 4) + oval(14, -29, 3), p.WHITE)


def pebbles(c):
    motifs.ground_shadow(c, 48, 2, 0.3)
    for x, y, size in ((-6, -12, 22), (24, -2, 13), (-30, 2, 10)):
        c.path(pebble(c.random, x, y, size, size * 0.7), ball(MASONRY, 0.6))


def tree(c, foliage):
    motifs.ground_shadow(c, 140)
    trunk = "M-46 6Q-18-14-22-150H22Q18-14 48 6Q22 8 12 2Q0 16-14 2Q-28 10-46 6Z"
    c.path(trunk, linear((0, p.NIGHT), (0.6, p.BARK), (1, p.shaded(p.BARK, 0.2))))
    c.line("M-6-20Q-10-44-6-66M9-34V-56", p.shaded(p.BARK, 0.5), 3)
    motifs.crown(c, 0, -210, 140, 116, foliage)


def pot(c):
    clay = p.mix(p.ORANGE, p.MUD, 0.45)
    motifs.ground_shadow(c, 56)
    c.path("M-34-42H34L26 2Q0 10-26 2Z", soft(clay, 0.5), ink=2.5)
    c.rect(-40, -54, 80, 17, soft(clay), corner=6, ink=2.5)


def topiary(c):
    pot(c)
    c.line("M0-56V-160", p.BARK, 9)
    motifs.crown(c, 0, -112, 54, 46, motifs.EVERGREEN, ink=2.5)
    motifs.crown(c, 0, -188, 37, 34, motifs.EVERGREEN, ink=2.5)


def shrub(c):
    motifs.ground_shadow(c, 84)
    motifs.crown(c, 0, -46, 70, 52, motifs.FLOWERING)


def reeds(c):
    c.path("".join(blade(i * 11, 0, 96 - abs(i) * 14, i * 11, 12) for i in range(-3, 4)), p.HEDGE)
    for x, y in ((-20, -92), (4, -118), (27, -84)):
        c.line(curve((x / 2, 0), (x / 2, y / 2), (x, y - 16)), STEM, 3.5)
        c.line(f"M{x} {y}l{-x // 10} 22", p.WOOD, 11)
    c.path("".join(blade(i * 13, 4, 54, i * 14, 11) for i in (-1, 0, 1)), STEM)


def lily_pads(c):
    for x, y, turn, size in ((-18, -8, 20, 1), (38, 20, 170, 0.65), (-34, 32, 260, 0.45)):
        c.ellipse(x, y + 4, 42 * size, 29 * size, p.DEEP_WATER, opacity=0.5)
        with c.at(x, y, scale=(size, size * 0.68)), c.at(turn=turn):
            c.path("M0 0 39-10A40 40 0 1 0 39 10Z", p.mix(p.LEAF, p.LAWN, 0.4))
            c.line("M-28 0H0L-10-26M0 0-10 26", STEM, 3)
    c.path("".join(leaf(-20, -8, 27, a, 0.45) for a in range(-180, 1, 36)), p.ROSE)
    c.path("".join(leaf(-20, -6, 19, a, 0.45) for a in (-135, -90, -45)), p.WHITE)


def bench(c):
    motifs.ground_shadow(c, 112, -6)
    c.line("M-72-100V0M72-100V0", p.IRON, 9, ink=2)
    for y, tone in ((-104, 0.15), (-80, 0.25), (-52, 0), (-38, 0.08)):
        c.rect(-90, y, 180, 17, soft(p.shaded(p.WOOD, tone)), corner=5, ink=2.5)
    c.line("M-78-70Q-98-66-86-40M78-70Q98-66 86-40", p.IRON, 6, ink=2)


def fountain(c, t=0):
    motifs.ground_shadow(c, 172, 24)
    c.path("M-150-30V6A150 76 0 0 0 150 6V-30Z", soft(p.shaded(MASONRY, 0.35)), ink=3)
    c.ellipse(0, -30, 150, 76, soft(MASONRY, 0.1), ink=3)
    c.ellipse(0, -30, 126, 58, linear((0, p.DEEP_WATER), (0.6, p.WATER)), ink=2.5)
    for age in (t / 2, t / 2 + 0.5):
        c.ellipse(0, -28, 40 + 76 * age, 17 + 34 * age, "none", ink=3, edge=p.FROST,
                  opacity=0.7 * arch(age))
    c.path("M-28-26Q-8-50-13-110H13Q8-50 28-26Q0-12-28-26Z", soft(MASONRY, 0.4), ink=3)
    c.path("M-62-130Q-52-90 0-90T62-130Z", soft(MASONRY, 0.5), ink=3)
    c.ellipse(0, -130, 62, 22, p.WATER, ink=6, edge=p.lit(MASONRY))
    for side in (-1, 1):
        c.line(f"M0-132C{side * 4}-250 {side * 84}-210 {side * 92}-34", p.SKY, 7, opacity=0.55)
        drops = (oval(side * 92 * s, -132 - 400 * s + 498 * s * s, 4, 6)
                 for s in ((t + i) / 5 for i in range(5)))
        c.path("".join(drops), p.FROST)


def lamp_post(c):
    c.glow(0, 0, 124, p.AMBER, 0.35, squash=0.5)
    c.line("M0-10V-190", p.IRON, 10, ink=2)
    c.path("M-20 2Q-8-16-8-48H8Q8-16 20 2Q0 9-20 2Z", soft(p.IRON), ink=2.5)
    c.glow(0, -220, 100, p.AMBER, 0.6)
    c.circle(0, -218, 27, ball(p.FLAME, 0.1), ink=2.5)
    c.path("M-18-196H18L8-182H-8ZM-20-238Q0-262 20-238Z", p.IRON, ink=2.5)


def pumpkins(c):
    motifs.ground_shadow(c, 76)
    for x, y, size, colour in ((-14, -32, 1, p.ORANGE), (40, -12, 0.58, p.AMBER)):
        with c.at(x, y, scale=size):
            c.line("M0-28Q-2-44 10-46", STEM, 9)
            for offset in (-24, 24, -11, 11, 0):
                lobe = (20 if offset else 14), 33 - abs(offset) / 6
                c.ellipse(offset, 0, *lobe, soft(colour, 0.5), ink=2, edge=p.shaded(colour, 0.45))


def fallen_leaves(c):
    for colour in (p.ORANGE, p.AMBER, p.WOOD):
        spread = partial(c.random.uniform, -44, 44)
        leaves = (leaf(spread(), spread() * 0.6, 20, spread() * 4) for _ in range(3))
        c.path("".join(leaves), p.shaded(colour, 0.15))


def sprites():
    small = {
        "tuft": tuft,
        "flowers_1": partial(flowers, colours=(p.WHITE, p.FROST)),
        "flowers_2": partial(flowers, colours=(p.ROSE, p.lit(p.ROSE, 0.5))),
        "flowers_3": partial(flowers, colours=(p.SKY, p.LILAC)),
        "lavender": lavender,
        "mushrooms": partial(mushrooms, cap=p.RED),
        "glowcaps": partial(mushrooms, cap=p.SKY, glows=True),
        "pebbles": pebbles,
    }
    for name, draw in small.items():
        yield Sprite(f"decor/{name}", (1.25, 1.5), draw, below=0.5)
    for name, foliage in TREES.items():
        yield Sprite(f"decor/{name}", (3.5, 4.25), partial(tree, foliage=foliage), below=0.625)
    for draw, size, below in (
        (topiary, (1.5, 2.75), 0.25), (shrub, (2, 1.75), 0.5), (reeds, (1.75, 1.75), 0.25),
        (lily_pads, (1.5, 1.25), None), (bench, (2.5, 1.75), 0.5), (fountain, (3.5, 3.25), 1),
        (lamp_post, (2.5, 4), 0.75), (pumpkins, (1.75, 1.5), 0.5),
        (fallen_leaves, (1.5, 1), None),
    ):
        yield Sprite(f"decor/{draw.__name__}", size, draw, below=below)
    yield Sprite("decor/fountain_moving", (3.5, 3.25), fountain, 6, below=1)
