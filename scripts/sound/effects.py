"""Every clip that is not music. Rewards keep to C major, so that they agree when they meet."""

import random
from functools import partial

from . import voices
from .dsp import (add, bandpass, count, curve, fade, hertz, lowpass, mix, noise, reverb, shape,
                  tone, vibrato, wrap)
from .foley import FOOTSTEPS, bubble, creak, crunch, rustle, scatter, slide, splash, thud, whoosh
from .instruments import (bass, bell, flute, harp, kalimba, marimba, music_box, pad, pluck, reed,
                          woodblock)
from .recipe import Recipe, bank_clip

FAINT, QUIET, LOUD = 0.045, 0.1, 0.24
FOOTSTEP_VARIANTS = 3
GREETINGS = ("Halo, litel wan!", "Bako agen?", "Minda da gusi.", "Oho! Wana mora go?",
             "Tipi to, tipi to.", "Lumi lanta, lu!", "Hm-u, redi nau?", "Sofli, sofli dosi.")


def run(instrument, gap, *notes, wet=0.18):
    """Plays notes one after another, `gap` seconds apart. None is a rest."""
    sound = []
    for i, note in enumerate(notes):
        if note is not None:
            add(sound, instrument(note, gap), i * gap)
    return reverb(sound, wet, 0.8)


def chord(seconds, *notes):
    return mix(*((0, 1, pad(note, seconds)) for note in notes))


def fanfare():
    return mix((0, 1, run(marimba, 0.11, 67, 72, 76, 79, None, 76, 79, None, 84)),
               (0, 0.5, run(bass, 0.44, 48, 43, 48)), (0.88, 0.6, flute(84, 0.8)),
               (0.7, 0.4, chord(1.0, 60, 64, 67)),
               (1.0, 0.35, run(music_box, 0.07, 88, 91, 96)))


def lament():
    return mix((0, 1, run(reed, 0.3, 76, 74, 72, 71)), (1.2, 0.9, reverb(reed(69, 0.9))),
               (0, 0.6, run(harp, 0.6, 53, 52, 45)), (1.0, 0.4, chord(0.9, 57, 60, 64)))


def steady(sound, seconds):
    """Loops an even noise by overlapping its ends. It must be longer than `seconds`."""
    overlap = 0.3
    return wrap(fade(sound[: count(seconds + overlap)], overlap, overlap), seconds)


def crickets():
    seconds, sound = 8, []
    for frequency, chirps, level in ((4200, 11, 1), (3700, 7, 0.6), (4650, 17, 0.3)):
        chirp = fade(vibrato(tone(curve(0.14, frequency)), 29, 1), 0.03, 0.05)
        for i in range(chirps):
            add(sound, chirp, (i + random.uniform(0, 0.2)) * seconds / chirps, level)
    breeze = steady(lowpass(bandpass(noise(seconds + 1), 1, 300, 520, 260, 430, 300), 700), seconds)
    return mix((0, 1, wrap(reverb(sound, 0.5), seconds)), (0, 0.5, breeze))


def pond():
    lapping = steady(lowpass(vibrato(bandpass(noise(7), 1.2, 480), 0.5, 0.6), 900), 6)
    return mix((0, 0.7, lapping), (0, 1, wrap(reverb(scatter(6, 14, bubble), 0.4), 6)))


def ride():
    return mix((0, 1, steady(lowpass(bandpass(noise(4), 1.5, 500, 900, 600, 800), 1800), 3)),
               (0, 0.4, wrap(scatter(3, 45, bubble), 3)))


def scrape():
    return steady(mix((0, 1, vibrato(crunch(2, 420, 700), 9, 0.4)), (0, 0.3, crunch(2, 1500))), 1.5)


