"""Backgrounds: the title picture in two phases, the world grounds and the
black fade picture.  All 640 x 480."""

import math
import random

from toile import (Toile, Figure, masque_ellipse, masque_poly, masque_rect, NOIR, NUIT, PRUNE, BRUN_F,
                   BRUN, ORANGE, SABLE, PEAU, JAUNE, VERT_C, VERT, TURQ, VERT_F, OLIVE_F, GRIS_F, INDIGO,
                   BLEU_F, BLEU, BLEU_C, CYAN, CIEL, BLANC, ACIER, GRIS, GRIS_M, GRIS_S, VIOLET, ROUGE,
                   ROSE, MAUVE, OLIVE, OCRE)
import tuiles
from lettres import masque_titre

W, H = 640, 480
BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def _degrade(t, y0, y1, couleurs):
    """Vertical ordered-dither gradient through the given colours."""
    n = len(couleurs) - 1
    for y in range(y0, y1):
        u = (y - y0) / float(max(1, y1 - y0 - 1)) * n
        k = min(int(u), n - 1)
        f = u - k
        for x in range(t.w):
            seuil = (BAYER[y % 4][x % 4] + 0.5) / 16.0
            t.set(x, y, couleurs[k + 1] if f > seuil else couleurs[k])


def _crete(x, graine, amp, freqs):
    return sum(a * math.sin(2 * math.pi * x / p + graine * (k + 1)) for k, (a, p) in enumerate(zip(amp, freqs)))


