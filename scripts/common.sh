# Sourced by the other scripts. Leaves the shell in the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs those of packages.txt that are not there yet.
install_packages() {
    local package missing=() root=()
    for package in $(sed 's/#.*//' packages.txt); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)) && ! command -v sudo >/dev/null; then
        echo "Missing packages: ${missing[*]}. The scripts install them with apt-get: run them as root or with sudo." >&2
        exit 1
    fi
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || root=(sudo)
    if ! { "${root[@]}" apt-get update -qq &&
        "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; }; then
        echo "Could not install the packages. Run the script again as root, or as a user who may use sudo." >&2
        exit 1
    fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
