# Shared by the scripts beside it: installs what is missing and builds.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system: make sure you have the equivalents of scripts/packages.txt." >&2
        return
    fi

    local installed package missing=()
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n')
    for package in $(grep -v '^#' scripts/packages.txt); do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing with apt: ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build [TARGET...]: builds in build/, which includes baking the assets.
build() {
    install_packages
    [[ -f build/build.ninja ]] || cmake --preset default
    cmake --build build --target "${@:-all}"
}
