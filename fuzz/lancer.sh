#!/usr/bin/env bash
# Runs each fuzzing target built in build/fuzz for a bounded time, starting
# from its committed corpus fuzz/corpus/<cible>/ (left untouched: the inputs
# found on the way go to build/fuzz/corpus/<cible>/). Any crash, sanitizer
# report or broken property fails the run; the input that did it is kept in
# build/fuzz/trouvailles/.
#
#   fuzz/lancer.sh [SECONDES [CIBLE...]]     (5 seconds each, every target)
#
# ZALOR_FUZZ_OPTIONS adds libFuzzer options (e.g. "-max_len=4096 -jobs=4").
set -euo pipefail
cd "$(dirname "$0")/.."

duree=${1:-5}
shift || true
build=${ZALOR_FUZZ_BUILD:-build/fuzz}
cibles=("$@")
if [ ${#cibles[@]} -eq 0 ]; then
  for source in fuzz/*.cpp; do
    cibles+=("$(basename "$source" .cpp)")
  done
fi

mkdir -p "$build/trouvailles" "$build/journaux"
echec=0
for cible in "${cibles[@]}"; do
  executable="$build/zalor_fuzz_$cible"
  if [ ! -x "$executable" ]; then
    echo "fuzz $cible : executable absent ($executable)"
    echec=1
    continue
  fi
  mkdir -p "$build/corpus/$cible" "fuzz/corpus/$cible"
  journal="$build/journaux/$cible.txt"
  # -close_fd_mask=1: the game's progress lines stay out of the log.
  if "$executable" -max_total_time="$duree" -timeout=20 -rss_limit_mb=2048 \
      -close_fd_mask=1 -print_final_stats=1 ${ZALOR_FUZZ_OPTIONS:-} \
      -artifact_prefix="$build/trouvailles/$cible-" \
      "$build/corpus/$cible" "fuzz/corpus/$cible" > "$journal" 2>&1; then
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$journal")
    vitesse=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$journal")
    echo "fuzz $cible : ${executions:-?} executions en ${duree} s (${vitesse:-?}/s), aucune faute"
  else
    echo "fuzz $cible : ECHEC, journal $journal"
    grep -E "ERROR|SUMMARY|Propriete|runtime error|Test unit written" "$journal" | head -20 || true
    echec=1
  fi
done
exit "$echec"
