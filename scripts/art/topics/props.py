"""Things that the player uses. Most have two states; `on` is open, lit, pulled or occupied."""

from functools import partial

from .. import motifs
from .. import palette as p
from ..canvas import OUTLINE, Sprite, ball, linear, soft
from ..shapes import leaf, polar, twinkle, wave


def pillar(c, x):
    with c.at(x):
        c.rect(-21, -170, 42, 176, soft(p.STONE, 0.5), corner=5, ink=OUTLINE)
        c.line("M-19-126H19M-19-82H19M-19-38H19M0-124v40M0-36v38", p.shaded(p.STONE, 0.55), 2.5)
        c.rect(-27, -184, 54, 18, soft(p.STONE), corner=6, ink=OUTLINE)


def gate_leaf(c, metal):
    """Hinged at the origin and 88 wide."""
    bars = "M4-6V-140M32-6V-160M60-6V-172M86-6V-176M4-24H86M4-112H86M4-140Q44-176 86-176"
    c.line(bars, metal, 6, ink=2.5)


def gate(c, on):
    if on:
        c.path("M-88 0V-180Q0-290 88-180V0Z", linear((0, p.GOLD, 0.25), (1, p.FLAME, 0.95)))
        c.glow(0, 0, 148, p.GOLD, 0.8, squash=0.48)
        c.path(twinkle(-24, -130, 15) + twinkle(28, -84, 11) + twinkle(14, -178, 9), p.WHITE)
    for side in (-1, 1):
        with c.at(side * 88, scale=(-side * (0.3 if on else 1), 1)):
            gate_leaf(c, p.GOLD if on else p.lit(p.IRON, 0.3))
        pillar(c, side * 108)
    c.line("M-108-188C-90-280 90-280 108-188", p.HEDGE, 15, ink=3)
    places = [polar(angle, 106, 74, (0, -184)) for angle in range(-172, 0, 11)]
    c.path("".join(leaf(x, y, 24, c.random.uniform(0, 360)) for x, y in places), p.LEAF)
    for x, y in places[1::3]:
        motifs.blossom(c, x, y, 12, p.ROSE)
    if on:
        c.glow(0, -222, 70, p.GOLD, 0.9)
    else:
        c.line("M-10-88V-98a10 10 0 0 1 20 0V-88", p.STONE, 5, ink=2.5)
        c.rect(-18, -88, 36, 32, soft(p.GOLD), corner=7, ink=3)
        c.line("M0-76v9", width=6)
    with c.at(0, -256):
        motifs.lantern(c, p.GOLD if on else None)


def flames(c, t, y=0):
    for size, colour, lag in ((1, p.ORANGE, 0), (0.74, p.GOLD, 0.15), (0.42, p.FLAME, 0.3)):
        with c.at(0, y, 7 * wave(t, lag=lag), (size, size * (1 + 0.1 * wave(t, 2, lag)))):
            c.path("M0 0C-36 0-32-36-18-54L-12-42Q-12-68 6-82C4-56 30-48 28-22Q26 0 0 0Z", colour)


def checkpoint(c, t=0, on=False):
    """A camp fire, with a pennant that is raised while it burns."""
    if on:
        c.glow(0, -8, 122, p.AMBER, 0.55, squash=0.55)
    c.line("M-58-10V-156", p.WOOD, 6, ink=2.5)
    if on:
        flap = round(8 * wave(t))
        c.path(f"M-55-154q24 {flap} 52 {18 - flap}q-26 {8 + flap}-52 {20 + flap}Z",
               soft(p.RED), ink=3)
    else:
        c.path("M-55-112q16 14 14 54l-14-16Z", soft(p.STONE), ink=3)
    c.ellipse(0, -6, 44, 20, p.shaded(p.MUD, 0.5))
    for angle in (-150, -110, -70, -30, 180, 0, 145, 35, 108, 72):
        c.ellipse(*polar(angle, 46, 22, (0, -6)), 14, 11, ball(p.STONE), ink=2.5)
    for log in ("M-24-4 20-24", "M24-4-20-24"):
        c.line(log, p.WOOD, 12, ink=2.5)
    if on:
        c.glow(0, -48, 70, p.GOLD, 0.7)
        flames(c, t, -12)


