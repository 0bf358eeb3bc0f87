#!/bin/sh
# The tunes' renderings as sox hears them: length, peak and loudness, samples
# at full scale, and the seam where each loops: the step from its last frame
# to its first beside the largest step between two neighbouring frames
# anywhere in the tune (a click would stand out above it), and the loudness
# of the 50 ms either side of the seam.
#   tools/measure_tunes.sh [DATA]
set -eu
data=${1:-build/data}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for ogg in "$data"/music_*.ogg; do
  name=$(basename "$ogg")
  sox "$ogg" -t raw -e signed -b 16 -c 2 -r 44100 "$scratch/pcm"
  stats=$(sox "$ogg" -n stats 2>&1)
  peak=$(echo "$stats" | awk '/^Pk lev dB/ {print $4}')
  rms=$(echo "$stats" | awk '/^RMS lev dB/ {print $4}')
  python3 - "$scratch/pcm" "$name" "$peak" "$rms" <<'PY'
import array, math, sys
path, name, peak, rms = sys.argv[1:5]
s = array.array("h")
s.frombytes(open(path, "rb").read())
if sys.byteorder != "little":
    s.byteswap()
frames = len(s) // 2
full = sum(1 for v in s if v in (32767, -32768))
def step(a, b):
    return max(abs(s[2 * a] - s[2 * b]), abs(s[2 * a + 1] - s[2 * b + 1]))
largest = max(step(i, i + 1) for i in range(0, frames - 1))
seam = step(frames - 1, 0)
def db(part):
    r = math.sqrt(sum(v * v for v in part) / max(1, len(part)))
    return 20 * math.log10(r / 32768) if r else -120
w = 2 * 2205
print("%s: %.3f s, peak %s dBFS, RMS %s dBFS, %d samples at full scale; seam step %d "
      "(largest step anywhere %d); 50 ms before the seam %.1f dBFS, after it %.1f dBFS"
      % (name, frames / 44100, peak, rms, full, seam, largest, db(s[-w:]), db(s[:w])))
PY
done
