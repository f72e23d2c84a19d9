"""The hedgehog with the lantern, in every skin.

All skins share one body, so an accessory that fits one fits them all.
"""

from dataclasses import dataclass
from typing import Callable

from .. import motifs
from .. import palette as p
from ..canvas import OUTLINE, ball, soft, strips
from ..shapes import cloud, coords, leaf, polar, twinkle, wave

# Where accessories sit on the standing figure.
HEAD = (14, -134)
FACE = (34, -100)
NECK = (14, -64)
BACK = (-48, -66)

MANTLE_CENTRE = (-12, -76)


def spines(rx, ry, count, bristle, sweep=9):
    """A coat of curved points, combed backwards."""
    step = 360 / count
    arcs = []
    for i in range(count):
        angle = i * step
        # Short underneath and in front, where they would reach the ground or the face.
        reach = 1 + (0.3 * bristle if 125 < angle + step / 2 < 305 else 0.02)
        back = sweep * wave(angle / 360)
        for share, scale in ((0.2, 0.4), (0.5, 1), (0.85, 0.55), (1, 0)):
            size = 1 + (reach - 1) * scale
            arcs.append(polar(angle + step * share + back * scale, rx * size, ry * size))
    return f"M{coords((rx, 0))}Q{coords(*arcs)}Z"


def curls(rx, ry, count, bristle):
    return cloud(-2, -2, rx * 1.08, ry * 1.06, count - 3, 1.1 + 0.18 * bristle)


def flames(rx, ry, count, bristle):
    return spines(rx * 0.95, ry * 0.95, count - 4, bristle * 1.35, sweep=-10)


def crystals(rx, ry, count, bristle):
    return spines(rx * 0.95, ry * 0.95, count - 3, bristle * 1.35, sweep=0).replace("Q", "L")


TRIM_PLACES = ((-48, -104), (-58, -66), (-22, -130), (-40, -38), (-36, -80))


def flecks(c, skin):
    marks = "".join(leaf(x + 6, y, 18, 150 - y * 0.6, 0.25) for x, y in TRIM_PLACES)
    c.path(marks, p.lit(skin.coat, 0.5))


def blossoms(c, _skin):
    for (x, y), colour in zip(TRIM_PLACES[:4], (p.WHITE, p.GOLD, p.WHITE, p.LILAC)):
        motifs.blossom(c, x, y, 11, colour)


def stars(c, _skin):
    c.path("".join(twinkle(x, y, 8 + x % 4, 0.2) for x, y in TRIM_PLACES), p.FLAME)


def toadstools(c, _skin):
    for x, y, turn in ((-46, -106, -40), (-56, -62, -70)):
        with c.at(x, y, turn):
            c.line("M0 4V-10", p.CREAM, 7, ink=2)
            c.path("M-16-9Q-13-26 0-26T16-9Z", soft(p.RED), ink=2.5)
            c.line("M-7-15h.1M5-19h.1", p.WHITE, 5.5)


@dataclass(frozen=True)
class Skin:
    coat: str
    tips: str
    fur: str
    light: str
    outline: Callable = spines
    trim: Callable = flecks


SKINS = {
    "bramble": Skin("#94573a", "#c98a52", p.CREAM, p.GOLD),
    "blossom": Skin("#f283ab", "#ffc2d6", "#fff3ea", "#ffb3c8", curls, blossoms),
    "moss": Skin("#4e9a48", "#a5d45f", "#f0dcaa", "#d4f76a", spines, toadstools),
    "frost": Skin("#74b4ec", "#e4f6ff", "#f7faff", p.SKY, crystals, flecks),
    "ember": Skin("#e04a30", "#ffbe3c", "#ffdcae", p.AMBER, flames, flecks),
    "midnight": Skin("#43389c", "#8a6fe0", "#ddd3ff", p.LILAC, spines, stars),
}


@dataclass
class Pose:
    lift: float = 0
    lean: float = 0
    squash: float = 0
    nod: float = 0
    stride: float = 0  # How far the feet swing.
    step: float = 0  # Where they are in that swing, in cycles.
    arm: float = 0
    swing: float = 0  # Of the lantern.
    bristle: float = 1
    eyes: str = "open"
    gasp: bool = False


def foot(c, skin, pose, x, lag):
    ahead, raised = motifs.footfall(pose.step, pose.stride, lag)
    with c.at(x + ahead, raised - 6 - pose.lift * 0.7, -ahead):
        c.ellipse(3, 0, 15, 8, soft(p.mix(skin.fur, p.WOOD, 0.5)), ink=OUTLINE)


