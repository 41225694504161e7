# Shared by the project's commands: installs missing packages and builds what is out of date.
# Everything here talks on standard error and leaves standard input alone, so that both
# belong to the program that is started afterwards.

root=$(dirname "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")")
build_dir=$root/build

# install_packages PURPOSE...: installs what packages.txt lists for these purposes.
install_packages() {
    local package purpose needed=() missing=() as_root=()
    while read -r package purpose; do
        if [[ $package != \#* && -n $purpose && " $* " == *" $purpose "* ]]; then
            needed+=("$package")
        fi
    done <"$root/scripts/packages.txt"

    if ! command -v apt-get >/dev/null; then
        echo "This system has no apt. The build needs the equivalents of: ${needed[*]}"
        return
    fi

    for package in "${needed[@]}"; do
        if [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) != installed* ]]; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]} > 0)) || return 0

    if ((EUID == 0)); then
        echo "Installing: ${missing[*]}"
    else
        echo "Installing through sudo, which may ask for your password: ${missing[*]}"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
} >&2 </dev/null

# configure [CMAKE OPTION...]
configure() {
    mkdir -p "$build_dir"
    flock "$build_dir" cmake -S "$root" -B "$build_dir" -G Ninja "$@"
} >&2 </dev/null

# build TARGET...: the lock lets two commands of one pipeline build in turn.
build() {
    flock "$build_dir" cmake --build "$build_dir" --target "$@"
} >&2 </dev/null
