"""Oscillators, envelopes, filters and mixing. A sound is a list of mono samples at RATE."""

import math
import operator
import random

RATE = 32000
TAU = 2 * math.pi
# How many time constants an exponential decay takes to become inaudible.
DECAY_SPAN = 6.5


def count(seconds):
    return round(seconds * RATE)


def hertz(note):
    """The frequency of a MIDI note number; 60 is middle C."""
    return 440 * 2 ** ((note - 69) / 12)


def curve(seconds, *points):
    """One value per sample, passing linearly through evenly spaced points."""
    length = count(seconds)
    if len(points) == 1:
        return [points[0]] * length
    step = (len(points) - 1) / length
    places = (divmod(i * step, 1) for i in range(length))
    return [points[int(k)] * (1 - part) + points[int(k) + 1] * part for k, part in places]


def tone(frequencies, harmonics=(1,)):
    """A wave that follows one frequency per sample, with the given strength of each harmonic."""
    phase, phases = 0.0, []
    for frequency in frequencies:
        phases.append(phase)
        phase += TAU * frequency / RATE
    sound = []
    for number, strength in enumerate(harmonics, 1):
        if strength and number * max(frequencies) < RATE / 2:
            add(sound, [strength * math.sin(number * p) for p in phases])
    return sound


def ring(frequency, partials):
    """A struck body. Each partial is (frequency ratio, strength, decay time in seconds)."""
    sound = []
    for ratio, strength, decay in partials:
        if frequency * ratio < RATE / 2:
            turn, loss = TAU * frequency * ratio / RATE, -1 / (decay * RATE)
            span = range(count(decay * DECAY_SPAN))
            add(sound, [strength * math.exp(loss * i) * math.sin(turn * i) for i in span])
    return fade(sound, 0.002, 0.01)


def noise(seconds):
    return [random.uniform(-1, 1) for _ in range(count(seconds))]


def vibrato(values, speed, depth):
    """Wobbles frequencies or levels `speed` times a second, by the fraction `depth`."""
    turn = TAU * speed / RATE
    return [value * (1 + depth * math.sin(turn * i)) for i, value in enumerate(values)]


def gain(sound, factor):
    return [sample * factor for sample in sound]


def shape(sound, *levels):
    """Applies an envelope of evenly spaced levels."""
    return list(map(operator.mul, sound, curve(len(sound) / RATE, *levels)))


def die_away(sound):
    """Applies an exponential decay that ends with the sound."""
    loss = -DECAY_SPAN / len(sound)
    return fade([sample * math.exp(loss * i) for i, sample in enumerate(sound)], 0.002, 0.005)


def fade(sound, attack, release):
    """Eases both ends to silence, so that they cannot click."""
    sound = list(sound)
    for seconds, first, direction in ((attack, 0, 1), (release, -1, -1)):
        length = min(count(seconds), len(sound))
        for i in range(length):
            sound[first + direction * i] *= 0.5 - 0.5 * math.cos(math.pi * i / length)
    return sound


def lowpass(sound, cutoff):
    blend, level = 1 - math.exp(-TAU * cutoff / RATE), 0.0
    return [level := level + blend * (sample - level) for sample in sound]


def bandpass(sound, sharpness, *centres):
    """A resonant filter whose centre frequency glides through `centres`."""
    filtered, first, second = [], 0.0, 0.0
    for sample, centre in zip(sound, curve(len(sound) / RATE, *centres)):
        g = math.tan(math.pi * centre / RATE)
        band = (first + g * (sample - second)) / (1 + g * (g + 1 / sharpness))
        first, second = 2 * band - first, second + 2 * g * band
        filtered.append(band / sharpness)
    return filtered


def add(target, sound, at=0.0, level=1.0):
    """Mixes `sound` into `target` from the time `at`, lengthening the target as needed."""
    start = count(at)
    end = start + len(sound)
    target.extend([0.0] * (end - len(target)))
    target[start:end] = [a + b * level for a, b in zip(target[start:end], sound)]


def mix(*layers):
    """Mixes layers of (start time, level, sound). Levels compare the layers' peaks."""
    mixed = []
    for at, level, sound in layers:
        add(mixed, sound, at, level / peak(sound))
    return mixed


def peak(sound):
    return max(map(abs, sound))


def loudness(sound):
    """The root mean square of the loudest tenth of a second."""
    window = count(0.1)
    blocks = (sound[i : i + window] for i in range(0, len(sound), window // 2))
    return math.sqrt(max(sum(map(operator.mul, block, block)) for block in blocks) / window)


def _echo(sound, delay, feedback):
    echoed = [0.0] * delay
    for i in range(0, len(sound), delay):
        echoed += [a + feedback * b for a, b in zip(sound[i : i + delay], echoed[-delay:])]
    return echoed[: len(sound)]


def reverb(sound, wet=0.2, seconds=1.0):
    """Places a sound in a soft, dark space. The result is longer by `seconds`."""
    dry = sound + [0.0] * count(seconds)
    dark, space = lowpass(dry, 2800), []
    for delay in (953, 1153, 1327, 1559, 1801):
        add(space, _echo(dark, delay, 0.001 ** (delay / RATE / seconds)), level=0.4)
    for delay in (163, 53):
        space = [0.64 * late - 0.6 * now for now, late in zip(space, _echo(space, delay, 0.6))]
    add(dry, space, level=wet)
    return dry


def wrap(sound, seconds):
    """Makes a seamless loop by folding whatever rings on past its end back over its start."""
    length = count(seconds)
    loop = [0.0] * length
    for i in range(0, len(sound), length):
        add(loop, sound[i : i + length])
    return loop
