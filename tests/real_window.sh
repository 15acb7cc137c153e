#!/bin/bash
# Plays the first lesson in the game's real window, with the pointer events of an X server, and reads the save.
# Usage: xvfb-run real_window.sh PATH_OF_THE_GAME
set -euo pipefail

readonly PATIENCE=150
data=$(mktemp -d)
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" --data-dir "$data" --size 800x450 --seed 1 &
game=$!
trap 'kill "$game" 2>/dev/null || true; wait "$game" || true; rm -rf "$data"' EXIT

is_lesson_done() {
    python3 - "$data/preferences.db" <<'PYTHON' 2>/dev/null
import sqlite3, sys
save = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True)
sys.exit(save.execute("SELECT value FROM preferences WHERE key = 'tutorial_112'").fetchone() != (1,))
PYTHON
}

click() {
    # The game may replace its window while it starts.
    xdotool search --onlyvisible --name Tarnholt mousemove --window %1 "$1" "$2" click 1 sleep 0.2 || sleep 0.2
}

# The lesson ends only after its OK button, the soldier's button and the trench's sign have each been clicked.
until is_lesson_done; do
    kill -0 "$game" || { echo "the game has ended by itself" >&2; exit 1; }
    ((SECONDS < PATIENCE)) || { echo "the lesson did not end" >&2; exit 1; }
    click 578 344
    click 48 420
    click 262 206
done

kill -TERM "$game"
wait "$game"
