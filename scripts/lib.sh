# Shared by the commands in this folder. Leaves the shell in the root of the checkout.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

fail() {
    echo "error: $*" >&2
    exit 1
}

# install_packages [MORE...]
install_packages() {
    command -v dpkg-query >/dev/null || fail "Kelm builds on Debian 12; it needs the packages in scripts/packages.txt."
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' scripts/packages.txt) "$@"; do
        [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "please install these packages as root: ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...], running KELM_JOBS jobs at once if that is set
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    ninja -C "build/$preset" -j "${KELM_JOBS:-$(nproc)}" "$@"
}

# Every scene of the game, from its list, one a line.
all_scenes() {
    sed -n '/KELM_ENUM(SceneType,/,/);/p' src/core/enums/scene_type.h | sed -e 's|//.*||' -e 's/KELM_ENUM(SceneType,//' \
        -e 's/);//' -e 's/= *[0-9]*//g' | tr ',' '\n' | tr -d ' ' | sed '/^$/d' | sort -u
}
