#!/usr/bin/env bash
# The page's figures for doc/BENCHMARKS.md: what each file costs to download
# (gzipped, as a server compresses it; tools/web/page_sizes.py), then, in
# headless Chromium on this machine, the time to the first frame, a tick with
# its frame, and full.keys replayed inside the page (tools/web/measure_page.js).
# Run after `./run web test`, which builds the page and installs puppeteer-core
# into build-web/npm/.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=build-web
page_dir=${PAGE:-$build/page}
[ -d $build/npm/node_modules/puppeteer-core ] || { echo "run ./run web test first" >&2; exit 1; }
echo "$(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) at the start; $(chromium --version 2>/dev/null || true)"
python3 tools/web/page_sizes.py "$page_dir"
log=$(mktemp -p $build measure-serve.XXXXXX)
serve_python=python3
if /usr/bin/python3 -c 'import brotli' 2>/dev/null; then serve_python=/usr/bin/python3; fi
$serve_python tools/web/serve.py "$page_dir" 0 >"$log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true; rm -f "$log"' EXIT
url=""
for _ in $(seq 50); do
  url=$(grep -o 'http://127.0.0.1:[0-9]*/' "$log" || true)
  [ -n "$url" ] && break
  sleep 0.1
done
[ -n "$url" ] || { cat "$log"; echo "the page could not be served" >&2; exit 1; }
cp tools/web/measure_page.js $build/npm/
node $build/npm/measure_page.js "$url" tests/playthrough/full.keys
echo "load average $(cut -d' ' -f1-3 /proc/loadavg) at the end"
