#!/usr/bin/env python3
"""The figures of play across machines, the two ways side by side in one
run: every machine running the play itself (rollback, the default) and the
host streaming its frames (--flux). Each way runs the four-machine session
of tests/reseau over the loopback, through the relay at 80 ms +- 20 ms each
way and at 150 ms +- 30 ms (5 % lost), several times, and prints the
medians with their spread:

- a machine's own action to its own screen (the host's too, with rollback);
- another machine's action to this screen (rollback: the host, one leg
  away from every machine; A, whose others are one or two legs away);
- frames played again per second and the play's work in a frame (p99);
- bytes per second each way on a joining machine;
- how fast a late joiner catches up.

    python3 bench/reseau.py ZALOR [--fois N]
"""

import os
import re
import statistics
import subprocess
import sys

RACINE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SESSION = os.path.join(RACINE, "tests", "reseau", "session.py")

LIENS = [("boucle", []), ("relais80", ["--relais"]),
         ("relais150", ["--relais", "--delai", "150", "--ecart", "30"])]
MODES = [("retour", []), ("flux", ["--flux"])]


def une_session(zalor, arguments):
    commande = [sys.executable, SESSION, zalor, RACINE] + arguments
    sortie = subprocess.run(commande, capture_output=True, text=True, timeout=280).stdout
    figures = {}
    for nom, reste in re.findall(r"^(hote|a|c) : (.*)$", sortie, re.M):
        figures[nom] = {k: float(v) for k, v in (kv.split("=") for kv in reste.split())}
    if "ÉCHEC" in sortie:
        print("# session en échec (%s) : %s" % (" ".join(arguments),
              "; ".join(re.findall(r"^ÉCHEC : (.*)$", sortie, re.M))))
    return figures


def ligne(nom, valeurs, unite):
    if not valeurs:
        print("%s=? (aucune mesure)" % nom)
        return
    print("%s=%.1f %s (de %.1f a %.1f, %d sessions)" %
          (nom, statistics.median(valeurs), unite, min(valeurs), max(valeurs), len(valeurs)))


def main():
    zalor = os.path.abspath(sys.argv[1])
    fois = int(sys.argv[sys.argv.index("--fois") + 1]) if "--fois" in sys.argv else 3
    sessions = {(l, m): [] for l, _ in LIENS for m, _ in MODES}
    for _ in range(fois):  # interleaved, so both ways see the same machine load
        for lien, a_lien in LIENS:
            for mode, a_mode in MODES:
                sessions[(lien, mode)].append(une_session(zalor, a_lien + a_mode))

    def prendre(lien, mode, machine, cle):
        return [s[machine][cle] for s in sessions[(lien, mode)] if machine in s and cle in s[machine]]

    for lien, _ in LIENS:
        print("# %s" % lien)
        ligne(lien + "_flux_propre_ms", prendre(lien, "flux", "a", "latence_mediane_ms"), "ms")
        ligne(lien + "_flux_propre_max_ms", prendre(lien, "flux", "a", "latence_max_ms"), "ms")
        ligne(lien + "_retour_propre_ms", prendre(lien, "retour", "a", "retour_latence_locale_mediane_ms"), "ms")
        ligne(lien + "_retour_propre_max_ms", prendre(lien, "retour", "a", "retour_latence_locale_max_ms"), "ms")
        ligne(lien + "_retour_propre_hote_ms", prendre(lien, "retour", "hote", "retour_latence_locale_mediane_ms"), "ms")
        ligne(lien + "_retour_autres_hote_ms", prendre(lien, "retour", "hote", "retour_latence_autres_mediane_ms"), "ms")
        ligne(lien + "_retour_autres_a_ms", prendre(lien, "retour", "a", "retour_latence_autres_mediane_ms"), "ms")
        ligne(lien + "_retour_rejouees_par_s", prendre(lien, "retour", "a", "retour_rejouees_par_s"), "trames/s")
        ligne(lien + "_retour_travail_p99_ms",
              [v / 1000 for v in prendre(lien, "retour", "a", "retour_travail_p99_us") +
               prendre(lien, "retour", "hote", "retour_travail_p99_us")], "ms")
        ligne(lien + "_retour_attentes", prendre(lien, "retour", "a", "retour_attentes"), "trames")
        for mode, _ in MODES:
            ligne("%s_%s_recu_ko_par_s" % (lien, mode), prendre(lien, mode, "a", "recu_ko_par_s"), "ko/s")
            ligne("%s_%s_envoye_ko_par_s" % (lien, mode), prendre(lien, mode, "a", "envoye_ko_par_s"), "ko/s")
        ligne(lien + "_aller_retour_ms", prendre(lien, "retour", "a", "aller_retour_ms"), "ms")
        ligne(lien + "_rattrapage_trames_par_s",
              prendre(lien, "retour", "c", "rattrapage_trames_par_s") +
              prendre(lien, "flux", "c", "rattrapage_trames_par_s"), "trames/s")


if __name__ == "__main__":
    main()
