#!/usr/bin/env bash
# ZALOR beside SuperTux (Debian's supertux, another SDL2 game drawing with
# OpenGL), in the same X server (Xvfb), on the same driver (Mesa llvmpipe),
# in turn, several times:
#
#   bench/supertux.sh [ZALOR] [RUNS]     (default: build/bench/zalor, 5 runs)
#
# For each program and run:
#   startup_ms  from the launch (exec) to the first frame of its title menu
#               shown (SDL_GL_SwapWindow or SDL_RenderPresent, seen by a
#               small preloaded library made here): SuperTux's first frame is
#               its title; ZALOR shows a blank frame and "Chargement ..."
#               first, so its title's first frame is its third;
#   idle_cores  processor time (every thread) over 10 s on the title, from
#               4 s after the launch, in cores;
#   peak_mb     peak resident memory (VmHWM) at the end of those 14 s.
# Each program starts on a fresh home and data tree (no settings). SuperTux
# finds no sound device here and runs silent; ZALOR runs SDL's dummy audio
# driver, which mixes as a sound card would. Prints one line a run, then the
# medians with [min-max]. Run from the repository root; what is missing
# (xvfb, supertux) is installed.
set -euo pipefail

ici=$(cd "$(dirname "$0")" && pwd)
racine=$(cd "$ici/.." && pwd)
jeu=$(realpath "${1:-$racine/build/bench/zalor}")
tours=${2:-5}
source "$racine/tools/paquets.sh"
command -v Xvfb >/dev/null || installer_paquets xvfb
[ -x /usr/games/supertux2 ] || installer_paquets supertux
command -v sdl2-config >/dev/null || installer_paquets libsdl2-dev

atelier=$(mktemp -d "${TMPDIR:-/tmp}/zalor-supertux-XXXXXX")
# The time of the first swaps of buffers, in ms since ECHANGE_DEBUT (ns).
cat >"$atelier/echange.c" <<'FIN'
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
static void noter(void) {
  static int n;
  const char* debut = getenv("ECHANGE_DEBUT");
  const char* journal = getenv("ECHANGE_JOURNAL");
  if (n++ < 5 && debut && journal) {
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    FILE* f = fopen(journal, "a");
    if (f) {
      fprintf(f, "%.1f\n", ((double)t.tv_sec * 1e9 + t.tv_nsec - atof(debut)) / 1e6);
      fclose(f);
    }
  }
}
/* A program drawing with OpenGL itself swaps the buffers; one drawing
   through SDL's renderer presents (the swap then happens inside SDL). */
void SDL_GL_SwapWindow(SDL_Window* w) {
  static void (*reelle)(SDL_Window*);
  if (!reelle)
    reelle = (void (*)(SDL_Window*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
  noter();
  reelle(w);
}
void SDL_RenderPresent(SDL_Renderer* r) {
  static void (*reelle)(SDL_Renderer*);
  if (!reelle)
    reelle = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  noter();
  reelle(r);
}
FIN
# shellcheck disable=SC2046
gcc -shared -fPIC -O2 "$atelier/echange.c" -o "$atelier/libechange.so" $(sdl2-config --cflags) -ldl

source "$ici/commun.sh"
demarrer_xvfb 131 170 supertux.sh
enfant=""
fin() {
  [ -z "$enfant" ] || kill "$enfant" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$atelier"
}
trap fin EXIT
tics=$(getconf CLK_TCK)

# mesurer NOM IMAGE COMMANDE...: one run; prints "NOM startup idle peak".
mesurer() {
  local nom=$1 image=$2
  shift 2
  local dossier="$atelier/$nom-$RANDOM"
  mkdir -p "$dossier/home"
  arbre_donnees "$racine" "$dossier"
  (cd "$dossier" && HOME="$dossier/home" DISPLAY=":$ecran" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
    LD_PRELOAD="$atelier/libechange.so" ECHANGE_JOURNAL="$dossier/echanges" \
    ECHANGE_DEBUT=$(date +%s%N) exec "$@" >/dev/null 2>&1) &
  enfant=$!
  sleep 4
  local a b
  a=$(awk '{ print $14 + $15 }' "/proc/$enfant/stat")
  sleep 10
  b=$(awk '{ print $14 + $15 }' "/proc/$enfant/stat")
  local pic
  pic=$(awk '/^VmHWM:/ { print $2 / 1024 }' "/proc/$enfant/status")
  kill "$enfant" 2>/dev/null || true
  wait "$enfant" 2>/dev/null || true
  enfant=""
  local depart
  depart=$(sed -n "${image}p" "$dossier/echanges" 2>/dev/null || echo 0)
  awk -v n="$nom" -v s="$depart" -v d=$((b - a)) -v t="$tics" -v p="$pic" \
    'BEGIN { printf "%s %.0f %.2f %.1f\n", n, s, d / t / 10, p }'
}

releves="$atelier/releves"
for _ in $(seq "$tours"); do
  mesurer zalor 3 "$jeu" | tee -a "$releves"
  mesurer supertux 1 /usr/games/supertux2 | tee -a "$releves"
done
for nom in zalor supertux; do
  for champ in 2:startup_ms 3:idle_cores 4:peak_mb; do
    colonne=${champ%%:*}
    awk -v n="$nom" -v c="$colonne" '$1 == n { print $c }' "$releves" | sort -g |
      awk -v n="$nom" -v f="${champ#*:}" '{ v[NR] = $1 } END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%s_%s: %g [%g-%g]\n", n, f, m, v[1], v[NR] }'
  done
done
