# Shared by ./run, ./test and .ci/run, which source it from the top of the tree.

BUILD_PACKAGES=(
    g++ cmake ninja-build pkg-config python3
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libstb-dev libegl-mesa0 libgl1-mesa-dri
    libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev libglm-dev libfmt-dev libcli11-dev
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
    fonts-roboto-unhinted fonts-roboto-slab ca-certificates
)
TEST_PACKAGES=(xvfb xauth xdotool)

# Installs those of the named Debian packages that are missing.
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

    ((EUID == 0)) || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build --preset "$1" --parallel "$(nproc)" ${2:+--target "$2"}
}
