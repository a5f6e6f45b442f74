#!/usr/bin/env python3
"""Names the fields that differ between two states of a frame written by two
machines (the text of RetourArriere::etatTexte, one value a line:
"part<TAB>rank<TAB>value").

    python3 tools/retour/differences.py ETAT_A ETAT_B

Prints one line per differing value, "part #rank : a / b" (four a part, then
how many more), in the first file's order, and exits 1; prints
"Aucune différence" and exits 0 when the two agree; exits 2 when a file
cannot be read.
"""

import sys

MONTRES = 4


def lire(chemin):
    ordre, valeurs = [], {}
    with open(chemin, encoding="utf-8", errors="replace") as f:
        for ligne in f:
            morceaux = ligne.rstrip("\n").split("\t", 2)
            if len(morceaux) != 3:
                continue
            nom, _, valeur = morceaux
            if nom not in valeurs:
                valeurs[nom] = []
                ordre.append(nom)
            valeurs[nom].append(valeur)
    return ordre, valeurs


def differences(a, b):
    ordre_a, va = a
    ordre_b, vb = b
    ordre = ordre_a + [n for n in ordre_b if n not in va]
    lignes = []
    for nom in ordre:
        x, y = va.get(nom, []), vb.get(nom, [])
        montres = autres = 0
        for k in range(max(len(x), len(y))):
            u = x[k] if k < len(x) else "(absent)"
            v = y[k] if k < len(y) else "(absent)"
            if u == v:
                continue
            if montres < MONTRES:
                lignes.append("%s #%d : %s / %s" % (nom, k, u, v))
                montres += 1
            else:
                autres += 1
        if autres:
            lignes.append("%s : %d autres valeurs différentes" % (nom, autres))
    return lignes


def main(arguments):
    if len(arguments) != 2:
        print("Usage : differences.py ETAT_A ETAT_B", file=sys.stderr)
        return 2
    try:
        a, b = lire(arguments[0]), lire(arguments[1])
    except OSError as e:
        print("Lecture impossible : %s" % e, file=sys.stderr)
        return 2
    lignes = differences(a, b)
    for ligne in lignes:
        print(ligne)
    if not lignes:
        print("Aucune différence")
    return 1 if lignes else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
