"""Head-up display, menu panels and boxes, particles, loot, effects,
projectiles, weapons, item icons and the window icon."""

import math

from toile import (Toile, Figure, masque_ellipse, masque_rect, masque_poly, masque_trait, points_ligne,
                   RAMPES, NOIR, NUIT, PRUNE, BRUN_F, BRUN, ORANGE, SABLE, PEAU, JAUNE, VERT_C, VERT,
                   TURQ, VERT_F, OLIVE_F, GRIS_F, INDIGO, BLEU_F, BLEU, BLEU_C, CYAN, CIEL, BLANC,
                   ACIER, GRIS, GRIS_M, GRIS_S, VIOLET, ROUGE, ROSE, MAUVE, OLIVE, OCRE)
from lettres import chiffre

# Player colours, used by the badges and the gathering puffs.
JOUEURS = ("rouge", "bleu", "vert", "or")

COEUR = [
    "..###..###..",
    ".#####.#####",
    "############",
    "############",
    "############",
    ".##########.",
    "..########..",
    "...######...",
    "....####....",
    ".....##.....",
]


# -- hearts -----------------------------------------------------------------

def _coeur_pts():
    pts = set()
    for j, ligne in enumerate(COEUR):
        for i, c in enumerate(ligne):
            if c == "#":
                pts.add((i + 1, j + 2))
    return pts


def coeurs():
    """Container, then the four quarters (top left, top right, bottom right,
    bottom left), each image holding only its own quarter."""
    pts = _coeur_pts()
    vide = Toile(14, 14)
    for (x, y) in pts:
        vide.set(x, y, NUIT)
    vide.contour(PRUNE)
    for (x, y) in ((3, 4), (4, 3)):
        vide.set(x, y, GRIS_F)
    images = [vide]
    cx, cy = 6.5, 6.5
    quarts = [lambda x, y: x < cx and y < cy, lambda x, y: x >= cx and y < cy,
              lambda x, y: x >= cx and y >= cy, lambda x, y: x < cx and y >= cy]
    plein = Toile(14, 14)
    for (x, y) in pts:
        c = ROUGE
        if (x + 1, y + 1) not in pts or (x + 1, y) not in pts:
            c = BRUN_F
        plein.set(x, y, c)
    for (x, y) in ((3, 3), (4, 3), (3, 4), (9, 3)):
        plein.set(x, y, ROSE)
    plein.set(3, 3, BLANC)
    for q in quarts:
        t = Toile(14, 14)
        for (x, y) in pts:
            if q(x, y):
                t.set(x, y, plein.get(x, y))
        images.append(t)
    return images


# -- bars -----------------------------------------------------------------------

def barre_cadre(w, h):
    t = Toile(w, h)
    t.rect(0, 0, w, h, NUIT)
    t.rect(1, 1, w - 2, h - 2, GRIS_F)
    t.set(0, 0, None)
    t.set(w - 1, 0, None)
    t.set(0, h - 1, None)
    t.set(w - 1, h - 1, None)
    return t


def barre_remplie(w, h, rampe):
    _, sombre, base, clair = RAMPES[rampe]
    t = Toile(w, h)
    for j in range(1, h - 1):
        c = clair if j == 1 else (sombre if j == h - 2 and h > 4 else base)
        for i in range(1, w - 1):
            t.set(i, j, c)
    return t


def barre_pleine(w, h):
    """Glow drawn over a full energy bar: a bright rim with sparks."""
    t = Toile(w, h)
    for i in range(w):
        t.set(i, 0, JAUNE if i % 4 else BLANC)
        t.set(i, h - 1, JAUNE if (i + 2) % 4 else BLANC)
    for j in range(h):
        t.set(0, j, JAUNE)
        t.set(w - 1, j, JAUNE)
    for i in range(3, w - 2, 9):
        t.set(i, 2, BLANC)
    return t


# -- badges --------------------------------------------------------------------------

def _badge(rampe):
    bord, sombre, base, clair = RAMPES[rampe]
    t = Toile(12, 10)
    t.rect(1, 0, 10, 8, base)
    t.rect(0, 1, 12, 6, base)
    for (x, y) in ((4, 8), (5, 8), (6, 8), (7, 8), (5, 9), (6, 9)):
        t.set(x, y, base)
    t.contour(bord)
    t = Toile(12, 10)
    forme = set(masque_rect(1, 0, 10, 8)) | set(masque_rect(0, 1, 12, 6)) | {(5, 8), (6, 8)}
    for (x, y) in forme:
        t.set(x, y, bord)
    for (x, y) in set(masque_rect(2, 1, 8, 6)) | set(masque_rect(1, 2, 10, 4)):
        t.set(x, y, base)
    for x in range(2, 10):
        t.set(x, 1, clair)
    for x in range(2, 10):
        t.set(x, 6, sombre)
    return t


