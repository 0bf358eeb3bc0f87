#!/usr/bin/env bash
# Unpacks Debian's own source packages of the libraries that the browser and
# Windows builds compile themselves (Debian ships them built for Linux only).
#
#   tools/deps/debian_source.sh FOLDER PACKAGE...
#
# Each PACKAGE ends up in FOLDER/PACKAGE/ with Debian's patches applied; one
# already there is left alone. apt reads a deb-src list of its own, kept in
# FOLDER/apt/, so the system's package lists stay as they are. apt checks the
# downloads against the signed Sources index, so dpkg-source need not check
# the .dsc signature again (Debian's keyring is not installed).
set -euo pipefail
(($# >= 2)) || { echo "usage: $0 FOLDER PACKAGE..." >&2; exit 2; }
folder=$(realpath -m "$1")
shift

if ! command -v dpkg-source >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends dpkg-dev ||
    { $sudo apt-get update && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends dpkg-dev; }
fi

apt_dir="$folder/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite main" \
  >"$apt_dir/sources.list"
apt_options=(-q -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/nonexistent
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
  -o APT::Sandbox::User=root)

updated=""
for package in "$@"; do
  [ -f "$folder/$package/.unpacked" ] && continue
  if [ -z "$updated" ] && ! ls "$apt_dir/lists/"*Sources* >/dev/null 2>&1; then
    apt-get "${apt_options[@]}" update >/dev/null
    updated=yes
  fi
  download="$folder/download/$package"
  rm -rf "$download" "$folder/$package"
  mkdir -p "$download"
  (cd "$download" && apt-get "${apt_options[@]}" source --download-only "$package" >/dev/null)
  dsc=$(ls "$download"/*.dsc)
  (cd "$download" && dpkg-source --no-check -x "$(basename "$dsc")" tree >/dev/null)
  mv "$download/tree" "$folder/$package"
  touch "$folder/$package/.unpacked"
  echo "Unpacked Debian's $package into $folder/$package"
done
