"""Synthesises every sound of the game into assets/audio. See __main__.py for how to run it."""