def marqueur(n):
    rampe = JOUEURS[n]
    t = _badge(rampe)
    encre = NUIT if rampe == "or" else BLANC
    chiffre(t, str(n + 1), 5 if n == 0 else 4, 1, encre)
    if n == 0:
        for (x, y) in ((5, 1), (5, 2), (5, 3), (5, 4), (5, 5), (4, 2), (4, 5), (6, 5)):
            t.set(x, y, encre)
    return t


def marqueur_duel(n):
    """Badge of a player who took the duel mark: crossed swords on a dark
    field, framed in the player's colour."""
    bord, sombre, base, clair = RAMPES[JOUEURS[n]]
    t = Toile(12, 10)
    forme = set(masque_rect(1, 0, 10, 8)) | set(masque_rect(0, 1, 12, 6)) | {(5, 8), (6, 8)}
    for (x, y) in forme:
        t.set(x, y, base)
    for (x, y) in set(masque_rect(2, 1, 8, 6)) | set(masque_rect(1, 2, 10, 4)):
        t.set(x, y, NUIT)
    for k in range(5):
        t.set(3 + k, 1 + k, BLANC)
        t.set(8 - k, 1 + k, CIEL)
    for (x, y) in ((2, 5), (3, 6), (9, 5), (8, 6)):
        t.set(x, y, JAUNE)
    t.set(5, 8, bord)
    t.set(6, 8, bord)
    return t


def tombe():
    """Where a dead player waits to be brought back: a small grave."""
    F = Figure(32, 32)
    F.piece(masque_ellipse(16, 29, 11, 2.5), "nuit", mode="plat", contour=False)
    F.piece(masque_rect(11, 27, 10, 3), "bois", mode="bord")
    pierre = masque_rect(10, 12, 12, 16) + masque_ellipse(16, 13, 6, 4)
    d = {}
    for y in range(15, 24):
        d[(15, y)] = GRIS_F
        d[(16, y)] = GRIS_S
    for x in range(13, 19):
        d[(x, 17)] = GRIS_F
        d[(x, 18)] = GRIS_S
    F.piece(pierre, "roc", mode="volume", details=d)
    F.touches({(10, 27): VERT, (11, 26): VERT_C, (21, 27): VERT, (22, 26): VERT_F, (12, 26): VERT_F})
    return F.rendre()


def cadre_objet():
    t = Toile(12, 12)
    for i in range(12):
        t.set(i, 0, JAUNE)
        t.set(0, i, JAUNE)
        t.set(i, 11, OCRE)
        t.set(11, i, OCRE)
    for (x, y) in ((0, 0), (11, 0), (0, 11), (11, 11)):
        t.set(x, y, BRUN_F)
    t.set(1, 1, BLANC)
    return t


def curseur():
    t = Toile(6, 10)
    for j in range(10):
        largeur = min(j, 9 - j) + 1
        for i in range(min(largeur, 6)):
            t.set(i, j, BRUN_F if (i == largeur - 1 or i == 0 or j in (0, 9)) else JAUNE)
    for j in range(2, 8):
        if t.get(1, j) == JAUNE:
            t.set(1, j, BLANC)
    return t


def plaque(w, h):
    """Menu panel: a dark plate with a light border and riveted corners."""
    t = Toile(w, h)
    t.rect(0, 0, w, h, NUIT)
    for i in range(w):
        t.set(i, 0, NOIR)
        t.set(i, h - 1, NOIR)
        t.set(i, 1, CIEL)
        t.set(i, h - 2, ACIER)
        t.set(i, 2, ACIER)
        t.set(i, h - 3, GRIS_M)
        t.set(i, 3, NOIR)
        t.set(i, h - 4, NOIR)
    for j in range(h):
        t.set(0, j, NOIR)
        t.set(w - 1, j, NOIR)
        if 1 <= j <= h - 2:
            t.set(1, j, CIEL)
            t.set(w - 2, j, ACIER)
        if 2 <= j <= h - 3:
            t.set(2, j, ACIER)
            t.set(w - 3, j, GRIS_M)
        if 3 <= j <= h - 4:
            t.set(3, j, NOIR)
            t.set(w - 4, j, NOIR)
    # a faint sheen under the top edge
    for i in range(4, w - 4):
        t.set(i, 4, INDIGO)
        if i % 2 == 0:
            t.set(i, 5, INDIGO)
        if i % 4 == 1:
            t.set(i, 6, INDIGO)
    for (x, y) in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        t.set(x, y, None)
    for (x, y) in ((5, 5), (w - 6, 5), (5, h - 6), (w - 6, h - 6)):
        t.set(x, y, JAUNE)
        t.set(x + 1, y + 1, OCRE)
    return t


