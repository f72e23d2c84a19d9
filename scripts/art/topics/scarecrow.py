"""The scarecrow, and the arm it sends out. Arm, hands and gaze point up, ready to be turned."""

from .. import motifs
from .. import palette as p
from ..canvas import OUTLINE, Sprite, ball, linear, radial, soft, strips
from ..shapes import coords, leaf, polar, wave

COAT = "#5f6fc4"
SACKING = "#e6c394"


def straw(c, x, y, degrees, length=28):
    stalks = (leaf(x, y, length, degrees + spread, 0.22) for spread in (-36, 36, -13, 13))
    for stalk in stalks:
        c.path(stalk, p.STRAW, ink=2)


def glove(c, closed=False):
    """The wrist is at the origin."""
    reach = 42 if closed else 68
    tips = [polar(-90 + spread * (1 if closed else 1.15), reach) for spread in (-30, -10, 10, 30)]
    tips.append((-26, -24) if closed else (-46, -22))
    fingers = "".join(f"M{coords((x * 0.3, -20), (x, y))}" for x, y in tips)
    c.line(fingers, p.CREAM, 14, ink=OUTLINE)
    c.ellipse(0, -20, 21, 20, p.CREAM)
    c.line("M-8-16v-13M2-16v-15M12-16v-13", p.WOOD, 2.5)
    c.rect(-21, -6, 42, 15, soft(p.RED), corner=6, ink=3)


def head(c, gaze, awake):
    for side in (-1, 1):
        straw(c, side * 32, -14, 90 - side * 55, 34)
    c.ellipse(0, 0, 42, 38, ball(SACKING), ink=OUTLINE)
    for x in (-17 + gaze, 17 + gaze):
        if awake:
            c.glow(x, -3, 24, p.AMBER)
            c.circle(x, -3, 10, p.FLAME, ink=3)
            c.circle(x + gaze / 3, -3, 3.5, p.INK)
        else:
            c.circle(x, -3, 9, p.INK)
            c.line(f"M{round(x) - 3}-6l6 6m0-6-6 6", p.STONE, 1.8)
    with c.at(gaze):
        c.path("M-4 4 13 9-4 13Z", p.ORANGE, ink=2)
        c.line("M-22 15Q0 33 22 15M-15 16l-3 8M-5 20l-1 8M6 20l1 8M15 16l3 8", width=2.6)
    with c.at(0, -26, -7):
        c.ellipse(0, 0, 64, 13, soft(p.shaded(p.PLUM)), ink=OUTLINE)
        c.path("M-34-2Q-26-44 2-60L36-50 18-42Q30-24 34-2Q0 8-34-2Z", soft(p.PLUM), ink=OUTLINE)
        c.path("M-34-2-30-15Q0-6 31-15L34-2Q0 8-34-2Z", p.GOLD, ink=2.5)


def scarecrow(c, sway=0, gaze=0, awake=False, arms=0, sides=(-1, 1)):
    motifs.ground_shadow(c, 60)
    with c.at(turn=sway):
        c.line("M0-3V-80", p.WOOD, 13, ink=3)
        for x in (-24, 0, 24):
            straw(c, x, -62, 90 - x)
        for side in sides:
            with c.at(scale=(side, 1)), c.at(22, -126, -arms):
                c.path("M0-15 52-13V15L0 17Z", soft(COAT), ink=OUTLINE)
                with c.at(56, 1, 90, 0.62):
                    glove(c)
        c.path("M-30-142H30L42-56 24-63 12-52-2-62-18-53-26-62-42-56Z",
               soft(COAT, 0.45), ink=OUTLINE)
        c.rect(10, -94, 19, 19, p.ORANGE, ink=2)
        c.line("M-4-108h.1M-4-88h.1", p.GOLD, 7, ink=2)
        c.path("M-30-144H30Q20-124 0-116Q-20-124-30-144Z", soft(p.RED), ink=3)
        with c.at(0, -170, sway * 2 + gaze / 2):
            head(c, gaze, awake)


def idle(c, t):
    scarecrow(c, 2 * wave(t), arms=-8 + 3 * wave(t, lag=0.2))


def look(c, t):
    scarecrow(c, wave(t), 11 * wave(t), True)


def alert(c, t):
    scarecrow(c, 2 * wave(t), 0, True, 32 + 8 * wave(t))


def reach(c, t):
    """Without the right arm, which is out on its errand."""
    scarecrow(c, 1 + wave(t), 7, True, 25, sides=(-1,))


def arm(c):
    """Repeats along its length, and can as well be stretched."""
    sleeve = linear((0, p.shaded(COAT)), (0.6, p.lit(COAT, 0.15)), (1, COAT), across=True)
    c.rect(-16, -120, 32, 140, sleeve, ink=OUTLINE)
    c.line("M-14-22q14 8 28-4M-14-72q14 8 28-4", p.STRAW, 4)


def gaze(c):
    beam = linear((0, p.AMBER, 0), (0.6, p.GOLD, 0.35), (1, p.FLAME, 0.75))
    c.path("M-10 0-146-370Q0-424 146-370L10 0Z", beam)


def sight(c):
    """What it sees of the ground: four units, and 75 degrees to either side of south."""
    paint = radial((0, "#ffffff", 0.7), (0.8, "#ffffff", 0.4), (1, "#ffffff", 0.3), centre=(50, 0),
                   radius=70)
    c.path(f"M0 0L{coords(polar(15, 398))}A398 398 0 0 1 {coords(polar(165, 398))}Z", paint)


def pumpkin(c):
    """The prize kind, with a rosette."""
    motifs.ground_shadow(c, 82)
    c.line("M0-96Q-4-122 16-126", p.MOSS, 13, ink=OUTLINE)
    for offset in (-42, 42, -20, 20, 0):
        c.ellipse(offset, -50, 32 if offset else 22, 52 - abs(offset) / 6, soft(p.AMBER, 0.5), ink=3)
    c.path(leaf(2, -100, 46, 200), p.LEAF, ink=3)
    c.line("M32-46 24-20M32-46 44-22", p.BLUE, 8, ink=2)
    motifs.blossom(c, 32, -52, 17, p.SKY)


def sprites():
    folder = "characters/scarecrow"
    yield from strips(folder, (3, 3), 0.25, {idle: 8, look: 12, alert: 4, reach: 4})
    yield Sprite(f"{folder}/arm", (1, 1), arm, below=0)
    yield Sprite(f"{folder}/gaze", (3, 4), gaze, below=0)
    yield Sprite(f"{folder}/hand_open", (1.25, 1), glove, below=0.125)
    yield Sprite(f"{folder}/hand_closed", (1.25, 1), lambda c: glove(c, True), below=0.125)
    yield Sprite(f"{folder}/sight", (8, 4), sight, below=4)
    yield Sprite("props/pumpkin", (1.75, 1.75), pumpkin, below=0.375)
    yield Sprite("effects/snores", (1.5, 1.5), motifs.snores, frames=8)
