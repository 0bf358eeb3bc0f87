#!/usr/bin/env bash
# ./run release: everything a player, a distribution or a web host takes, made
# from the last commit into dist/:
#
#   miltea-VERSION.tar.gz             the source (git archive)
#   miltea_VERSION_ARCH.deb, miltea-data_VERSION_all.deb, and the game's
#                                     debugging symbols (miltea-dbgsym_...)
#   miltea-VERSION-windows-x64.zip    the Windows game (./run windows)
#   miltea-VERSION-web.zip            the browser page (./run web build)
#   SHA256SUMS
#
# Every file's times come from the last commit (SOURCE_DATE_EPOCH), so a
# release made again, in another folder or on another day, is the same to
# the byte (tools/release/check_reproducible.sh shows it). The Debian packages
# are built from the source tarball itself, so they hold nothing that is
# not in it; lintian must find no error and no warning in them.
set -euo pipefail
cd "$(dirname "$0")/../.."
# Installs what it needs before it is run (./run release names the packages).

if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "release: the release is made from the last commit, and these changes are not in it:" >&2
  git status --short --untracked-files=no >&2
  exit 1
fi
version=$(sed -n 's/^project(miltea VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "release: no project(miltea VERSION ...) in CMakeLists.txt" >&2; exit 1; }
tools/release/check_versions.sh
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH
# Whatever the machine's, the same for every build: the zips' and the
# tarball's times are written in UTC, and no file mode depends on the umask.
export TZ=UTC LC_ALL=C.UTF-8
umask 022

dist=dist
work=build-release
rm -rf "$dist" "$work"
mkdir -p "$dist" "$work"

echo "== the source: miltea-$version.tar.gz"
git archive --format=tar --prefix="miltea-$version/" HEAD | gzip -9n >"$dist/miltea-$version.tar.gz"

echo "== the Debian packages (dpkg-buildpackage, from the tarball)"
tar -xzf "$dist/miltea-$version.tar.gz" -C "$work"
(cd "$work/miltea-$version" && dpkg-buildpackage -us -uc -b) >"$work/debian.log" 2>&1 ||
  { tail -40 "$work/debian.log"; echo "release: the Debian packages did not build ($work/debian.log)" >&2; exit 1; }
changes=$(ls "$work"/miltea_"$version"_*.changes)
lintian_said=$(lintian --fail-on error,warning "$changes" 2>&1) ||
  { echo "$lintian_said"; echo "release: lintian found errors or warnings" >&2; exit 1; }
echo "lintian: ${lintian_said:-nothing to say}"
cp "$work"/*.deb "$dist/"

echo "== the Windows game: miltea-$version-windows-x64.zip"
# What carries a time is made again under the commit's, whatever an earlier
# build (a test run, say) left in the build folders: the zip, and the page's
# fonts, whose tables hold the time they were cut.
rm -f "build-windows/miltea-$version-windows-x64.zip"
tools/windows/build.sh build
cp "build-windows/miltea-$version-windows-x64.zip" "$dist/"

echo "== the browser page: miltea-$version-web.zip"
rm -f build-web/data/fonts/miltea-gothic.ttf build-web/data/fonts/miltea-pgothic.ttf
tools/web/web.sh build
rm -rf "$work/web" && mkdir -p "$work/web"
cp -a build-web/page "$work/web/miltea-$version-web"
python3 tools/release/same_zip.py "$dist/miltea-$version-web.zip" "$work/web/miltea-$version-web"

(cd "$dist" && sha256sum -- * >SHA256SUMS)
echo "== dist/ (from $(git log -1 --format='%h, %cd' --date=iso-strict))"
(cd "$dist" && ls -l --time-style=+ -- * | awk '{print $5, $NF}')