def etiquette_prix():
    t = Toile(18, 10)
    t.rect(0, 0, 18, 10, NUIT)
    t.cadre(0, 0, 18, 10, OCRE)
    for i in range(1, 17):
        t.set(i, 1, JAUNE)
    t.set(0, 0, None)
    t.set(17, 0, None)
    t.set(0, 9, None)
    t.set(17, 9, None)
    return t


def icone_etoile():
    F = Figure(10, 10)
    F.piece(masque_poly([(5, 0.5), (6.4, 3.6), (9.5, 3.8), (7.2, 6), (8, 9.5), (5, 7.6), (2, 9.5), (2.8, 6),
                         (0.5, 3.8), (3.6, 3.6)]), "or", mode="volume")
    return F.rendre()


def icone_crane():
    F = Figure(10, 10)
    F.piece(masque_ellipse(5, 4.5, 4, 4) + masque_rect(3, 7, 4, 2), "os", mode="volume",
            details={(3, 4): NUIT, (6, 4): NUIT, (3, 5): NUIT, (6, 5): NUIT, (4, 8): INDIGO})
    return F.rendre()


def icone_cle():
    return cle(0)


def icone_couronne():
    F = Figure(12, 10)
    F.piece(masque_poly([(1, 9), (1, 2), (3.5, 5), (6, 1), (8.5, 5), (11, 2), (11, 9)]), "or", mode="volume",
            details={(6, 6): ROUGE, (3, 7): BLEU_C, (9, 7): BLEU_C})
    return F.rendre()


def hud():
    images = {}
    c = coeurs()
    for k in range(5):
        images[k] = c[k]
    images[5] = barre_remplie(60, 8, "vert")
    images[6] = barre_cadre(60, 8)
    images[7] = icone_etoile()
    images[8] = barre_cadre(16, 4)
    images[9] = barre_remplie(16, 4, "rouge")
    images[10] = barre_pleine(60, 8)
    images[11] = icone_crane()
    images[12] = icone_cle()
    for n in range(4):
        images[13 + n] = marqueur(n)
        images[19 + n] = marqueur_duel(n)
    images[17] = icone_couronne()
    images[18] = tombe()
    images[23] = cadre_objet()
    images[24] = curseur()
    images[25] = plaque(150, 130)  # the title's six entries
    images[26] = plaque(130, 90)
    images[27] = plaque(170, 90)
    images[28] = plaque(200, 60)
    images[29] = plaque(600, 440)
    images[30] = barre_remplie(16, 4, "vert")
    images[31] = etiquette_prix()
    return [images[k] for k in range(32)]


# -- menu boxes ------------------------------------------------------------------------

def interrupteur(allume):
    t = Toile(30, 10)
    fond = VERT if allume else GRIS_S
    t.rect(0, 0, 30, 10, NUIT)
    t.rect(1, 1, 28, 8, fond)
    for i in range(2, 28):
        t.set(i, 1, VERT_C if allume else GRIS)
        t.set(i, 8, VERT_F if allume else GRIS_F)
    x0 = 18 if allume else 2
    t.rect(x0, 1, 10, 8, CIEL)
    t.rect(x0 + 1, 2, 8, 6, BLANC)
    t.rect(x0 + 1, 7, 8, 1, ACIER)
    t.rect(x0 - 1, 1, 1, 8, GRIS_F)
    t.rect(x0 + 10, 1, 1, 8, GRIS_F)
    if allume:
        for (x, y) in ((5, 3), (6, 4), (7, 5), (8, 4), (9, 3), (10, 2)):
            t.set(x, y, BLANC)
    else:
        for k in range(4):
            t.set(19 + k, 3 + k, ROUGE)
            t.set(22 - k, 3 + k, ROUGE)
    for (x, y) in ((0, 0), (29, 0), (0, 9), (29, 9)):
        t.set(x, y, None)
    return t


def boites():
    b = [plaque(104, 28), plaque(104, 28), plaque(60, 20), Toile(10, 10)]
    # the second frame is the highlighted one
    for j in range(4, 24):
        for i in range(4, 100):
            if b[1].get(i, j) == NUIT:
                b[1].set(i, j, INDIGO)
    b[3].rect(0, 0, 10, 10, NUIT)
    b[3].cadre(0, 0, 10, 10, CIEL)
    return [b[0], b[1], b[2], b[3], interrupteur(True), interrupteur(False), plaque(158, 89)]


# -- particles ------------------------------------------------------------------------------

