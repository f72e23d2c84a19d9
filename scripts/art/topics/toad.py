"""The toad king, who comes down on the garden from above."""

from .. import motifs
from .. import palette as p
from ..canvas import Sprite, ball, soft, strips
from ..shapes import oval, wave

HIDE = "#8fae4c"
BELLY = "#f6e6a8"
THICK = 4.5


def hind_leg(c, stretch):
    with c.at(96, -48 + 14 * stretch, 18 - 30 * stretch):
        c.ellipse(0, 0, 42 - 12 * stretch, 52, ball(p.shaded(HIDE, 0.15)), ink=THICK)
    with c.at(104, -6 + 26 * stretch, 60 * stretch):
        c.line("M0 0 42-6M0 0 38 8M0 0 20 13", HIDE, 13, ink=4)


def eye(c, mood):
    c.circle(52, -176, 33, ball(HIDE), ink=THICK)
    if mood == "open":
        c.circle(52, -175, 22, ball(p.GOLD, 0.15), ink=3)
        c.rect(38, -178, 26, 11, p.INK, corner=5)
        c.path("M29-178A23 23 0 0 1 72-190Z", p.shaded(HIDE, 0.2), ink=THICK)
    else:
        motifs.eye(c, 52, -178, 14, mood)


def toad(c, squash=0, throat=0, stretch=0, eyes="open", gape=0):
    with c.at(scale=(1 + squash, 1 - squash)):
        for side in (-1, 1):
            with c.at(scale=(side, 1)):
                hind_leg(c, stretch)
        c.path("M0-180C84-180 112-136 108-80C106-20 66-4 0-4S-106-20-108-80C-112-136-84-180 0-180Z",
               ball(HIDE, 0.5), ink=THICK)
        c.ellipse(0, -58, 66 + 10 * throat, 48 + 6 * throat, ball(BELLY, 0.25))
        for side in (-1, 1):
            with c.at(scale=(side, 1)):
                c.path(oval(88, -96, 7) + oval(78, -144, 6) + oval(94, -120, 4), p.shaded(HIDE))
                c.line("M72-66Q76-34 58-8M58-6 38 2M58-6 56 8M58-6 76 4", HIDE, 17, ink=4)
                motifs.cheek(c, 72, -110, 14)
                c.circle(11, -146, 3.5, p.INK)
                eye(c, eyes)
        lips = "M-72-118Q0-140 72-118"
        c.path(f"{lips}Q0 {round(-140 + 90 * gape)}-72-118Z", p.shaded(p.RED), ink=5)
        with c.at(2, -184, 7):
            c.path("M-26 0-34-46-15-28 0-54 15-28 34-46 26 0Q0 7-26 0Z", soft(p.GOLD), ink=4)
            c.circle(0, -14, 6.5, p.RED, ink=2)


def idle(c, t):
    toad(c, 0.015 * wave(t), wave(t), eyes=motifs.blink(t))


def jump(c, t):
    """Crouches, and leaves the ground on the last frames."""
    if t < 0.6:
        toad(c, 0.3 * t, 1)
    else:
        with c.at(0, -70 * t):
            toad(c, -0.1, stretch=1, gape=0.5)


def airborne(c):
    with c.at(0, -30):
        toad(c, -0.1, stretch=1, gape=0.7)


def land(c, t):
    """Hits the ground on the first frame, and wobbles to rest."""
    fading = 1 - t
    toad(c, 0.2 * fading**2 * wave(t, 1.5, -0.25), fading, gape=fading * 0.8)


def rest(c, t):
    toad(c, 0.1 + 0.025 * wave(t), wave(t), eyes="shut", gape=0.15 + 0.1 * wave(t))
    with c.at(110, -180, scale=1.6):
        motifs.snores(c, t)


def frozen(c, t):
    with c.at(turn=2 * wave(t)):
        toad(c, 0.08, eyes="dazed", gape=0.4)


def shockwave(c, t):
    with c.at(scale=(1, 0.55)):
        c.circle(0, 0, 110 + 130 * t, "none", ink=34 * (1 - t), edge=p.CREAM, opacity=0.8 * (1 - t))


def sprites():
    poses = {idle: 12, jump: 6, airborne: 1, land: 8, rest: 8, frozen: 6}
    yield from strips("characters/toad", (4.25, 4), 0.5, poses)
    yield Sprite("effects/shockwave", (5, 3), shockwave, 8)
