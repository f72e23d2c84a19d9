"""One module per subject. Each has a `sprites()` and is found by being here."""
