#!/usr/bin/env bash
# Anyone can rebuild the release bit for bit: a second build of the same
# source, in a copy under another folder name, on another file system where
# there is one, with another umask, time zone, locale and clock, and as
# another user where the test runs as root, gives the same Monetrix.exe, the
# same downloads and the same SHA256SUMS as the build tree's. A difference
# is named, and shown by diffoscope when it is installed. The copy builds
# only what ships, not the tests.
set -euo pipefail
# shellcheck source=SCRIPTDIR/checks.sh
source "$(dirname "$0")/checks.sh"

usage() {
  cat <<'USAGE'
Usage: rebuild_test.sh SOURCE BUILD DOWNLOAD...
SOURCE is a git checkout; BUILD its tree of the windows preset, after
`cmake --build --preset windows` and `cpack --preset packages`; each DOWNLOAD
is the file name of a package there that SHA256SUMS must list.
USAGE
}
if [ $# -lt 3 ]; then
  usage >&2
  exit 2
fi
source_dir=$(realpath "$1") build=$(realpath "$2")
shift 2
downloads=("$@")
artifacts=(Monetrix.exe "${downloads[@]}" SHA256SUMS)
for artifact in "${artifacts[@]}"; do
  require_package "$build/$artifact"
done
build_in_source=$(realpath --relative-to="$source_dir" "$build")

echo "== SHA256SUMS"
listed() { awk '{ print $2 }' "$build/SHA256SUMS"; }
check "it lists the downloads, by file name" \
  diff <(printf '%s\n' "${downloads[@]}" | sort) <(listed | sort)
sums_right() { (cd "$build" && sha256sum --strict --quiet -c SHA256SUMS); }
check "their sums are right" sums_right

echo "== the release built again"
# In memory where it can be (/dev/shm is a tmpfs), so on another file system
# than most checkouts, with folders of other sizes.
scratch=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
copy=$scratch/otra-copia-de-monetrix home=$scratch/home
mkdir "$copy" "$home"

# The second build differs from the first wherever it can: another umask and
# locale than the caller's, a time zone 13:45 ahead of UTC (a POSIX rule, no
# zone database needed), the clock 400 days on when faketime is there (else
# its own later start), and nobody's account when root runs the test.
other_umask=0077
[ "$(umask)" = 0077 ] && other_umask=0002
other_locale=C.UTF-8
[ "$(locale charmap 2>/dev/null)" = UTF-8 ] && other_locale=C
as_builder=()
if [ "$(id -u)" -eq 0 ]; then
  chown 65534:65534 "$copy" "$home"
  as_builder=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi
clock=()
command -v faketime >/dev/null && clock=(faketime -f +400d)
# faketime also shifts the file times that stat() reports, which no machine
# with a clock of its own does; only the clock is moved.
builder_env=(env -i "PATH=$PATH" "HOME=$home" "TZ=XYZ-13:45" "LC_ALL=$other_locale"
  NO_FAKE_STAT=1)

# A fresh copy of the checkout's files (committed or not, ignored ones left
# out), with the times of its making, as a clone would have.
git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
  tar -C "$source_dir" --null --files-from=- --ignore-failed-read -cf "$scratch/source.tar"
chmod 644 "$scratch/source.tar"
started=$(date +%s)
rebuilt=0
# shellcheck disable=SC2016 # the builder's shell expands them
"${as_builder[@]}" "${builder_env[@]}" "${clock[@]}" bash -c '
  set -euo pipefail
  umask "$1"
  cd "$2"
  tar -xmf "$3"
  cmake --preset windows -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
  cmake --build --preset windows --target Monetrix linux_tree
  cpack --preset packages' _ "$other_umask" "$copy" "$scratch/source.tar" \
  >"$scratch/rebuild.log" 2>&1 || rebuilt=$?
echo "rebuilt in $(($(date +%s) - started)) s, umask $other_umask, LC_ALL=$other_locale," \
  "TZ=XYZ-13:45${clock[*]:+, ${clock[*]}}${as_builder[*]:+, as uid 65534}"
if [ "$rebuilt" -ne 0 ]; then
  tail -n 40 "$scratch/rebuild.log"
fi
check "the copy builds and packs" test "$rebuilt" -eq 0

echo "== byte for byte"
for artifact in "${artifacts[@]}"; do
  again=$copy/$build_in_source/$artifact
  if [ "$rebuilt" -eq 0 ] && ! cmp -s "$build/$artifact" "$again" &&
    command -v diffoscope >/dev/null; then
    diffoscope "$build/$artifact" "$again" | head -n 200 || true
  fi
  check "$artifact is the same" cmp "$build/$artifact" "$again"
done

all_passed