def _bouffee(rampe, w=8):
    F = Figure(w, w)
    r = w / 2.0 - 1
    F.piece(masque_ellipse(w / 2.0, w / 2.0, r, r), rampe, mode="volume", contour=False)
    return F.rendre()


def _etincelle(c1, c2, c3, taille=6):
    t = Toile(taille, taille)
    m = taille // 2
    for k in range(taille):
        t.set(k, m, c2)
        t.set(m, k, c2)
    t.set(m, m, c1)
    t.set(m - 1, m, c1)
    t.set(m, m - 1, c1)
    t.set(0, m, c3)
    t.set(taille - 1, m, c3)
    t.set(m, 0, c3)
    t.set(m, taille - 1, c3)
    return t


def feuille():
    F = Figure(8, 6)
    F.piece(masque_poly([(0.5, 3), (3, 0.5), (7.5, 1.5), (5, 5), (1.5, 4.5)]), "vert", mode="volume")
    F.touches({(1, 3): VERT_F, (2, 3): VERT_F, (3, 2): VERT_F, (4, 2): VERT_F})
    return F.rendre()


def nuage(w=10, h=8):
    F = Figure(w, h)
    pts = masque_ellipse(3.5, 4.8, 2.8, 2.3) + masque_ellipse(6, 3.5, 3, 2.8) + masque_ellipse(7.5, 5, 2, 2)
    F.piece(pts, (ACIER, ACIER, BLANC, BLANC), mode="volume", contour=True)
    return F.rendre()


def particules():
    p = []
    p.append(_bouffee("pierre", 4))
    p.append(_etincelle(BLANC, JAUNE, ORANGE, 6))
    p.append(_bouffee((ACIER, ACIER, BLANC, BLANC), 8))
    p.append(_etincelle(BLANC, BLEU_C, BLEU, 6))
    p.append(_etincelle(BLANC, MAUVE, VIOLET, 6))
    t = Toile(5, 5)
    t.ellipse(2.5, 2.5, 2.5, 2.5, BLEU_C)
    t.rect(1, 1, 3, 3, CIEL)
    t.set(2, 2, BLANC)
    p.append(t)
    p.append(_etincelle(BLANC, VERT_C, VERT, 7))
    p.append(feuille())
    p.append(nuage())
    p.append(_bouffee((INDIGO, BLEU, BLEU_C, CIEL), 8))
    p.append(_bouffee((VERT_F, VERT, VERT_C, VERT_C), 8))
    p.append(_bouffee((BRUN_F, ORANGE, JAUNE, BLANC), 8))
    return p


# -- loot ----------------------------------------------------------------------------------

def petit_coeur(f):
    bob = [0, -1, -1, 0, 0, 0][f]
    motif = [".##.##.", "#######", "#######", ".#####.", "..###..", "...#..."]
    F = Figure(10, 10)
    pts = [(i + 1, j + 2 + bob) for j, l in enumerate(motif) for i, c in enumerate(l) if c == "#"]
    brille = {(2, 3 + bob): BLANC} if f in (1, 2) else {(2, 3 + bob): ROSE}
    F.piece(pts, "rouge", mode="volume", details=brille)
    return F.rendre()


def piece(f, rampe):
    largeur = [4, 3, 2, 1, 2, 3][f]
    F = Figure(10, 10)
    bord, sombre, base, clair = RAMPES[rampe] if isinstance(rampe, str) else rampe
    if largeur >= 2:
        pts = masque_ellipse(5, 5, largeur, 4)
        d = {}
        if largeur >= 3:
            for y in range(3, 7):
                d[(5, y)] = sombre
            d[(4, 3)] = clair
        F.piece(pts, rampe, mode="volume", details=d)
    else:
        F.piece(masque_rect(4, 1, 2, 8), rampe, mode="bord")
    return F.rendre()


def cle(f):
    F = Figure(10, 10)
    F.piece(masque_ellipse(3, 3, 2.5, 2.5), "or", mode="volume", details={(3, 3): None})
    F.piece(masque_trait(4, 4, 8, 8, 2), "or")
    F.piece([(6, 8), (7, 7)], "or", contour=False)
    t = F.rendre()
    t.set(3, 3, None)
    t.set(2, 3, BRUN_F)
    # a glint runs along the key
    pos = [(1, 2), (3, 1), (5, 5), (7, 7), None, None][f]
    if pos:
        t.set(pos[0], pos[1], BLANC)
    return t


def butins():
    dossiers = []
    dossiers.append([petit_coeur(f) for f in range(6)])
    cuivre = (PRUNE, BRUN_F, BRUN, SABLE)
    dossiers.append([piece(f, cuivre) for f in range(6)])
    dossiers.append([piece(f, (GRIS_F, GRIS, ACIER, BLANC)) for f in range(6)])
    dossiers.append([piece(f, (BRUN_F, ORANGE, JAUNE, BLANC)) for f in range(6)])
    dossiers.append([cle(f) for f in range(6)])
    return dossiers


