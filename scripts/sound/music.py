"""The tunes, and how each is arranged for calm and for a chase.

A melody has one token per quaver and bars between `|`. A digit is a degree of the scale, raised an
octave by `'` and lowered by `,`; `-` holds the note before and `.` rests. Chords are the degrees of
their roots, one per bar. A figure is the accompaniment's bar, in degrees above the chord's root.
"""

from dataclasses import dataclass
from functools import partial
from typing import Callable

from . import instruments as band
from .dsp import add, reverb, wrap
from .recipe import Recipe, bank_clip

MAJOR = (0, 2, 4, 5, 7, 9, 11)
LYDIAN = (0, 2, 4, 6, 7, 9, 11)
MIXOLYDIAN = (0, 2, 4, 5, 7, 9, 10)
DORIAN = (0, 2, 3, 5, 7, 9, 10)
MINOR = (0, 2, 3, 5, 7, 8, 10)

CHASE_SPEED_UP = 1.4
CHASE_TOP_TEMPO = 164


@dataclass(frozen=True)
class Tune:
    tonic: int  # MIDI note of the melody's first degree.
    scale: tuple
    tempo: float  # Crotchets a minute.
    lead: Callable
    backing: Callable
    figure: str
    chords: str
    melody: str
    shaken: bool = False  # A shaker keeps time even when all is calm.

    @property
    def bar_length(self):
        return len(self.figure.split())

    def note(self, step):
        """The MIDI note that lies `step` scale steps above the tonic."""
        octave, degree = divmod(step, 7)
        return self.tonic + 12 * octave + self.scale[degree]

    def bars(self):
        """Yields each bar's first quaver and its chord's root, kept close to the tonic."""
        for bar, chord in enumerate(self.chords):
            yield bar * self.bar_length, (int(chord) + 2) % 7 - 3


def read(line):
    """Turns notation into a list of [first quaver, scale step, quavers held]."""
    notes = []
    for quaver, token in enumerate(line.replace("|", " ").split()):
        if token == "-":
            notes[-1][2] += 1
        elif token != ".":
            octave = token.count("'") - token.count(",")
            notes.append([quaver, int(token[0]) - 1 + 7 * octave, 1])
    return notes


class Take:
    """One performance of a tune, timed in quavers."""

    def __init__(self, tune, tempo):
        self.quavers = tune.bar_length * len(tune.chords)
        if len(tune.melody.replace("|", " ").split()) != self.quavers:
            raise ValueError(f"the melody does not fill its bars: {tune.melody}")
        self.tune = tune
        self.quaver = 30 / tempo
        self.sound = []

    def hit(self, sound, at, level):
        accent = 0.8 if at % 2 else 1.0
        add(self.sound, sound, at * self.quaver, level * accent)

    def play(self, instrument, line, level, at=0, shift=0):
        for start, step, held in read(line):
            note = self.tune.note(step + shift)
            self.hit(instrument(note, held * self.quaver), at + start, level)

    def loop(self, wet):
        return wrap(reverb(self.sound, wet, 1.8), self.quavers * self.quaver)


def calm(tune):
    take = Take(tune, tune.tempo)
    take.play(tune.lead, tune.melody, 0.55)
    for start, root in tune.bars():
        take.play(tune.backing, tune.figure, 0.2, start, root - 7)
        take.play(band.bass, "1", 0.36, start, root - 14)
        take.play(band.bass, "5", 0.18, start + 4, root - 14)
        for third in (0, 2, 4):
            take.play(band.pad, "1" + " -" * (tune.bar_length - 1), 0.07, start, root + third - 7)
    if tune.shaken:
        for quaver in range(1, take.quavers, 2):
            take.hit(band.shaker(), quaver, 0.07)
    return take.loop(wet=0.3)


