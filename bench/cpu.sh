#!/usr/bin/env bash
# How much of the processor the real game takes, in a real X window (Xvfb,
# the OpenGL renderer over Mesa), over 10 s on the title and 10 s in play.
#
#   bench/cpu.sh [ZALOR]        (default: build/bench/zalor)
#
# Prints `title_cpu_cores: N cores` and `play_cpu_cores: N cores`: the
# process's user and system time (every thread, the driver's included) over
# the 10 s, in cores. The title is the game started with no option, left
# alone; play is the recording `porte` replayed in real time (every frame
# drawn and paced as played), measured from 8 s in, when its player walks
# through the village and the gardens. Run from the repository root; a
# missing Xvfb is installed.
set -euo pipefail

ici=$(cd "$(dirname "$0")" && pwd)
racine=$(cd "$ici/.." && pwd)
jeu=$(realpath "${1:-$racine/build/bench/zalor}")
source "$racine/tools/paquets.sh"
command -v Xvfb >/dev/null || installer_paquets xvfb

source "$ici/commun.sh"

arbre=$(mktemp -d "${TMPDIR:-/tmp}/zalor-cpu-XXXXXX")
arbre_donnees "$racine" "$arbre"
demarrer_xvfb 91 130 cpu.sh
jeux=()
fin() {
  for p in "${jeux[@]}"; do kill "$p" 2>/dev/null || true; done
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$arbre"
}
trap fin EXIT

tics=$(getconf CLK_TCK)
# user + system ticks of process $1, every thread counted
temps() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# mesurer NOM ATTENTE ARGUMENTS...: starts the game, waits ATTENTE s, then
# counts its processor time over 10 s.
mesurer() {
  local nom=$1 attente=$2
  shift 2
  (cd "$arbre" && DISPLAY=":$ecran" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
    exec "$jeu" "$@" >/dev/null 2>&1) &
  local pid=$!
  jeux+=("$pid")
  sleep "$attente"
  local a b
  a=$(temps "$pid")
  sleep 10
  b=$(temps "$pid")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v n="$nom" -v d=$((b - a)) -v t="$tics" 'BEGIN { printf "%s: %.2f cores\n", n, d / t / 10 }'
}

mesurer title_cpu_cores 4
mesurer play_cpu_cores 8 --rejouer "$racine/tests/replays/porte.zrec"
