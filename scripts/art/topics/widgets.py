"""Panels, controls and the backdrop that every menu shares, drawn in canvas units."""

from dataclasses import replace

from .. import motifs
from .. import palette as p
from ..canvas import PIXELS_PER_UNIT, STEPS_PER_UNIT, Sprite, ball, linear
from ..shapes import cloud, twinkle, wave

PANEL = "#12333b"
FACE = "#1f5555"
RIM = "#4c9484"
WELL = "#0a1f29"


def piece(name, width, height, draw, border=None):
    """`draw` works from the middle. `border` is one width for all sides, or four."""
    def scaled(c):
        with c.at(scale=STEPS_PER_UNIT / PIXELS_PER_UNIT):
            draw(c)

    def units(*lengths):
        return tuple(length / PIXELS_PER_UNIT for length in lengths)

    sides = border if isinstance(border, tuple) else (border,) * 4
    return Sprite(f"widgets/{name}", units(width, height), scaled, border=border and units(*sides))


def box(c, half, corner, fill, drop=0, **style):
    c.rect(-half, drop - half, 2 * half, 2 * half, fill, corner=corner, **style)


def leaf(c, x, y, length, turn, colour=p.LEAF):
    with c.at(x, y, turn=turn, scale=length / 20):
        paint = linear((0, p.lit(colour, 0.25)), (1, p.shaded(colour, 0.2)))
        c.path("M0 0Q7-10 20 0Q7 10 0 0Z", paint, ink=1, edge=p.PINE)
        c.line("M2 0H13", p.PINE, 0.9, opacity=0.55)


def sprig(c, x=0, y=8):
    leaf(c, x, y, 19, -150, p.MOSS)
    leaf(c, x, y, 19, -22, p.MOSS)
    leaf(c, x, y, 22, -88)


def panel(c):
    box(c, 46, 25, p.NIGHT, drop=2, opacity=0.35)
    box(c, 45, 24, PANEL)
    box(c, 45, 24, "none", ink=2, edge=p.mix(RIM, PANEL, 0.3))
    box(c, 39.5, 19, "none", ink=1, edge=RIM, opacity=0.22)


def face(top, bottom, rim, rim_width=2):
    def draw(c):
        c.rect(-31, -29, 62, 61, p.NIGHT, corner=17, opacity=0.45)
        c.rect(-30, -30, 60, 58, linear((0, top), (1, bottom)), corner=16, ink=rim_width, edge=rim)

    return draw


def glow(c):
    for step in range(14):
        box(c, 46 - step, 30 - step, p.AMBER, opacity=0.012 + step * 0.0035)


def well(c):
    box(c, 15, 9, WELL, ink=2, edge=RIM)


def pill(c):
    box(c, 8, 7, p.WHITE)


def knob(c):
    c.circle(0, 1.5, 14, p.NIGHT, opacity=0.45)
    c.circle(0, 0, 12.5, ball(p.FLAME, 0.12), ink=2.5, edge=p.AMBER)


def tick(c):
    c.line("M-9 1L-3 8L10-8", p.GOLD, 5)


def arrow(c):
    c.line("M-4-9L5 0L-4 9", p.WHITE, 5)


def pointer(c):
    """The mouse pointer, drawn from its tip, which lies 3 pixels in from the top left corner."""
    outline = "M0 0V21L5.5 16.5L9 24.5L12.5 23L9 15H17.5Z"
    with c.at(1.5, 2):
        c.path(outline, p.NIGHT, opacity=0.35)
    c.path(outline, linear((0, p.MOONLIGHT), (1, p.CREAM)), ink=2.5)


def padlock(c):
    c.line("M-8-2V-8a8 8 0 0 1 16 0V-2", p.STONE, 4, ink=1.5)
    c.rect(-13, -3, 26, 20, linear((0, p.STRAW), (1, p.WOOD)), corner=5, ink=1.5)
    c.circle(0, 5, 3, p.INK)
    c.line("M0 6V11", width=2.5)


