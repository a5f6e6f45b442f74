"""Map tiles, one folder per cell code (see tools/tuiles.md).

Floor textures repeat every 32 px so that neighbouring cells join without a
seam; decorations that sit on grass (tufts, flowers, pebbles...) are drawn on
a transparent cell so that they lie over whatever background the screen has.
"""

import math
import random

from toile import (Toile, Figure, masque_ellipse, masque_rect, masque_poly, masque_trait, ombrer,
                   RAMPES, NOIR, NUIT, PRUNE, BRUN_F, BRUN, ORANGE, SABLE, PEAU, JAUNE, VERT_C,
                   VERT, TURQ, VERT_F, OLIVE_F, GRIS_F, INDIGO, BLEU_F, BLEU, BLEU_C, CYAN, CIEL,
                   BLANC, ACIER, GRIS, GRIS_M, GRIS_S, VIOLET, ROUGE, ROSE, MAUVE, OLIVE, OCRE)

C = 32


def _alea(graine):
    return random.Random(graine)


def _pose(t, x, y, c):
    """Sets a pixel with wrap-around, for textures that repeat."""
    t.set(x % t.w, y % t.h, c)


# -- repeating textures -----------------------------------------------------------

def herbe(t, graine, fond=VERT, fonce=VERT_F, clair=VERT_C, brins=14):
    rng = _alea(graine)
    for j in range(t.h):
        for i in range(t.w):
            if t.get(i, j) is None:
                t.set(i, j, fond)
    n = brins * t.w * t.h // (32 * 32)
    for _ in range(n):
        x = rng.randrange(t.w)
        y = rng.randrange(t.h)
        forme = rng.randrange(3)
        if forme == 0:
            _pose(t, x, y, fonce)
            _pose(t, x, y - 1, fonce)
            _pose(t, x + 1, y - 2, clair)
        elif forme == 1:
            _pose(t, x, y, fonce)
            _pose(t, x + 2, y, fonce)
            _pose(t, x + 1, y - 1, fonce)
            _pose(t, x - 1, y - 1, clair)
        else:
            _pose(t, x, y, clair)
            _pose(t, x + 1, y + 1, fonce)
    return t