def chase(tune):
    """The same tune at a run, over a driving bass and drums."""
    take = Take(tune, min(tune.tempo * CHASE_SPEED_UP, CHASE_TOP_TEMPO))
    take.play(band.reed, tune.melody, 0.36)
    take.play(band.marimba, tune.melody, 0.3)
    ostinato = " ".join("1 1 5 1 8 1 5 5".split()[: tune.bar_length])
    for start, root in tune.bars():
        take.play(band.pluck, ostinato, 0.42, start, root - 14)
        for offbeat in range(1, tune.bar_length, 2):
            for third in (2, 4):
                take.play(band.pluck, "1", 0.17, start + offbeat, root + third - 7)
        for beat in range(0, tune.bar_length, 2):
            take.hit(band.drum(), start + beat, 0.3 if beat else 0.5)
        for knock in (2, tune.bar_length - 2, tune.bar_length - 0.5):
            take.hit(band.woodblock(tune.tonic + 7), start + knock, 0.2)
    for semiquaver in range(2 * take.quavers):
        take.hit(band.shaker(), semiquaver / 2, 0.09 if semiquaver % 2 else 0.05)
    return take.loop(wet=0.14)


TITLE = Tune(72, MAJOR, 82, band.flute, band.harp, "1 5 8 3' 5' 3' 8 5", "16451425",
             "3 - 5 - 1' - 7 5 | 6 - - 5 3 - - . | 4 - 6 - 1' - 6 4 | 5 - - 3 2 - - . |"
             "3 - 5 - 1' - 2' 3' | 1' - - 6 4 - 5 6 | 6 - 4 - 2 - 3 4 | 2 - - - 5, - - .")

CREDITS = Tune(72, MAJOR, 78, band.music_box, band.harp, "1 5 8 5 3' 5 8 5", "45364511",
               "6 - 1' - 4' - 3' 1' | 2' - - 7 5 - - . | 5 - 7 - 3' - 2' 7 | 1' - - 7 6 - - . |"
               "4 - 6 - 1' - 6 1' | 2' - 7 - 5 - 6 7 | 1' - 5 - 3 - 5 3 | 1 - - - . . 3 5")

