"""Throats and beaks: the creatures' calls and the greeter's babble."""

import random

from .dsp import add, bandpass, curve, fade, hertz, lowpass, mix, reverb, shape, tone, vibrato
from .foley import slide

# The two lowest formants of each vowel, in hertz, for a small speaker.
VOWELS = {"a": (900, 1450), "e": (580, 2100), "i": (380, 2600), "o": (560, 980), "u": (400, 880)}
BUZZ = tuple(1 / n for n in range(1, 13))


def call(seconds, pitches, vowels):
    """A voiced sound whose pitch and mouth glide through `pitches` and the letters of `vowels`."""
    frequencies = curve(seconds, *pitches)
    buzz = tone(frequencies, BUZZ)
    low, high = zip(*(VOWELS[vowel] for vowel in vowels))
    voiced = mix((0, 1, bandpass(buzz, 5, *low)), (0, 0.5, bandpass(buzz, 7, *high)),
                 (0, 0.4, tone(frequencies)))
    return fade(lowpass(voiced, 3800), 0.012, seconds / 3)


def honk(pitch, seconds=0.22):
    contour = [pitch * ratio for ratio in (0.72, 1.04, 1.06, 1.02, 0.88)]
    return vibrato(call(seconds, contour, "oaae"), 68, 0.4)


def honks(*pitches):
    return reverb(mix(*((0.22 * i, 1, honk(pitch)) for i, pitch in enumerate(pitches))), 0.1, 0.5)


def yips(*pitches):
    sound = []
    for i, pitch in enumerate(pitches):
        add(sound, call(0.11, (0.8 * pitch, 1.15 * pitch, 0.85 * pitch), "iea"), 0.14 * i, 0.85**i)
    return reverb(sound, 0.2, 0.7)


def peeps(*pitches):
    return mix(*((0.15 * i, 1, slide(0.1, 0.75 * p, 1.1 * p, p)) for i, p in enumerate(pitches)))


def croak(pitch):
    first, second = call(0.14, (pitch, 1.1 * pitch), "uo"), call(0.2, (pitch, 1.4 * pitch), "oa")
    return vibrato(mix((0, 0.8, first), (0.17, 1, second)), 34, 0.95)


def owl():
    def hoot(seconds):
        return shape(tone(curve(seconds, 370, 415, 405, 380), (1, 0.08)), 0, 1, 0.8, 0.5, 0)

    return reverb(mix((0, 0.9, hoot(0.4)), (0.7, 0.6, hoot(0.14)), (0.9, 1, hoot(0.7))), 0.35, 1.4)


def blip(note, vowel):
    return call(0.06, (hertz(note), hertz(note + 0.5)), vowel)


def babble(line):
    """Speaks a line of nonsense. Its vowels are the syllables; `?` lifts the end of a phrase."""
    sound, time = [], 0.0
    for word in line.split():
        vowels = [letter for letter in word if letter in VOWELS]
        for i, vowel in enumerate(vowels):
            closing = i == len(vowels) - 1 and not word[-1].isalpha()
            seconds = 0.26 if closing else random.uniform(0.09, 0.13)
            note = 62 + random.choice((0, 2, 4)) + (3 if i == 0 else 0)
            bend = {"?": 6, "!": 3}.get(word[-1], -4) if closing else -0.7
            pitches = (hertz(note - 1), hertz(note), hertz(note + bend))
            add(sound, call(seconds, pitches, "u" + 2 * vowel), time, 0.8 if i else 1)
            time += seconds + (0.1 if closing else 0.005)
        time += 0.04
    return reverb(sound, 0.08, 0.4)
