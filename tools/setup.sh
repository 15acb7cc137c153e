# Shared by ./run, ./test and .ci/run, which source it from the top of the tree.

BUILD_PACKAGES=(
    g++ cmake ninja-build pkg-config python3
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libstb-dev libegl-mesa0 libgl1-mesa-dri
    libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev libglm-dev libfmt-dev libcli11-dev
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
    fonts-roboto-unhinted fonts-roboto-slab ca-certificates
)
TEST_PACKAGES=(xvfb xauth xdotool)

# Installs those of the named Debian packages that are missing. Without root and without sudo it says what to run as
# root instead, and ends the program.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system; going on in the hope that it has the likes of: $*" >&2
        return
    fi
    local package missing=() sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Missing packages, and no sudo to install them; as root, run:" \
                "apt-get install --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
# Says nothing when there is nothing to build. Otherwise the progress goes to standard error, on one line that is
# written over when that is a terminal, so that standard output is the programs' own.
build() {
    local log=build/$1/configure.log
    if [[ ! -f build/$1/build.ninja ]]; then
        mkdir -p "build/$1"
        echo "Configuring build/$1" >&2
        cmake --preset "$1" >"$log" 2>&1 || { cat "$log" >&2; return 1; }
    fi
    cmake --build --preset "$1" --parallel "$(nproc)" ${2:+--target "$2"} 2>&1 | _show_progress
    return "${PIPESTATUS[0]}"
}

# Drops the lines of a build that has nothing to do.
_show_progress() {
    local width=0
    [[ -t 2 ]] && width=$(($(tput cols 2>/dev/null || echo 80) - 1))
    awk -v width="$width" '
        /^\[0\/[0-9]+\] Re-checking globbed directories/ || /^ninja: (no work to do|Entering directory)/ { next }
        width > 0 && /^\[[0-9]+\/[0-9]+\] / { printf "\r%s\033[K", substr($0, 1, width); open = 1; fflush(); next }
        { if (open) printf "\n"; open = 0; print; fflush() }
        END { if (open) printf "\n" }
    ' >&2
}