# -- screen effects ------------------------------------------------------------------------------

def _arc(w, h, cx, cy, r, a0, a1, epaisseur=4):
    """Crescent of a swing around (cx, cy): thick in the middle, thin at the ends."""
    t = Toile(w, h)
    for j in range(h):
        for i in range(w):
            dx, dy = i + 0.5 - cx, j + 0.5 - cy
            d = math.hypot(dx, dy)
            a = math.degrees(math.atan2(dy, dx))
            # angle distance inside [a0, a1]
            u = (a - a0) % 360
            span = (a1 - a0) % 360
            if u > span:
                continue
            k = u / span
            e = epaisseur * math.sin(math.pi * k) + 0.6
            if r - e <= d <= r:
                if d > r - 1.2:
                    c = BLANC
                elif d > r - e * 0.55:
                    c = CIEL
                else:
                    c = BLEU_C
                t.set(i, j, c)
    return t


def bouclier(face):
    """Guard shield.  The engine lays these pictures a few pixels below the
    top of the figure, so the shield sits low in its box, in front of the
    chest, and the box above it stays empty."""
    if face == "bas":
        F = Figure(12, 20)
        pts = masque_poly([(0.5, 6.5), (11.5, 6.5), (11.5, 13), (6, 19.5), (0.5, 13)])
        F.piece(pts, "acier", mode="bord")
        inner = masque_poly([(2.5, 8.5), (9.5, 8.5), (9.5, 13), (6, 17), (2.5, 13)])
        croix = {(5, 10): JAUNE, (6, 10): JAUNE, (5, 11): JAUNE, (6, 11): JAUNE, (5, 9): JAUNE, (6, 12): JAUNE,
                 (4, 11): JAUNE, (7, 10): JAUNE, (5, 12): JAUNE, (6, 13): JAUNE}
        F.piece(inner, "rouge", mode="volume", contour=False, details=croix)
        return F.rendre()
    if face == "haut":
        F = Figure(12, 14)
        pts = masque_poly([(0.5, 0.5), (11.5, 0.5), (11.5, 7), (6, 13.5), (0.5, 7)])
        F.piece(pts, "bois", mode="bord", details={(x, 4): BRUN_F for x in range(2, 10)})
        F.piece(masque_rect(4, 5, 4, 2), "cuir", contour=False)
        return F.rendre()
    # side views: a narrow shield seen edge-on, held out in front
    F = Figure(28 if face == "droite" else 8, 22)
    x0 = 21 if face == "droite" else 1
    pts = masque_poly([(x0 - 0.5, 6.5), (x0 + 5.5, 7.5), (x0 + 5.5, 14), (x0 + 2.5, 20.5), (x0 - 0.5, 15)])
    F.piece(pts, "rouge", mode="volume")
    F.piece([(x0 + (4 if face == "droite" else 0), y) for y in range(8, 16)], "acier", contour=False)
    return F.rendre()


def bulle(rampe_nom):
    bord, sombre, base, clair = RAMPES[rampe_nom]
    t = Toile(32, 32)
    for j in range(32):
        for i in range(32):
            d = math.hypot(i + 0.5 - 16, j + 0.5 - 17)
            if 13.2 < d <= 15.2:
                t.set(i, j, base if d > 14.2 else clair)
            elif 12.4 < d <= 13.2 and (i + j) % 2 == 0:
                t.set(i, j, sombre)
    for (x, y) in ((8, 7), (7, 8), (9, 6), (6, 10), (10, 6)):
        t.set(x, y, BLANC)
    for (x, y) in ((24, 25), (25, 24)):
        t.set(x, y, clair)
    return t


