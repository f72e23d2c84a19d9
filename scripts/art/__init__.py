"""Draws the game's sprites as SVG. From the project's root:

    python3 -m scripts.art              every topic
    python3 -m scripts.art hero goose   only these

A topic is a module of `topics` whose `sprites()` yields `canvas.Sprite`s. The same code always
writes the same files, and those files are committed, so building the game needs no Python.
"""
