# Shared by scripts/play and scripts/test.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs what is missing of scripts/packages.txt. "game" leaves out what only the tests need.
install_packages() {
    local list packages missing=() as_root=()
    list=$(<"$root/scripts/packages.txt")
    [[ $1 == game ]] && list=${list%%# tests:*}
    read -ra packages <<<"$(grep -v '^#' <<<"$list" | tr '\n' ' ')"

    if ! command -v apt-get >/dev/null; then
        echo "This system has no apt, so nothing is installed for you. If the build fails, install your system's" \
            "versions of: ${packages[*]}" >&2
        return
    fi
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "As root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$root/$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset"
    cmake --build "$folder" ${1:+--target "$@"}
}
