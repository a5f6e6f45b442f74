"""Pixel canvas on the game's palette, drawing helpers and the BMP writer.

A Toile holds one palette index per pixel, or None for a transparent pixel.
Only palette indices can be stored, so every picture stays on the palette;
the writer turns None into the key colour (125, 25, 125).
"""

import math
import struct

# DawnBringer's 32-colour palette, in its usual order.
PALETTE_HEX = (
    "000000 222034 45283c 663931 8f563b df7126 d9a066 eec39a "
    "fbf236 99e550 6abe30 37946e 4b692f 524b24 323c39 3f3f74 "
    "306082 5b6ee1 639bff 5fcde4 cbdbfc ffffff 9badb7 847e87 "
    "696a6a 595652 76428a ac3232 d95763 d77bba 8f974a 8a6f30"
).split()
PALETTE = [tuple(int(h[i:i + 2], 16) for i in (0, 2, 4)) for h in PALETTE_HEX]
CLE = (125, 25, 125)

# Friendly names for the indices used all over the generator.
NOIR, NUIT, PRUNE, BRUN_F, BRUN, ORANGE, SABLE, PEAU = range(8)
JAUNE, VERT_C, VERT, TURQ, VERT_F, OLIVE_F, GRIS_F, INDIGO = range(8, 16)
BLEU_F, BLEU, BLEU_C, CYAN, CIEL, BLANC, ACIER, GRIS = range(16, 24)
GRIS_M, GRIS_S, VIOLET, ROUGE, ROSE, MAUVE, OLIVE, OCRE = range(24, 32)

# Colour ramps: (outline, shadow, base, light).  The outline is the darkest
# shade of the same hue, never pure black.
RAMPES = {
    "rouge": (PRUNE, BRUN_F, ROUGE, ROSE),
    "acier": (GRIS_F, GRIS_M, ACIER, CIEL),
    "bleu": (NUIT, INDIGO, BLEU, BLEU_C),
    "vert": (GRIS_F, VERT_F, VERT, VERT_C),
    "turq": (GRIS_F, VERT_F, TURQ, VERT),
    "violet": (NUIT, PRUNE, VIOLET, MAUVE),
    "cuir": (PRUNE, BRUN_F, BRUN, SABLE),
    "bois": (PRUNE, BRUN_F, BRUN, SABLE),
    "peau": (BRUN_F, SABLE, PEAU, PEAU),
    "or": (BRUN_F, ORANGE, JAUNE, BLANC),
    "os": (INDIGO, ACIER, CIEL, BLANC),
    "pierre": (GRIS_F, GRIS_S, GRIS_M, GRIS),
    "roc": (GRIS_F, GRIS_S, GRIS, ACIER),
    "sombre": (NUIT, NUIT, PRUNE, VIOLET),
    "nuit": (NOIR, NUIT, GRIS_F, GRIS_S),
    "blanc": (GRIS_M, ACIER, CIEL, BLANC),
    "eau": (NUIT, INDIGO, BLEU_F, BLEU_C),
    "olive": (OLIVE_F, OCRE, OLIVE, VERT_C),
    "feu": (BRUN_F, ROUGE, ORANGE, JAUNE),
    "rose": (PRUNE, ROUGE, ROSE, MAUVE),
    "noir": (NOIR, NUIT, GRIS_F, GRIS_S),
    "cyan": (INDIGO, BLEU_F, CYAN, CIEL),
    "brun": (NUIT, PRUNE, BRUN_F, BRUN),
}


