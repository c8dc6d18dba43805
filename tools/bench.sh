#!/usr/bin/env bash
# Side-by-side benchmarks; not part of the tests. Builds what it needs in its
# own directories, then in one Wine session measures Monetrix.exe against the
# baseline program of tests/winbench (the barest program built the same way
# that shows a 93 x 81 DLU dialog from a template and adds one tray icon):
#   - start-to-tray time: alternating runs, observed the same way for both
#     by tests/winbench/tray_watch (process start to the icon's appearance
#     in Wine's notification area), and where the difference goes inside the
#     process (tests/winbench/init_probe);
#   - the monetrix command's start to the coin against wine Monetrix.exe
#     started directly in the same ready prefix, and its first start,
#     prefix making included;
#   - size of the executables and the DLLs they import;
#   - CPU time over ten idle seconds after start, from /proc;
#   - private memory once idle;
# and FormatAmount against snprintf (tests/bench/core_bench, native build).
# Figures and their reading: docs/PERFORMANCE.md.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  cat <<'USAGE'
Usage: tools/bench.sh [RUNS]
Builds what it needs and prints the side-by-side benchmarks. RUNS is the
number of start-to-tray runs of each program (default 31).
USAGE
}
runs_given() { [[ $1 =~ ^[1-9][0-9]*$ ]]; }
# The same script runs again inside the Wine session with --in-session RUNS
# and the command's scratch home.
if ! { [ $# -eq 0 ] || { [ $# -eq 1 ] && runs_given "$1"; } ||
  { [ $# -eq 3 ] && [ "$1" = --in-session ] && runs_given "$2"; }; }; then
  usage >&2
  exit 2
fi

win_build=build/bench-win
native_build=build/bench-native
idle_seconds=10

if [ "${1:-}" != --in-session ]; then
  runs=${1:-31}
  echo "== building ($win_build, $native_build)"
  cmake --preset windows -B "$win_build" >/dev/null
  cmake --build "$win_build" -j2 --target Monetrix linux_tree baseline_tray tray_watch init_probe >/dev/null
  cmake --preset native -B "$native_build" >/dev/null
  cmake --build "$native_build" -j2 --target core_bench >/dev/null
  # The monetrix command's data folder, which the session knows nothing of:
  # its prefix's server is ended here.
  launcher_home=$(mktemp -d)
  trap 'WINEPREFIX="$launcher_home/data/monetrix/wineprefix" wineserver -k 2>/dev/null || true
        rm -rf "$launcher_home"' EXIT
  tools/wine-session.sh "$win_build/wineprefix" "$0" --in-session "$runs" "$launcher_home"
  exit
fi
runs=$2 launcher_home=$3

monetrix=$(realpath "$win_build/Monetrix.exe")
baseline=$(realpath "$win_build/tests/winbench/baseline_tray.exe")
probe=$(realpath "$win_build/tests/winbench/init_probe.exe")
watcher_exe=$(realpath "$win_build/tests/winbench/tray_watch.exe")
watcher() { wine "$watcher_exe" "$@" | tr -d '\r'; } # Wine's console ends lines with CR LF
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 166 >"$work/valor.vq"

windows_path() { local p="Z:$1"; echo "${p//\//\\}"; }

# Runs a measurement of two subjects in count pairs, each pair in the
# opposite order of the previous one, so that neither always goes first:
#   alternate <count> <first> <second> <command...>
# runs "<command...> <subject>" and appends its output to the array named
# <subject>_times.
alternate() {
  local count=$1 first=$2 second=$3 i who order
  shift 3
  local -n first_results="${first}_times" second_results="${second}_times"
  for i in $(seq "$count"); do
    if [ $((i % 2)) = 1 ]; then order="$first $second"; else order="$second $first"; fi
    for who in $order; do
      if [ "$who" = "$first" ]; then
        first_results+=("$("$@" "$who")")
      else
        second_results+=("$("$@" "$who")")
      fi
    done
  done
}

# utime + stime of a process, in clock ticks.
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'; }

# The wineserver of this session's prefix.
wineserver_pid() {
  local p
  for p in $(grep -lx 'wineserver.*' /proc/[0-9]*/comm 2>/dev/null | cut -d/ -f3); do
    if tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX"; then
      echo "$p"; return
    fi
  done
}

# Runs of a subject and its baseline, taken in alternating pairs: each one's
# spread, the median of the pairs' ratios against the goal, and every run.
#   compare_pairs SUBJECT BASELINE GOAL "SUBJECT-TIMES" "BASELINE-TIMES"
compare_pairs() {
  python3 - "$@" <<'EOF'
import statistics, sys
subject, baseline, goal = sys.argv[1], sys.argv[2], float(sys.argv[3])
s, b = ([float(x) for x in arg.split()] for arg in sys.argv[4:6])
width = max(len(subject), len(baseline)) + 1
def describe(name, xs):
    q = statistics.quantiles(xs, n=4)
    print(f"  {name:{width}} median {statistics.median(xs):6.1f}   quartiles {q[0]:6.1f} .. {q[2]:6.1f}"
          f"   range {min(xs):6.1f} .. {max(xs):6.1f}")
describe(subject, s)
describe(baseline, b)
ratio = statistics.median(s) / statistics.median(b)
pairs = statistics.median(x / y for x, y in zip(s, b))
verdict = "met" if pairs <= goal else "NOT met"
print(f"  median of the pairs' ratios {pairs:.2f} (ratio of the medians {ratio:.2f});"
      f" goal at most {goal:g}: {verdict}")
for name, xs in ((subject, s), (baseline, b)):
    print(f"  {name + ' runs:':{width + 6}}", " ".join(f"{x:.0f}" for x in xs))
EOF
}

echo
echo "== $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "== start to tray: $runs alternating runs of each (ms)"
time_to_tray() { # m (Monetrix) or b (the baseline)
  local program=$monetrix
  [ "$1" = m ] || program=$baseline
  watcher time "$(windows_path "$program")" "$(windows_path "$work")"
}
m_times=() b_times=()
time_to_tray m >/dev/null # warm-up:
time_to_tray b >/dev/null # Wine's tray window
alternate "$runs" m b time_to_tray
compare_pairs Monetrix.exe baseline 1.05 "${m_times[*]}" "${b_times[*]}"

echo "  inside the process (tests/winbench/init_probe), from the start of the dialog run to"
echo "  the request that adds the icon:"
cold_start() { (cd "$work" && wine "$probe" cold "$1" | tr -d '\r'); } # bare or monetrix
bare_times=() monetrix_times=()
alternate 15 bare monetrix cold_start
python3 - "${monetrix_times[*]}" "${bare_times[*]}" <<'EOF'
import statistics, sys
m, b = ([float(x) for x in arg.split()] for arg in sys.argv[1:])
print(f"    first run in a fresh process, median of {len(m)}: bare dialog"
      f" {statistics.median(b):.1f} ms, Monetrix {statistics.median(m):.1f} ms")
EOF
(cd "$work" && wine "$probe" warm 21 | tr -d '\r' | sed 's/^/    later runs, medians of 21: /')

echo
echo "== the monetrix command: start to the coin in the tray (ms)"
launcher=$(realpath "$win_build/linux/bin/monetrix")
launched=$(realpath "$win_build/linux/lib/monetrix/Monetrix.exe")
export XDG_DATA_HOME="$launcher_home/data" XDG_STATE_HOME="$launcher_home/state"
launcher_prefix=$XDG_DATA_HOME/monetrix/wineprefix
now_ms() { echo $(($(date +%s%N) / 1000000)); }
started=$(now_ms)
"$launcher" 2>/dev/null
echo "  first start, the prefix made with it: $(($(now_ms) - started)) ms to the command's return"
in_launcher_prefix() { (export WINEPREFIX="$launcher_prefix" LC_ALL=C.UTF-8 && "$@"); }
in_launcher_prefix watcher close Monetrix.exe >/dev/null
# Both ways start with the prefix's server running, as a second start does.
(in_launcher_prefix wineserver -p >/dev/null 2>&1 </dev/null &)
# From the start of the subject to the icon, as the watcher, started and
# polling before it, sees it: l (the command) or d (wine Monetrix.exe). The
# command runs on meanwhile, as it does for a person, until it has seen
# Monetrix's window and logged the start.
launcher_to_tray() {
  local watching started
  in_launcher_prefix watcher wait >/dev/null &
  watching=$!
  sleep 1 # the watcher polling
  started=$(now_ms)
  if [ "$1" = l ]; then
    "$launcher" 2>/dev/null &
  else
    (cd "$XDG_DATA_HOME/monetrix" &&
      in_launcher_prefix setsid wine "$launched" </dev/null >/dev/null 2>&1 &)
  fi
  wait "$watching"
  echo $(($(now_ms) - started))
  wait
  in_launcher_prefix watcher close Monetrix.exe >/dev/null
}
l_times=() d_times=()
alternate 21 l d launcher_to_tray
compare_pairs monetrix "wine Monetrix.exe" 1.2 "${l_times[*]}" "${d_times[*]}"
in_launcher_prefix wineserver -k

echo
echo "== size (bytes)"
for exe in "$monetrix" "$baseline"; do
  i686-w64-mingw32-strip -o "$work/stripped.exe" "$exe"
  imports=$(i686-w64-mingw32-objdump -p "$exe" | awk '/DLL Name/ {print $3}' | sort | tr '\n' ' ')
  printf '  %-18s %8d as built, %8d stripped; imports: %s\n' "$(basename "$exe")" \
    "$(stat -c %s "$exe")" "$(stat -c %s "$work/stripped.exe")" "$imports"
done
size=$(stat -c %s "$monetrix")
limit_kib=$(cat dist/size_limit_kib) # the test command's limit too
if [ "$size" -le $((limit_kib * 1024)) ]; then verdict=met; else verdict="NOT met"; fi
echo "  Monetrix.exe at most $limit_kib KiB ($((limit_kib * 1024)) bytes): $verdict"

echo
echo "== idle: CPU over $idle_seconds s after the icon appeared, then private memory"
tick_ms=$((1000 / $(getconf CLK_TCK)))
server=$(wineserver_pid)
server_ticks() { if [ -n "$server" ]; then cpu_ticks "$server"; else echo 0; fi; }
for exe in "$monetrix" "$baseline"; do
  name=$(basename "$exe")
  (cd "$work" && exec wine "$exe" </dev/null >/dev/null 2>&1) &
  pid=$!
  watcher wait
  sleep 1 # past the first paint
  before=$(cpu_ticks "$pid") server_before=$(server_ticks)
  sleep "$idle_seconds"
  after=$(cpu_ticks "$pid") server_after=$(server_ticks)
  committed=$(watcher private "$name")
  resident=$(awk '/^Private_(Clean|Dirty):/ {kb += $2} END {print kb}' "/proc/$pid/smaps_rollup")
  watcher close "$name"
  wait "$pid" || true
  printf '  %-18s CPU %4d ms (wineserver %4d ms); private: %6d KB committed (Windows view),' \
    "$name" $(((after - before) * tick_ms)) $(((server_after - server_before) * tick_ms)) \
    $((committed / 1024))
  printf ' %6d KB resident (Linux view)\n' "$resident"
done

echo
echo "== FormatAmount against snprintf (native, median of 5 repetitions)"
"$native_build/tests/bench/core_bench" --benchmark_filter='^BM_(FormatAmount|SnprintfToString)$' \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=json 2>/dev/null | python3 -c '
import json, sys
medians = {b["run_name"]: b["cpu_time"] for b in json.load(sys.stdin)["benchmarks"]
           if b.get("aggregate_name") == "median"}
f, s = medians["BM_FormatAmount"], medians["BM_SnprintfToString"]
verdict = "met" if f / s <= 1.5 else "NOT met"
print(f"  FormatAmount {f:.1f} ns, snprintf to std::string {s:.1f} ns: ratio {f / s:.2f};"
      f" goal at most 1.5: {verdict}")
'
