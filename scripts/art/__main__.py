"""Writes the sprites of the topics named on the command line, or of them all."""

import argparse
import importlib
import pkgutil
from pathlib import Path

from . import topics

SPRITE_FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sprites"


def write_topic(name):
    count = size = 0
    for sprite in importlib.import_module(f"{topics.__name__}.{name}").sprites():
        path = SPRITE_FOLDER / f"{sprite.name}.svg"
        path.parent.mkdir(parents=True, exist_ok=True)
        size += path.write_bytes(sprite.svg().encode())
        count += 1
    print(f"{name}: {count} sprites, {size // 1024} KiB")


def main():
    known = [module.name for module in pkgutil.iter_modules(topics.__path__)]
    parser = argparse.ArgumentParser(prog="python3 -m scripts.art", description=__doc__)
    parser.add_argument("topic", nargs="*", help=", ".join(known))
    chosen = parser.parse_args().topic or known
    for name in chosen:
        if name not in known:
            parser.error(f"no topic {name!r}; there are {', '.join(known)}")
        write_topic(name)


if __name__ == "__main__":
    main()
