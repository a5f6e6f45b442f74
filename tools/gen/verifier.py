#!/usr/bin/env python3
"""Checks the generated part of the data tree: every numbered file present
with no gap and nothing extra, every picture a 24-bit BMP on the palette
(plus the key colour), and the sizes the drawing relies on.

    python3 tools/gen/verifier.py      (from the repository root)
"""

import os
import struct
import sys

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [ICI, os.path.join(os.path.dirname(ICI), "ennemis")]

from toile import PALETTE, CLE  # noqa: E402
import personnages  # noqa: E402
import types_ennemis  # noqa: E402

COULEURS = set(PALETTE) | {CLE}

FRAMES_CARTE = {15: 2, 35: 7, 37: 2}
FRAMES_CARTE.update({c: 3 for c in range(16, 23)})

# Picture size of each set of data/character/: the enemy types' from their
# table, 32 x 32 for the players'.
TAILLES_JEUX = {t.numero: t.taille_images for t in types_ennemis.TYPES}
TAILLES_JEUX.update({n: (32, 32) for n in personnages.JEUX})


def lire_bmp(chemin):
    with open(chemin, "rb") as f:
        d = f.read()
    if d[:2] != b"BM":
        raise ValueError("not a BMP")
    off = struct.unpack("<I", d[10:14])[0]
    w, h = struct.unpack("<ii", d[18:26])
    bpp, comp = struct.unpack("<H", d[28:30])[0], struct.unpack("<I", d[30:34])[0]
    if bpp != 24 or comp != 0:
        raise ValueError("not 24-bit uncompressed")
    rangee = (w * 3 + 3) & ~3
    couleurs = set()
    for j in range(h):
        r = d[off + j * rangee: off + j * rangee + w * 3]
        for i in range(w):
            couleurs.add((r[3 * i + 2], r[3 * i + 1], r[3 * i]))
    return w, h, couleurs


class Verif:
    def __init__(self, racine):
        self.racine = racine
        self.erreurs = []
        self.nb = 0

    def err(self, msg):
        self.erreurs.append(msg)

    def image(self, rel, taille=None):
        p = os.path.join(self.racine, rel)
        if not os.path.isfile(p):
            self.err("missing " + rel)
            return None
        try:
            w, h, couleurs = lire_bmp(p)
        except ValueError as e:
            self.err("%s: %s" % (rel, e))
            return None
        self.nb += 1
        hors = couleurs - COULEURS
        if hors:
            self.err("%s: %d colours off the palette" % (rel, len(hors)))
        if taille and (w, h) != taille:
            self.err("%s: %dx%d, expected %dx%d" % (rel, w, h, taille[0], taille[1]))
        return w, h

    def rien_apres(self, rel_motif, n):
        p = os.path.join(self.racine, rel_motif % n)
        if os.path.exists(p):
            self.err("extra file " + rel_motif % n + " would extend the list")

    def liste(self, dossier, n, taille=None):
        for k in range(n):
            self.image(os.path.join(dossier, "%d.bmp" % k), taille)
        self.rien_apres(os.path.join(dossier, "%d.bmp"), n)

    def dossiers(self, dossier, comptes, tailles=None):
        for d, n in enumerate(comptes):
            self.liste(os.path.join(dossier, str(d)), n, (tailles or {}).get(d))
        if os.path.exists(os.path.join(self.racine, dossier, str(len(comptes)), "0.bmp")):
            self.err("extra folder %s/%d" % (dossier, len(comptes)))

    def son(self, rel):
        p = os.path.join(self.racine, rel)
        if not os.path.isfile(p) or os.path.getsize(p) == 0:
            self.err("missing " + rel)
        else:
            self.nb += 1


def main():
    v = Verif(os.path.join(os.getcwd(), "data"))
    v.liste("background", 8, (640, 480))
    v.liste("hud", 32)
    v.liste("particle", 12)
    v.dossiers("box", [7])
    v.image("box/0/6.bmp", (158, 89))
    v.dossiers("secondaire", [1] * 5)
    v.dossiers("weapon", [2] * 5)
    v.dossiers("butin", [6] * 5, {d: (10, 10) for d in range(5)})
    v.dossiers("anim", [1] * 17)
    v.dossiers("character", [20] * (max(TAILLES_JEUX) + 1), TAILLES_JEUX)
    v.dossiers("projectile", [2] * 9, {d: (20, 20) for d in range(9)})
    v.dossiers("map", [FRAMES_CARTE.get(c, 1) for c in range(61)])
    for c in range(61):
        for f in range(FRAMES_CARTE.get(c, 1)):
            t = v.image("map/%d/%d.bmp" % (c, f))
            if t and t[0] != 32:
                v.err("map/%d/%d.bmp is %d wide" % (c, f, t[0]))
    v.image("ico/ico.bmp", (32, 32))
    for k in range(25):
        v.son("music/sound/%d.ogg" % k)
    if os.path.exists(os.path.join(v.racine, "music/sound/25.ogg")):
        v.err("extra sound 25")
    for k in range(2):
        v.son("music/music/%d.mp3" % k)
    for e in v.erreurs:
        print(e)
    print("%d files checked, %d problems" % (v.nb, len(v.erreurs)))
    sys.exit(1 if v.erreurs else 0)


if __name__ == "__main__":
    main()
