#!/usr/bin/env bash
# Makes sure the Debian packages a step needs are installed: installs them when run as root,
# otherwise prints the one apt-get line that is needed and fails.
# Usage: scripts/deps.sh build|test|package|deb|chroot|bench-build|bench|xvfb|icons ...
set -euo pipefail

pkgs=()
for what in "$@"; do
    case "$what" in
    build) pkgs+=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev
        qt6-qpa-plugins qt6-tools-dev qt6-l10n-tools fonts-dejavu-core libxxhash-dev scdoc) ;;
    test) pkgs+=(libgtest-dev libgmock-dev btrfs-progs e2fsprogs locales qt6-translations-l10n
        dbus-daemon) ;;
    package) pkgs+=(desktop-file-utils appstream groff-base man-db bash-completion zsh fish) ;;
    deb) pkgs+=(dpkg-dev file) ;;
    chroot) pkgs+=(debootstrap) ;;
    bench-build) pkgs+=(libbenchmark-dev zlib1g-dev python3) ;;
    bench) pkgs+=(libbenchmark-dev zlib1g-dev fdupes jdupes rdfind rmlint python3 time) ;;
    xvfb) pkgs+=(xvfb xauth) ;;
    icons) pkgs+=(librsvg2-bin) ;;
    *) echo "deps.sh: unknown set '$what'" >&2; exit 2 ;;
    esac
done

missing=()
for p in "${pkgs[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

line="apt-get install -y --no-install-recommends ${missing[*]}"
if [[ $(id -u) -ne 0 ]]; then
    echo "Missing packages. Run as root: apt-get update && $line" >&2
    exit 1
fi
echo "Installing: ${missing[*]}" >&2
apt-get update -qq
DEBIAN_FRONTEND=noninteractive $line >/dev/null
