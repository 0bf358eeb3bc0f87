#!/usr/bin/env bash
# The version has one place, project(VERSION) in CMakeLists.txt; the files
# that must also name it say the same, or the release is refused:
# debian/changelog's newest entry and NEWS.md's newest heading.
#
#   tools/release/check_versions.sh [SOURCE_FOLDER]
set -euo pipefail
cd "${1:-$(dirname "$0")/../..}"
version=$(sed -n 's/^project(miltea VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
debian=$(sed -n '1s/^miltea (\([^)]*\)).*/\1/p' debian/changelog)
news=$(sed -n 's/^## \([0-9.]*\) (.*/\1/p' NEWS.md | head -1)
status=0
[ -n "$version" ] || { echo "CMakeLists.txt: no project(miltea VERSION ...)" >&2; exit 1; }
if [ "$debian" != "$version" ]; then
  echo "debian/changelog: the newest entry is \"$debian\", but the version is $version (CMakeLists.txt)" >&2
  status=1
fi
if [ "$news" != "$version" ]; then
  echo "NEWS.md: the newest release is \"$news\", but the version is $version (CMakeLists.txt)" >&2
  status=1
fi
exit $status
