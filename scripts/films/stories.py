"""The six films. Each story draws its cast as it stands at a time."""

import math
from dataclasses import dataclass
from typing import Callable

from ..art.motifs import AUTUMN, EVERGREEN, FLOWERING, FROSTED, Foliage
from ..art.palette import (AMBER, BARK, BLUE, DEEP_WATER, GOLD, LILAC, MINT, NIGHT, PLUM, ROSE,
                           SHADOW, SKY, VIOLET, WATER)
from ..art.shapes import ease_out, polar, star, wave
from .stage import WINGS, actor, burst, cue, foliage, hop, progress, show, startle, track

HERO, GOOSE, GREYLAG = "hero/bramble", "characters/goose", "characters/greylag"


@dataclass(frozen=True)
class Film:
    story: Callable
    zenith: str
    horizon: str
    hedge: Foliage
    still: float  # The moment that stands for the film in the gallery.
    seconds: float = 6


def first_light(c, time):
    for x, lit_at in ((-270, 1.2), (0, 2.45), (270, 3.7)):
        c.glow(x, -130, 230, AMBER, 0.4 * progress(time, lit_at, lit_at + 0.4))
        state = cue(time, "unlit", (lit_at, "lit_moving"))
        show(c, f"pickups/lantern_{state}", time, x, -45)
        burst(c, x + 35, -150, time - lit_at)
    actor(c, HERO, cue(time, "walk", (3.7, "idle")), time, track(time, (0, -560), (3.7, 150)),
          facing=cue(time, 1, (4.3, -1)), lift=hop(time, 4.5) + hop(time, 4.95))


def on_tiptoe(c, time):
    goose_x = track(time, (3.2, 210), (5.2, -WINGS))
    actor(c, GOOSE, cue(time, "idle", (3.2, "run")), time, goose_x, facing=cue(time, 1, (2.3, -1)),
          lift=hop(time, 2.3, 25))
    startle(c, goose_x - 50, -225, time - 2.3)
    actor(c, HERO, cue(time, "walk", (2.45, "frozen"), (3.1, "run")), time,
          track(time, (0, -480), (2.45, -60), (3.1, -60), (4.3, -WINGS)),
          facing=cue(time, 1, (3.1, -1)), lift=hop(time, 2.45, 70, 0.45))
    if time > 4.8:
        actor(c, HERO, cue(time, "walk", (5.5, "idle")), time,
              track(time, (4.8, 580), (5.5, 370)), facing=-1)


def windfall(c, time):
    c.path("M-215-30Q-170-90-185-300H-115Q-130-90-85-30Z", BARK, ink=4)
    actor(c, HERO, cue(time, "walk", (1.6, "idle"), (2.5, "frozen"), (4, "idle")), time,
          track(time, (0, -480), (1.6, -20)), lift=hop(time, 4.4) + hop(time, 4.85))
    fall, bounce = progress(time, 2.05, 2.5) ** 2, progress(time, 2.5, 3.2)
    height = 290 - 125 * fall - 130 * bounce + hop(time, 2.5, 130, 0.7) + hop(time, 3.2, 25, 0.3)
    show(c, "pickups/acorn_moving", time, 180 * bounce, -height,
         turn=360 * bounce + 14 * wave(time, 4) * (fall == 0))
    foliage(c, -100, -385, 210, 85, AUTUMN, ink=4)
    if 2.5 < time < 4:
        for i in range(3):
            x, y = polar(400 * time + 120 * i, 50, 13, (-6, -165))
            c.path(star(x, y, 15, 7), GOLD, ink=2)
    burst(c, 180, -40, time - 4)


def sweet_dreams(c, time):
    actor(c, HERO, cue(time, "long_idle", (4.2, "idle")), time, -10, lift=hop(time, 4.7, 30))
    gathered, fireflies = ease_out(progress(time, 1, 3.4)), 18
    beat = 6.6 + 0.35 * wave(time, 1.2)
    for i in range(fireflies):
        angle = math.tau * (i + 0.5) / fireflies
        heart_x = 16 * math.sin(angle) ** 3
        heart_y = -sum(k * math.cos(n * angle) for n, k in enumerate((13, -5, -2, -1), 1))
        x, y = 420 * wave(time, 0.09, 0.37 * i), -230 + 150 * wave(time, 0.14, 0.61 * i)
        show(c, "pickups/spark_moving", time + i / 7, x + (beat * heart_x - x) * gathered,
             y + (beat * heart_y - 305 - y) * gathered, scale=0.55)


def nobody_here(c, time):
    if not 1.45 < time < 4.1:
        actor(c, HERO, cue(time, "run", (4.1, "idle"), (4.9, "walk")), time,
              track(time, (0, -560), (1.45, 0), (4.1, 0), (4.55, -210), (4.9, -210), (6, -430)),
              facing=cue(time, 1, (4.1, -1)),
              lift=hop(time, 1, 120, 0.45) + hop(time, 4.1, 120, 0.45))
    shiver = sum(hop(time, start, 4, 0.5) for start in (1.35, 3.9)) * wave(time, 7)
    with c.at(0, -5, turn=shiver):
        foliage(c, 0, -80, 120, 82, FLOWERING, ink=4)
        if 1.7 < time < 4 and not 3.4 < time < 3.55:
            for x in (-20, 20):
                c.ellipse(x, -105, 15, 18, "#fff", ink=3)
                c.circle(x + track(time, (2, -6), (3.2, 6)), -103, 7, NIGHT)
    for who, start in ((GOOSE, 1.2), (GREYLAG, 1.75)):
        with c.at(0, 50):
            actor(c, who, "run", time + start, track(time, (start, -WINGS), (start + 2.3, WINGS)))


def lantern_parade(c, time):
    fireworks = ((-260, GOLD), (90, ROSE), (-80, MINT), (200, SKY), (-330, LILAC), (0, GOLD))
    for i, (x, colour) in enumerate(fireworks * 2):
        burst(c, x, -340 + 45 * (i % 2), (time - 0.45 * i) / 1.3, colour, 100)
    skins = ("bramble", "blossom", "moss", "frost", "ember", "midnight")
    for i, who in enumerate([*(f"hero/{skin}" for skin in skins), GOOSE]):
        actor(c, who, "walk", time + 0.2 * i, 230 * time - 190 * i - 120,
              lift=hop(time, 1.2 + 0.3 * i) + hop(time, 3.6 + 0.3 * i))


FILMS = (
    Film(first_light, SHADOW, ROSE, EVERGREEN, still=3.95),
    Film(on_tiptoe, SHADOW, VIOLET, EVERGREEN, still=2.65),
    Film(windfall, PLUM, AMBER, AUTUMN, still=2.85),
    Film(sweet_dreams, NIGHT, DEEP_WATER, FLOWERING, still=3.8),
    Film(nobody_here, SHADOW, WATER, EVERGREEN, still=2.63),
    Film(lantern_parade, NIGHT, BLUE, FROSTED, still=2.1),
)