def tacheter(t, graine, couleurs, n, pts=None):
    """Scatters single pixels of the given colours."""
    rng = _alea(graine)
    for _ in range(n * t.w * t.h // 1024):
        x = rng.randrange(t.w)
        y = rng.randrange(t.h)
        if pts is None or (x, y) in pts:
            t.set(x, y, rng.choice(couleurs))
    return t


def sable(t, graine, fond=SABLE):
    t.remplir(fond)
    tacheter(t, graine, [PEAU, PEAU, OCRE], 30)
    rng = _alea(graine + 1)
    for _ in range(4 * t.w * t.h // 1024):
        x, y = rng.randrange(t.w), rng.randrange(t.h)
        # little ripples
        for k in range(3):
            _pose(t, x + k, y, OCRE if k != 1 else SABLE)
        _pose(t, x + 1, y - 1, PEAU)
    return t


def terre(t, graine, fond=BRUN, fonce=BRUN_F, clair=SABLE):
    t.remplir(fond)
    tacheter(t, graine, [fonce, fonce, OCRE], 40)
    rng = _alea(graine + 7)
    for _ in range(5 * t.w * t.h // 1024):
        x, y = rng.randrange(t.w), rng.randrange(t.h)
        _pose(t, x, y, clair)
        _pose(t, x + 1, y, OCRE)
        _pose(t, x, y + 1, fonce)
        _pose(t, x + 1, y + 1, fonce)
    return t


def chemin(t, graine):
    return terre(t, graine, fond=OCRE, fonce=BRUN, clair=SABLE)


def dalles(t, graine, fond=GRIS, joint=GRIS_S, clair=ACIER, taille=16, decale=True):
    """Square stone slabs with mortar joints, lit from the top left."""
    t.remplir(fond)
    rng = _alea(graine)
    for by in range(0, t.h, taille):
        off = (taille // 2) if (decale and (by // taille) % 2) else 0
        for bx in range(-taille, t.w + taille, taille):
            x0 = bx + off
            for i in range(taille):
                _pose(t, x0 + i, by, joint)
            for j in range(taille):
                _pose(t, x0, by + j, joint)
            for i in range(1, taille - 1):
                _pose(t, x0 + i, by + 1, clair)
            for j in range(2, taille):
                _pose(t, x0 + 1, by + j, clair if j < taille - 1 else fond)
            for i in range(2, taille):
                _pose(t, x0 + i, by + taille - 1, GRIS_M)
            for j in range(2, taille - 1):
                _pose(t, x0 + taille - 1, by + j, GRIS_M)
            for _ in range(3):
                _pose(t, x0 + rng.randrange(3, taille - 2), by + rng.randrange(3, taille - 2), GRIS_M)
    return t


def eau(t, phase, graine=0, fond=BLEU_F, fonce=INDIGO, clair=BLEU_C, ecume=CIEL, ox=0, oy=0):
    """Deep water: rows of short wave crests that drift with the phase (0..1).

    Everything repeats every 32 px, so water cells join without a seam."""
    t.rect(0, 0, t.w, t.h, fond)
    lignes = ((2, 0), (10, 7), (18, 3), (26, 11))
    for j in range(t.h):
        for i in range(t.w):
            x, y = i + ox, j + oy
            # faint darker troughs between the crest rows
            if (y + int(round(1.2 * math.sin(2 * math.pi * x / 16.0)))) % 8 == 5 and (x // 4) % 2 == 0:
                t.set(i, j, fonce)
    for (ly, dec) in lignes:
        glisse = int(round(phase * 16)) + dec
        for i in range(t.w):
            x = i + ox
            u = (x - glisse) % 16
            if u >= 6:
                continue
            y = ly + int(round(1.0 * math.sin(2 * math.pi * (x - glisse) / 16.0 + 1.0))) - oy
            c = ecume if 2 <= u <= 3 else clair
            _pose(t, i, y, c)
            _pose(t, i, y + 1, fonce if u in (1, 4) else fond)
    return t


# -- decorations -------------------------------------------------------------------

def touffe(t, x, y, taille=1):
    """A tuft of blades whose foot is at (x, y)."""
    hauteurs = [3, 5, 4, 6, 4, 5, 3] if taille else [2, 4, 3, 4, 2]
    n = len(hauteurs)
    for k, h in enumerate(hauteurs):
        px = x - n // 2 + k
        penche = (k - n // 2) * 0.35
        for j in range(h):
            c = VERT_F if j < 2 else (VERT_C if j == h - 1 else TURQ if k % 2 else VERT_F)
            t.set(px + int(round(penche * j / max(1, h))), y - j, c)
    for k in range(-1, n + 1):
        t.set(x - n // 2 + k, y + 1, GRIS_F if 0 <= k < n else None)


def fleur(t, x, y, couleur, coeur=JAUNE):
    t.set(x, y + 1, VERT_F)
    t.set(x, y + 2, VERT_F)
    t.set(x - 1, y + 2, VERT)
    for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
        t.set(x + dx, y + dy, couleur)
    t.set(x, y, coeur)


def caillou(t, cx, cy, rx, ry, rampe="roc"):
    pts = masque_ellipse(cx, cy, rx, ry)
    F = Figure(t.w, t.h)
    F.piece(pts, rampe, mode="volume")
    t.coller(F.rendre(), 0, 0)


# -- the tiles --------------------------------------------------------------------------

def _vide():
    return Toile(C, C)


def _herbe():
    return herbe(Toile(C, C), 11)


def _bord_chemin(cote):
    """Dirt path whose grass side is `cote` (haut, bas, gauche, droite)."""
    t = chemin(Toile(C, C), 41)
    g = herbe(Toile(C, C), 11)
    for i in range(C):
        limite = 7 + int(round(1.6 * math.sin(2 * math.pi * i / 32.0) + 0.8 * math.sin(2 * math.pi * 3 * i / 32.0)))
        for j in range(limite):
            x, y = {"haut": (i, j), "bas": (i, C - 1 - j), "gauche": (j, i), "droite": (C - 1 - j, i)}[cote]
            t.set(x, y, g.get(x, y))
        # a dark rim where the grass overhangs the path
        x, y = {"haut": (i, limite), "bas": (i, C - 1 - limite), "gauche": (limite, i),
                "droite": (C - 1 - limite, i)}[cote]
        t.set(x, y, BRUN)
        if i % 3 == 0:
            x2, y2 = {"haut": (i, limite), "bas": (i, C - 1 - limite), "gauche": (limite, i),
                      "droite": (C - 1 - limite, i)}[cote]
            t.set(x2, y2, VERT_F)
    return t


def _touffe_a():
    t = _vide()
    touffe(t, 11, 20)
    touffe(t, 20, 26, 0)
    return t


def _touffe_b():
    t = _vide()
    touffe(t, 8, 12, 0)
    touffe(t, 22, 17)
    touffe(t, 13, 27, 0)
    return t


def _fleurs():
    t = _vide()
    for (x, y, c) in ((7, 8, BLANC), (20, 6, JAUNE), (14, 17, ROSE), (25, 20, BLANC), (6, 24, JAUNE),
                      (18, 27, ROUGE)):
        fleur(t, x, y, c, coeur=JAUNE if c != JAUNE else ORANGE)
    return t


def _cailloux():
    t = _vide()
    for (x, y, rx, ry) in ((9, 10, 3, 2.2), (21, 8, 2, 1.6), (16, 20, 3.5, 2.5), (7, 25, 2, 1.5),
                           (25, 24, 2.6, 2)):
        caillou(t, x, y, rx, ry)
    return t


def _planches():
    """Floor boards running left to right, joints staggered."""
    t = Toile(C, C)
    for j in range(C):
        for i in range(C):
            rangee = j // 8
            y = j % 8
            decal = (rangee * 13) % 32
            c = BRUN
            if y == 0:
                c = BRUN_F
            elif y == 1:
                c = SABLE
            elif y == 7:
                c = PRUNE
            elif (i + decal) % 32 == 0:
                c = PRUNE
            elif (i * 7 + j * 3 + rangee) % 11 == 0:
                c = OCRE
            t.set(i, j, c)
    for rangee in range(4):
        decal = (rangee * 13) % 32
        for k in (2, 29):
            t.set((k - decal) % 32, rangee * 8 + 4, GRIS_F)
    return t


def _pont():
    """Bridge planks across the way, water showing in the gaps, side rails."""
    t = Toile(C, C)
    for j in range(C):
        y = j % 6
        for i in range(C):
            if y == 5:
                c = NUIT
            elif y == 0:
                c = SABLE
            elif y == 4:
                c = BRUN_F
            else:
                c = BRUN if (i * 5 + j * 3) % 13 else OCRE
            t.set(i, j, c)
    for j in range(C):
        for k, c in enumerate((PRUNE, BRUN_F, BRUN, SABLE, PRUNE)):
            t.set(k, j, c)
            t.set(27 + k, j, c)
    for j in range(2, C, 6):
        t.set(6, j, GRIS_F)
        t.set(25, j, GRIS_F)
    return t


def _herbes_hautes():
    t = Toile(C, 40)
    rng = _alea(13)
    for k in range(26):
        x = 2 + rng.randrange(28)
        h = 14 + rng.randrange(20)
        pied = 39 - rng.randrange(6)
        penche = rng.choice((-1, 1)) * rng.random() * 4
        for j in range(h):
            px = x + int(round(penche * (j / h) ** 2))
            c = VERT_F if j < h * 0.4 else (TURQ if j < h * 0.8 else VERT_C)
            t.set(px, pied - j, c)
            if j < h * 0.5:
                t.set(px + 1, pied - j, VERT_F if j % 3 else OLIVE_F)
    return t


def _eau_anim(n, code):
    images = []
    for f in range(n):
        phase = f / float(n)
        t = eau(Toile(C, C), phase)
        if code in (16, 17, 18, 19):
            _rive(t, code, f, n)
        elif code == 20 or code == 21:
            _courant(t, code, f, n)
        elif code == 22:
            _tourbillon(t, f, n)
        images.append(t)
    return images


def _rive(t, code, f, n):
    """Sand shore along one side, foam lapping over the frames."""
    s = sable(Toile(C, C), 91)
    for i in range(C):
        lim = 8 + int(round(1.5 * math.sin(2 * math.pi * i / 32.0) + 0.7 * math.cos(2 * math.pi * 2 * i / 32.0)))
        vague = lim + [0, 1, 2][f % 3] if n == 3 else lim
        for j in range(vague + 2):
            x, y = {16: (i, j), 17: (i, C - 1 - j), 18: (j, i), 19: (C - 1 - j, i)}[code]
            if j < lim - 1:
                t.set(x, y, s.get(x, y))
            elif j < lim:
                t.set(x, y, OCRE)  # wet sand
            elif j < vague:
                t.set(x, y, BLEU_C if (i + f) % 4 else CIEL)
            else:
                t.set(x, y, BLANC if (i + 2 * f) % 5 < 3 else CIEL)


def _courant(t, code, f, n):
    dec = [0, 11, 21][f]
    rng = _alea(code)
    traits = [(rng.randrange(32), rng.randrange(32), 4 + rng.randrange(5)) for _ in range(9)]
    for (a, b, l) in traits:
        for k in range(l):
            if code == 20:
                _pose(t, a + k + dec, b, CIEL if k > l - 3 else BLEU_C)
            else:
                _pose(t, b, a + k + dec, CIEL if k > l - 3 else BLEU_C)
    # a chevron to show the way
    for k in range(4):
        if code == 20:
            _pose(t, 14 + k + dec, 14 + k, BLANC)
            _pose(t, 14 + k + dec, 20 - k, BLANC)
        else:
            _pose(t, 14 + k, 14 + k + dec, BLANC)
            _pose(t, 20 - k, 14 + k + dec, BLANC)


def _tourbillon(t, f, n):
    for j in range(C):
        for i in range(C):
            dx, dy = i + 0.5 - 16, j + 0.5 - 16
            r = math.hypot(dx, dy)
            if r > 14.5:
                continue
            th = math.atan2(dy, dx)
            s = math.sin(3 * (th + r * 0.33) - 2 * math.pi * f / n)
            if r < 2.5:
                c = NUIT
            elif r < 5:
                c = INDIGO if s < 0.3 else BLEU_F
            elif s > 0.75:
                c = CIEL if r < 12 else BLEU_C
            elif s > 0.2:
                c = BLEU_C if r < 13 else BLEU_F
            elif s < -0.6:
                c = INDIGO
            else:
                c = BLEU_F
            t.set(i, j, c)


def _etang():
    t = eau(Toile(C, C), 0.0, fond=BLEU_F, fonce=BLEU_F, clair=BLEU_F, ecume=BLEU_C)
    # a lily pad and a few calm glints
    F = Figure(C, C)
    feuille = [p for p in masque_ellipse(20, 21, 5, 3.5) if not (p[0] >= 20 and abs(p[1] - 21) <= 0)]
    F.piece(feuille, "vert", mode="volume")
    F.piece(masque_ellipse(9.5, 10.5, 3, 2), "vert", mode="volume")
    t.coller(F.rendre(), 0, 0)
    fleur_ = {(19, 19): BLANC, (20, 18): ROSE, (21, 19): BLANC, (20, 19): JAUNE}
    for (x, y), c in fleur_.items():
        t.set(x, y, c)
    for (x, y) in ((4, 24), (5, 24), (26, 6), (27, 6), (14, 28)):
        t.set(x, y, CIEL)
    return t


def _marais():
    t = eau(Toile(C, C), 0.3, fond=OLIVE_F, fonce=GRIS_F, clair=OLIVE, ecume=OLIVE)
    for (x, y) in ((6, 7), (22, 12), (13, 24)):
        t.set(x, y, VERT_C)
        t.set(x + 1, y - 1, OLIVE)
        t.set(x - 1, y, OLIVE)
    for (x, y) in ((25, 26), (9, 16)):
        touffe(t, x, y, 0)
    return t


def _porte():
    t = Toile(C, C)
    # stone frame
    t.remplir(GRIS_M)
    dalles(t, 5, fond=GRIS_M, joint=GRIS_F, clair=GRIS, taille=8)
    F = Figure(C, C)
    porte = masque_rect(4, 3, 24, 29) + masque_ellipse(16, 7, 12, 5)
    porte = [p for p in porte if 4 <= p[0] < 28 and p[1] >= 0]
    d = {}
    for x in (10, 16, 22):
        for y in range(0, 32):
            d[(x, y)] = PRUNE
    for y in (9, 23):
        for x in range(4, 28):
            d[(x, y)] = GRIS_F
            d[(x, y + 1)] = GRIS_M
        for x in (6, 13, 19, 25):
            d[(x, y)] = ACIER
    F.piece(porte, "bois", details=d)
    F.piece(masque_rect(13, 14, 7, 7), "acier", mode="volume",
            details={(16, 16): NUIT, (16, 17): NUIT, (15, 18): NUIT, (16, 18): NUIT, (17, 18): NUIT})
    t.coller(F.rendre(), 0, 0)
    return t


def _herbe_sombre():
    return herbe(Toile(C, C), 27, fond=VERT_F, fonce=OLIVE_F, clair=VERT, brins=18)


def _champignons():
    t = _vide()
    F = Figure(C, C)
    for (x, y, r) in ((9, 12, 3.5), (20, 20, 4.5), (12, 25, 2.5), (25, 9, 2.5)):
        F.piece(masque_rect(int(x) - 1, int(y), 2 + (1 if r > 4 else 0), int(r) + 1), "blanc", mode="bord")
        chap = [p for p in masque_ellipse(x + 0.5, y + 0.5, r, r * 0.75) if p[1] <= y]
        F.piece(chap, "rouge", mode="volume",
                details={(int(x - r / 2), int(y - r / 3)): BLANC, (int(x + r / 3), int(y - r / 2)): BLANC})
    t.coller(F.rendre(), 0, 0)
    return t


def _dalles_fendues():
    t = dalles(Toile(C, C), 29)
    for (x0, y0, x1, y1) in ((3, 4, 10, 12), (10, 12, 8, 15), (20, 18, 27, 22), (27, 22, 30, 29),
                             (22, 2, 25, 7)):
        t.ligne(x0, y0, x1, y1, GRIS_F)
    t.set(11, 13, GRIS_M)
    return t


def _tapis_rouge():
    t = Toile(C, C)
    t.remplir(ROUGE)
    for j in range(C):
        for i in range(C):
            u = abs((i % 16) - 7.5) + abs((j % 16) - 7.5)
            if 5 <= u < 6:
                t.set(i, j, JAUNE if (i + j) % 2 else ORANGE)
            elif u < 2:
                t.set(i, j, ROSE)
            elif (i + j) % 4 == 0 and u > 9:
                t.set(i, j, BRUN_F)
    return t


def _sable_coquillages():
    t = sable(Toile(C, C), 31)
    F = Figure(C, C)
    F.piece(masque_poly([(6, 10), (10, 7), (12, 11), (9, 13)]), "rose", mode="volume",
            details={(9, 9): BLANC, (10, 11): MAUVE})
    F.piece(masque_ellipse(22, 22, 3, 2.3), "blanc", mode="volume",
            details={(21, 21): ACIER, (22, 21): ACIER, (23, 22): ACIER})
    F.piece(masque_ellipse(24.5, 8, 1.8, 1.5), "or", mode="volume")
    t.coller(F.rendre(), 0, 0)
    return t


def _gravier():
    t = Toile(C, C)
    t.remplir(ACIER)
    tacheter(t, 33, [GRIS, GRIS, CIEL, GRIS_M, BLANC], 90)
    return t


def _roc():
    """Grey rock wall: a rough block that repeats."""
    t = Toile(C, C)
    t.remplir(GRIS_M)
    F = Figure(C, C)
    for (cx, cy, rx, ry) in ((8, 9, 8, 7), (24, 7, 8, 7.5), (16, 22, 9, 8), (2, 24, 5, 7), (30, 24, 5, 7)):
        F.piece(masque_ellipse(cx, cy, rx, ry), "roc", mode="volume")
    r = F.rendre()
    t.coller(r, 0, 0)
    for (x0, y0, x1, y1) in ((6, 5, 9, 10), (22, 18, 19, 24), (26, 5, 28, 9)):
        t.ligne(x0, y0, x1, y1, GRIS_S)
    return t


def _bloc_or(f):
    t = Toile(C, C)
    F = Figure(C, C)
    F.piece(masque_rect(1, 1, 30, 30), "or", mode="bord")
    t = F.rendre()
    # bevel
    for i in range(2, 30):
        t.set(i, 2, BLANC if i < 20 else JAUNE)
        t.set(2, i, BLANC if i < 20 else JAUNE)
        t.set(i, 29, ORANGE)
        t.set(29, i, ORANGE)
    for (x, y) in ((4, 4), (27, 4), (4, 27), (27, 27)):
        t.set(x, y, OCRE)
    # coin emblem
    M = Figure(C, C)
    M.piece(masque_ellipse(16, 16, 7, 7), (BRUN_F, OCRE, ORANGE, JAUNE), mode="volume",
            details={(x, y): OCRE for (x, y) in masque_rect(15, 11, 2, 10)})
    t.coller(M.rendre(), 0, 0)
    for (x, y) in ((14, 12), (14, 13), (17, 18), (17, 19)):
        t.set(x, y, OCRE)
    # the glint runs across from the top left to the bottom right
    if 1 <= f <= 5:
        d = -12 + (f - 1) * 14
        for j in range(2, 30):
            for i in range(2, 30):
                u = i + j - 32 - d
                if 0 <= u < 3 and t.get(i, j) is not None:
                    t.set(i, j, BLANC if u == 1 else JAUNE)
    if f == 3:
        for (x, y) in ((25, 5), (25, 4), (25, 6), (24, 5), (26, 5)):
            t.set(x, y, BLANC)
    return t


def _paves():
    t = Toile(C, C)
    t.remplir(GRIS_S)
    rng = _alea(36)
    F = Figure(C, C)
    pierres = []
    for rangee in range(4):
        off = 4 if rangee % 2 else 0
        for k in range(-1, 4):
            cx = k * 9 + off + 4.5 + rng.uniform(-0.8, 0.8)
            cy = rangee * 8 + 4
            pierres.append((cx, cy))
    for (cx, cy) in pierres:
        pts = [(x % 32, y % 32) for (x, y) in masque_ellipse(cx, cy, 3.9, 3.2)]
        F.piece(pts, "roc", mode="volume", contour=False)
    t.coller(F.rendre(), 0, 0)
    return t


def _fleurs_vent(f):
    t = _vide()
    for k, (x, y, c) in enumerate(((6, 9, ROSE), (17, 6, JAUNE), (26, 12, BLANC), (11, 20, JAUNE),
                                   (23, 24, ROSE), (5, 27, BLANC), (16, 29, ROUGE))):
        sens = (1 if (k + f) % 2 else -1)
        t.set(x, y + 3, VERT_F)
        t.set(x, y + 2, VERT_F)
        t.set(x + (sens if f else 0), y + 1, VERT)
        t.set(x - sens, y + 3, VERT)
        fx = x + sens
        fleur(t, fx, y - 1, c, coeur=ORANGE if c == JAUNE else JAUNE)
    return t


def _tapis_bleu():
    t = Toile(C, C)
    t.remplir(BLEU)
    for j in range(C):
        for i in range(C):
            e = min(i, j, 31 - i, 31 - j)
            if e == 0:
                c = INDIGO
            elif e == 1:
                c = JAUNE
            elif e == 2:
                c = INDIGO
            else:
                u = abs(i - 15.5) + abs(j - 15.5)
                if 8 <= u < 9:
                    c = CIEL
                elif u < 3:
                    c = JAUNE
                elif 3 <= u < 4:
                    c = INDIGO
                elif (i + j) % 6 == 0:
                    c = BLEU_F
                else:
                    c = BLEU
            t.set(i, j, c)
    return t


def _os():
    t = dalles(Toile(C, C), 39)
    F = Figure(C, C)
    for (x0, y0, x1, y1) in ((6, 8, 15, 12), (18, 22, 26, 18)):
        F.piece(masque_trait(x0, y0, x1, y1, 2), "os")
        for (x, y) in ((x0, y0), (x1, y1)):
            F.piece([(x - 1, y - 1), (x + 1, y - 1), (x - 1, y + 1), (x + 1, y + 1), (x, y)], "os", contour=False)
    F.piece(masque_ellipse(23, 9, 3.5, 3), "os", mode="volume",
            details={(22, 9): NUIT, (24, 9): NUIT, (23, 11): INDIGO})
    t.coller(F.rendre(), 0, 0)
    return t


def _escalier():
    t = Toile(C, C)
    for j in range(C):
        marche = j % 8
        for i in range(C):
            if marche == 0:
                c = CIEL
            elif marche < 4:
                c = ACIER
            elif marche < 7:
                c = GRIS
            else:
                c = GRIS_F
            if i in (0, 31):
                c = GRIS_S
            t.set(i, j, c)
    tacheter(t, 40, [GRIS_M], 12)
    return t


def _dalles_moussues():
    t = dalles(Toile(C, C), 41)
    rng = _alea(41)
    for (cx, cy, r) in ((6, 6, 5), (24, 20, 6), (14, 28, 4)):
        for (x, y) in masque_ellipse(cx, cy, r, r * 0.8):
            if rng.random() < 0.7:
                _pose(t, x, y, VERT if rng.random() < 0.6 else VERT_F)
            if rng.random() < 0.1:
                _pose(t, x, y, VERT_C)
    return t


def _feuilles_mortes():
    t = _vide()
    rng = _alea(42)
    for _ in range(11):
        x, y = rng.randrange(3, 29), rng.randrange(3, 29)
        c = rng.choice((ORANGE, OCRE, BRUN, ROUGE, JAUNE))
        sens = rng.choice((-1, 1))
        for (a, b) in ((0, 0), (1, 0), (0, 1), (1 * sens, -1), (-1 * sens, 1)):
            t.set(x + a, y + b, c)
        t.set(x + 2 * sens, y - 1, BRUN_F)
    return t


def _buisson():
    F = Figure(C, C)
    F.piece(masque_ellipse(16, 26, 13, 4), "nuit", mode="plat", contour=False)
    for (cx, cy, r) in ((9, 19, 7), (23, 19, 7), (16, 13, 8.5), (16, 21, 9)):
        F.piece(masque_ellipse(cx, cy, r, r * 0.9), "vert", mode="volume")
    rng = _alea(43)
    d = {}
    for _ in range(26):
        x, y = rng.randrange(5, 28), rng.randrange(6, 27)
        d[(x, y)] = rng.choice((VERT_C, VERT_F, TURQ))
    t = F.rendre()
    for (x, y), c in d.items():
        if t.get(x, y) not in (None, GRIS_F, NUIT):
            t.set(x, y, c)
    return t


def _souche():
    t = _vide()
    F = Figure(C, C)
    F.piece(masque_ellipse(16, 21, 5, 3), "bois", mode="volume",
            details={(15, 20): SABLE, (16, 21): OCRE, (17, 20): OCRE})
    t.coller(F.rendre(), 0, 0)
    rng = _alea(44)
    for _ in range(9):
        x, y = rng.randrange(4, 28), rng.randrange(8, 30)
        c = rng.choice((VERT, VERT_C, VERT_F))
        t.set(x, y, c)
        t.set(x + 1, y, VERT_F)
        t.set(x, y - 1, c)
    return t


def _comptoir():
    t = _vide()
    F = Figure(C, C)
    F.piece(masque_rect(1, 8, 30, 5), "bois", mode="bord")
    d = {(x, 14): JAUNE for x in range(2, 30)}
    for x in range(3, 30, 6):
        d[(x, 20)] = JAUNE
        d[(x + 1, 21)] = JAUNE
        d[(x - 1, 21)] = JAUNE
        d[(x, 22)] = JAUNE
    F.piece(masque_rect(2, 13, 28, 18), "rouge", mode="bord", details=d)
    t.coller(F.rendre(), 0, 0)
    return t


def _sol_grotte():
    t = Toile(C, C)
    t.remplir(GRIS_S)
    tacheter(t, 46, [GRIS_F, GRIS_F, GRIS_M, NUIT], 60)
    for (x, y) in ((7, 9), (22, 23), (25, 6)):
        caillou(t, x, y, 2.2, 1.6, "pierre")
    return t


def _tuiles_toit(t=None, decal=0):
    """Round-ended roof tiles in staggered rows."""
    t = t or Toile(C, C)
    for j in range(t.h):
        rangee = (j + decal) // 8
        y = (j + decal) % 8
        for i in range(t.w):
            off = 4 if rangee % 2 else 0
            u = (i + off) % 8
            dx = abs(u - 3.5)
            bord = 7 - (dx * dx) / 4.0
            if y > bord + 0.3:
                c = PRUNE
            elif y > bord - 1.2:
                c = BRUN_F
            elif u == 0:
                c = BRUN_F
            elif y <= 1 and u < 5:
                c = ROSE
            else:
                c = ROUGE
            t.set(i, j, c)
    return t


def _massif():
    t = terre(Toile(C, C), 48, fond=BRUN_F, fonce=PRUNE, clair=BRUN)
    for j in range(C):
        for i in range(C):
            if min(i, j, 31 - i, 31 - j) < 2:
                t.set(i, j, GRIS if min(i, j, 31 - i, 31 - j) == 0 else GRIS_M)
    rng = _alea(48)
    for y in range(6, 29, 6):
        for x in range(5 + (y % 12 == 0) * 3, 28, 7):
            fleur(t, x, y, rng.choice((ROUGE, ROSE, JAUNE, BLANC, MAUVE)))
    return t


def _arbre():
    F = Figure(C, 64)
    F.piece(masque_ellipse(16, 60, 10, 3), "nuit", mode="plat", contour=False)
    tronc = masque_rect(13, 34, 6, 26) + masque_poly([(10, 61), (13, 52), (19, 52), (22, 61)])
    F.piece(tronc, "bois", details={(15, 44): PRUNE, (16, 45): PRUNE, (14, 54): PRUNE, (17, 40): BRUN_F})
    for (cx, cy, r) in ((9, 22, 8), (23, 22, 8), (16, 12, 10), (16, 26, 9), (7, 14, 6), (25, 14, 6)):
        F.piece(masque_ellipse(cx, cy, r, r * 0.95), "vert", mode="volume")
    t = F.rendre()
    rng = _alea(49)
    for _ in range(40):
        x, y = rng.randrange(2, 30), rng.randrange(2, 34)
        if t.get(x, y) in (VERT, VERT_C):
            t.set(x, y, rng.choice((VERT_C, VERT_F, TURQ, VERT)))
    for (x, y) in ((10, 10), (20, 18), (8, 24)):
        t.set(x, y, ROUGE)  # a few apples
        t.set(x + 1, y, ROUGE)
        t.set(x, y + 1, BRUN_F)
        t.set(x + 1, y - 1, ROSE)
    return t


def _sapin():
    F = Figure(C, 64)
    F.piece(masque_ellipse(16, 60, 9, 3), "nuit", mode="plat", contour=False)
    F.piece(masque_rect(14, 44, 5, 16), "bois")
    for k, (y0, y1, lw) in enumerate(((0, 18, 7), (8, 30, 10), (18, 42, 13), (28, 50, 15))):
        pts = masque_poly([(16, y0), (16 + lw, y1), (16 - lw, y1)])
        pts = [p for p in pts if p[1] >= max(y0, 1)]
        d = {}
        for x in range(16 - lw + 2, 16 + lw - 1, 3):
            d[(x, y1 - 1)] = VERT_F
        F.piece(pts, (GRIS_F, VERT_F, TURQ, VERT), mode="volume", details=d)
    return F.rendre()


def _cloture(vertical):
    F = Figure(C, C)
    if not vertical:
        for y in (12, 20):
            F.piece(masque_rect(0, y, 32, 3), "bois")
        for x in (5, 23):
            F.piece(masque_rect(x, 7, 4, 21) + [(x + 1, 6), (x + 2, 6)], "bois",
                    details={(x + 1, 9): BRUN_F, (x + 2, 9): BRUN_F})
    else:
        for x in (13, 17):
            F.piece(masque_rect(x, 0, 2, 32), "bois")
        for y in (4, 20):
            F.piece(masque_rect(12, y, 8, 8), "bois", mode="volume",
                    details={(14, y + 2): SABLE, (15, y + 2): SABLE, (16, y + 3): BRUN_F})
    return F.rendre()


def _mur_maison(fenetre=False):
    t = Toile(C, C)
    t.remplir(PEAU)
    tacheter(t, 53, [SABLE, BLANC], 16)
    poutre = BRUN_F
    for i in range(C):
        for y in (0, 1, 30, 31):
            t.set(i, y, poutre if y in (1, 30) else PRUNE)
    for j in range(C):
        for x in (0, 1):
            t.set(x, j, poutre if x == 1 else PRUNE)
    if not fenetre:
        for k in range(28):
            t.set(3 + k, 2 + k, poutre)
            t.set(4 + k, 2 + k, BRUN)
            t.set(3 + k, 3 + k, PRUNE)
        for j in range(2, 30):
            t.set(16, j, poutre)
            t.set(17, j, BRUN)
    else:
        F = Figure(C, C)
        F.piece(masque_rect(7, 6, 18, 18), "bois")
        t.coller(F.rendre(), 0, 0)
        for j in range(8, 22):
            for i in range(9, 23):
                c = BLEU_F if (i - 9) + (j - 8) > 8 else BLEU
                if (i - 9) + (j - 8) in (3, 4, 10):
                    c = CIEL
                t.set(i, j, c)
        for j in range(8, 22):
            t.set(15, j, BRUN)
            t.set(16, j, BRUN_F)
        for i in range(9, 23):
            t.set(i, 14, BRUN)
            t.set(i, 15, BRUN_F)
        # window box with flowers
        t.rect(6, 24, 20, 3, BRUN)
        t.rect(6, 26, 20, 1, BRUN_F)
        for x in range(8, 25, 3):
            t.set(x, 23, ROUGE if x % 2 else ROSE)
            t.set(x + 1, 23, VERT)
    return t


def _toit():
    """Roof slope seen from the front: tile rows with a shadowed eave."""
    t = Toile(C, C)
    for j in range(C):
        y = j % 6
        for i in range(C):
            off = 4 if (j // 6) % 2 else 0
            u = (i + off) % 8
            if y == 5:
                c = PRUNE
            elif y == 4:
                c = BRUN_F
            elif u == 7:
                c = BRUN_F
            elif y == 0:
                c = ROSE
            else:
                c = ROUGE
            t.set(i, j, c)
    for i in range(C):
        t.set(i, 30, PRUNE)
        t.set(i, 31, NUIT)
    return t


def _mur_chateau():
    t = Toile(C, C)
    t.remplir(GRIS)
    rng = _alea(56)
    for rangee in range(4):
        y0 = rangee * 8
        off = 8 if rangee % 2 else 0
        for k in range(-1, 3):
            x0 = k * 16 + off
            for i in range(16):
                _pose(t, x0 + i, y0, GRIS_F)
                _pose(t, x0 + i, y0 + 1, ACIER if 0 < i < 15 else GRIS_F)
                _pose(t, x0 + i, y0 + 7, GRIS_S)
            for j in range(8):
                _pose(t, x0, y0 + j, GRIS_F)
                _pose(t, x0 + 1, y0 + j, ACIER if 0 < j < 7 else GRIS_F)
                _pose(t, x0 + 15, y0 + j, GRIS_S if j > 0 else GRIS_F)
            for _ in range(3):
                _pose(t, x0 + rng.randrange(3, 14), y0 + rng.randrange(2, 6), GRIS_M)
    return t


def _falaise():
    """Cliff face: tall rock facets (a wrapped Voronoi pattern stretched
    upright) bevelled by the light, dark cracks between them; repeats in
    both directions."""
    t = Toile(C, C)
    rng = _alea(57)
    graines = [(rng.uniform(0, 32), rng.uniform(0, 32)) for _ in range(8)]
    fonds_ = [BRUN, OCRE, BRUN, BRUN_F, OCRE, BRUN, BRUN, OCRE]

    def facette(x, y):
        best = None
        for k, (gx, gy) in enumerate(graines):
            dx = min(abs(x - gx), 32 - abs(x - gx))
            dy = min(abs(y - gy), 32 - abs(y - gy)) * 0.5
            d = dx * dx + dy * dy
            if best is None or d < best[0]:
                best = (d, k)
        return best[1]
    grille = [[facette(i + 0.5, j + 0.5) for i in range(C)] for j in range(C)]
    g = lambda i, j: grille[j % 32][i % 32]
    for j in range(C):
        for i in range(C):
            k = g(i, j)
            if g(i + 1, j) != k or g(i, j + 1) != k:
                c = PRUNE
            elif g(i + 1, j + 1) != k or g(i + 2, j) != k:
                c = BRUN_F
            elif g(i - 1, j) != k or g(i, j - 1) != k:
                c = SABLE if fonds_[k] != BRUN_F else OCRE
            else:
                c = fonds_[k]
            t.set(i, j, c)
    tacheter(t, 58, [BRUN_F], 8)
    return t


def _rocher():
    F = Figure(C, C)
    F.piece(masque_ellipse(16, 28, 13, 3), "nuit", mode="plat", contour=False)
    F.piece(masque_ellipse(16, 18, 13, 11), "roc", mode="volume",
            details={(10, 12): CIEL, (11, 11): CIEL, (18, 20): GRIS_S, (19, 21): GRIS_S, (20, 22): GRIS_S,
                     (7, 20): GRIS_S, (22, 12): VERT_F, (23, 12): VERT, (21, 13): VERT_F})
    return F.rendre()


def _arbre_mort():
    F = Figure(C, C)
    F.piece(masque_ellipse(16, 29, 8, 2.5), "nuit", mode="plat", contour=False)
    bois = (PRUNE, BRUN_F, GRIS_S, GRIS)
    F.piece(masque_rect(14, 12, 4, 18) + masque_poly([(11, 30), (14, 24), (18, 24), (21, 30)]), bois)
    for (x0, y0, x1, y1, e) in ((15, 16, 6, 7, 2), (6, 7, 4, 2, 1), (16, 14, 25, 5, 2), (25, 5, 27, 1, 1),
                                (21, 10, 27, 10, 1), (10, 12, 8, 14, 1), (16, 12, 15, 2, 2)):
        F.piece(masque_trait(x0, y0, x1, y1, e), bois)
    return F.rendre()


def _pilier():
    F = Figure(C, C)
    F.piece(masque_ellipse(16, 29, 11, 2.5), "nuit", mode="plat", contour=False)
    F.piece(masque_rect(6, 25, 20, 5), "pierre", mode="volume")
    d = {}
    for x in range(10, 23, 3):
        for y in range(6, 25):
            d[(x, y)] = GRIS_M
    F.piece(masque_rect(9, 5, 14, 20), "roc", mode="volume", details=d)
    F.piece(masque_rect(6, 1, 20, 5), "pierre", mode="volume")
    return F.rendre()


def toutes_les_tuiles():
    """{code: [frames]} for every cell code 0..60."""
    T = {}
    T[0] = [_herbe()]
    T[1] = [_touffe_a()]
    T[2] = [_touffe_b()]
    T[3] = [_fleurs()]
    T[4] = [chemin(Toile(C, C), 41)]
    T[5] = [_bord_chemin("haut")]
    T[6] = [_bord_chemin("bas")]
    T[7] = [_bord_chemin("gauche")]
    T[8] = [_bord_chemin("droite")]
    T[9] = [sable(Toile(C, C), 9)]
    T[10] = [_cailloux()]
    T[11] = [_planches()]
    T[12] = [dalles(Toile(C, C), 12)]
    T[13] = [_herbes_hautes()]
    T[14] = [_pont()]
    T[15] = _eau_anim(2, 15)
    for code in range(16, 23):
        T[code] = _eau_anim(3, code)
    T[23] = [_etang()]
    T[24] = [_porte()]
    T[25] = [_herbe()]
    T[26] = [_marais()]
    T[27] = [_herbe_sombre()]
    T[28] = [_champignons()]
    T[29] = [_dalles_fendues()]
    T[30] = [_tapis_rouge()]
    T[31] = [_sable_coquillages()]
    T[32] = [terre(Toile(C, C), 32)]
    T[33] = [_gravier()]
    T[34] = [_roc()]
    T[35] = [_bloc_or(f) for f in range(7)]
    T[36] = [_paves()]
    T[37] = [_fleurs_vent(f) for f in range(2)]
    T[38] = [_tapis_bleu()]
    T[39] = [_os()]
    T[40] = [_escalier()]
    T[41] = [_dalles_moussues()]
    T[42] = [_feuilles_mortes()]
    T[43] = [_buisson()]
    T[44] = [_souche()]
    T[45] = [_comptoir()]
    T[46] = [_sol_grotte()]
    T[47] = [_tuiles_toit()]
    T[48] = [_massif()]
    T[49] = [_arbre()]
    T[50] = [_sapin()]
    T[51] = [_cloture(False)]
    T[52] = [_cloture(True)]
    T[53] = [_mur_maison()]
    T[54] = [_toit()]
    T[55] = [_mur_maison(fenetre=True)]
    T[56] = [_mur_chateau()]
    T[57] = [_falaise()]
    T[58] = [_rocher()]
    T[59] = [_arbre_mort()]
    T[60] = [_pilier()]
    return T
