"""Animates the gallery's films, with the game's own cast. See __main__.py for how to run it."""