def interface():
    return {
        "select": Recipe(lambda: shape(marimba(79)[:6000], 1, 0.3, 0), QUIET),
        "confirm": Recipe(lambda: run(marimba, 0.07, 76, 84)),
        "back": Recipe(lambda: run(marimba, 0.07, 74, 67), 0.14),
        "refuse": Recipe(lambda: run(pluck, 0.11, 53, 52, wet=0.05)),
        "buy": Recipe(lambda: mix((0, 0.5, run(woodblock, 0.04, 91, 96, 93)),
                                  (0.1, 1, run(music_box, 0.08, 84, 88, 91)))),
        "equip": Recipe(lambda: mix((0, 0.4, rustle(0.12)), (0.06, 1, run(kalimba, 0.05, 72, 79)))),
        "upgrade": Recipe(lambda: run(kalimba, 0.06, 72, 76, 79, 84)),
        "unlock": Recipe(lambda: mix((0, 0.7, run(woodblock, 0.07, 72, 79)),
                                     (0.15, 1, run(music_box, 0.07, 79, 84, 86, 91)))),
        "tick": Recipe(lambda: woodblock(84), FAINT),
        "count": Recipe(lambda: wrap(run(woodblock, 0.06, *[88, 91] * 4), 0.48), 0.07, loops=True),
        "rank_up": Recipe(lambda: mix((0, 1, run(harp, 0.055, 60, 64, 67, 72, 76, 79)),
                                      (0.35, 0.9, run(music_box, 0.14, 84, 88, 91, 96)),
                                      (0.1, 0.5, chord(0.8, 60, 67, 76))), LOUD),
        "open": Recipe(lambda: mix((0, 0.5, whoosh(0.18, 600, 2000)), (0.1, 1, pluck(79))), QUIET),
        "close": Recipe(lambda: mix((0, 0.5, whoosh(0.18, 2000, 600)), (0.1, 1, pluck(72))), QUIET),
        "apply": Recipe(lambda: run(kalimba, 0.08, 79, 76, 84)),
        "grade": Recipe(lambda: mix((0, 1, thud(100)),
                                    (0.02, 0.8, run(music_box, 0.02, 72, 79, 88)))),
        "choose": Recipe(lambda: mix((0, 1, voices.yips(520, 700)),
                                     (0.2, 0.7, run(kalimba, 0.07, 79, 84)))),
    }


def player():
    return {
        "run_on": Recipe(lambda: run(pluck, 0.05, 67, 74, wet=0.05), QUIET),
        "run_off": Recipe(lambda: run(pluck, 0.05, 74, 67, wet=0.05), QUIET),
        "hide": Recipe(lambda: mix((0, 1, rustle(0.35)), (0.05, 0.4, slide(0.2, 520, 300))), QUIET),
        "unhide": Recipe(lambda: mix((0, 1, rustle(0.25)), (0, 0.4, slide(0.18, 320, 560))), QUIET),
        "caught": Recipe(lambda: mix((0, 1, thud(75)), (0, 0.5, voices.yips(900)),
                                     (0.15, 0.7, run(marimba, 0.1, 71, 68, 65, 59))), LOUD),
        "respawn": Recipe(lambda: run(harp, 0.06, 55, 60, 64, 67, 72), 0.14),
        "interact": Recipe(lambda: mix((0, 0.7, woodblock(72)), (0.03, 1, kalimba(79))), 0.14),
        "blink_aim": Recipe(lambda: reverb(vibrato(slide(0.45, 523, 740, 784), 16, 0.5)), QUIET),
        "blink_jump": Recipe(lambda: mix((0, 0.8, whoosh(0.2, 700, 3600)),
                                         (0, 0.5, slide(0.14, 500, 1570)),
                                         (0.1, 0.8, run(music_box, 0.035, 91, 96)))),
        "boost": Recipe(lambda: mix((0, 1, whoosh(0.6, 300, 1500, 2400)),
                                    (0, 0.9, run(pluck, 0.04, 60, 64, 67, 72, 76, 79, 84)))),
        "boost_end": Recipe(lambda: mix((0, 1, whoosh(0.4, 1600, 350)),
                                        (0, 0.7, run(pluck, 0.07, 76, 72, 67))), QUIET),
        "ready": Recipe(lambda: run(music_box, 0.09, 86, 91), QUIET),
        "refused": Recipe(lambda: run(woodblock, 0.09, 60, 56, wet=0.05), QUIET),
    }


