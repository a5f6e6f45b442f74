#!/usr/bin/env bash
# Replays tests/replays/NOM.zrec with the real game, headless and without
# waiting, on a fresh tree made of the shipped data (no settings file, so the
# default keys), and compares its digest line with NOM.empreinte, and, when
# there is a NOM.evenements, the game's event lines (deaths, doors, the
# victory) with it.
#
#   tests/replays/rejouer.sh ZALOR NOM                      check
#   tests/replays/rejouer.sh ZALOR NOM --toutes-les-images  check, every frame drawn
#   tests/replays/rejouer.sh ZALOR NOM --ecrire             write NOM.empreinte anew (and
#                                                           NOM.evenements, NOM.sons when
#                                                           they exist)
#   tests/replays/rejouer.sh ZALOR NOM --verifier-retour N  check, each play frame also
#                                                           played again from a copy of the
#                                                           world N frames back
#   tests/replays/rejouer.sh ZALOR NOM --verifier-sauvegarde [T]  check, the game saved at
#                                                           play frame T (by default half way
#                                                           through the recording), read back
#                                                           and played on from there
#
# A fast replay draws a picture now and then only; drawing every frame must
# give the same digest, since drawing never changes the game.
set -euo pipefail

jeu=$(realpath "$1")
nom=$2
mode=${3:-}
images=()
[ "$mode" = --toutes-les-images ] && images=(--toutes-les-images)
[ "$mode" = --verifier-retour ] && images=(--verifier-retour "${4:-8}")
ici=$(cd "$(dirname "$0")" && pwd)
if [ "$mode" = --verifier-sauvegarde ]; then
  trames=$(sed -n 's/^FIN \([0-9][0-9]*\)$/\1/p' "$ici/$nom.zrec" | tail -n 1)
  images=(--verifier-sauvegarde "${4:-$(( ${trames:-0} / 2 ))}")
fi
racine=$(cd "$ici/../.." && pwd)

arbre=$(mktemp -d "${TMPDIR:-/tmp}/zalor-rejeu-XXXXXX")
trap 'rm -rf "$arbre"' EXIT
mkdir "$arbre/data"
# The player's own files (settings, saved game, name, identity on the
# network) stay out: a tree played in gives the same replays as a fresh one.
for chemin in "$racine"/data/*; do
  case "$(basename "$chemin")" in
  systeme* | sauvegarde* | nom-joueur* | difficulte*) ;;
  *) ln -s "$chemin" "$arbre/data/" ;;
  esac
done

statut=0
sortie=$(cd "$arbre" && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software \
  "$jeu" --rejouer "$ici/$nom.zrec" --rapide --journal-sons "$arbre/sons" "${images[@]}" 2>&1) ||
  statut=$?
obtenu=$(grep '^Empreinte : ' <<<"$sortie" | tail -n 1 || true)

echec() {
  echo "$nom : $1"
  tail -n 25 <<<"$sortie"
  exit 1
}
[ "$statut" -eq 0 ] || echec "le jeu a fini avec le statut $statut"
if [ "$mode" = --verifier-retour ]; then
  grep -q '^Verification du retour : [1-9][0-9]* trames rejouees sans difference$' <<<"$sortie" ||
    echec "pas de ligne de verification du retour"
fi
if [ "$mode" = --verifier-sauvegarde ]; then
  grep -q '^Verification de la sauvegarde : reprise a la trame [0-9]* ([0-9]* octets) sans difference$' \
    <<<"$sortie" || echec "pas de ligne de verification de la sauvegarde"
fi
grep -qx 'Fin du jeu' <<<"$sortie" || echec "pas de ligne \"Fin du jeu\""
! grep -q '^Rejeu' <<<"$sortie" || echec "le rejeu ne suit pas l'enregistrement"
! ls "$arbre/data" | grep -q '^sauvegarde' || echec "le rejeu a touché à la sauvegarde"
[ -n "$obtenu" ] || echec "pas de ligne d'empreinte"

# The game's own event lines (a death, a door, the victory), in order; a
# contact's line may run into them, hence the match from their first word.
evenements=$(grep -o 'Mort du personnage .*\|Porte ouverte par .*\|Victoire ! .*' <<<"$sortie" || true)

if [ "$mode" = --ecrire ]; then
  echo "$obtenu" >"$ici/$nom.empreinte"
  [ ! -f "$ici/$nom.evenements" ] || echo "$evenements" >"$ici/$nom.evenements"
  [ ! -f "$ici/$nom.sons" ] || cp "$arbre/sons" "$ici/$nom.sons"
  grep '^Etat final' <<<"$sortie"
  exit 0
fi
attendu=$(cat "$ici/$nom.empreinte")
[ "$obtenu" = "$attendu" ] || echec "empreinte « $obtenu », attendue « $attendu »"
# NOM.evenements, when there is one, holds the event lines the replay must
# print (the self-check of a replay plays frames twice, and prints them twice).
if [ -f "$ici/$nom.evenements" ] && [ "$mode" != --verifier-retour ]; then
  [ "$evenements" = "$(cat "$ici/$nom.evenements")" ] ||
    echec "événements « $evenements », attendus « $(cat "$ici/$nom.evenements") »"
fi
# NOM.sons, when there is one, holds every effect the replay plays, one
# "FRAME SOUND" line each: in every mode the same sounds at the same frames
# (a frame played again from a copy makes none).
if [ -f "$ici/$nom.sons" ] && ! cmp -s "$arbre/sons" "$ici/$nom.sons"; then
  diff "$ici/$nom.sons" "$arbre/sons" | head -n 20
  echec "les sons joués diffèrent de $nom.sons"
fi
echo "$nom : $obtenu"
