#!/usr/bin/env bash
# The browser build, in build-web/ (./run web).
#
#   tools/web/web.sh [serve [PORT]]  build, then serve the page on 127.0.0.1
#   tools/web/web.sh build   the libraries, the data, the programs and the
#                            page (build-web/page/, servable as it is)
#   tools/web/web.sh test    build, then check that the browser's build of the
#                            game plays the playthroughs as the native one
#                            does: the simulator under Node, and the page in
#                            headless Chromium (tests/web/page_check.js)
#
# The native simulator it compares with is the one in build/.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=build-web
# Debian's emcc finds its JavaScript helpers (acorn) only here.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
# The page is served brotli-compressed by a Python that has Debian's
# python3-brotli, else gzipped (tools/web/serve.py).
serve_python=python3
if /usr/bin/python3 -c 'import brotli' 2>/dev/null; then serve_python=/usr/bin/python3; fi

build_web() {
  local start=$SECONDS
  tools/web/build_deps.sh $build
  if [ ! -f $build/build.ninja ]; then
    emcmake cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DMILTEA_WERROR=ON \
      >$build/configure.log 2>&1 || { tail -30 $build/configure.log; exit 1; }
  fi
  cmake --build $build -j2
  echo "The browser build is up to date in $build/ ($((SECONDS - start)) s)"
}

# The simulator built for the browser, run by Node, and the native one play
# each key file for as many ticks and must write the same trace, byte for
# byte: the same states, sounds and frame hashes at every tick. Then the page
# itself, in headless Chromium, must do the same, answer real keys and keep a
# save across a reload.
test_web() {
  cmake -S . -B build -G Ninja -DMILTEA_WERROR=ON -DBUILD_TESTING=ON >/dev/null
  cmake --build build --target miltea-sim miltea-message-frames
  local passed=0 failed=0 keys
  work=$(mktemp -d -p $build)
  trap 'rm -rf "$work"; [ -z "${server:-}" ] || kill "$server" 2>/dev/null || true' EXIT
  mkdir -p "$work/traces"
  for keys in full saved; do
    mkdir -p "$work/native-$keys" "$work/web-$keys"
    build/miltea-sim --ticks 6000 --keys tests/playthrough/$keys.keys --data build/data \
      --saves "$work/native-$keys" --trace "$work/traces/$keys.trace"
    # Relative paths: the program sees the machine's files below /host, from
    # the working folder on (tools/web/node_files.js).
    node --no-experimental-fetch $build/miltea-sim.js --ticks 6000 --keys tests/playthrough/$keys.keys \
      --data /data --saves "$work/web-$keys" --trace "$work/web-$keys.trace"
    if cmp "$work/traces/$keys.trace" "$work/web-$keys.trace"; then
      echo "ok   the simulator under Node plays $keys.keys as the native one ($(wc -l <"$work/web-$keys.trace") ticks)"
      passed=$((passed + 1))
    else
      echo "FAIL the simulator under Node plays $keys.keys differently from the native one"
      failed=$((failed + 1))
    fi
  done

  # Every line of every message drawn in both faces: the page's fonts (cut
  # down to CP932) and its CP932 table must give the native pictures.
  build/miltea-message-frames build/data >"$work/messages-native.txt"
  node --no-experimental-fetch $build/miltea-message-frames.js /data >"$work/messages-web.txt"
  if cmp -s "$work/messages-native.txt" "$work/messages-web.txt"; then
    echo "ok   every message is drawn as natively ($(wc -l <"$work/messages-web.txt") lines, both languages)"
    passed=$((passed + 1))
  else
    echo "FAIL messages are drawn otherwise than natively:"
    diff "$work/messages-native.txt" "$work/messages-web.txt" | head -5
    failed=$((failed + 1))
  fi

  # puppeteer-core as tests/web/package-lock.json pins it, inside the build
  # folder, with npm's download cache there too (not in the home folder).
  local npm_dir=$build/npm
  mkdir -p $npm_dir
  command -v npm >/dev/null || { echo "FAIL the page check needs npm (it comes with Node.js)"; exit 1; }
  if ! cmp -s tests/web/package-lock.json $npm_dir/package-lock.json || [ ! -d $npm_dir/node_modules ]; then
    cp tests/web/package.json tests/web/package-lock.json $npm_dir/
    (cd $npm_dir && npm ci --cache "$PWD/cache" --no-audit --no-fund >/dev/null)
  fi
  cp tests/web/page_check.js $npm_dir/
  $serve_python tools/web/serve.py $build/page 0 >"$work/serve.log" 2>&1 &
  server=$!
  local url=""
  for _ in $(seq 50); do
    url=$(grep -o 'http://127.0.0.1:[0-9]*/' "$work/serve.log" || true)
    [ -n "$url" ] && break
    sleep 0.1
  done
  [ -n "$url" ] || { cat "$work/serve.log"; echo "FAIL the page could not be served"; exit 1; }
  local page_status=0
  MILTEA_PAGE_DIR=$build/page MILTEA_SERVE="$serve_python tools/web/serve.py" MILTEA_NATIVE_SIM=build/miltea-sim \
    node $npm_dir/page_check.js "$url" "$work/traces" tests/playthrough | tee "$work/page.log" || page_status=1
  kill "$server" 2>/dev/null || true
  server=""
  passed=$((passed + $(grep -c '^ok ' "$work/page.log" || true)))
  failed=$((failed + $(grep -c '^FAIL ' "$work/page.log" || true)))
  ((page_status == 0)) || grep -q '^FAIL ' "$work/page.log" || failed=$((failed + 1))
  echo "$passed passed, $failed failed"
  ((failed == 0))
}

serve_web() {
  echo "Put the folder $build/page/ on any static web server as it is, or play it here:"
  exec $serve_python tools/web/serve.py $build/page "${1:-0}"
}

case "${1:-serve}" in
  build) build_web ;;
  test) build_web && test_web ;;
  serve) build_web && serve_web "${2:-0}" ;;
  *) echo "usage: tools/web/web.sh [serve [PORT] | build | test]" >&2; exit 2 ;;
esac
