#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds Velmora, then starts it (run), runs every test (test) or
# times the core's heavy operations on a full school year (bench).
set -euo pipefail
cd "$(dirname "$0")"

pakete=(cmake clang libclang-rt-dev lld make qt6-base-dev fonts-liberation fonts-wine poppler-utils
        qt6-translations-l10n xvfb openbox x11-utils xdotool)
fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  als_root=()
  [ "$(id -u)" -ne 0 ] && als_root=(sudo)
  "${als_root[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -q "${fehlend[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ > /dev/null
cmake --build build -j "$(nproc)"

case "${1:-run}" in
  run) exec build/Velmora/velmora ;;
  test) cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" ;;
  bench)
    shift
    export QT_QPA_PLATFORM=offscreen
    status=0
    build/bench/velmora_bench "$@" || status=1
    for programm in build/bench/bench_*; do [ -x "$programm" ] && { "$programm" || status=1; }; done
    exit $status ;;
  *) echo "usage: $0 [run|test|bench [filter...]]" >&2; exit 2 ;;
esac