def _nuages(t, decalage, y_max):
    rng = random.Random(77)
    for _ in range(7):
        cx = rng.randrange(0, W)
        cy = rng.randrange(30, y_max)
        largeur = rng.randrange(40, 90)
        for k in range(5):
            bx = cx + rng.randrange(-largeur // 2, largeur // 2)
            by = cy + rng.randrange(-6, 6)
            r = rng.randrange(10, 20)
            for (x, y) in masque_ellipse(bx, by, r * 1.6, r * 0.7):
                xx = (x + decalage) % W
                if 0 <= y < y_max:
                    ombre = (y - by) > r * 0.25
                    t.set(xx, y, CIEL if ombre else BLANC)


def titre(phase):
    t = Toile(W, H)
    _degrade(t, 0, 230, [INDIGO, BLEU, BLEU_C, CYAN, CIEL])
    t.rect(0, 230, W, H - 230, CIEL)
    _nuages(t, phase * 8, 200)
    # far mountains with snow, lit on the slopes that face the left
    def h1(x):
        return 205 + int(_crete(x, 1.3, (28, 14, 6), (260, 97, 41)))
    for x in range(W):
        h = h1(x)
        pente = h1(x + 2) - h1(x - 2)
        neige = h + 9 + int(3 * math.sin(x / 7.0))
        for y in range(max(0, h), 262):
            if y < neige and h < 192:
                c = BLANC if pente <= 0 else CIEL
            else:
                c = GRIS if pente <= 0 else GRIS_M
                if pente > 0 and y > h + 30:
                    c = GRIS_S
            t.set(x, y, c)

    def h2(x):
        return 228 + int(_crete(x, 2.1, (16, 8, 3), (180, 71, 23)))
    for x in range(W):
        h = h2(x)
        pente = h2(x + 2) - h2(x - 2)
        for y in range(h, 300):
            t.set(x, y, BLEU_F if pente <= 0 and y < h + 14 else INDIGO)
    # castle on the hill to the right
    F = Figure(W, H)
    for (x0, y0, w, h) in ((470, 196, 70, 60), (458, 176, 16, 80), (536, 176, 16, 80), (494, 160, 22, 40)):
        F.piece(masque_rect(x0, y0, w, h), "roc", mode="bord")
        for k in range(x0, x0 + w, 6):
            F.piece(masque_rect(k, y0 - 4, 3, 4), "roc", mode="bord", contour=False)
    F.piece(masque_poly([(492, 160), (505, 138), (518, 160)]), "rouge", mode="volume")
    F.piece(masque_poly([(456, 176), (466, 158), (476, 176)]), "rouge", mode="volume")
    F.piece(masque_poly([(534, 176), (544, 158), (554, 176)]), "rouge", mode="volume")
    F.touches({(505, 137): BRUN_F, (505, 136): BRUN_F, (505, 135): BRUN_F, (506, 135): JAUNE, (507, 136): JAUNE})
    for (x, y) in ((500, 175), (480, 215), (520, 215), (464, 195), (542, 195)):
        F.touches({(x, y): JAUNE, (x, y + 1): JAUNE, (x + 1, y): ORANGE, (x + 1, y + 1): ORANGE})
    F.piece(masque_rect(497, 236, 12, 20), "bois")
    t.coller(F.rendre(), 0, 0)
    # green hills
    for x in range(W):
        h = 258 + int(_crete(x, 0.7, (14, 7, 2), (300, 120, 37)))
        for y in range(h, 334):
            d = y - h
            if d < 2:
                c = VERT_C
            elif d < 10:
                c = VERT if (x + y) % 13 else VERT_C
            else:
                c = VERT_F if ((x * 3 + y * 5) % 17 == 0) else VERT
            t.set(x, y, c)
    # a row of pines along the shore
    rng = random.Random(5)
    for k in range(34):
        x = rng.randrange(-10, W + 10)
        if 440 < x < 570:
            continue
        base = 330 - rng.randrange(0, 8)
        haut = rng.randrange(30, 52)
        for y in range(base - haut, base + 1):
            demi = int((y - (base - haut)) * 0.33)
            for i in range(-demi, demi + 1):
                c = TURQ if i < 0 else VERT_F
                if (y - base) % 6 == 0 and abs(i) > demi - 3:
                    c = GRIS_F
                t.set(x + i, y, c)
        t.rect(x - 1, base, 3, 4, BRUN_F)
    # the calm lake in the lower third, where the menu sits
    for y in range(334, H):
        for x in range(W):
            c = BLEU_F if y < 350 else (INDIGO if y < 420 else NUIT)
            if y >= 420 and y < 440 and BAYER[y % 4][x % 4] > (y - 420) * 0.8:
                c = INDIGO
            if 350 <= y < 362 and BAYER[y % 4][x % 4] < (362 - y):
                c = BLEU_F
            t.set(x, y, c)
    # reflections of the hills and pines, broken into ripples
    for y in range(334, 372):
        for x in range(W):
            src = t.get(x, 333 - (y - 334) * 2)
            if src in (VERT, VERT_F, TURQ, VERT_C) and (y + (x // 8 + phase) % 3) % 3 == 0:
                t.set(x, y, TURQ if src != VERT_F else VERT_F)
    rng = random.Random(9 + phase)
    for _ in range(40):
        x = rng.randrange(0, W)
        y = rng.randrange(338, 470)
        if 230 < x < 410 and y > 330:
            continue
        l = rng.randrange(3, 9)
        for i in range(l):
            t.set(x + i, y, BLEU if y < 400 else BLEU_F)
    # title lettering
    pts, lw, lh = masque_titre("ZALOR", 11)
    ox, oy = (W - lw) // 2, 38
    pts = {(x + ox, y + oy) for (x, y) in pts}
    for (x, y) in pts:
        for d in range(1, 7):
            t.set(x + d, y + d, PRUNE if d > 1 else BRUN_F)
    for (x, y) in pts:
        haut_l = (x - 1, y) not in pts or (x, y - 1) not in pts
        bas_d = (x + 1, y) not in pts or (x, y + 1) not in pts
        bas_d2 = (x + 2, y) not in pts or (x, y + 2) not in pts
        rel = (y - oy) / float(lh)
        c = JAUNE if rel < 0.45 else (ORANGE if rel > 0.8 else (JAUNE if BAYER[y % 4][x % 4] / 16.0 > (rel - 0.45) * 2.8 else ORANGE))
        if haut_l:
            c = BLANC
        elif bas_d:
            c = BRUN_F
        elif bas_d2:
            c = OCRE
        t.set(x, y, c)
    # outline
    for (x, y) in list(pts):
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (-1, -1), (1, -1), (-1, 1)):
            if (x + dx, y + dy) not in pts and t.get(x + dx, y + dy) not in (PRUNE, BRUN_F):
                t.set(x + dx, y + dy, NUIT)
    # a glint on the letters, moving with the phase
    for (x, y) in pts:
        if (x + y - ox - oy - 90 - phase * 160) in (0, 1, 2) and t.get(x, y) in (JAUNE, ORANGE):
            t.set(x, y, BLANC)
    return t


def _tache(t, cx, cy, rx, ry, couleur, densite=1.0, remplace=None):
    """Soft-edged patch: dithered more thinly toward its rim."""
    rng = random.Random(cx * 7919 + cy)
    bosses = [(rng.uniform(0, 2 * math.pi), rng.uniform(0.1, 0.3)) for _ in range(3)]
    for y in range(int(cy - ry - 2), int(cy + ry + 3)):
        for x in range(int(cx - rx - 2), int(cx + rx + 3)):
            if not (0 <= x < t.w and 0 <= y < t.h):
                continue
            a = math.atan2(y - cy, x - cx)
            bord = 1 + sum(b * math.sin((k + 2) * a + p) for k, (p, b) in enumerate(bosses))
            d = math.hypot((x - cx) / rx, (y - cy) / ry) / bord
            if d >= 1:
                continue
            if BAYER[y % 4][x % 4] < 16 * min(1.0, (1 - d) * 2.5) * densite:
                if remplace is None or t.get(x, y) in remplace:
                    t.set(x, y, couleur)


def _semer(t, graine, n, dessin):
    rng = random.Random(graine)
    for _ in range(n):
        dessin(t, rng.randrange(t.w), rng.randrange(t.h), rng)


def prairie():
    t = tuiles.herbe(Toile(W, H), 2)
    rng = random.Random(20)
    # soft lighter patches
    for _ in range(16):
        cx, cy = rng.randrange(W), rng.randrange(H)
        _tache(t, cx, cy, rng.randrange(24, 60), rng.randrange(14, 34), VERT_C, 0.35, remplace=(VERT,))

    def fleurette(t, x, y, rng):
        c = rng.choice((BLANC, JAUNE, ROSE))
        t.set(x, y, c)
        t.set(x + 1, y + 1, VERT_F)
    _semer(t, 21, 60, fleurette)
    return t


def foret():
    t = tuiles.herbe(Toile(W, H), 3, fond=VERT_F, fonce=OLIVE_F, clair=VERT, brins=18)
    rng = random.Random(30)
    for _ in range(18):
        cx, cy = rng.randrange(W), rng.randrange(H)
        rx, ry = rng.randrange(16, 40), rng.randrange(10, 24)
        _tache(t, cx, cy, rx, ry, OLIVE_F, 0.8)
        _tache(t, cx, cy, rx * 0.7, ry * 0.7, BRUN_F, 0.6)

    def feuille(t, x, y, rng):
        c = rng.choice((OCRE, BRUN, ORANGE, OLIVE))
        t.set(x, y, c)
        t.set(x + 1, y, c)
        t.set(x, y + 1, BRUN_F)
    _semer(t, 31, 420, feuille)
    return t


def plage():
    t = tuiles.sable(Toile(W, H), 5)
    rng = random.Random(50)
    for _ in range(30):
        x, y = rng.randrange(W), rng.randrange(H)
        c = rng.choice((BLANC, ROSE, PEAU))
        t.set(x, y, c)
        t.set(x + 1, y, c)
        t.set(x, y + 1, OCRE)
    return t


def caverne():
    t = Toile(W, H)
    t.remplir(GRIS_S)
    tuiles.tacheter(t, 60, [GRIS_F, GRIS_F, GRIS_M, NUIT], 60)
    rng = random.Random(61)
    F = Figure(W, H)
    for _ in range(70):
        cx, cy = rng.randrange(W), rng.randrange(H)
        r = rng.uniform(1.5, 4)
        F.piece(masque_ellipse(cx, cy, r, r * 0.7), "pierre", mode="volume")
    t.coller(F.rendre(), 0, 0)
    for _ in range(40):
        x, y = rng.randrange(W), rng.randrange(H)
        for k in range(rng.randrange(4, 12)):
            t.set(x + k, y + (k // 3) * rng.choice((0, 1)), GRIS_F)
    return t


def village():
    t = tuiles.terre(Toile(W, H), 7, fond=OCRE, fonce=BRUN, clair=SABLE)
    rng = random.Random(70)

    def caillou(t, x, y, rng):
        t.set(x, y, ACIER)
        t.set(x + 1, y, GRIS)
        t.set(x, y + 1, GRIS_M)
        t.set(x + 1, y + 1, GRIS_S)

    _semer(t, 71, 160, caillou)

    def touffe(t, x, y, rng):
        for k in range(3):
            t.set(x + k, y - (k % 2), VERT if k != 1 else VERT_C)
            t.set(x + k, y + 1, VERT_F)
    _semer(t, 72, 70, touffe)
    return t


def noir():
    t = Toile(W, H)
    t.remplir(NOIR)
    return t


def fonds():
    return [titre(0), titre(1), prairie(), foret(), noir(), plage(), caverne(), village()]