def bush(c, on):
    motifs.ground_shadow(c, 98)
    if on:
        c.glow(0, -56, 110, p.GOLD, 0.5)
    motifs.crown(c, 0, -62, 82, 66, motifs.SPRING, ink=OUTLINE)
    c.path("M-36-4C-46-78 46-78 36-4Q0 4-36-4Z", linear((0, p.NIGHT), (1, p.PINE)), ink=4,
           edge=motifs.SPRING.dark)
    if on:
        c.glow(0, -12, 34, p.GOLD, 0.8, squash=0.5)
        for x in (-12, 12):
            motifs.eye(c, x, -35, 8, "wide")
    c.path(leaf(-40, 0, 32, -65) + leaf(-42, 0, 28, -125) + leaf(40, 0, 32, -110), p.LEAF, ink=2)


def sign(c):
    motifs.ground_shadow(c, 42)
    c.line("M0-2V-124", p.BARK, 13, ink=3)
    with c.at(0, -82, -4):
        c.rect(-52, -34, 104, 68, soft(p.mix(p.WOOD, p.STRAW, 0.55)), corner=10, ink=OUTLINE)
        c.line("M-34-15H34M-34 0H4M16 0H34M-34 15H14", p.BARK, 5)


def lever(c, on):
    motifs.ground_shadow(c, 54)
    with c.at(0, -18, 35 if on else -35):
        c.line("M0 0V-62", p.WOOD, 9, ink=3)
        c.circle(0, -68, 15, ball(p.LEAF if on else p.RED), ink=OUTLINE)
    c.path("M-28-10A28 28 0 0 1 28-10Z", soft(p.GOLD), ink=OUTLINE)
    c.rect(-42, -14, 84, 20, soft(p.STONE), corner=6, ink=OUTLINE)


def wicket(c, on):
    with c.at(-86, 0, scale=(0.22 if on else 1, 1)):
        for x, top in ((12, 84), (44, 98), (76, 104), (108, 98), (140, 84)):
            c.rect(x - 2, -top, 25, top - 2, soft(p.lit(p.WOOD, 0.15)), corner=10, ink=3)
        c.line("M4-68H168L4-22H168", p.WOOD, 9, ink=3)
    for x in (-92, 92):
        c.rect(x - 11, -110, 22, 116, soft(p.BARK), corner=5, ink=OUTLINE)
        c.circle(x, -118, 13, ball(p.GOLD), ink=3)


def raft(c):
    c.rect(-110, -94, 220, 208, p.NIGHT, corner=26, opacity=0.3)
    for y in range(-100, 100, 40):
        shift = c.random.uniform(-5, 5)
        c.rect(shift - 104, y, 208, 40, soft(p.lit(p.WOOD, 0.1), 0.45), corner=17, ink=3)
        c.line(f"M{round(shift * 6 - 24)} {y + 18}h44", p.BARK, 2.5, opacity=0.5)
    lashing = "".join(f"M{x} {y + 3}q6 17 0 34" for x in (-70, 68) for y in range(-100, 100, 40))
    c.line(lashing, p.STRAW, 7, ink=2)


def bell_body(c):
    """Hangs from the origin."""
    c.circle(0, 76, 9, p.BARK, ink=3)
    c.path("M-42 70Q-26 58-26 34C-26-4 26-4 26 34Q26 58 42 70Q0 82-42 70Z",
           ball(p.GOLD), ink=OUTLINE)
    c.line("M-28 56Q0 63 28 56", p.ORANGE, 4)
    c.line("M8 18Q16 22 16 40", p.FLAME, 5)


def bell(c, t=0):
    motifs.ground_shadow(c, 92)
    c.line("M-66-2V-160M66-2V-160M-66-146H66", p.WOOD, 12, ink=3)
    with c.at(0, -146, 24 * wave(t)):
        bell_body(c)
    c.path("M-94-150Q-40-166 0-204Q40-166 94-150Z", soft(p.PLUM), ink=OUTLINE)


def sprites():
    for draw, states, size, below in (
        (gate, ("closed", "open"), (3, 3.75), 0.75),
        (bush, ("empty", "occupied"), (2.25, 2.25), 0.5),
        (lever, ("off", "on"), (1.5, 1.25), 0.25),
        (wicket, ("closed", "open"), (2.25, 1.75), 0.25),
        (checkpoint, ("off", "on"), (2.5, 2.5), 0.75),
    ):
        for on, state in zip((False, True), states):
            yield Sprite(f"props/{draw.__name__}_{state}", size, partial(draw, on=on), below=below)
    yield Sprite("props/checkpoint_on_moving", (2.5, 2.5), partial(checkpoint, on=True), 8, 0.75)
    yield Sprite("props/sign", (1.25, 1.75), sign, below=0.25)
    yield Sprite("props/raft", (2.5, 2.5), raft)
    yield Sprite("props/bell", (2, 2.75), bell, below=0.5)
    yield Sprite("props/bell_ringing", (2, 2.75), bell, 8, below=0.5)
