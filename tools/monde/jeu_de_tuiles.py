#!/usr/bin/env python3
"""Tilesets of the world map, made from the game's own pictures.

Writes, under tools/monde/tuiles/, the four tilesets that tools/monde/monde.tmx
uses in Tiled:

- cases.tsx + cases.png: one 32 x 32 tile per cell code (the first frame of
  data/map/<code>/0.bmp), the tall trees 49 and 50 apart; each tile carries
  its cell code as the property `code`.  Code 0, plain grass, draws nothing
  in the game and has no tile: an empty cell is code 0.  The key cell (25)
  shows the key lying at its top-left corner, as the game draws it.
- arbres.tsx + arbres.png: the tall trees, 32 x 64, shifted one cell down so
  that, as in the game, the crown sits in its cell and the trunk runs into
  the cell below.
- fonds.tsx: the screen backgrounds (data/background/<n>.bmp, property
  `fond`), drawn 640 x 480 over one whole screen.
- ennemis.tsx + ennemis/<type>.png: the enemies of the type table
  tools/ennemis/types_ennemis.csv, in its order (the first frame of
  data/character/<type>/0.bmp, property `type`), each its own picture, with
  the key colour turned transparent (Tiled keeps no key colour for them).

fonds.tsx points at the pictures of data/ by relative paths, so the map
opens from any checkout.  Two runs give the same bytes.

    python3 tools/monde/jeu_de_tuiles.py [--donnees data] [--sortie tools/monde/tuiles]
"""

import argparse
import os
import struct
import sys
import zlib

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [ICI, os.path.join(os.path.dirname(ICI), "ennemis")]
import carte  # noqa: E402  (the BMP reader)
import types_ennemis  # noqa: E402

CASE = 32
COLONNES_FEUILLE = 8
ARBRES = (49, 50)
CODE_CLE = 25
CODES_CASES = [c for c in range(1, 61) if c not in ARBRES]
FONDS = (2, 3, 5, 6, 7)
ENNEMIS = tuple(t.numero for t in types_ennemis.TYPES)   # in the table's order: the tile ids
VERSION = 'version="1.8" tiledversion="1.8.2"'


def png(largeur, hauteur, pixels):
    """RGBA PNG of pixels[y][x] = (r, g, b, a)."""
    def bloc(genre, donnees):
        return (struct.pack(">I", len(donnees)) + genre + donnees
                + struct.pack(">I", zlib.crc32(genre + donnees) & 0xFFFFFFFF))
    brut = b"".join(b"\x00" + bytes(v for p in rang for v in p) for rang in pixels)
    return (b"\x89PNG\r\n\x1a\n"
            + bloc(b"IHDR", struct.pack(">IIBBBBB", largeur, hauteur, 8, 6, 0, 0, 0))
            + bloc(b"IDAT", zlib.compress(brut, 9))
            + bloc(b"IEND", b""))


def image(donnees, relatif):
    img = carte.lire_bmp(os.path.join(donnees, relatif))
    if img is None:
        raise SystemExit("jeu_de_tuiles.py : image illisible ou absente : %s"
                         % os.path.join(donnees, relatif))
    return img


def coller(feuille, img, x0, y0, hauteur_case):
    """Copy img into the sheet's slot at (x0, y0), keeping its bottom rows
    when it is taller than the slot (a tall floor tile sits on its cell)."""
    saut = max(0, img.hauteur - hauteur_case)
    for y in range(min(img.hauteur, hauteur_case)):
        for x in range(min(img.largeur, CASE)):
            p = img.pixels[y + saut][x]
            if p[3]:
                feuille[y0 + y][x0 + x] = p


