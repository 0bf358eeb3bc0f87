#!/bin/sh
# Runs the tests that need a user who cannot read and write everywhere (root
# may write into a read-only folder and read a file of mode 000, so there the
# tests would leave those cases out): the read-only save folder, and a data
# file a player cannot read. As root, it runs as "nobody" through setpriv, from a copy of the test
# program in a folder that user can reach.
# usage: read_only_saves_unprivileged.sh MILTEA_TESTS
set -eu
tests="$1"
filter='--gtest_filter=SaveFolderTest.TheSavesStayInTheFolderTheGameWasGivenEvenWhenItIsReadOnly:FolderTest.ADataFileTheGameCannotReadIsNamedAsTheSimulatorNamesIt'
if [ "$(id -u)" -ne 0 ]; then
  run() { "$tests" "$filter"; }
elif command -v setpriv >/dev/null 2>&1; then
  copy=$(mktemp -d /tmp/miltea-unprivileged-XXXXXX)
  trap 'rm -rf "$copy"' EXIT
  cp "$tests" "$copy/miltea-tests"
  chmod 755 "$copy" "$copy/miltea-tests"
  run() {
    cd /tmp && setpriv --reuid=65534 --regid=65534 --clear-groups \
      env HOME=/tmp XDG_CACHE_HOME=/tmp "$copy/miltea-tests" "$filter"
  }
else
  echo "setpriv is not installed: the test cannot drop root's rights" >&2
  exit 77
fi
out=$(run 2>&1) || { echo "$out"; exit 1; }
echo "$out"
if echo "$out" | grep -q '\[  SKIPPED \]'; then
  echo "the test was skipped although it ran without root's rights" >&2
  exit 1
fi