LEVELS = (
    Tune(67, MAJOR, 96, band.kalimba, band.harp, "1 . 5 8 . 5 3' .", "14156451",
         "3 - 5 3 1 - 2 3 | 4 - 6 - 1' - 6 . | 5 - 3 5 1' - 5 3 | 2 - - - . . 3 5 |"
         "6 - 1' 6 3 - 5 6 | 4 - 6 4 1 - 2 3 | 2 - 5 - 7 - 2' 7 | 1' - - - . . 5 4"),
    Tune(70, MIXOLYDIAN, 108, band.marimba, band.pluck, "1 . 5 3 . 5 8 5", "11741471",
         "1 . 3 5 . 5 6 5 | 3 . 1 . 5 - . . | 7 . 4 7 . 2' 1' 7 | 6 . 4 . 1 - . . |"
         "1 . 3 5 . 5 6 5 | 1' . 6 . 4 5 6 . | 7 . 4 . 2 . 4 2 | 1 - . . . . 5, .", shaken=True),
    Tune(74, DORIAN, 72, band.flute, band.kalimba, "1 5 8 9 8 5", "14173471",
         "5 - - - 3 5 | 6 - - - 4 - | 5 - 3 - 1 - | 2 - - - . . |"
         "3 - 5 - 7 - | 1' - - - 6 - | 7 - 4 - 2 - | 1 - - - . ."),
    Tune(69, MINOR, 92, band.reed, band.pluck, "1 . 5 . 8 . 5 .", "11451651",
         "1 . 3 . 5 - 6 5 | 3 . 1 . 5, - . . | 4 . 6 . 1' - 7 6 | 5 - - - 2 - . . |"
         "1 . 3 . 5 - 1' 7 | 6 . 3 . 1 - 3 6 | 5 . 2 . 7, - 2 . | 1 - - . . . 5, ."),
    Tune(71, DORIAN, 104, band.pluck, band.marimba, "1 . . 5 . . 8 .", "14143751",
         "5 . 5 4 3 . 1 . | 4 . 6 . 4 . . . | 5 . 5 7 1' . 5 . | 6 . 4 . 1 . . 2 |"
         "3 . 5 . 7 . 5 3 | 4 . 2 . 7, . 2 4 | 5 . 7 5 2 . 3 2 | 1 . . . 1' . . .", shaken=True),
    Tune(72, MAJOR, 90, band.reed, band.marimba, "1 . 5 . 5 3", "15514151",
         "5 - 3 - 3 4 | 5 - 2 - 2 3 | 4 - 2 - 7, 2 | 3 - 5 - . . |"
         "6 - 4 - 6 1' | 5 - 3 - 5 1' | 7 - 5 - 2 3 | 1 - - - . ."),
    Tune(65, MAJOR, 116, band.flute, band.pluck, "1 5 3 5 1 5 3 5", "16251425",
         "1 3 5 . 1' - 5 . | 6 1' 3' . 1' - 6 . | 2 4 6 . 2' - 1' 6 | 7 - 5 - 2 - . . |"
         "1 3 5 . 1' - 3' . | 4' - 1' . 6 - 1' . | 2' . 6 . 4 . 6 . | 5 - 7 - 2' - . .",
         shaken=True),
    Tune(76, MINOR, 70, band.music_box, band.harp, "1 . 5 . 8 .", "16416455",
         "5 - - - 3 - | 6 - - - 3 - | 4 - 6 - 1' - | 5 - - - . . |"
         "1' - 6 - 3 - | 4 - - - 1 - | 2 - 5 - 7, - | 2 - - - . ."),
    Tune(69, LYDIAN, 120, band.flute, band.harp, "1 3 5 8 3' 8 5 3", "12126521",
         "5 - - - 1' - 7 5 | 6 - - - 4 - 2 - | 3 - 5 - 1' - 3' - | 2' - - - - - . . |"
         "3' - 1' - 6 - 1' - | 2' - 7 - 5 - 7 - | 6 - 4 - 2 - 4 6 | 5 - - - - - . .", shaken=True),
    Tune(75, MAJOR, 84, band.music_box, band.kalimba, "1 . 5 . 3' . 5 .", "15634145",
         "3 - 1 - 5 - 1 - | 2 - 7, - 5, - . . | 1 - 3 - 6 - 5 3 | 5 - - - 3 - . . |"
         "6 - 4 - 1' - 4 - | 5 - 3 - 1 - 3 5 | 4 - 6 - 4 3 2 1 | 2 - - - 5, - . ."),
    Tune(66, MINOR, 118, band.marimba, band.pluck, "1 5 1 5 8 5 1 5", "17671745",
         "1' . 5 . 1' . 2' 3' | 2' . 7 . 4 . 7 . | 1' . 6 . 3 . 6 1' | 7 . 2' . 4 . . . |"
         "5 5 1' . 3' . 2' 1' | 2' 2' 7 . 4' . 3' 2' | 1' . 6 . 4 . 6 . | 5 . 7 . 2' . 7 .",
         shaken=True),
    Tune(67, MINOR, 110, band.reed, band.harp, "1 5 8 5 3' 5 8 5", "16371675",
         "1 - - 3 5 - 1' - | 1' - - 7 6 - 3 - | 5 - - 7 3' - 2' 1' | 2' - - - 7 - . . |"
         "1' - - 2' 3' - 1' - | 3' - - 2' 1' - 6 - | 7 - 2' - 4' - 3' 2' | 2' - - - 5 - . .",
         shaken=True),
)


def catalogue():
    """Every piece by name, as a function that renders it."""
    pieces = {"music/title": partial(calm, TITLE), "music/credits": partial(calm, CREDITS)}
    for number, tune in enumerate(LEVELS, 1):
        pieces[bank_clip("level", number)] = partial(calm, tune)
        pieces[bank_clip("alert", number)] = partial(chase, tune)
    return {name: Recipe(render, level=0.17, loops=True) for name, render in pieces.items()}
