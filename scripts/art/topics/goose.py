"""The geese that patrol the paths."""

from .. import motifs
from .. import palette as p
from ..canvas import OUTLINE, Sprite, linear, soft, strips
from ..shapes import coords, wave

BREEDS = {"goose": (p.WHITE, "#e3defa"), "greylag": ("#cdbfb8", "#8f8090")}
BODY = "M-74-92Q-46-80-14-88C20-100 54-88 54-60C54-34 26-24-4-24C-48-24-70-54-74-92Z"
WING = "M8-6C-6-22-36-12-66-16Q-64-2-52 2Q-54 12-38 14Q-36 24-20 22C4 24 16 8 8-6Z"


def leg(c, x, step, stride):
    ahead, raised = motifs.footfall(step, stride)
    toe = x + ahead, raised - 4
    c.line(f"M{coords((x, -42), toe)}", p.AMBER, 6, ink=2.5)
    with c.at(*toe, -ahead):
        c.path("M-6-4 22-6 18 0 24 6-6 5Z", soft(p.AMBER), ink=3)


def head(c, eyes, gape):
    with c.at(14, 5, gape):
        c.path("M0-3H27Q22 9 0 9Z", p.ORANGE, ink=3)
    with c.at(14, 3, -gape * 0.5):
        c.path("M0-14Q12-12 18-6Q34-4 33 4H-1Q-5-5 0-14Z", soft(p.AMBER, 0.1), ink=3)
    motifs.eye(c, 1, -4, 6.2, eyes)
    if eyes != "dazed":
        c.line("M-9-17 9-10", width=4.5)


def goose(c, breed, face=(38, -160), tilt=0, lift=0, lean=0, step=0, stride=0, flap=0,
          eyes="open", gape=0):
    """`face` is where the head is, and `flap` how far the wings are raised, in degrees."""
    down, wings = breed
    neck = f"M28-70C{coords((48, -96), (face[0] - 22, face[1] + 34), (face[0] - 3, face[1]))}"
    plumage = linear((0, down), (0.45, down), (1, p.shaded(p.mix(down, p.LILAC, 0.5), 0.2)))
    leg(c, 12, step + 0.5, stride)
    leg(c, -12, step, stride)
    with c.at(0, -lift, lean):
        if flap:
            with c.at(16, -84, flap + 22):
                c.path(WING, p.shaded(wings, 0.2), ink=OUTLINE)
        # Outlines first, then fills, so that body, neck and head are one silhouette.
        c.line(BODY, width=2 * OUTLINE)
        c.circle(*face, 23 + OUTLINE, p.INK)
        c.line(neck, down, 27, ink=OUTLINE)
        c.path(BODY, plumage)
        c.circle(*face, 23, down)
        with c.at(4, -64, flap, 1.15 if flap else 0.92):
            c.path(WING, soft(wings, 0.2), ink=3)
            c.line("M-50 2-26 1M-36 13-16 11", p.shaded(wings), 2.5)
        with c.at(*face, tilt):
            head(c, eyes, gape)


def idle(c, t, breed):
    goose(c, breed, (38 + 5 * wave(t), -160 + 2 * wave(t, 2)), 7 * wave(t, lag=0.15),
          lift=wave(t), eyes=motifs.blink(t))


def walk(c, t, breed):
    goose(c, breed, (42 + 9 * wave(t, 2), -157), lift=3 + 3 * wave(t, 2, -0.25),
          lean=4 * wave(t), step=t, stride=19)


def run(c, t, breed):
    goose(c, breed, (74, -122 + 5 * wave(t, 2)), -8, lift=9 + 5 * wave(t, 2, -0.25), lean=8,
          step=t, stride=30, flap=40 + 32 * wave(t), gape=24 + 12 * wave(t, 2))


def frozen(c, t, breed):
    goose(c, breed, (32 + 9 * wave(t), -146 + 4 * wave(t, lag=0.25)), 14 + 12 * wave(t), lift=-10,
          eyes="dazed", gape=14)


def sprites():
    poses = {idle: 12, walk: 8, run: 8, frozen: 6}
    for name, breed in BREEDS.items():
        yield from strips(f"characters/{name}", (3, 2.25), 0.25, poses, breed=breed)
    yield Sprite("characters/shadow", (1.5, 0.75), lambda c: motifs.ground_shadow(c, 72, 0, 0.5))
