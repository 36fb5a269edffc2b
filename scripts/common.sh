# Sourced by the other scripts: goes to the project's root and offers two functions.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_missing_packages LIST...
# Each LIST names a file of Debian 12 packages in scripts/packages/.
install_missing_packages() {
    local list package missing=() as_root=()
    for list in "$@"; do
        for package in $(grep -v '^#' "scripts/packages/$list.txt"); do
            [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
                missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
    local folder=$1 target=$2
    shift 2
    # As a default only: a folder that plain CMake has set up keeps its generator.
    CMAKE_GENERATOR=Ninja cmake -S . -B "$folder" --log-level=WARNING \
        -DCMAKE_COMPILE_WARNING_AS_ERROR="${CI:-false}" "$@"
    cmake --build "$folder" --target "$target" --parallel "$(nproc)"
}
