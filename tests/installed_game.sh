#!/bin/bash
# Installs the game as a player would into ~/.local, starts it from another folder on a save that it finds there, and
# removes it again: the save stays where it was, apart from the game's files, and outlasts the game.
# Usage: installed_game.sh BUILD_FOLDER
set -euo pipefail

readonly PATIENCE=60
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
save_folder=$home/.local/share/tarnholt
save=$save_folder/preferences.db

fail() {
    echo "$*" >&2
    exit 1
}

coins() {
    python3 - "$save" <<'PYTHON'
import sqlite3, sys
save = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True)
print(save.execute("SELECT value FROM preferences WHERE key = 'coin_count'").fetchone()[0])
PYTHON
}

mkdir -p "$save_folder"
python3 - "$save" <<'PYTHON'
import sqlite3, sys
with sqlite3.connect(sys.argv[1]) as save:
    save.execute("CREATE TABLE preferences(key TEXT PRIMARY KEY, value)")
    save.execute("INSERT INTO preferences VALUES ('coin_count', 77)")
PYTHON

cmake --install "$1" --prefix "$home/.local" >/dev/null
manifest=$1/install_manifest.txt
game=$home/.local/bin/tarnholt

cd /
[[ $(env -u XDG_DATA_HOME HOME="$home" "$game" --version) == Tarnholt* ]] || fail "the installed game has no version"
env -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$game" --scene MainScene &
running=$!
# The game leaves a device id beside the save once it has started.
until [[ -f $save_folder/device_id ]]; do
    kill -0 "$running" 2>/dev/null || fail "the installed game has ended by itself"
    ((SECONDS < PATIENCE)) || fail "the installed game did not start"
    sleep 0.2
done
sleep 1
kill -TERM "$running"
wait "$running" || fail "the installed game failed"

[[ $(coins) == 77 ]] || fail "the save was not kept"
[[ ! -e $save_folder/definitions.json && ! -e $save_folder/fonts ]] || fail "the game's files are beside the save"

# Removing the game with its folder of assets leaves the progress.
assets=$(dirname "$(grep '/definitions.json$' "$manifest")")
xargs -d '\n' rm -f <"$manifest"
rm -r "$assets"
[[ $(coins) == 77 ]] || fail "removing the game removed the save"
