"""The band. Pitched instruments take a MIDI note and how long it is held, in seconds."""

from functools import cache

from .dsp import (add, bandpass, curve, die_away, fade, gain, hertz, lowpass, noise, ring, shape,
                  tone, vibrato)


def _struck(*partials):
    """An instrument that rings out however briefly its note is held."""
    render = cache(lambda note: ring(hertz(note), partials))
    return lambda note, seconds=0: render(note)


marimba = _struck((1, 1, 0.2), (4, 0.25, 0.045), (9.2, 0.05, 0.012))
kalimba = _struck((1, 0.9, 0.3), (2, 0.12, 0.16), (5.9, 0.12, 0.025))
music_box = _struck((1, 0.7, 0.42), (2, 0.2, 0.25), (4.02, 0.08, 0.12), (6.3, 0.03, 0.04))
harp = _struck((1, 0.7, 0.36), (2, 0.32, 0.22), (3, 0.15, 0.13), (4, 0.07, 0.08), (5, 0.03, 0.05))
pluck = _struck((1, 0.8, 0.11), (2, 0.45, 0.07), (3, 0.28, 0.05), (4, 0.14, 0.03), (6, 0.05, 0.02))
bass = _struck((1, 0.9, 0.3), (2, 0.45, 0.2), (3, 0.18, 0.1), (4, 0.06, 0.06))
bell = _struck((0.5, 0.25, 0.55), (1, 0.7, 0.45), (1.19, 0.2, 0.3), (1.5, 0.15, 0.25),
               (2, 0.35, 0.22), (3.01, 0.12, 0.12), (4.1, 0.06, 0.06))
woodblock = _struck((1, 1, 0.018), (2.4, 0.4, 0.009), (4.3, 0.15, 0.004))


def _blown(harmonics, breath):
    @cache
    def play(note, seconds=0.2):
        seconds += 0.06
        sound = tone(vibrato(curve(seconds, hertz(note)), 5, 0.004), harmonics)
        add(sound, bandpass(noise(seconds), 4, 2 * hertz(note)), level=breath)
        return fade(shape(sound, 0.6, 0.55, 0.42), 0.035, 0.09)

    return play


flute = _blown((1, 0.25, 0.08, 0.02), breath=0.14)
reed = _blown((0.85, 0.04, 0.34, 0.03, 0.12, 0, 0.04), breath=0.04)


@cache
def pad(note, seconds):
    seconds += 0.6
    sound = []
    for detune in (-0.04, 0.04):
        add(sound, tone(curve(seconds, hertz(note + detune)), (0.5, 0.16, 0.06)))
    return fade(sound, 0.5, 0.8)


@cache
def drum(frequency=80, seconds=0.3):
    sweep = curve(seconds, *(frequency * ratio for ratio in (1.9, 1.1, 1, 0.95, 0.9, 0.9)))
    return die_away(tone(sweep, (1, 0.2)))


@cache
def shaker():
    return gain(shape(lowpass(bandpass(noise(0.08), 1.5, 5500), 7000), 0, 1, 0.35, 0.1, 0), 2)