def effets():
    a = []
    # fillers: a sparkle, a burst, a ring, a star, a mark and a heart
    a.append([_etincelle(BLANC, JAUNE, ORANGE, 9)])
    burst = Toile(24, 24)
    for k in range(8):
        ang = k * math.pi / 4
        for r in range(4, 11):
            burst.set(12 + math.cos(ang) * r, 12 + math.sin(ang) * r, JAUNE if r < 8 else ORANGE)
    burst.ellipse(12, 12, 3, 3, BLANC)
    a.append([burst])
    anneau = Toile(24, 24)
    for j in range(24):
        for i in range(24):
            if 9 < math.hypot(i + 0.5 - 12, j + 0.5 - 12) <= 11:
                anneau.set(i, j, ACIER if (i + j) % 3 else BLANC)
    a.append([anneau])
    a.append([icone_etoile()])
    excl = Toile(6, 14)
    excl.rect(1, 0, 4, 9, BRUN_F)
    excl.rect(2, 1, 2, 7, JAUNE)
    excl.rect(1, 10, 4, 4, BRUN_F)
    excl.rect(2, 11, 2, 2, JAUNE)
    a.append([excl])
    a.append([petit_coeur(1)])
    # slashes: up, right, down, left, fitted to where the swing places them
    a.append([_arc(52, 22, 26, 28, 25, 215, 325)])
    a.append([_arc(30, 20, -2, -14, 31, 25, 80)])
    a.append([_arc(34, 30, 1, -7, 32, 10, 85)])
    a.append([_arc(26, 36, 40, 20, 25, 130, 235)])
    # ground shadow: the ellipse sits low in its box so that it lands under the
    # feet when the box is laid over the figure a quarter of its height down
    ombre = Toile(30, 30)
    ombre.ellipse(15, 23.5, 13, 3.5, NUIT)
    a.append([ombre])
    a.append([bouclier("bas")])
    a.append([bouclier("droite")])
    a.append([bouclier("gauche")])
    a.append([bouclier("haut")])
    a.append([bulle("bleu")])
    a.append([bulle("violet")])
    return a


# -- projectiles ----------------------------------------------------------------------------------
# Drawn turned by the direction of flight: an unturned picture points left.

def _boule(rampe, f, queue=True):
    bord, sombre, base, clair = RAMPES[rampe] if isinstance(rampe, str) else rampe
    t = Toile(20, 20)
    if queue:
        for k in range(8):
            long = 8 - k
            y = 10 + (k % 3 - 1) * (1 if f else -1)
            for i in range(long):
                x = 10 + k + i // 2
                if (i + k + f) % 3 != 0:
                    t.set(x + 3, y, sombre if i > 3 else base)
    t.ellipse(9, 10, 5, 5, bord)
    t.ellipse(9, 10, 4, 4, base)
    t.ellipse(8.5, 9.5, 2.5, 2.5, clair)
    t.set(7, 8, BLANC)
    if f:
        for (x, y) in ((4, 5), (13, 15), (3, 13)):
            t.set(x, y, clair)
    return t


def _vague(f, rampe):
    bord, sombre, base, clair = RAMPES[rampe] if isinstance(rampe, str) else rampe
    t = Toile(20, 20)
    for j in range(20):
        for i in range(20):
            d = math.hypot(i + 0.5 - 16, j + 0.5 - 10)
            a = abs(j + 0.5 - 10)
            lim = 10.5 - (a / 10.0) ** 2 * 3
            if lim - 3 - f < d <= lim and a < 9:
                t.set(i, j, BLANC if d > lim - 1 else (clair if d > lim - 2.5 else base))
    return t


def _fleche(f):
    t = Toile(20, 20)
    for i in range(4, 17):
        t.set(i, 10, BRUN)
        t.set(i, 11, BRUN_F)
    for (x, y) in ((1, 10), (2, 9), (2, 11), (3, 8), (3, 12), (3, 9), (3, 10), (3, 11), (2, 10), (4, 9), (4, 12)):
        t.set(x, y, ACIER)
    t.set(1, 10, BLANC)
    t.set(2, 10, CIEL)
    for k in range(3):
        t.set(15 + k, 8 - f + k, ROUGE)
        t.set(15 + k, 13 + f - k, ROUGE)
        t.set(16 + k, 8 - f + k, ROSE)
    return t


def _pierre(f):
    t = _boule("feu", f)
    F = Figure(20, 20)
    F.piece(masque_ellipse(8, 10, 4, 3.6), "roc", mode="volume")
    t.coller(F.rendre(), 0, 0)
    return t


def _couteau(f):
    t = Toile(20, 20)
    for i in range(3, 12):
        t.set(i, 9, CIEL if i > 3 else BLANC)
        t.set(i, 10, ACIER)
    t.set(2, 10, BLANC)
    for j in range(7, 13):
        t.set(12, j, JAUNE)
    for i in range(13, 17):
        t.set(i, 9, VERT_F)
        t.set(i, 10, TURQ)
    t.set(17, 9, GRIS_F)
    t.set(17, 10, GRIS_F)
    if f:
        t.set(6, 8, BLANC)
        t.set(7, 7, BLANC)
    return t


def _soin(f):
    t = _boule("vert", f)
    for k in range(-2, 3):
        t.set(9 + k, 10, BLANC)
        t.set(9, 10 + k, BLANC)
    return t