def mantle(c, skin, pose):
    with c.at(*MANTLE_CENTRE):
        c.path(skin.outline(54, 58, 17, pose.bristle), soft(skin.tips, 0.5), ink=OUTLINE)
        c.path(skin.outline(44, 49, 15, pose.bristle), soft(skin.coat, 0.45))
        c.path(skin.outline(31, 37, 13, 1), p.shaded(skin.coat, 0.3))
    skin.trim(c, skin)


def head(c, skin, pose):
    face = "M-20-96C-20-138 46-142 56-106Q62-98 73-96C76-78 50-62 20-62C-4-62-20-74-20-96Z"
    c.path(face, soft(skin.fur, 0.14), ink=OUTLINE)
    fringe = "M-22-98Q-30-134 4-139Q34-143 50-121Q40-124 35-123L31-116 22-123 12-114 6-121-6-108Z"
    c.path(fringe, soft(skin.coat, 0.15))
    c.line("M4-139Q34-143 50-121")
    c.circle(-13, -111, 12, skin.fur, ink=3)
    c.circle(-12, -110, 6, p.ROSE)
    motifs.cheek(c, 10, -84)
    motifs.eye(c, 21, -100, 7.6, pose.eyes)
    motifs.eye(c, 46, -103, 6.6, pose.eyes)
    c.ellipse(72, -95, 8.5, 7.5, p.INK)
    c.circle(73, -98, 2.4, p.LILAC)
    if pose.gasp:
        c.ellipse(40, -77, 6, 7, p.PLUM, ink=2.5)
    else:
        c.line("M33-81Q41-73 51-80", width=3)


def carried_lantern(c, skin, pose):
    c.line("M34-52Q48-50 60-60", skin.fur, 11, ink=3)
    with c.at(64, -62, pose.swing - pose.lean):
        c.glow(0, 34, 44, skin.light, 0.75)
        motifs.lantern(c, skin.light, wave(pose.step, 2))


def figure(c, skin, pose=Pose()):
    """The whole hedgehog, standing on the origin."""
    foot(c, skin, pose, 22, 0.5)
    with c.at(0, -pose.lift, pose.lean, (1 + pose.squash, 1 - pose.squash)):
        mantle(c, skin, pose)
        carried_lantern(c, skin, pose)
        c.ellipse(10, -43, 33, 35, ball(skin.fur, 0.3), ink=OUTLINE)
        c.glow(30, -40, 20, skin.light, 0.5)
        with c.at(-10, -54, pose.arm):
            c.line("M0 0Q0 10 7 17", p.shaded(skin.fur, 0.06), 11, ink=2.5)
        with c.at(*NECK, pose.nod), c.at(-NECK[0], -NECK[1]):
            head(c, skin, pose)
    foot(c, skin, pose, -6, 0)


def still(c, skin):
    figure(c, skin)


def idle(c, t, skin):
    pose = Pose(squash=0.018 * wave(t), nod=1.5 * wave(t, lag=0.2), step=t)
    pose.swing, pose.eyes = 5 * wave(t, lag=0.3), motifs.blink(t)
    figure(c, skin, pose)


def long_idle(c, t, skin):
    breath = wave(t)
    figure(c, skin, Pose(squash=0.04 + 0.025 * breath, nod=7 + 3 * breath, arm=-35, eyes="shut"))
    with c.at(62, -130):
        motifs.snores(c, t)


def walk(c, t, skin):
    figure(c, skin, Pose(
        lift=3 + 3 * wave(t, 2, -0.25), lean=2 + 2 * wave(t), squash=0.025 * wave(t, 2, 0.25),
        stride=17, step=t, arm=30 * wave(t), swing=13 * wave(t, lag=0.2)))


def run(c, t, skin):
    figure(c, skin, Pose(
        lift=8 + 5 * wave(t, 2, -0.25), lean=8, squash=0.04 * wave(t, 2, 0.25), nod=-6, stride=25,
        step=t, arm=20 + 55 * wave(t), swing=6 + 12 * wave(t, 2), bristle=1.15))


def frozen(c, t, skin):
    with c.at(2 * wave(t, lag=0.25)):
        figure(c, skin, Pose(squash=-0.03, lean=-3, arm=95, swing=9 * wave(t), eyes="wide",
                             bristle=1.45 + 0.1 * wave(t), gasp=True))


def sprites():
    poses = {idle: 12, long_idle: 8, walk: 8, run: 8, frozen: 4, still: 1}
    for name, skin in SKINS.items():
        yield from strips(f"hero/{name}", (2.5, 2.25), 0.25, poses, skin=skin)
