"""The loading screen: a string of lanterns over the hedges, and its progress bar."""

from .. import motifs
from .. import palette as p
from ..canvas import Sprite, linear
from ..shapes import cloud, twinkle

HALF_WIDTH, HALF_HEIGHT = 800, 450
HORIZON = 130


def sky(c):
    dusk = linear((0, "#0c1730"), (0.4, "#123c4d"), (0.65, "#2c7370"), (1, "#2c7370"))
    c.rect(-HALF_WIDTH, -HALF_HEIGHT, 2 * HALF_WIDTH, 2 * HALF_HEIGHT, dusk)
    c.glow(0, HORIZON - 60, 760, p.GOLD, 0.3, squash=0.35)
    for _ in range(70):
        x, y = c.random.uniform(-HALF_WIDTH, HALF_WIDTH), c.random.uniform(-HALF_HEIGHT, -60)
        star = twinkle(x, y, c.random.uniform(2, 7), 0.3)
        c.path(star, p.MOONLIGHT, opacity=c.random.uniform(0.2, 0.8))
    c.glow(520, -130, 130, p.MOONLIGHT, 0.25)
    c.path("M528-174A46 46 0 1 0 563-110A38 38 0 0 1 528-174Z", p.MOONLIGHT)


def hedge_row(c, top, size, colour):
    for x in range(-HALF_WIDTH, HALF_WIDTH + size, size):
        radius = size * c.random.uniform(0.7, 1)
        c.path(cloud(x, top + radius + c.random.uniform(-18, 18), radius, radius, 12, 1.2), colour)
    c.rect(-HALF_WIDTH, top + size, 2 * HALF_WIDTH, HALF_HEIGHT - top - size, colour)


def garden(c):
    hedge_row(c, -10, 80, "#1d565b")
    hedge_row(c, 45, 65, p.PINE)
    lawn = linear((0, "#1f5550"), (1, "#0a1c26"))
    c.path(f"M-800 {HORIZON + 50}Q0 {HORIZON - 40} 800 {HORIZON + 50}V450H-800Z", lawn)
    for side in (-1, 1):
        for x, y, radius in ((760, 110, 150), (590, 215, 85), (740, 330, 130)):
            motifs.crown(c, side * x, y, radius, radius * 0.85, motifs.EVERGREEN)
    for _ in range(22):
        x, y = c.random.uniform(-700, 700), c.random.uniform(-40, 170)
        c.glow(x, y, 16, p.GOLD, 0.5)
        c.circle(x, y, 2.2, p.FLAME)


def garland(c):
    c.line("M-800-420Q0-200 800-420", p.NIGHT, 4)
    for x in range(-660, 661, 220):
        y = -310 - 110 * (x / HALF_WIDTH) ** 2
        c.glow(x, y + 48, 120, p.GOLD, 0.45)
        with c.at(x, y - 4, scale=1.4):
            motifs.lantern(c)


def backdrop(c):
    sky(c)
    garden(c)
    garland(c)


def bar(c):
    """White, to be tinted."""
    c.rect(-150, -50, 300, 100, "#ffffff", corner=50)


def sprites():
    yield Sprite("loading/backdrop", (16, 9), backdrop)
    yield Sprite("loading/bar", (3, 1), bar, border=(0.5, 0, 0.5, 0))