def pickups():
    streaks = ((72, 76, 79), (74, 77, 81), (76, 79, 84), (79, 84, 88, 91))
    return {
        "spark": Recipe(lambda: shape(run(kalimba, 0.035, 88, 93)[:11000], 1, 0.4, 0.1, 0), QUIET),
        "lantern": Recipe(lambda: mix((0, 0.35, whoosh(0.3, 300, 1100)),
                                      (0.03, 1, run(music_box, 0.08, 72, 79, 84, 88, wet=0.3)),
                                      (0, 0.35, chord(0.4, 60, 67))), 0.22),
        "acorn": Recipe(lambda: mix((0, 0.7, run(woodblock, 0.07, 76, 81)),
                                    (0.14, 1, run(kalimba, 0.085, 74, 77, 81, 79, 86, 91))), 0.22),
        "extra_life": Recipe(lambda: mix((0, 1, run(flute, 0.09, 72, 76, 79, 84, 81, 84, 88)),
                                         (0.54, 0.7, run(music_box, 0.05, 84, 91, 96))), 0.22),
        **{f"streak_{number}": Recipe(partial(run, marimba, 0.07, *notes))
           for number, notes in enumerate(streaks, 1)},
    }


def world():
    return {
        "checkpoint": Recipe(lambda: mix((0, 1, run(harp, 0.1, 65, 69, 72, 79, wet=0.3)),
                                         (0, 0.4, chord(0.5, 53, 60)))),
        "gate": Recipe(lambda: mix((0, 0.6, run(woodblock, 0.08, 67, 60)),
                                   (0.1, 0.6, creak(0.8, 40, 95, 130, 70)),
                                   (0.7, 1, run(music_box, 0.1, 72, 76, 79, 84)))),
        "switch": Recipe(lambda: mix((0, 1, run(woodblock, 0.08, 74, 65)), (0.08, 0.6, thud(120)))),
        "pop": Recipe(lambda: reverb(bubble(380, 400), 0.1, 0.4), QUIET),
        "bell": Recipe(lambda: reverb(bell(67), 0.25), 0.22),
        "bell_fade": Recipe(lambda: fade(run(bell, 0.12, 67, 60), 0.15, 0), QUIET),
        "shuffle": Recipe(lambda: mix((0, 0.6, whoosh(0.5, 500, 2200, 700)),
                                      (0, 1, run(kalimba, 0.05, 84, 76, 81, 74, 79, 86))), 0.14),
        "ride": Recipe(ride, 0.08, loops=True),
        "ride_hop": Recipe(lambda: mix((0, 1, slide(0.2, 300, 700)), (0, 0.5, splash(0.25)))),
        "countdown_tick": Recipe(lambda: reverb(woodblock(79), 0.15, 0.4), QUIET),
        "countdown_end": Recipe(lambda: run(bell, 0.22, 72, 66, 60), LOUD),
        "launcher_fire": Recipe(lambda: mix((0, 1, thud(130)), (0.03, 0.6, whoosh(0.4, 500, 2200)),
                                            (0, 0.6, vibrato(pluck(50), 24, 0.8)))),
        "launcher_land": Recipe(lambda: mix((0, 1, thud(90)), (0.02, 0.4, rustle(0.3)))),
        "statue_scrape": Recipe(scrape, QUIET, loops=True),
    }


