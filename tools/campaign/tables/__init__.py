"""The hand-written content of the game. Tuning happens here; the modules one folder up only translate it."""