def feuille(donnees, codes, hauteur_case, colonnes):
    lignes = (len(codes) + colonnes - 1) // colonnes
    pixels = [[(0, 0, 0, 0)] * (colonnes * CASE) for _ in range(lignes * hauteur_case)]
    for i, code in enumerate(codes):
        x0, y0 = (i % colonnes) * CASE, (i // colonnes) * hauteur_case
        if code == CODE_CLE:
            # the cell itself turns into plain grass: only the key shows
            coller(pixels, image(donnees, os.path.join("butin", "4", "0.bmp")), x0, y0, hauteur_case)
        else:
            coller(pixels, image(donnees, os.path.join("map", str(code), "0.bmp")), x0, y0, hauteur_case)
    return colonnes * CASE, lignes * hauteur_case, pixels


def proprietes(nom, valeur):
    return ("  <properties>\n   <property name=\"%s\" type=\"int\" value=\"%d\"/>\n"
            "  </properties>\n" % (nom, valeur))


def tsx_feuille(nom, image_png, largeur, hauteur, hauteur_case, colonnes, codes, decalage=0):
    nb = (largeur // CASE) * (hauteur // hauteur_case)
    t = ['<?xml version="1.0" encoding="UTF-8"?>\n',
         '<tileset %s name="%s" tilewidth="%d" tileheight="%d" tilecount="%d" columns="%d">\n'
         % (VERSION, nom, CASE, hauteur_case, nb, colonnes)]
    if decalage:
        t.append(' <tileoffset x="0" y="%d"/>\n' % decalage)
    t.append(' <image source="%s" width="%d" height="%d"/>\n' % (image_png, largeur, hauteur))
    for i, code in enumerate(codes):
        t.append(' <tile id="%d">\n%s </tile>\n' % (i, proprietes("code", code)))
    t.append('</tileset>\n')
    return "".join(t)


def tsx_collection(nom, numeros, propriete, tailles, sources):
    t = ['<?xml version="1.0" encoding="UTF-8"?>\n',
         '<tileset %s name="%s" tilewidth="%d" tileheight="%d" tilecount="%d" columns="0">\n'
         % (VERSION, nom, max(i.largeur for i in tailles), max(i.hauteur for i in tailles),
            len(numeros))]
    t.append(' <grid orientation="orthogonal" width="1" height="1"/>\n')
    for i, (n, img, source) in enumerate(zip(numeros, tailles, sources)):
        t.append(' <tile id="%d">\n%s  <image width="%d" height="%d" source="%s"/>\n </tile>\n'
                 % (i, proprietes(propriete, n), img.largeur, img.hauteur, source))
    t.append('</tileset>\n')
    return "".join(t)


def fichiers(donnees, sortie):
    """{file name: bytes} of every tileset, for the folder sortie."""
    vers_donnees = os.path.relpath(os.path.abspath(donnees), os.path.abspath(sortie))
    r = {}
    w, h, px = feuille(donnees, CODES_CASES, CASE, COLONNES_FEUILLE)
    r["cases.png"] = png(w, h, px)
    r["cases.tsx"] = tsx_feuille("cases", "cases.png", w, h, CASE, COLONNES_FEUILLE,
                                 CODES_CASES).encode()
    w, h, px = feuille(donnees, ARBRES, 2 * CASE, len(ARBRES))
    r["arbres.png"] = png(w, h, px)
    r["arbres.tsx"] = tsx_feuille("arbres", "arbres.png", w, h, 2 * CASE, len(ARBRES), ARBRES,
                                  decalage=CASE).encode()
    fonds = [image(donnees, os.path.join("background", "%d.bmp" % n)) for n in FONDS]
    r["fonds.tsx"] = tsx_collection("fonds", FONDS, "fond", fonds, [
        "%s/background/%d.bmp" % (vers_donnees.replace(os.sep, "/"), n) for n in FONDS]).encode()
    ennemis = [image(donnees, os.path.join("character", str(t), "0.bmp")) for t in ENNEMIS]
    for t, img in zip(ENNEMIS, ennemis):
        r["ennemis/%d.png" % t] = png(img.largeur, img.hauteur, img.pixels)
    r["ennemis.tsx"] = tsx_collection("ennemis", ENNEMIS, "type", ennemis, [
        "ennemis/%d.png" % t for t in ENNEMIS]).encode()
    return r


def main(argv=None):
    p = argparse.ArgumentParser(description="Make the Tiled tilesets of the ZALOR world.")
    p.add_argument("--donnees", default="data", help="the game's data folder")
    p.add_argument("--sortie", default=os.path.join(os.path.relpath(ICI), "tuiles"))
    args = p.parse_args(argv)
    for nom, octets in sorted(fichiers(args.donnees, args.sortie).items()):
        chemin = os.path.join(args.sortie, nom)
        os.makedirs(os.path.dirname(chemin), exist_ok=True)
        tmp = chemin + ".tmp"
        with open(tmp, "wb") as f:
            f.write(octets)
        os.replace(tmp, chemin)
        print(chemin, file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
