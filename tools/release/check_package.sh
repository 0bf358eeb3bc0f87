#!/usr/bin/env bash
# Installs the release's Debian packages on this machine, plays the installed
# game in its window as the tests do (DesktopTest.TheGameTheDebianPackages-
# InstalledPlays, under Xvfb), then removes them and checks that nothing of
# them is left. As root; refused where the game is installed already, so that
# a player's own installation is never removed.
#
#   tools/release/check_package.sh DIST_FOLDER TEST_RUNNER
set -euo pipefail
dist=${1:?usage: check_package.sh DIST_FOLDER TEST_RUNNER}
tests=${2:?usage: check_package.sh DIST_FOLDER TEST_RUNNER}
for p in miltea miltea-data; do
  if dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed'; then
    echo "check_package: $p is installed already; this check installs and removes its own" >&2
    exit 1
  fi
done
debs=("$dist"/miltea_*.deb "$dist"/miltea-data_*_all.deb)
remove() { dpkg -r miltea miltea-data >/dev/null 2>&1 || true; }
trap remove EXIT
dpkg -i "${debs[@]}"
status=0
MILTEA_INSTALLED_GAME=/usr/games/miltea "$tests" --gtest_filter='DesktopTest.TheGameTheDebianPackagesInstalledPlays' ||
  status=1
dpkg -r miltea miltea-data
trap - EXIT
for left in /usr/games/miltea /usr/share/games/miltea /usr/share/applications/io.github.miltea.miltea.desktop \
  /usr/share/metainfo/io.github.miltea.miltea.metainfo.xml; do
  if [ -e "$left" ]; then echo "check_package: $left is left after dpkg -r" >&2; status=1; fi
done
[ $status -eq 0 ] && echo "ok   the packages install, the game plays from them, and they remove cleanly"
exit $status
