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
[ -d $build/npm/node_modules/puppeteer-core ] || { echo "run ./run web test first" >&2; exit 1; }
echo "$(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) at the start; $(chromium --version 2>/dev/null || true)"
python3 tools/web/page_sizes.py $build/page
log=$(mktemp -p $build measure-serve.XXXXXX)
python3 tools/web/serve.py $build/page 0 >"$log" 2>&1 &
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
