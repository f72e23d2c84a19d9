"""The set and the cast. Places are canvas steps from the middle of the path; times are seconds."""

import random

from ..art import motifs
from ..art.canvas import linear
from ..art.palette import FLAME, GOLD, INK, LAWN, MOONLIGHT, NIGHT, SAND, mix, shaded
from ..art.shapes import arch, blade, twinkle, wave
from ..art.topics import goose, hero, pickups

WIDTH, HEIGHT = 960, 540
PATH_HEIGHT = 100  # Above the bottom edge.
LEFT, TOP = -WIDTH // 2, PATH_HEIGHT - HEIGHT
WINGS = 640  # Far enough to either side to be out of the picture.

CAST = {sprite.name: sprite for topic in (goose, hero, pickups) for sprite in topic.sprites()}
CYCLE_SECONDS = {"walk": 0.66, "run": 0.44, "frozen": 0.3, "long_idle": 2}


def progress(time, start, end):
    """0 until `start`, 1 from `end`."""
    return min(max((time - start) / (end - start), 0), 1)


def track(time, *keys):
    """The value at `time` of a line through keys of (time, value)."""
    value = keys[0][1]
    for (start, before), (end, after) in zip(keys, keys[1:]):
        value += (after - before) * progress(time, start, end)
    return value


def cue(time, first, *changes):
    """What holds at `time`: `first`, until one of the changes of (time, value) has come."""
    return [first, *(value for start, value in changes if time >= start)][-1]


def hop(time, start, height=45, seconds=0.35):
    return height * arch(progress(time, start, start + seconds))


def show(c, name, time, x, y=0, **placing):
    sprite = CAST[name]
    cycle = CYCLE_SECONDS.get(name.rpartition("/")[2], 1.5)
    c.random.seed(name)
    with c.at(x, y, **placing):
        if sprite.frames == 1:
            sprite.draw(c)
        else:
            sprite.draw(c, time / cycle % 1)


def actor(c, who, pose, time, x, facing=1, lift=0):
    with c.at(x):
        motifs.ground_shadow(c, 70)
    if who.startswith("hero"):
        c.glow(x + 64 * facing, -28 - lift, 170, GOLD, 0.3)
    show(c, f"{who}/{pose}", time, x, -lift, scale=(facing, 1))


def foliage(c, x, y, rx, ry, kind, ink=0):
    c.random.seed(f"{rx} {ry}")
    motifs.crown(c, x, y, rx, ry, kind, ink)


def backdrop(c, time, zenith, horizon, hedge):
    c.rect(LEFT, TOP, WIDTH, HEIGHT, linear((0, zenith), (0.62, horizon)))
    scatter = random.Random(zenith)
    for _ in range(26):
        star = twinkle(LEFT + scatter.uniform(0, WIDTH), TOP + scatter.uniform(0, 200),
                       scatter.uniform(4, 10))
        c.path(star, MOONLIGHT, opacity=0.6 + 0.35 * wave(time, 0.5, scatter.random()))
    for x, y in ((-330, 20), (60, 50), (430, 10)):
        c.ellipse(x, y - 90, 330, 170, mix(horizon, NIGHT, 0.45))

    c.rect(LEFT, -90, WIDTH, 90 + PATH_HEIGHT, linear((0, shaded(LAWN, 0.6)), (1, shaded(LAWN))))
    for x in range(LEFT, -LEFT + 1, 120):
        foliage(c, x, -122, 84, scatter.randint(52, 66), hedge)
    c.rect(LEFT, TOP, WIDTH, HEIGHT, NIGHT, opacity=0.25)
    c.glow(310, -350, 150, MOONLIGHT, 0.35)
    c.circle(310, -350, 42, MOONLIGHT)
    for x, y, radius in ((297, -362, 9), (325, -340, 6), (304, -330, 4)):
        c.circle(x, y, radius, horizon, opacity=0.25)
    c.rect(LEFT, -24, WIDTH, 56, shaded(SAND, 0.45))
    for y in (-22, 36, 75, 100):
        tufts = (blade(LEFT + scatter.uniform(0, WIDTH), y, scatter.uniform(10, 22),
                       scatter.uniform(-8, 8)) for _ in range(60))
        c.path("".join(tufts), shaded(LAWN, 0.4 if y < 50 else 0.15))


def burst(c, x, y, age, colour=FLAME, reach=110):
    """A ring of glints that flies apart over a second."""
    if 0 < age < 1:
        c.glow(x, y, 1.4 * reach, colour, 0.5 * (1 - age))
        for i in range(12):
            with c.at(x, y, turn=30 * i):
                distance = reach * age**0.5 * (0.65 if i % 2 else 1)
                c.path(twinkle(distance, 0, 20 * (1 - age)), colour)


def startle(c, x, y, age):
    """An exclamation mark that pops up for a moment."""
    if 0 < age < 0.8:
        with c.at(x, y, scale=track(age, (0, 0.1), (0.1, 1.3), (0.2, 1))):
            c.path("M-11-62H11L6-18H-6Z", GOLD, ink=4, edge=INK)
            c.circle(0, 0, 8, GOLD, ink=4)


def curtain(c, time, seconds):
    darkness = track(time, (0, 1), (0.35, 0), (seconds - 0.45, 0), (seconds - 0.05, 1))
    c.rect(LEFT, TOP, WIDTH, HEIGHT, NIGHT, opacity=darkness)
