#!/usr/bin/env python3
"""Checks the layering of src/ and the length of the source files.

    python3 tools/architecture/verifier.py [RACINE]

Each folder of src/ may include only the folders its row of COUCHES names
(and itself). Every source file of src/, tests/, bench/ and fuzz/ stays
under LIGNES_MAX lines. Prints one line per fault and exits 1 when there
is any; prints a summary and exits 0 otherwise.
"""

import os
import re
import sys

# Which folders each folder of src/ may include, besides itself. The bottom
# (base) includes nothing; the simulation (effects, characters, combat,
# world) never sees the display, the menus or the application.
SIMULATION = {"base", "audio", "effects", "characters", "combat", "world"}
COUCHES = {
    "base": set(),
    "net": {"base"},
    "audio": {"base"},
    "effects": {"base"},
    "characters": SIMULATION,
    "combat": SIMULATION,
    "world": SIMULATION,
    "input": SIMULATION | {"display", "menus"},
    "display": SIMULATION | {"input", "menus"},
    "menus": SIMULATION | {"input", "display"},
    "app": SIMULATION | {"input", "display", "menus", "net"},
}
LIGNES_MAX = 600
DOSSIERS_LONGUEUR = ("src", "tests", "bench", "fuzz")
INCLUSION = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def sources(dossier):
    for base, _, fichiers in os.walk(dossier):
        for nom in sorted(fichiers):
            if nom.endswith((".h", ".cpp")):
                yield os.path.join(base, nom)


def fautes(racine):
    src = os.path.join(racine, "src")
    for dossier in sorted(os.listdir(src)):
        chemin = os.path.join(src, dossier)
        if not os.path.isdir(chemin):
            continue
        if dossier not in COUCHES:
            yield "%s : dossier sans couche connue" % os.path.relpath(chemin, racine)
            continue
        permis = COUCHES[dossier] | {dossier}
        for fichier in sources(chemin):
            with open(fichier, encoding="utf-8") as f:
                for numero, ligne in enumerate(f, 1):
                    m = INCLUSION.match(ligne)
                    if not m or "/" not in m.group(1):
                        continue
                    cible = m.group(1).split("/")[0]
                    if cible in COUCHES and cible not in permis:
                        yield "%s:%d : %s n'a pas le droit d'inclure %s" % (
                            os.path.relpath(fichier, racine), numero, dossier, m.group(1))
    for dossier in DOSSIERS_LONGUEUR:
        for fichier in sources(os.path.join(racine, dossier)):
            with open(fichier, encoding="utf-8") as f:
                n = sum(1 for _ in f)
            if n > LIGNES_MAX:
                yield "%s : %d lignes (au plus %d)" % (os.path.relpath(fichier, racine), n,
                                                       LIGNES_MAX)


def main():
    racine = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    liste = list(fautes(os.path.abspath(racine)))
    for faute in liste:
        print(faute)
    if liste:
        return 1
    print("Couches et longueurs : conformes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