class Toile:
    def __init__(self, w, h, fond=None):
        self.w = w
        self.h = h
        self.px = [fond] * (w * h)

    # -- pixels -----------------------------------------------------------
    def get(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.px[y * self.w + x]
        return None

    def set(self, x, y, c):
        x = int(x)
        y = int(y)
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y * self.w + x] = c

    def copie(self):
        t = Toile(self.w, self.h)
        t.px = list(self.px)
        return t

    def remplir(self, c):
        self.px = [c] * (self.w * self.h)

    # -- shapes -----------------------------------------------------------
    def rect(self, x, y, w, h, c):
        for j in range(int(y), int(y + h)):
            for i in range(int(x), int(x + w)):
                self.set(i, j, c)

    def cadre(self, x, y, w, h, c):
        for i in range(x, x + w):
            self.set(i, y, c)
            self.set(i, y + h - 1, c)
        for j in range(y, y + h):
            self.set(x, j, c)
            self.set(x + w - 1, j, c)

    def ligne(self, x0, y0, x1, y1, c):
        for (x, y) in points_ligne(x0, y0, x1, y1):
            self.set(x, y, c)

    def ellipse(self, cx, cy, rx, ry, c):
        for (x, y) in masque_ellipse(cx, cy, rx, ry):
            self.set(x, y, c)

    def masque(self, pts, c):
        for (x, y) in pts:
            self.set(x, y, c)

    def coller(self, autre, ox, oy):
        for j in range(autre.h):
            for i in range(autre.w):
                c = autre.px[j * autre.w + i]
                if c is not None:
                    self.set(ox + i, oy + j, c)

    def miroir(self):
        t = Toile(self.w, self.h)
        for j in range(self.h):
            for i in range(self.w):
                t.px[j * self.w + i] = self.px[j * self.w + self.w - 1 - i]
        return t

    def retourne(self):
        t = Toile(self.w, self.h)
        for j in range(self.h):
            t.px[j * self.w:(j + 1) * self.w] = self.px[(self.h - 1 - j) * self.w:(self.h - j) * self.w]
        return t

    def rotation90(self):
        """Quarter turn clockwise."""
        t = Toile(self.h, self.w)
        for j in range(self.h):
            for i in range(self.w):
                t.set(self.h - 1 - j, i, self.px[j * self.w + i])
        return t

    def decale(self, dx, dy):
        t = Toile(self.w, self.h)
        t.coller(self, dx, dy)
        return t

    def remplace(self, table):
        t = self.copie()
        t.px = [table.get(c, c) for c in t.px]
        return t

    def pleins(self):
        return {(i % self.w, i // self.w) for i, c in enumerate(self.px) if c is not None}

    def contour(self, couleur=None, sombre=None, diagonales=False):
        """Adds a 1-px outline around every opaque area.

        The outline takes `couleur`, or the dark shade that `sombre` gives for
        the neighbouring colour."""
        pleins = self.pleins()
        voisins = [(1, 0), (-1, 0), (0, 1), (0, -1)]
        if diagonales:
            voisins += [(1, 1), (-1, -1), (1, -1), (-1, 1)]
        ajouts = {}
        for (x, y) in pleins:
            for dx, dy in voisins:
                p = (x + dx, y + dy)
                if p in pleins or p in ajouts:
                    continue
                if not (0 <= p[0] < self.w and 0 <= p[1] < self.h):
                    continue
                ajouts[p] = couleur if couleur is not None else sombre(self.get(x, y))
        for (x, y), c in sorted(ajouts.items()):
            self.set(x, y, c)
        return self

    def agrandir(self, k):
        t = Toile(self.w * k, self.h * k)
        for j in range(t.h):
            for i in range(t.w):
                t.px[j * t.w + i] = self.px[(j // k) * self.w + i // k]
        return t

    # -- output -----------------------------------------------------------
    def bmp(self):
        rangee = (self.w * 3 + 3) & ~3
        taille = 54 + rangee * self.h
        entete = b"BM" + struct.pack("<IHHI", taille, 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, self.w, self.h, 1, 24, 0,
                           rangee * self.h, 2835, 2835, 0, 0)
        corps = bytearray()
        bourrage = bytes(rangee - self.w * 3)
        for j in range(self.h - 1, -1, -1):
            for i in range(self.w):
                c = self.px[j * self.w + i]
                r, g, b = CLE if c is None else PALETTE[c]
                corps += bytes((b, g, r))
            corps += bourrage
        return entete + info + bytes(corps)


# -- geometry helpers ------------------------------------------------------

def points_ligne(x0, y0, x1, y1):
    x0, y0, x1, y1 = int(round(x0)), int(round(y0)), int(round(x1)), int(round(y1))
    pts = []
    dx = abs(x1 - x0)
    dy = -abs(y1 - y0)
    sx = 1 if x0 < x1 else -1
    sy = 1 if y0 < y1 else -1
    err = dx + dy
    while True:
        pts.append((x0, y0))
        if x0 == x1 and y0 == y1:
            break
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy
    return pts


def masque_ellipse(cx, cy, rx, ry):
    """Pixels whose centre lies inside the ellipse (cx, cy, rx, ry)."""
    pts = []
    if rx <= 0 or ry <= 0:
        return pts
    for y in range(int(math.floor(cy - ry)), int(math.ceil(cy + ry)) + 1):
        for x in range(int(math.floor(cx - rx)), int(math.ceil(cx + rx)) + 1):
            u = (x + 0.5 - cx) / rx
            v = (y + 0.5 - cy) / ry
            if u * u + v * v <= 1.0:
                pts.append((x, y))
    return pts


def masque_rect(x, y, w, h):
    return [(i, j) for j in range(y, y + h) for i in range(x, x + w)]


def masque_poly(pts):
    """Scan-line fill of a polygon given by its corners (pixel centres)."""
    res = []
    ys = [p[1] for p in pts]
    n = len(pts)
    for y in range(int(math.floor(min(ys))), int(math.ceil(max(ys))) + 1):
        yc = y + 0.5
        xs = []
        for k in range(n):
            (xa, ya), (xb, yb) = pts[k], pts[(k + 1) % n]
            if (ya <= yc < yb) or (yb <= yc < ya):
                xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
        xs.sort()
        for a, b in zip(xs[0::2], xs[1::2]):
            for x in range(int(math.ceil(a - 0.5)), int(math.floor(b - 0.5)) + 1):
                res.append((x, y))
    return res


def masque_trait(x0, y0, x1, y1, epaisseur=1):
    pts = set()
    r = (epaisseur - 1) / 2.0
    for (x, y) in points_ligne(x0, y0, x1, y1):
        if epaisseur <= 1:
            pts.add((x, y))
        else:
            for (a, b) in masque_ellipse(x + 0.5, y + 0.5, r + 0.5, r + 0.5):
                pts.add((a, b))
    return sorted(pts)


def ombrer(toile, pts, rampe, mode="bord", lumiere=True):
    """Paints an area lit from the top left.

    mode "bord": shadow on the pixels that touch the area's lower-right edge,
    light on those that touch its upper-left edge.  mode "volume": shade by
    position inside the area's bounding box, like a rounded body."""
    pts = set(pts)
    if not pts:
        return
    _, sombre, base, clair = rampe
    if mode == "volume":
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        cx = (min(xs) + max(xs) + 1) / 2.0
        cy = (min(ys) + max(ys) + 1) / 2.0
        rx = max(1.0, (max(xs) - min(xs) + 1) / 2.0)
        ry = max(1.0, (max(ys) - min(ys) + 1) / 2.0)
    for (x, y) in pts:
        if mode == "plat":
            toile.set(x, y, base)
            continue
        if mode == "volume":
            t = (x + 0.5 - cx) / rx + (y + 0.5 - cy) / ry
            if t > 0.55:
                c = sombre
            elif t < -0.75 and lumiere:
                c = clair
            else:
                c = base
            if (x + 1, y) not in pts or (x, y + 1) not in pts:
                c = sombre
        else:
            c = base
            if (x + 1, y) not in pts or (x, y + 1) not in pts or (x + 1, y + 1) not in pts:
                c = sombre
            elif lumiere and ((x - 1, y) not in pts or (x, y - 1) not in pts):
                c = clair
        toile.set(x, y, c)


def sombre_de(c):
    """Darkest shade of the hue of palette colour c (for outlines)."""
    return SOMBRE.get(c, NUIT)


SOMBRE = {
    NOIR: NOIR, NUIT: NOIR, PRUNE: NUIT, BRUN_F: PRUNE, BRUN: PRUNE,
    ORANGE: BRUN_F, SABLE: BRUN_F, PEAU: BRUN_F, JAUNE: BRUN_F,
    VERT_C: GRIS_F, VERT: GRIS_F, TURQ: GRIS_F, VERT_F: GRIS_F,
    OLIVE_F: NUIT, GRIS_F: NUIT, INDIGO: NUIT, BLEU_F: NUIT, BLEU: NUIT,
    BLEU_C: INDIGO, CYAN: INDIGO, CIEL: INDIGO, BLANC: GRIS_M, ACIER: GRIS_F,
    GRIS: GRIS_F, GRIS_M: GRIS_F, GRIS_S: GRIS_F, VIOLET: NUIT, ROUGE: PRUNE,
    ROSE: PRUNE, MAUVE: PRUNE, OLIVE: OLIVE_F, OCRE: PRUNE,
}


class Figure:
    """A sprite built from layered pieces.

    Each piece is a set of pixels with a ramp; pieces are painted in order,
    each one lit from the top left and outlined in its own dark shade, so a
    piece drawn over another is separated from it by a thin dark line."""

    def __init__(self, w, h):
        self.w = w
        self.h = h
        self.pieces = []

    def piece(self, pts, rampe, mode="bord", contour=True, details=None, lumiere=True):
        if isinstance(rampe, str):
            rampe = RAMPES[rampe]
        self.pieces.append([set(pts), rampe, mode, contour, dict(details or {}), lumiere])
        return self

    def touches(self, details):
        """Loose pixels painted over everything (eyes, buckles...)."""
        self.pieces.append([set(), None, None, False, dict(details), False])
        return self

    def decaler(self, dx, dy, depuis=0, jusqua=None):
        for p in self.pieces[depuis:jusqua]:
            p[0] = {(x + dx, y + dy) for (x, y) in p[0]}
            p[4] = {(x + dx, y + dy): c for (x, y), c in p[4].items()}

    def miroir(self):
        for p in self.pieces:
            p[0] = {(self.w - 1 - x, y) for (x, y) in p[0]}
            p[4] = {(self.w - 1 - x, y): c for (x, y), c in p[4].items()}
        return self

    def rendre(self):
        t = Toile(self.w, self.h)
        for pts, rampe, mode, contour, details, lumiere in self.pieces:
            if pts:
                if contour:
                    bord = set()
                    for (x, y) in pts:
                        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                            q = (x + dx, y + dy)
                            if q not in pts:
                                bord.add(q)
                    for (x, y) in bord:
                        t.set(x, y, rampe[0])
                ombrer(t, pts, rampe, mode, lumiere)
            for (x, y), c in details.items():
                t.set(x, y, c)
        return t
