#!/usr/bin/env python3
"""Map picture of the ZALOR world.

Draws every designed screen of the world map tools/monde/monde.tmx side by
side, the way the game shows them (background, cells, then the merchant, keys, items for sale
and enemies), shrunk by a whole factor, and writes one PNG.

Tile pictures come from data/map/<code>/0.bmp, backgrounds from
data/background/<n>.bmp and sprites from data/character/<type>/0.bmp,
data/butin/4/0.bmp and data/secondaire/<n>/0.bmp.  Whatever picture is
missing is drawn as a flat colour, so the map can be made before the
pictures exist.

    python3 tools/monde/carte.py [--carte FILE.tmx] [--echelle 4] [--sortie docs/carte.png]
"""

import argparse
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import compiler as monde  # noqa: E402
import types_ennemis  # noqa: E402  (on the path the compiler sets)

CLE_TRANSPARENTE = (125, 25, 125)

# Flat colours when a picture is missing (DawnBringer 32 tones).
COULEURS_FOND = {2: 0x6abe30, 3: 0x4b692f, 5: 0xeec39a, 6: 0x595652, 7: 0x8f974a}
COULEURS_CASE = {
    1: 0x99e550, 2: 0x99e550, 3: 0xd95763, 4: 0xd9a066, 5: 0xd9a066, 6: 0xd9a066,
    7: 0xd9a066, 8: 0xd9a066, 9: 0xeec39a, 10: 0x9badb7, 11: 0x8a6f30, 12: 0x847e87,
    13: 0x99e550, 14: 0x8f563b, 15: 0x306082, 16: 0x5b6ee1, 17: 0x5b6ee1, 18: 0x5b6ee1,
    19: 0x5b6ee1, 20: 0x639bff, 21: 0x639bff, 22: 0x3f3f74, 23: 0x3f3f74, 24: 0x663931,
    26: 0x524b24, 27: 0x4b692f, 28: 0xd77bba, 29: 0x696a6a, 30: 0xac3232, 31: 0xeec39a,
    32: 0x663931, 33: 0x9badb7, 34: 0x595652, 35: 0xfbf236, 36: 0x847e87, 37: 0xd95763,
    38: 0x5b6ee1, 39: 0xcbdbfc, 40: 0x9badb7, 41: 0x8f974a, 42: 0xdf7126, 43: 0x37946e,
    44: 0x8f974a, 45: 0x8f563b, 46: 0x45283c, 47: 0xac3232, 48: 0xd77bba, 49: 0x37946e,
    50: 0x323c39, 51: 0x8a6f30, 52: 0x8a6f30, 53: 0xeec39a, 54: 0xac3232, 55: 0xcbdbfc,
    56: 0x696a6a, 57: 0x8f563b, 58: 0x847e87, 59: 0x524b24, 60: 0x9badb7,
}
COULEURS_ENNEMI = {t.numero: t.couleur_carte for t in types_ennemis.TYPES}
COULEUR_VIDE = 0x222034      # a screen nobody designed
COULEUR_GRILLE = 0x000000    # lines between screens


def rvb(c):
    return ((c >> 16) & 255, (c >> 8) & 255, c & 255)


# --- pictures ----------------------------------------------------------------

