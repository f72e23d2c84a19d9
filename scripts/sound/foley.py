"""The garden's raw noises: air, leaves, water, wood and feet."""

import random

from .dsp import add, bandpass, curve, die_away, fade, lowpass, mix, noise, ring, shape, tone
from .instruments import drum, woodblock


def whoosh(seconds, *centres):
    return shape(lowpass(bandpass(noise(seconds), 2.5, *centres), 4000), 0, 0.6, 1, 0.35, 0)


def slide(seconds, *frequencies):
    """A soft whistle that glides through the frequencies."""
    return fade(tone(curve(seconds, *frequencies), (1, 0.15)), 0.012, seconds / 2)


def scatter(seconds, number, grain):
    """Strews `number` calls of `grain` over a time, each at a level of its own."""
    sound = []
    for _ in range(number):
        add(sound, grain(), random.uniform(0, seconds), random.uniform(0.3, 1))
    return sound


def crunch(seconds, centre, density=300):
    def grain():
        return die_away(bandpass(noise(0.02), 2, centre * random.uniform(0.6, 1.4)))

    return lowpass(scatter(seconds, round(seconds * density), grain), 2 * centre)


def rustle(seconds):
    return shape(crunch(seconds, 2600, 600), 0, 1, 0.5, 0.6, 0)


def bubble(low=450, high=1200):
    frequency = random.uniform(low, high)
    return die_away(tone(curve(random.uniform(0.06, 0.12), frequency, 2.2 * frequency)))


def splash(seconds):
    spray = fade(die_away(bandpass(noise(seconds * 1.6), 0.9, 2000, 900)), 0.015, 0)
    drops = shape(scatter(seconds, round(22 * seconds), bubble), 1, 0.3)
    return mix((0, 0.8, lowpass(spray, 4000)), (0.02, 0.6, drops), (0, 0.6, bubble(170, 240)))


def creak(seconds, *rates):
    """Wood that sticks and slips, so many times a second."""
    sound, time, rate = [], 0.0, curve(seconds, *rates)
    slip = ring(420, ((1, 1, 0.006), (1.7, 0.7, 0.005), (3.1, 0.35, 0.003)))
    while time < seconds:
        add(sound, slip, time, random.uniform(0.6, 1))
        time += random.uniform(0.94, 1.06) / rate[int(time / seconds * len(rate))]
    return fade(sound, seconds / 4, seconds / 3)


def thud(frequency):
    return mix((0, 1, drum(frequency, 0.4)), (0, 0.3, die_away(crunch(0.2, 900))))


def _step(body, texture):
    heel = drum(random.uniform(105, 135), 0.1)
    return mix((0, body, heel), (0.004, 1, texture))


FOOTSTEPS = {
    "grass": lambda: _step(0.7, shape(crunch(0.1, 1900, 900), 0, 1, 0.4, 0.15, 0)),
    "gravel": lambda: _step(0.4, shape(crunch(0.15, 2800, 220), 1, 0.8, 0.4, 0.1)),
    "wood": lambda: _step(0.5, ring(random.uniform(210, 260), ((1, 1, 0.03), (2.3, 0.6, 0.015)))),
    "stone": lambda: _step(0.6, mix((0, 1, woodblock(random.uniform(80, 85))),
                                    (0, 0.6, die_away(crunch(0.05, 3000, 900))))),
    "mud": lambda: _step(0.6, mix((0, 0.7, whoosh(0.15, 300, 1100)), (0.07, 1, bubble(170, 260)))),
    "water": lambda: splash(0.2),
}