def creatures():
    def spring():
        return fade(tone(vibrato(curve(0.4, 150, 330, 440), 22, 0.1), (1, 0.4, 0.15)), 0.01, 0.3)

    def smoke(*notes):
        sweep = (hertz(notes[0] + 12), hertz(notes[-1] + 12))
        return mix((0, 1, whoosh(0.4, *sweep)), (0, 0.7, run(kalimba, 0.06, *notes, wet=0.4)))

    return {
        "goose_alert": Recipe(lambda: voices.honks(370, 440), 0.2),
        "goose_calm": Recipe(lambda: mix((0, 1, voices.honk(290, 0.12)),
                                         (0.17, 0.8, voices.call(0.3, (280, 260, 200), "aou"))),
                             QUIET),
        "scarecrow_creak": Recipe(lambda: reverb(creak(0.8, 25, 70, 45, 110), 0.15, 0.6), QUIET),
        "scarecrow_grab": Recipe(lambda: mix((0, 0.8, whoosh(0.25, 400, 2000)), (0.2, 1, thud(110)),
                                             (0.2, 0.7, woodblock(64)), (0.2, 0.5, rustle(0.3)))),
        "fox_vanish": Recipe(lambda: smoke(83, 77, 71, 65), 0.14),
        "fox_emerge": Recipe(lambda: mix((0, 1, smoke(65, 71, 77, 83)),
                                         (0, 0.4, rustle(0.4))), 0.14),
        "fox_lunge": Recipe(lambda: mix((0, 0.8, whoosh(0.35, 500, 2600)),
                                        (0.05, 1, voices.yips(620)))),
        "fox_sink": Recipe(lambda: mix((0, 1, slide(0.5, 500, 160)), (0, 0.8, rustle(0.5))), QUIET),
        "duckling_peep": Recipe(lambda: voices.peeps(2100), QUIET),
        "pike_ripple": Recipe(lambda: reverb(scatter(0.7, 9, partial(bubble, 220, 600))), QUIET),
        "pike_splash": Recipe(lambda: mix((0, 1, splash(0.8)), (0.1, 0.5, woodblock(62))), 0.2),
        "toad_jump": Recipe(spring),
        "toad_land": Recipe(lambda: mix((0, 1, thud(62)), (0.01, 0.4, splash(0.3))), LOUD),
        "owl": Recipe(voices.owl, QUIET),
    }


def banks():
    groups = {
        "honk": [Recipe(partial(voices.honks, *p)) for p in ((390,), (350, 410), (430, 400, 360))],
        "fox": [Recipe(partial(voices.yips, *p), 0.14)
                for p in ((640, 720), (760, 700, 640, 580), (560, 680, 800))],
        "peep": [Recipe(partial(voices.peeps, *p), QUIET)
                 for p in ((2000, 2200), (2300, 2100, 2300), (1900,))],
        "croak": [Recipe(partial(voices.croak, pitch)) for pitch in (110, 130, 95)],
        **{f"step_{ground}": [Recipe(step, FAINT)] * FOOTSTEP_VARIANTS
           for ground, step in FOOTSTEPS.items()},
    }
    clips = {bank_clip(group, variant): recipe
             for group, recipes in groups.items() for variant, recipe in enumerate(recipes, 1)}
    for number, line in enumerate(GREETINGS, 1):
        clips[bank_clip(f"greeting_{number}")] = Recipe(partial(voices.babble, line), 0.15)
    return clips


def catalogue():
    blips = zip((64, 67, 69, 72, 62), "aeoiu")
    folders = {
        "ui": interface(),
        "player": player(),
        "pickups": pickups(),
        "world": world(),
        "creatures": creatures(),
        "jingles": {"win": Recipe(fanfare, LOUD), "lose": Recipe(lament)},
        "ambience": {"crickets": Recipe(crickets, 0.03, loops=True),
                     "pond": Recipe(pond, FAINT, loops=True)},
        "voice": {f"blip_{number}": Recipe(partial(voices.blip, *blip), 0.06)
                  for number, blip in enumerate(blips, 1)},
    }
    return banks() | {f"{folder}/{name}": recipe
                      for folder, recipes in folders.items() for name, recipe in recipes.items()}
