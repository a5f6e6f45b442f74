#!/usr/bin/env python3
"""The figures of play across machines: bandwidth each way per client, the
time from a client's action to its screen (over the loopback and through
the relay at 80 ms +- 20 ms with 5 % loss), and how fast a late joiner
catches up. Each runs the four-machine session of tests/reseau several
times and prints the medians with their spread.

    python3 bench/reseau.py ZALOR [--fois N]
"""

import os
import re
import statistics
import subprocess
import sys

RACINE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SESSION = os.path.join(RACINE, "tests", "reseau", "session.py")


def une_session(zalor, relais):
    commande = [sys.executable, SESSION, zalor, RACINE] + (["--relais"] if relais else [])
    sortie = subprocess.run(commande, capture_output=True, text=True, timeout=280).stdout
    figures = {}
    for nom, reste in re.findall(r"^(a|c) : (.*)$", sortie, re.M):
        figures[nom] = {k: float(v) for k, v in (kv.split("=") for kv in reste.split())}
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
    pres, loin = [], []
    for _ in range(fois):  # interleaved: loopback, relay, loopback, ...
        pres.append(une_session(zalor, False))
        loin.append(une_session(zalor, True))
    def prendre(sessions, machine, cle):
        return [s[machine][cle] for s in sessions if machine in s and cle in s[machine]]
    ligne("reseau_recu_ko_par_s", prendre(pres, "a", "recu_ko_par_s"), "ko/s")
    ligne("reseau_envoye_ko_par_s", prendre(pres, "a", "envoye_ko_par_s"), "ko/s")
    ligne("reseau_aller_retour_ms", prendre(pres, "a", "aller_retour_ms"), "ms")
    ligne("reseau_latence_ms", prendre(pres, "a", "latence_mediane_ms"), "ms")
    ligne("relais_recu_ko_par_s", prendre(loin, "a", "recu_ko_par_s"), "ko/s")
    ligne("relais_aller_retour_ms", prendre(loin, "a", "aller_retour_ms"), "ms")
    ligne("relais_latence_ms", prendre(loin, "a", "latence_mediane_ms"), "ms")
    ligne("relais_latence_max_ms", prendre(loin, "a", "latence_max_ms"), "ms")
    ligne("rattrapage_trames_par_s", prendre(pres, "c", "rattrapage_trames_par_s") +
          prendre(loin, "c", "rattrapage_trames_par_s"), "trames/s")


if __name__ == "__main__":
    main()
