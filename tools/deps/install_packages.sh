#!/usr/bin/env bash
# Installs those of the Debian packages named that are not installed yet,
# and nothing when all are: every ./run mode, CI's legs and the Windows and
# browser builds start with this.
#
#   tools/deps/install_packages.sh PACKAGE...
set -euo pipefail
# Elsewhere: say what to install, by that system's names.
if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
  exec "$(dirname "$0")/without_apt.sh" "$@"
fi
missing=()
for p in "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
((${#missing[@]})) || exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
# Other installs may hold dpkg's lock for a while: wait for it. A package
# list too old to know a package is refreshed once, then tried again.
apt=($sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
"${apt[@]}" install -y --no-install-recommends "${missing[@]}" ||
  { "${apt[@]}" update && "${apt[@]}" install -y --no-install-recommends "${missing[@]}"; }