def _bulle_grenouille(f):
    t = Toile(20, 20)
    r = 5 + (1 if f else 0) * 0.6
    for j in range(20):
        for i in range(20):
            d = math.hypot((i + 0.5 - 10) / (1.0 + 0.08 * f), (j + 0.5 - 10) * (1.0 + 0.08 * f))
            if r - 1 < d <= r:
                t.set(i, j, CYAN)
            elif d <= r - 1 and (i + j) % 2 == 0:
                t.set(i, j, BLEU_C)
    t.set(8, 7, BLANC)
    t.set(7, 8, BLANC)
    t.set(8, 8, CIEL)
    return t


def projectiles():
    return [
        [_boule("bleu", 0), _boule("bleu", 1)],
        [_vague(0, "blanc"), _vague(1, "blanc")],
        [_vague(0, "feu"), _vague(1, "feu")],
        [_fleche(0), _fleche(1)],
        [_pierre(0), _pierre(1)],
        [_couteau(0), _couteau(1)],
        [_boule("violet", 0), _boule("cyan", 1)],
        [_soin(0), _soin(1)],
        [_bulle_grenouille(0), _bulle_grenouille(1)],
    ]


# -- weapons ------------------------------------------------------------------------------------------
# The engine turns a weapon about its pixel (1, 1); the hand sits at the
# bottom-left corner of the 32 x 32 picture, and the weapon points up and
# to the right along the diagonal from there.

def _diag(k):
    """k-th pixel along the weapon's axis, from the grip at (1, 30)."""
    return (1 + k, 30 - k)


def _arme(axe, garde=None, tete=None):
    t = Toile(32, 32)
    for (k0, k1, rampe, large) in axe:
        bord, sombre, base, clair = RAMPES[rampe] if isinstance(rampe, str) else rampe
        for k in range(k0, k1):
            x, y = _diag(k)
            t.set(x, y, base)
            if large >= 2:
                t.set(x + 1, y, sombre)
                t.set(x, y - 1, clair)
            if large >= 3:
                t.set(x + 1, y + 1, sombre)
                t.set(x - 1, y - 1, clair)
    if garde:
        k, rampe, demi = garde
        bord, sombre, base, clair = RAMPES[rampe]
        x, y = _diag(k)
        for d in range(-demi, demi + 1):
            t.set(x + d, y + d, base if d < 0 else sombre)
            t.set(x + d + 1, y + d, clair if d < 0 else base)
    if tete:
        tete(t)
    t.contour(sombre=lambda c: RAMPES["acier"][0] if c in (ACIER, CIEL, BLANC, GRIS) else
              (PRUNE if c in (BRUN, SABLE, BRUN_F, OCRE, JAUNE, ORANGE, ROUGE) else NUIT))
    return t


def _lueur(arme):
    t = Toile(arme.w, arme.h)
    pleins = arme.pleins()
    for (x, y) in pleins:
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (1, 1), (-1, -1), (1, -1), (-1, 1)):
            p = (x + dx, y + dy)
            if p not in pleins:
                t.set(p[0], p[1], JAUNE if (p[0] + p[1]) % 3 else BLANC)
    # a few sparks along the weapon, brightest at its far end
    bout = max(pleins, key=lambda p: p[0] - p[1])
    for (dx, dy) in ((0, 0), (-1, 0), (1, 0), (0, -1), (0, 1)):
        t.set(bout[0] + dx, bout[1] + dy, BLANC)
    for k in (6, 12, 18):
        x, y = _diag(k)
        if (x, y) in pleins:
            t.set(x, y, BLANC)
    return t


