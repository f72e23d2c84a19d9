"""Renders the gallery's films into assets/video, and a still of each into assets/sprites/gallery.

Run `python3 -m scripts.films` from the root. Needs rsvg-convert and ffmpeg.
"""

import subprocess
from pathlib import Path

from ..art.canvas import STEPS_PER_UNIT, Sprite
from . import stage
from .stories import FILMS

ASSETS = Path(__file__).resolve().parents[2] / "assets"
FRAME_RATE = 24
PIXELS = 480, 270


def picture(film, time):
    def draw(c):
        with c.at(0, stage.HEIGHT / 2 - stage.PATH_HEIGHT):
            stage.backdrop(c, time, film.zenith, film.horizon, film.hedge)
            film.story(c, time)
            stage.curtain(c, time, film.seconds)

    size = stage.WIDTH / STEPS_PER_UNIT, stage.HEIGHT / STEPS_PER_UNIT
    return Sprite(film.story.__name__, size, draw).svg().encode()


def rasterise(svg):
    command = ["rsvg-convert", "--width", str(PIXELS[0]), "--height", str(PIXELS[1])]
    return subprocess.run(command, input=svg, stdout=subprocess.PIPE, check=True).stdout


def encode(film, path):
    times = (frame / FRAME_RATE for frame in range(round(film.seconds * FRAME_RATE)))
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "image2pipe", "-r", str(FRAME_RATE),
                    "-i", "-", "-c:v", "libtheora", "-q:v", "6", "-g", "250", "-pix_fmt", "yuv420p",
                    "-bitexact", str(path)],
                   input=b"".join(rasterise(picture(film, time)) for time in times), check=True)


def main():
    videos, stills = ASSETS / "video", ASSETS / "sprites" / "gallery"
    for folder in (videos, stills):
        folder.mkdir(parents=True, exist_ok=True)
    for number, film in enumerate(FILMS, 1):
        (stills / f"clip_{number}.svg").write_bytes(picture(film, film.still))
        encode(film, videos / f"clip_{number}.ogv")
        print(f"clip_{number}: {film.story.__name__}", flush=True)


if __name__ == "__main__":
    main()
