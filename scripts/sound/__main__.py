"""Renders the game's sounds into assets/audio. Needs ffmpeg.

    python3 -m scripts.sound              everything, in a few minutes
    python3 -m scripts.sound ui/ music/   the clips whose names start so
"""

import random
import subprocess
import sys
from array import array
from pathlib import Path

from . import effects, music
from .dsp import RATE

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "audio"


def encode(sound, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "f32le", "-ar", str(RATE), "-i", "-",
                    "-c:a", "libvorbis", "-q:a", "3", "-bitexact", str(path)],
                   input=array("f", sound).tobytes(), check=True)


def main(prefixes):
    for name, recipe in (effects.catalogue() | music.catalogue()).items():
        if name.startswith(prefixes):
            random.seed(name)
            sound = recipe.master()
            encode(sound, OUTPUT / f"{name}.ogg")
            print(f"{name}: {len(sound) / RATE:.2f} s", flush=True)


main(tuple(sys.argv[1:]) or "")
