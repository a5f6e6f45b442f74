# What the benchmark scripts share; sourced by bench/cpu.sh and
# bench/supertux.sh.

# arbre_donnees RACINE DOSSIER: DOSSIER/data made of links to RACINE's data
# tree, without its settings files, so the game starts on the default keys.
arbre_donnees() {
  local chemin
  mkdir -p "$2/data"
  for chemin in "$1"/data/*; do
    case "$(basename "$chemin")" in systeme | difficulte) ;; *) ln -s "$chemin" "$2/data/" ;; esac
  done
}

# demarrer_xvfb PREMIER DERNIER NOM: an X server on the first free display
# between PREMIER and DERNIER, left in $ecran (its number) and $xvfb (its
# pid); the function returns once its socket is there. NOM names the script
# in the line said when none is free.
demarrer_xvfb() {
  local n
  ecran=""
  for n in $(seq "$1" "$2"); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { ecran=$n; break; }
  done
  [ -n "$ecran" ] || { echo "$3 : aucun écran X libre" >&2; exit 1; }
  Xvfb ":$ecran" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$ecran" ] && break; sleep 0.1; done
}