class Image:
    """RGBA picture: largeur x hauteur, pixels as a list of (r, g, b, a) rows."""

    def __init__(self, largeur, hauteur, pixels):
        self.largeur, self.hauteur, self.pixels = largeur, hauteur, pixels

    @staticmethod
    def unie(largeur, hauteur, couleur, bord=None):
        r, g, b = rvb(couleur)
        lignes = []
        for y in range(hauteur):
            ligne = []
            for x in range(largeur):
                if bord is not None and (x in (0, largeur - 1) or y in (0, hauteur - 1)):
                    ligne.append(rvb(bord) + (255,))
                else:
                    ligne.append((r, g, b, 255))
            lignes.append(ligne)
        return Image(largeur, hauteur, lignes)

    def reduite(self, f):
        """Shrink by f, averaging the opaque pixels of each f x f block."""
        if f == 1:
            return self
        w, h = max(1, self.largeur // f), max(1, self.hauteur // f)
        lignes = []
        for oy in range(h):
            ligne = []
            for ox in range(w):
                sr = sg = sb = n = 0
                for y in range(oy * f, min(self.hauteur, oy * f + f)):
                    rang = self.pixels[y]
                    for x in range(ox * f, min(self.largeur, ox * f + f)):
                        r, g, b, a = rang[x]
                        if a:
                            sr += r
                            sg += g
                            sb += b
                            n += 1
                if n:
                    ligne.append((sr // n, sg // n, sb // n, 255 * n // (f * f)))
                else:
                    ligne.append((0, 0, 0, 0))
            lignes.append(ligne)
        return Image(w, h, lignes)


def lire_bmp(chemin):
    """Read an uncompressed BMP (1, 4, 8, 24 or 32 bits); None if it is not one."""
    try:
        with open(chemin, "rb") as f:
            d = f.read()
    except OSError:
        return None
    if len(d) < 54 or d[:2] != b"BM":
        return None
    debut, = struct.unpack_from("<I", d, 10)
    taille_entete, largeur, hauteur, _, bits, compression = struct.unpack_from("<IiiHHI", d, 14)
    if largeur <= 0 or hauteur == 0 or compression not in (0, 3) or bits not in (1, 4, 8, 24, 32):
        return None
    de_haut = hauteur < 0
    hauteur = abs(hauteur)
    masques = (0xFF0000, 0xFF00, 0xFF)
    if bits == 32 and compression == 3:
        masques = struct.unpack_from("<III", d, 54 if taille_entete == 40 else 14 + 40)
    palette = []
    if bits <= 8:
        nb, = struct.unpack_from("<I", d, 46)
        nb = nb or 1 << bits
        p = 14 + taille_entete
        palette = [(d[p + 4 * i + 2], d[p + 4 * i + 1], d[p + 4 * i]) for i in range(nb)]
    pas = ((largeur * bits + 7) // 8 + 3) & ~3
    if debut + pas * hauteur > len(d):
        return None

    def canal(v, m):
        if not m:
            return 0
        decalage = (m & -m).bit_length() - 1
        maxi = m >> decalage
        return ((v & m) >> decalage) * 255 // maxi

    lignes = []
    for y in range(hauteur):
        ligne_fichier = y if de_haut else hauteur - 1 - y
        o = debut + ligne_fichier * pas
        ligne = []
        for x in range(largeur):
            if bits == 24:
                b, g, r = d[o + 3 * x], d[o + 3 * x + 1], d[o + 3 * x + 2]
            elif bits == 32:
                v, = struct.unpack_from("<I", d, o + 4 * x)
                r, g, b = (canal(v, m) for m in masques)
            else:
                bit = x * bits
                i = (d[o + bit // 8] >> (8 - bits - bit % 8)) & ((1 << bits) - 1)
                r, g, b = palette[i] if i < len(palette) else (0, 0, 0)
            a = 0 if (r, g, b) == CLE_TRANSPARENTE else 255
            ligne.append((r, g, b, a))
        lignes.append(ligne)
    return Image(largeur, hauteur, lignes)


class Banque:
    """Pictures by name, read once and kept shrunk by the map's factor."""

    def __init__(self, donnees, f):
        self.donnees, self.f = donnees, f
        self.cache = {}
        self.trouvees = self.manquantes = 0

    def image(self, chemin, repli):
        if chemin not in self.cache:
            img = lire_bmp(os.path.join(self.donnees, chemin))
            if img is None:
                self.manquantes += 1
                img = repli()
            else:
                self.trouvees += 1
            self.cache[chemin] = img.reduite(self.f)
        return self.cache[chemin]

    def fond(self, n):
        return self.image("background/%d.bmp" % n, lambda: Image.unie(
            monde.LARGEUR, monde.HAUTEUR, COULEURS_FOND.get(n, 0x6abe30)))

    def case(self, code):
        couleur = COULEURS_CASE.get(code)
        if couleur is None or code == monde.CODE_CLE:
            return None     # plain floor, or a key cell, which loading turns into plain floor
        mur = monde.classe(code) == monde.MUR
        bord = (couleur >> 1) & 0x7F7F7F if mur else None
        return self.image("map/%d/0.bmp" % code,
                          lambda: Image.unie(monde.CASE, monde.CASE, couleur, bord))

    def ennemi(self, t):
        w, h = monde.TAILLES[t]
        c = COULEURS_ENNEMI.get(t, 0xffffff)
        return self.image("character/%d/0.bmp" % t, lambda: Image.unie(w, h, c, 0x000000))

    def cle(self):
        return self.image("butin/4/0.bmp", lambda: Image.unie(10, 10, 0xfbf236, 0x8a6f30))

    def objet(self, n):
        return self.image("secondaire/%d/0.bmp" % n, lambda: Image.unie(12, 12, 0xcbdbfc, 0x3f3f74))


# --- the canvas --------------------------------------------------------------

class Toile:
    def __init__(self, largeur, hauteur, couleur):
        self.largeur, self.hauteur = largeur, hauteur
        self.octets = bytearray(bytes(rvb(couleur)) * (largeur * hauteur))
        self.zone = (0, 0, largeur, hauteur)    # drawing is clipped to it

    def coller(self, img, x0, y0):
        zx0, zy0, zx1, zy1 = self.zone
        for y in range(img.hauteur):
            ty = y0 + y
            if not zy0 <= ty < zy1:
                continue
            rang = img.pixels[y]
            base = ty * self.largeur
            for x in range(img.largeur):
                tx = x0 + x
                if not zx0 <= tx < zx1:
                    continue
                r, g, b, a = rang[x]
                if a == 0:
                    continue
                i = 3 * (base + tx)
                if a == 255:
                    self.octets[i:i + 3] = bytes((r, g, b))
                else:
                    o = self.octets
                    o[i] = (r * a + o[i] * (255 - a)) // 255
                    o[i + 1] = (g * a + o[i + 1] * (255 - a)) // 255
                    o[i + 2] = (b * a + o[i + 2] * (255 - a)) // 255

    def rectangle(self, x0, y0, w, h, couleur):
        c = bytes(rvb(couleur))
        for y in range(max(0, y0), min(self.hauteur, y0 + h)):
            for x in range(max(0, x0), min(self.largeur, x0 + w)):
                i = 3 * (y * self.largeur + x)
                self.octets[i:i + 3] = c

    def cadre(self, x0, y0, w, h, couleur):
        self.rectangle(x0, y0, w, 1, couleur)
        self.rectangle(x0, y0 + h - 1, w, 1, couleur)
        self.rectangle(x0, y0, 1, h, couleur)
        self.rectangle(x0 + w - 1, y0, 1, h, couleur)

    def png(self):
        def bloc(genre, donnees):
            return (struct.pack(">I", len(donnees)) + genre + donnees
                    + struct.pack(">I", zlib.crc32(genre + donnees) & 0xFFFFFFFF))
        pas = 3 * self.largeur
        brut = b"".join(b"\x00" + bytes(self.octets[y * pas:(y + 1) * pas])
                        for y in range(self.hauteur))
        return (b"\x89PNG\r\n\x1a\n"
                + bloc(b"IHDR", struct.pack(">IIBBBBB", self.largeur, self.hauteur, 8, 2, 0, 0, 0))
                + bloc(b"IDAT", zlib.compress(brut, 9))
                + bloc(b"IEND", b""))


def dessiner_ecran(toile, banque, e, ox, oy, f):
    """One screen with its top-left corner at (ox, oy) of the canvas.

    As in the game: the background, then the floor cells (a tall floor tile
    keeps its bottom on its cell's bottom), then the solid cells together
    with everything standing on the screen, lowest last, a solid cell counting
    by its cell's bottom line (a tall one runs down over the cell below).
    """
    case = monde.CASE // f
    toile.zone = (ox, oy, ox + monde.COLONNES * case, oy + monde.LIGNES * case)
    toile.coller(banque.fond(e.fond), ox, oy)
    choses = []
    for c in range(monde.COLONNES):
        for r in range(monde.LIGNES):
            img = banque.case(e.code(c, r))
            if img is None:
                continue
            if monde.classe(e.code(c, r)) == monde.MUR:
                choses.append(((c * monde.CASE, r * monde.CASE, monde.CASE, monde.CASE), img))
            else:
                toile.coller(img, ox + c * case, oy + (r + 1) * case - img.hauteur)
    for c, r in e.boutiques():
        homme, objet1, objet2 = monde.marchand(c, r)
        choses.append((homme, banque.ennemi(7)))
        choses.append((objet1, banque.objet(3)))
        choses.append((objet2, banque.objet(4)))
    for c in range(monde.COLONNES):
        for r in range(monde.LIGNES):
            if e.code(c, r) == monde.CODE_CLE:
                choses.append(((c * monde.CASE, r * monde.CASE, 10, 10), banque.cle()))
    for en in e.ennemis:
        choses.append((en.rect, banque.ennemi(en.type)))
    for rect, img in sorted(choses, key=lambda ch: ch[0][1] + ch[0][3]):
        toile.coller(img, ox + rect[0] // f, oy + rect[1] // f)


def dessiner(ecrans, donnees, f):
    cols = [c for c, _ in ecrans] + [0]
    ligs = [r for _, r in ecrans] + [0]
    lc, hc = monde.LARGEUR // f, monde.HAUTEUR // f
    nc, nl = max(cols) + 1, max(ligs) + 1
    toile = Toile(nc * lc, nl * hc, COULEUR_VIDE)
    banque = Banque(donnees, f)
    for (c, r), e in sorted(ecrans.items()):
        dessiner_ecran(toile, banque, e, c * lc, r * hc, f)
    toile.zone = (0, 0, toile.largeur, toile.hauteur)
    for c in range(nc):
        for r in range(nl):
            toile.cadre(c * lc, r * hc, lc, hc, COULEUR_GRILLE)
    # the start point of the party
    x, y = monde.DEPART[0] // f, monde.DEPART[1] // f
    taille = max(3, monde.DEPART[2] // f)
    toile.cadre(x - 1, y - 1, taille + 2, taille + 2, 0xffffff)
    return toile, banque


def main(argv=None):
    ici = os.path.dirname(os.path.abspath(__file__))
    p = argparse.ArgumentParser(description="Dessine la carte du monde de ZALOR.")
    p.add_argument("--carte", default=os.path.join(os.path.relpath(ici), "monde.tmx"),
                   help="la carte de Tiled (défaut : %(default)s)")
    p.add_argument("--donnees", default="data", help="le dossier des données du jeu")
    p.add_argument("--echelle", type=int, default=4, choices=(1, 2, 4, 8),
                   help="facteur de réduction (défaut : %(default)s)")
    p.add_argument("--sortie", default=os.path.join("docs", "carte.png"))
    args = p.parse_args(argv)

    rapport = monde.Rapport()
    ecrans = monde.lire_carte(args.carte, rapport)
    if rapport.erreurs:
        for e in rapport.erreurs:
            print(e, file=sys.stderr)
        return 1
    toile, banque = dessiner(ecrans, args.donnees, args.echelle)
    os.makedirs(os.path.dirname(os.path.abspath(args.sortie)), exist_ok=True)
    tmp = args.sortie + ".tmp"
    with open(tmp, "wb") as f:
        f.write(toile.png())
    os.replace(tmp, args.sortie)
    print("%s : %d x %d, %d écrans, %d images trouvées, %d remplacées par une couleur unie"
          % (args.sortie, toile.largeur, toile.hauteur, len(ecrans),
             banque.trouvees, banque.manquantes), file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
