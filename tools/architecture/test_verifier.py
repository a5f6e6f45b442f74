#!/usr/bin/env python3
"""The layering check on a tiny tree: a clean one passes, a simulation file
including the display and an overlong file are both reported."""

import os
import subprocess
import sys
import tempfile

ICI = os.path.dirname(os.path.abspath(__file__))


def arbre(racine, fichiers):
    for chemin, texte in fichiers.items():
        complet = os.path.join(racine, chemin)
        os.makedirs(os.path.dirname(complet), exist_ok=True)
        with open(complet, "w", encoding="utf-8") as f:
            f.write(texte)


def verifier(racine):
    r = subprocess.run([sys.executable, os.path.join(ICI, "verifier.py"), racine],
                       capture_output=True, text=True)
    return r.returncode, r.stdout


def main():
    propre = {"src/base/Temps.h": "#pragma once\n",
              "src/world/Monde.h": '#include "base/Temps.h"\n#include <vector>\n',
              "src/display/Affichage.h": '#include "world/Monde.h"\n'}
    with tempfile.TemporaryDirectory() as d:
        arbre(d, propre)
        code, sortie = verifier(d)
        assert code == 0, sortie
    with tempfile.TemporaryDirectory() as d:
        arbre(d, dict(propre, **{
            "src/world/Ennemis.cpp": '#include "display/Affichage.h"\n',
            "src/base/Donnees.cpp": '#include "world/Monde.h"\n',
            "tests/world/Long.cpp": "int x;\n" * 601}))
        code, sortie = verifier(d)
        assert code == 1, sortie
        lignes = sortie.splitlines()
        assert any("src/world/Ennemis.cpp:1" in l and "display/Affichage.h" in l for l in lignes), sortie
        assert any("src/base/Donnees.cpp:1" in l for l in lignes), sortie
        assert any("tests/world/Long.cpp : 601 lignes" in l for l in lignes), sortie
        assert len(lignes) == 3, sortie
    print("verifier.py : OK")


if __name__ == "__main__":
    main()