def flourish(c):
    for side in (-1, 1):
        with c.at(scale=(side, 1)):
            c.line("M16 0Q50-7 90 0T176-1", RIM, 2)
            for x, y, length, turn in ((38, -3, 17, -28), (66, -3, 16, 38), (104, 2, 15, -32),
                                       (134, 3, 13, 26), (174, -1, 14, -12)):
                leaf(c, x, y, length, turn)
    c.glow(0, 0, 15, p.GOLD, 0.6)
    c.path(twinkle(0, 0, 11, 0.24), p.FLAME)


def sky(c):
    dusk = linear((0, p.NIGHT), (0.45, "#1b2450"), (0.8, "#3a3566"), (1, "#7a4f73"))
    c.rect(-642, -362, 1284, 724, dusk)
    for _ in range(90):
        x, y = c.random.uniform(-630, 630), c.random.triangular(-355, 200, -355)
        if abs(x) < 340 and y < -250:
            continue  # Behind a heading, a star would read as punctuation.
        c.circle(x, y, c.random.uniform(0.7, 1.6), p.MOONLIGHT, opacity=c.random.uniform(0.15, 0.6))


def hedgerow(c):
    rows = (("#25305a", -10, 80), ("#173645", 40, 62), ("#0d242f", 92, 52))
    for colour, top, radius in rows:
        for x in range(-1280, 1300, int(radius * 1.3)):
            y = top + radius / 2 + c.random.uniform(-16, 16)
            c.path(cloud(x, y, radius, radius * 0.8, 13, 1.14, c.random.uniform(0, 40)), colour)
        c.rect(-1280, top + radius / 2, 2560, 200, colour)
    for _ in range(44):
        x, y = c.random.uniform(-1270, 1270), c.random.uniform(-105, 40)
        c.glow(x, y, c.random.uniform(7, 13), p.GOLD, 0.4)
        c.circle(x, y, 1.5, p.FLAME)


def bough(c):
    """Reaches in from the top left corner, and carries two lanterns."""
    for x, top, drop, size in ((-78, -62, 30, 0.85), (10, -74, 14, 0.62)):
        c.line(f"M{x} {top}v{drop}", p.IRON, 2)
        c.glow(x, top + drop + 34 * size, 70 * size, p.AMBER, 0.42)
        with c.at(x, top + drop, scale=size):
            motifs.lantern(c)
    c.line("M-152-52Q-70-66-20-72T104-92", p.shaded(p.BARK), 6)
    for i in range(17):
        x, y = -148 + 15.5 * i, -54 - 2.35 * i
        colour = p.mix(p.HEDGE, p.LEAF, 0.3 + 0.3 * wave(i / 3.3))
        leaf(c, x, y, 33 - 0.6 * i, (48 if i % 2 else -58) + c.random.uniform(-16, 16), colour)


def sprites():
    yield piece("panel", 96, 96, panel, border=32)
    yield piece("face", 64, 64, face(p.lit(FACE, 0.06), p.mix(FACE, PANEL, 0.45), RIM), border=20)
    yield piece("face_ringed", 64, 64, face(p.mix(FACE, RIM, 0.4), FACE, p.GOLD, 3.5), border=20)
    yield piece("face_lit", 64, 64, face("#ffe08a", "#ffb83d", p.FLAME), border=20)
    yield piece("glow", 96, 96, glow, border=34)
    yield piece("well", 32, 32, well, border=11)
    yield piece("pill", 16, 16, pill, border=7)
    yield piece("knob", 32, 32, knob)
    yield piece("tick", 32, 32, tick)
    yield piece("arrow", 32, 32, arrow)
    yield piece("padlock", 40, 40, padlock)
    tip = 3 / PIXELS_PER_UNIT
    yield replace(piece("pointer", 32, 32, pointer), below=2 - tip, behind=tip)
    yield piece("sprig", 40, 32, sprig)
    yield piece("flourish", 384, 32, flourish)
    yield piece("sky", 1280, 720, sky)
    yield piece("hedgerow", 2560, 240, hedgerow)
    yield piece("bough", 300, 200, bough)