def armes():
    epee = _arme([(0, 4, "bois", 2), (5, 24, "acier", 2), (24, 25, "blanc", 1)], garde=(4, "or", 3),
                 tete=lambda t: t.set(0, 31, JAUNE))

    def cristal(t):
        x, y = _diag(23)
        t.ellipse(x + 0.5, y + 0.5, 2.8, 2.8, BLEU)
        t.ellipse(x, y, 1.6, 1.6, BLEU_C)
        t.set(x - 1, y - 1, BLANC)
        for (dx, dy) in ((-3, 1), (-1, 3)):
            t.set(x + dx, y + dy, JAUNE)
    baton = _arme([(0, 22, "bois", 2)], tete=cristal)
    dague = _arme([(0, 4, "turq", 2), (5, 16, "acier", 2), (16, 17, "blanc", 1)], garde=(4, "acier", 2))

    def orbe(t):
        x, y = _diag(23)
        t.ellipse(x + 0.5, y + 0.5, 3.2, 3.2, CYAN)
        t.ellipse(x, y, 2, 2, CIEL)
        t.set(x - 1, y - 1, BLANC)
        t.set(x, y - 1, BLANC)
        for (dx, dy) in ((-3, 3), (-2, 4), (-4, 2)):
            t.set(x + dx, y + dy, JAUNE)
    sceptre = _arme([(0, 20, "violet", 2)], tete=orbe)

    def fer(t):
        for k in range(16, 24):
            x, y = _diag(k)
            for d in range(1, 6 - abs(k - 20) // 2):
                t.set(x + d, y + d, ACIER if d < 4 else CIEL)
                t.set(x + d + 1, y + d, ACIER)
    hache = _arme([(0, 24, "bois", 2)], tete=fer)
    liste = [epee, baton, dague, sceptre, hache]
    return [[a, _lueur(a)] for a in liste]


# -- item icons ----------------------------------------------------------------------------------------------

def icones_objets():
    res = []
    # bomb
    F = Figure(16, 16)
    F.piece(masque_ellipse(7, 9.5, 5.5, 5.5), "noir", mode="volume", details={(5, 7): GRIS, (4, 8): GRIS_S})
    F.piece(masque_rect(6, 3, 3, 2), "pierre")
    F.piece([(9, 2), (10, 1), (11, 1)], "bois", contour=False)
    F.touches({(12, 0): JAUNE, (13, 1): ORANGE, (12, 2): ORANGE, (11, 0): BLANC})
    res.append(F.rendre())
    # broken necklace
    F = Figure(16, 16)
    chaine = [(x, int(round(2 + 6 * math.sin(math.pi * (x - 1) / 13.0)))) for x in range(1, 15)]
    F.piece([p for p in chaine if p[0] not in (11, 12)], "or", contour=False)
    F.piece(masque_poly([(4.5, 9), (9.5, 9), (7, 14.5)]), "rouge", mode="volume",
            details={(6, 10): BLANC, (8, 11): NUIT, (7, 12): NUIT})
    res.append(F.rendre())
    # divine cursor: a pointer arrow with a halo
    F = Figure(16, 16)
    for j in range(16):
        for i in range(16):
            if 6.5 < math.hypot(i - 5, j - 5) <= 7.5 and (i + j) % 2 == 0:
                F.touches({(i, j): JAUNE})
    F.piece(masque_poly([(3, 2), (3, 13), (6, 10), (8.5, 14.5), (10, 13.5), (8, 9.5), (12, 9.5)]),
            "blanc", mode="bord")
    res.append(F.rendre())
    # magic cloud
    F = Figure(18, 14)
    pts = masque_ellipse(5, 8, 4, 3.5) + masque_ellipse(9.5, 6, 5, 4.5) + masque_ellipse(13.5, 8.5, 3.5, 3)
    F.piece(pts, "blanc", mode="volume")
    F.touches({(15, 1): JAUNE, (14, 2): JAUNE, (16, 2): JAUNE, (15, 3): JAUNE, (15, 2): BLANC, (2, 2): CIEL})
    res.append(F.rendre())
    # scary mask
    F = Figure(16, 16)
    F.piece(masque_ellipse(8, 8, 6.5, 7.3), "cuir", mode="volume",
            details={(4, 3): ROUGE, (5, 2): ROUGE, (11, 3): ROUGE, (10, 2): ROUGE, (8, 1): JAUNE})
    F.touches({(5, 6): NUIT, (6, 6): NUIT, (5, 7): JAUNE, (6, 7): NUIT, (10, 6): NUIT, (11, 6): NUIT,
               (10, 7): NUIT, (11, 7): JAUNE})
    F.touches({(x, 11): NUIT for x in range(5, 12)})
    F.touches({(5, 10): BLANC, (7, 12): BLANC, (9, 12): BLANC, (11, 10): BLANC, (6, 12): NUIT, (8, 12): NUIT,
               (10, 12): NUIT})
    F.touches({(2, 9): ROUGE, (3, 10): ROUGE, (13, 10): ROUGE, (14, 9): ROUGE})
    res.append(F.rendre())
    return res


def icone_fenetre():
    """Window icon: a red shield with a gold Z, a sword behind it."""
    F = Figure(32, 32)
    F.piece(masque_trait(4, 29, 28, 5, 3), "acier")
    F.piece(masque_trait(3, 30, 6, 27, 2), "bois")
    F.piece(masque_poly([(5.5, 4.5), (26.5, 4.5), (26.5, 16), (16, 28.5), (5.5, 16)]), "rouge", mode="volume")
    t = F.rendre()
    for (x0, y0, x1, y1) in ((10, 8, 21, 8), (21, 8, 11, 19), (11, 19, 22, 19)):
        for (x, y) in points_ligne(x0, y0, x1, y1):
            t.set(x, y, JAUNE)
            t.set(x, y + 1, OCRE)
    return t
