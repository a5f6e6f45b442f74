"""Enemies: boar, stone totem, skeleton archer, merchant and its dark form,
bat, frog and the guardian of the treasury.  Same frame order as the players: facing + 4 * pose.  The types
and their picture sizes are those of tools/ennemis/types_ennemis.csv."""

import os
import sys

from toile import (Figure, Toile, masque_ellipse, masque_rect, masque_poly, masque_trait, RAMPES,
                   NOIR, NUIT, PRUNE, BRUN_F, BRUN, ORANGE, SABLE, PEAU, JAUNE, VERT_C, VERT,
                   VERT_F, OLIVE_F, GRIS_F, INDIGO, BLEU_F, CYAN, CIEL, BLANC, ACIER, GRIS,
                   GRIS_M, GRIS_S, VIOLET, ROUGE, ROSE, MAUVE, OLIVE, OCRE)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                "ennemis"))
import types_ennemis  # noqa: E402

BAS, GAUCHE, DROITE, HAUT = 0, 1, 2, 3


def _jeu(fonction):
    """Builds the 20 frames from a function (face, pose) -> Figure, where the
    left frames are the right ones mirrored."""
    images = []
    for pose in range(5):
        for face in range(4):
            if face == GAUCHE:
                F = fonction(DROITE, pose).miroir()
            else:
                F = fonction(face, pose)
            images.append(F.rendre())
    return images


# -- boar -------------------------------------------------------------------

def _sanglier(face, pose):
    F = Figure(32, 32)
    bob = -1 if pose == 2 else 0
    if face == DROITE:
        lunge = {3: -1, 4: 2}.get(pose, 0)
        tete_bas = {3: 2, 4: 1}.get(pose, 0)
        # legs: far pair first, darker
        pas = {0: (0, 0), 1: (2, -2), 2: (-2, 2), 3: (-1, 1), 4: (3, -3)}[pose]
        fonce = (PRUNE, BRUN_F, BRUN_F, BRUN)
        for bx, dx in ((9, pas[1]), (21, pas[0])):
            F.piece(masque_trait(bx + lunge, 25 + bob, bx + lunge + dx, 29, 2), fonce)
        for bx, dx in ((7, pas[0]), (19, pas[1])):
            F.piece(masque_trait(bx + lunge, 25 + bob, bx + lunge + dx, 29, 2), "cuir")
            F.piece(masque_rect(bx + lunge + dx, 30, 2, 1), "nuit", contour=False)
        corps = masque_ellipse(14.5 + lunge, 21 + bob, 10.5, 6.2)
        d = {}
        for x in range(7 + lunge, 22 + lunge, 3):
            d[(x, 16 + bob + (1 if x < 9 else 0))] = BRUN_F
        F.piece(corps, "cuir", mode="volume", details=d)
        # bristly mane along the back
        crete = []
        for i, x in enumerate(range(8 + lunge, 21 + lunge)):
            h = 2 if i % 3 == 0 else 1
            crete += [(x, 15 + bob - k) for k in range(h)]
        F.piece(crete, "brun", contour=False)
        # tail
        F.piece([(3 + lunge, 18 + bob), (3 + lunge, 19 + bob), (2 + lunge, 17 + bob)], "brun", contour=False)
        hx, hy = 24 + lunge, 20 + bob + tete_bas
        tete = masque_ellipse(hx, hy, 5.0, 4.8)
        F.piece(tete, "cuir", mode="volume", details={(hx + 1, hy - 2): NUIT, (hx + 2, hy - 2): ROUGE})
        F.piece(masque_poly([(hx - 3, hy - 4), (hx - 1, hy - 8), (hx + 1, hy - 4)]), "brun")
        museau = masque_rect(hx + 3, hy, 4, 4)
        F.piece(museau, "rose", mode="volume", details={(hx + 6, hy + 1): PRUNE, (hx + 6, hy + 2): PRUNE})
        F.piece([(hx + 3, hy + 3), (hx + 3, hy + 2), (hx + 4, hy + 1), (hx + 4, hy)], "blanc", contour=True)
        if pose in (3, 4):
            # dust kicked up behind
            F.touches({(1 + lunge, 29): GRIS, (2 + lunge, 28): ACIER, (0 + lunge, 27): GRIS})
        return F
    # front / back
    trot = {0: (0, 0), 1: (-2, 0), 2: (0, -2), 3: (0, 0), 4: (-1, -1)}[pose]
    basse = {3: 1, 4: 2}.get(pose, 0)
    if face == BAS:
        for x0, lev in ((10, trot[0]), (20, trot[1])):
            F.piece(masque_rect(x0, 25 + bob, 3, 5 + lev), "cuir")
            F.piece(masque_rect(x0, 30 + lev, 3, 1), "nuit", contour=False)
        corps = masque_ellipse(16, 19 + bob, 9.5, 7)
        F.piece(corps, "cuir", mode="volume")
        crete = [(x, 12 + bob - (1 if x % 2 else 0)) for x in range(12, 21)]
        F.piece(crete, "brun", contour=False)
        cy = 20 + bob + basse
        tete = masque_ellipse(16, cy, 6.5, 5.5)
        F.piece(tete, "cuir", mode="volume",
                details={(13, cy - 2): NUIT, (19, cy - 2): NUIT, (13, cy - 3): ROUGE, (19, cy - 3): ROUGE})
        for ox in (0, 1):
            xs = 9 if ox == 0 else 20
            F.piece(masque_poly([(xs, cy - 3), (xs + (1 if ox == 0 else 2), cy - 8), (xs + 3, cy - 4)]), "brun")
        F.piece(masque_rect(13, cy + 1, 6, 4), "rose", mode="volume",
                details={(14, cy + 2): PRUNE, (17, cy + 2): PRUNE})
        for x0, sens in ((11, -1), (20, 1)):
            F.piece([(x0, cy + 3), (x0, cy + 2), (x0 + sens, cy + 1), (x0 + sens, cy)], "blanc")
        return F
    # back view
    for x0, lev in ((10, trot[0]), (19, trot[1])):
        F.piece(masque_rect(x0, 24 + bob, 3, 6 + lev), "cuir")
        F.piece(masque_rect(x0, 30 + lev, 3, 1), "nuit", contour=False)
    for xs in (8, 21):
        F.piece(masque_poly([(xs, 15 + bob + basse), (xs + 1, 9 + bob + basse), (xs + 3, 14 + bob + basse)]),
                "brun")
    corps = masque_ellipse(16, 19 + bob, 9.5, 8)
    F.piece(corps, "cuir", mode="volume")
    crete = [(15 + (x % 2), y) for x, y in enumerate(range(11 + bob, 24 + bob))]
    F.piece(crete, "brun", contour=False)
    F.piece([(16, 26 + bob), (17, 25 + bob), (16, 24 + bob)], "brun", contour=False)
    return F


# -- stone totem --------------------------------------------------------------

def _totem(face, pose):
    F = Figure(32, 32)
    tremble = 1 if pose == 4 else 0
    yeux = {0: ORANGE, 1: ORANGE, 2: JAUNE, 3: JAUNE, 4: BLANC}[pose]
    F.piece(masque_poly([(7, 30.9), (24.9, 30.9), (22.5, 26), (9.5, 26)]), "pierre", mode="volume",
            details={(11, 28): OLIVE, (12, 28): VERT_F, (20, 29): OLIVE})
    corps = masque_rect(10 + tremble, 9, 12, 18)
    d = {}
    for y in (14, 20):
        for x in range(10 + tremble, 22 + tremble):
            d[(x, y)] = GRIS_S
    d[(12 + tremble, 22)] = OLIVE
    d[(13 + tremble, 22)] = VERT_F
    d[(12 + tremble, 23)] = OLIVE
    d[(20 + tremble, 16)] = OLIVE
    if face == BAS:
        # carved mouth that glows when it fires
        bouche = ROUGE if pose in (3, 4) else NUIT
        for x in range(13 + tremble, 19 + tremble):
            d[(x, 17)] = bouche
            d[(x, 18)] = bouche if pose in (3, 4) else GRIS_S
        for x in (13, 15, 17):
            d[(x + tremble, 18)] = BLANC
    elif face == DROITE:
        for x in range(18 + tremble, 22 + tremble):
            d[(x, 17)] = ROUGE if pose in (3, 4) else NUIT
    else:
        for y in range(16, 24, 2):
            d[(15 + tremble, y)] = GRIS_S
            d[(16 + tremble, y + 1)] = GRIS_S
    F.piece(corps, "pierre", mode="volume", details=d)
    tete = masque_rect(8 + tremble, 3, 16, 7) + masque_rect(9 + tremble, 2, 14, 1)
    dt = {}
    if face == BAS:
        for x in range(10 + tremble, 22 + tremble):
            dt[(x, 5)] = GRIS_S
        for ex in (11, 18):
            dt[(ex + tremble, 6)] = yeux
            dt[(ex + 1 + tremble, 6)] = yeux
            dt[(ex + tremble, 7)] = ROUGE if pose >= 3 else BRUN_F
            dt[(ex + 1 + tremble, 7)] = ROUGE if pose >= 3 else BRUN_F
    elif face == DROITE:
        dt[(20 + tremble, 6)] = yeux
        dt[(21 + tremble, 6)] = yeux
        dt[(20 + tremble, 7)] = ROUGE if pose >= 3 else BRUN_F
        for x in range(14 + tremble, 23 + tremble):
            dt[(x, 5)] = GRIS_S
    else:
        dt[(15 + tremble, 5)] = OLIVE
        dt[(16 + tremble, 5)] = VERT_F
        dt[(16 + tremble, 6)] = OLIVE
    F.piece(tete, "roc", mode="volume", details=dt)
    if face == DROITE:
        F.piece(masque_rect(24 + tremble, 6, 2, 3), "roc")  # the carved nose
    if pose in (3, 4):
        # sparks gathering above the head
        brille = {(15 + tremble, 0): JAUNE, (16 + tremble, 0): BLANC} if pose == 4 else {(16, 1): ORANGE}
        F.touches(brille)
    if pose in (1, 2) and face != HAUT:
        F.touches({(9 + tremble + (pose - 1) * 13, 11): JAUNE})
    return F


# -- skeleton archer ------------------------------------------------------------

def _squelette(face, pose):
    F = Figure(32, 32)
    bob = 1 if pose in (1, 2) else 0
    os_ = "os"
    if face in (BAS, HAUT):
        dos = face == HAUT
        lev = {1: (2, 0), 2: (0, 2)}.get(pose, (0, 0))
        for x0, l in ((12, lev[0]), (18, lev[1])):
            F.piece(masque_rect(x0, 23 + bob, 2, 7 - l), os_)
            F.piece(masque_rect(x0 - (1 if x0 < 15 else 0), 29 - l, 3, 1), os_)
        if dos:
            # quiver with arrows
            F.piece(masque_trait(19, 12, 13, 22, 3), "cuir")
            F.touches({(19, 11): ROUGE, (20, 10): BLANC, (18, 10): ROUGE})
        # pelvis and spine
        F.piece(masque_rect(12, 22 + bob, 8, 2), os_)
        F.piece(masque_rect(15, 17 + bob, 2, 5), os_, contour=False)
        cage = masque_ellipse(16, 16.5 + bob, 4.6, 3.4)
        dd = {}
        for y in (15, 17):
            for x in range(12, 21):
                if x not in (15, 16):
                    dd[(x, y + bob)] = INDIGO
        F.piece(cage, os_, mode="volume", details=dd)
        # arms
        if pose == 3 or pose == 4:
            if face == BAS:
                F.piece(masque_trait(11, 15 + bob, 13, 21 + bob, 1), os_)
                F.piece(masque_trait(20, 15 + bob, 18, 21 + bob, 1), os_)
            else:
                F.piece(masque_trait(11, 15 + bob, 10, 9 + bob, 1), os_)
                F.piece(masque_trait(20, 15 + bob, 21, 9 + bob, 1), os_)
        else:
            sw = {1: (-1, 1), 2: (1, -1)}.get(pose, (0, 0))
            F.piece(masque_trait(11, 15 + bob, 10, 21 + bob + sw[0], 1), os_)
            F.piece(masque_trait(20, 15 + bob, 21, 21 + bob + sw[1], 1), os_)
        crane = masque_ellipse(16, 8 + bob, 5.2, 4.8) + masque_rect(13, 11 + bob, 6, 2)
        dc = {}
        if not dos:
            for ex in (13, 17):
                dc[(ex, 8 + bob)] = NUIT
                dc[(ex + 1, 8 + bob)] = NUIT
                dc[(ex, 9 + bob)] = NUIT
                dc[(ex + 1, 9 + bob)] = ROUGE if pose >= 3 else NUIT
            dc[(15, 11 + bob)] = NUIT
            dc[(16, 11 + bob)] = NUIT
            for x in (14, 16, 18):
                dc[(x, 12 + bob)] = INDIGO
        F.piece(crane, os_, mode="volume", details=dc)
        # the bow
        if face == BAS:
            if pose in (3, 4):
                arc = masque_trait(10, 20 + bob, 16, 24 + bob, 1) + masque_trait(16, 24 + bob, 22, 20 + bob, 1)
                F.piece(arc, "bois")
                if pose == 3:
                    F.touches({(16, y + bob): CIEL for y in range(17, 23)})
            else:
                arc = masque_trait(8, 12 + bob, 7, 18 + bob, 1) + masque_trait(7, 18 + bob, 8, 24 + bob, 1)
                F.piece(arc, "bois")
                F.touches({(9, y + bob): ACIER for y in range(13, 24)})
        return F
    # facing right
    if pose == 1:
        jambes = [(14, 11), (17, 20)]
    elif pose == 2:
        jambes = [(15, 15), (16, 17)]
    elif pose in (3, 4):
        jambes = [(14, 11), (17, 20)]
    else:
        jambes = [(14, 14), (17, 17)]
    for hx, px in jambes:
        F.piece(masque_trait(hx, 23 + bob, px, 29, 1) + [(px + 1, 29)], os_)
    F.piece(masque_trait(17, 9, 11, 20, 3), "cuir")  # quiver on the back
    F.touches({(17, 8): BLANC, (18, 7): ROUGE})
    F.piece(masque_rect(13, 22 + bob, 6, 2), os_)
    F.piece(masque_rect(15, 17 + bob, 2, 5), os_, contour=False)
    cage = masque_ellipse(16, 16.5 + bob, 3.6, 3.4)
    F.piece(cage, os_, mode="volume", details={(x, 16 + bob): INDIGO for x in range(14, 19)})
    crane = masque_ellipse(16, 8 + bob, 5.0, 4.8) + masque_rect(16, 11 + bob, 4, 2)
    F.piece(crane, os_, mode="volume",
            details={(18, 8 + bob): NUIT, (19, 8 + bob): NUIT, (18, 9 + bob): ROUGE if pose >= 3 else NUIT,
                     (19, 11 + bob): NUIT, (20, 12 + bob): INDIGO, (18, 12 + bob): INDIGO})
    if pose in (3, 4):
        # bow raised toward the target, string drawn back on pose 3
        F.piece(masque_trait(16, 15 + bob, 23, 15 + bob, 1), os_)
        arc = masque_trait(24, 8 + bob, 26, 15 + bob, 1) + masque_trait(26, 15 + bob, 24, 22 + bob, 1)
        F.piece(arc, "bois")
        tire = 19 if pose == 3 else 24
        F.touches({(tire, 15 + bob): ACIER, (24, 9 + bob): ACIER, (24, 21 + bob): ACIER})
        if pose == 3:
            F.touches({(x, 15 + bob): BLANC for x in range(19, 28)})
            F.touches({(28, 15 + bob): ACIER, (29, 15 + bob): CIEL})
    else:
        sw = {1: -2, 2: 2}.get(pose, 0)
        F.piece(masque_trait(16, 15 + bob, 17 + sw, 21 + bob, 1), os_)
        arc = masque_trait(20 + sw, 13 + bob, 22 + sw, 19 + bob, 1) + masque_trait(22 + sw, 19 + bob, 20 + sw,
                                                                                    25 + bob, 1)
        F.piece(arc, "bois")
        F.touches({(20 + sw, y + bob): ACIER for y in range(14, 25)})
    return F


# -- the merchant -------------------------------------------------------------------

def _marchand(face, pose, sombre):
    F = Figure(64, 75)
    bob = {1: 1, 2: 0, 3: -1, 4: -2}.get(pose, 0)
    robe = "noir" if sombre else (PRUNE, BRUN, ORANGE, SABLE)
    peau = "violet" if sombre else "peau"
    turban = "sombre" if sombre else "blanc"
    drap = "sombre" if sombre else "rouge"
    orne = ROUGE if sombre else JAUNE
    regard = {BAS: 0, DROITE: 2, HAUT: 0}[face]
    # body and shoulders
    corps = masque_poly([(14, 74), (50, 74), (49, 32 + bob), (43, 26 + bob), (21, 26 + bob), (15, 32 + bob)])
    d = {}
    if face != HAUT:
        for y in range(28 + bob, 50):
            d[(31, y)] = orne
            d[(32, y)] = orne
    F.piece(corps, robe, mode="volume", details=d)
    # head
    cx, cy = 32 + regard, 17 + bob
    if sombre:
        for sx in (-1, 1):
            corne = masque_poly([(cx + 8 * sx, cy - 8), (cx + 15 * sx, cy - 16), (cx + 13 * sx, cy - 5)])
            F.piece(corne, "os", mode="volume")
    tete = masque_ellipse(cx, cy, 9.5, 10)
    dt = {}
    if face != HAUT:
        ex = (cx - 5, cx + 3)
        for x in ex:
            if sombre:
                dt[(x, cy + 1)] = ROUGE
                dt[(x + 1, cy + 1)] = JAUNE if pose >= 3 else ROUGE
                dt[(x, cy)] = PRUNE
                dt[(x + 1, cy)] = PRUNE
            else:
                dt[(x, cy + 1)] = NUIT
                dt[(x + 1, cy + 1)] = NUIT
                dt[(x, cy - 1)] = BRUN_F
                dt[(x + 1, cy - 1)] = BRUN_F
        # mouth: a grin, with fangs for the dark form
        for x in range(cx - 4, cx + 5):
            dt[(x, cy + 6)] = NUIT if sombre else BRUN_F
        if sombre:
            dt[(cx - 3, cy + 7)] = BLANC
            dt[(cx + 3, cy + 7)] = BLANC
        else:
            # a big moustache
            for x in range(cx - 6, cx + 7):
                if abs(x - cx) > 0:
                    dt[(x, cy + 4 + (1 if abs(x - cx) > 4 else 0))] = PRUNE
                    dt[(x, cy + 4)] = PRUNE
    F.piece(tete, peau, mode="volume", lumiere=not sombre, details=dt)
    # turban or hood
    coiffe = [(x, y) for (x, y) in masque_ellipse(cx, cy - 5, 11.5, 8) if y <= cy - 3]
    if face == HAUT:
        coiffe += [(x, y) for (x, y) in tete]
    dc = {}
    for i, x in enumerate(range(cx - 10, cx + 11)):
        dc[(x, cy - 6 + (i // 4) % 2)] = RAMPES[turban][1]
    if face != HAUT:
        dc[(cx, cy - 8)] = orne
        dc[(cx + 1, cy - 8)] = orne
        dc[(cx, cy - 7)] = ORANGE if not sombre else PRUNE
    F.piece(coiffe, turban, mode="volume", details=dc)
    # arms resting on the counter or raised
    for sens in (-1, 1):
        epaule = (32 + 14 * sens, 32 + bob)
        if pose in (3, 4) and sens == 1:
            main = (32 + 21 * sens, 20 + bob - (4 if pose == 4 else 0))
        elif pose == 2 and sens == -1:
            main = (32 + 12 * sens, 46)
        else:
            main = (32 + 10 * sens, 48)
        F.piece(masque_trait(epaule[0], epaule[1], main[0], main[1], 6), robe)
        F.piece(masque_ellipse(main[0] + 0.5, main[1] + 0.5, 3, 2.6), peau, mode="volume")
        if pose in (3, 4) and sens == 1:
            lueur = (ROUGE, MAUVE) if sombre else (JAUNE, BLANC)
            F.touches({(main[0], main[1] - 4): lueur[0], (main[0] + 1, main[1] - 5): lueur[1],
                       (main[0] - 1, main[1] - 6): lueur[0]})
    # counter cloth in front
    toile = masque_rect(4, 50, 56, 25)
    dd = {}
    for x in range(4, 60):
        dd[(x, 51)] = orne
        dd[(x, 52)] = orne
        dd[(x, 72)] = orne
    for x in range(4, 60, 8):
        for y in range(58, 70):
            dd[(x + 3, y)] = RAMPES[drap][1]
        dd[(x + 3, 60)] = orne
        dd[(x + 4, 61)] = orne
        dd[(x + 2, 61)] = orne
        dd[(x + 3, 62)] = orne
    if sombre:
        # torn hem
        for x in range(4, 60, 5):
            dd[(x, 74)] = None
            dd[(x + 1, 74)] = None
            dd[(x + 2, 73)] = None
    F.piece(toile, drap, mode="bord", details=dd)
    # counter top edge (wood)
    F.piece(masque_rect(2, 47, 60, 3), "bois", mode="bord")
    return F


def _marchand_normal(face, pose):
    return _marchand(face, pose, False)


def _marchand_sombre(face, pose):
    return _marchand(face, pose, True)


# -- bat -------------------------------------------------------------------------

def _chauve_souris(face, pose):
    F = Figure(22, 20)
    bob = {1: -1, 2: 1}.get(pose, 0)
    aile = {0: 0, 1: -4, 2: 3, 3: -2, 4: 4}[pose]
    vira = 1 if face == DROITE else 0
    cx, cy = 10.5 + vira, 9 + bob
    for sens in (-1, 1):
        bout = (cx + 10 * sens, cy + aile - 1)
        pts = masque_poly([(cx + 1.5 * sens, cy - 2), (cx + 6 * sens, cy - 4 + aile * 0.5), bout,
                           (cx + 7 * sens, cy + 3 + aile * 0.3), (cx + 4 * sens, cy + 2 + aile * 0.2),
                           (cx + 2 * sens, cy + 3)])
        d = {}
        for (x, y) in masque_trait(cx + 2 * sens, cy - 1, bout[0], bout[1], 1):
            d[(x, y)] = PRUNE
        F.piece(pts, (NUIT, NUIT, PRUNE, VIOLET), mode="volume", details=d)
    corps = masque_ellipse(cx, cy + 0.5, 3.2, 4)
    fourrure = (NUIT, PRUNE, VIOLET, MAUVE)
    F.piece(masque_poly([(cx - 3, cy - 2), (cx - 2.5, cy - 6), (cx - 0.5, cy - 3)]), fourrure)
    F.piece(masque_poly([(cx + 0.5, cy - 3), (cx + 2.5, cy - 6), (cx + 3, cy - 2)]), fourrure)
    dd = {}
    if face != HAUT:
        ex = int(cx) - 2 + vira
        dd[(ex, int(cy))] = JAUNE
        dd[(ex + 3, int(cy))] = JAUNE
        if pose in (3, 4):
            dd[(ex + 1, int(cy) + 2)] = BLANC
            dd[(ex + 2, int(cy) + 2)] = BLANC
    F.piece(corps, fourrure, mode="volume", details=dd)
    return F


# -- frog --------------------------------------------------------------------------

def _grenouille(face, pose):
    F = Figure(22, 20)
    # pose 1 crouches, pose 2 springs up, 3 puffs its throat, 4 croaks
    haut = {0: 0, 1: 1, 2: -2, 3: 0, 4: -1}[pose]
    large = {0: 0, 1: 1, 2: -1, 3: 1, 4: 0}[pose]
    if face in (BAS, HAUT):
        if pose == 2:
            for sx in (-1, 1):
                F.piece(masque_trait(11 + 4 * sx, 15, 11 + 7 * sx, 18, 2), "vert")
        else:
            for sx in (-1, 1):
                F.piece(masque_ellipse(11 + (6 + large) * sx, 16.5, 3, 2), "vert", mode="volume")
        corps = masque_ellipse(11, 12.5 + haut, 7 + large, 5.5)
        d = {}
        if face == HAUT:
            for (x, y) in ((8, 11), (13, 10), (11, 14), (15, 13)):
                d[(x, y + haut)] = VERT_F
        F.piece(corps, "vert", mode="volume", details=d)
        if face == BAS:
            ventre = masque_ellipse(11, 14.5 + haut, 4.5 + large, 3)
            F.piece(ventre, "or", mode="volume", contour=False, lumiere=False)
            if pose == 3:
                F.piece(masque_ellipse(11, 16 + haut, 3.5, 2.5), "rose", mode="volume")
            bouche = {(x, 11 + haut): VERT_F for x in range(7, 16)}
            if pose == 4:
                bouche.update({(x, 12 + haut): ROUGE for x in range(9, 14)})
            F.touches(bouche)
        for sx in (-1, 1):
            oeil = masque_ellipse(11 + 4 * sx, 7.5 + haut, 2.4, 2.4)
            d = {}
            if face == BAS:
                d = {(11 + 4 * sx, 7 + haut): NOIR, (10 + 4 * sx, 7 + haut): NOIR,
                     (10 + 4 * sx, 6 + haut): BLANC}
            F.piece(oeil, "vert", mode="volume", details=d)
        return F
    # facing right
    if pose == 2:
        F.piece(masque_trait(8, 14, 2, 18, 2), "vert")
    else:
        F.piece(masque_ellipse(7, 16.5, 4 + large, 2.2), "vert", mode="volume")
    corps = masque_poly([(3, 16 + haut * 0.3), (9, 7 + haut), (16, 8 + haut), (19, 12 + haut), (16, 17), (5, 17)])
    F.piece(corps, "vert", mode="volume", details={(7, 11 + haut): VERT_F, (10, 10 + haut): VERT_F})
    ventre = masque_poly([(10, 14 + haut * 0.5), (17, 12 + haut), (15, 16.5), (9, 16.5)])
    F.piece(ventre, "or", contour=False, mode="volume", lumiere=False)
    if pose == 3:
        F.piece(masque_ellipse(15, 14.5 + haut, 2.5, 2.2), "rose", mode="volume")
    F.piece(masque_trait(13, 14, 15, 17, 2), "vert")
    oeil = masque_ellipse(14, 7.5 + haut, 2.4, 2.4)
    F.piece(oeil, "vert", mode="volume", details={(15, 7 + haut): NOIR, (14, 7 + haut): NOIR, (14, 6 + haut): BLANC})
    bouche = {(x, 12 + haut): VERT_F for x in range(15, 19)}
    if pose == 4:
        bouche.update({(x, 13 + haut): ROUGE for x in range(16, 19)})
    F.touches(bouche)
    return F


# -- guardian of the treasury ---------------------------------------------------

def _gardien(face, pose):
    """A golem of old stone bound in gold, with a crowned helm.  Poses 0-2 are
    its calm walk; 3 and 4 the same walk once it is enraged (below half its
    health): glowing red eyes and cracks, gold gone to fire."""
    F = Figure(48, 48)
    furie = pose >= 3
    marche = {0: 0, 1: 1, 2: -1, 3: 1, 4: -1}[pose]
    bob = 1 if pose in (2, 4) else 0
    oeil = ROUGE if furie else CYAN
    fente = ORANGE if furie else GRIS_S
    liseré = "feu" if furie else "or"
    # the legs, each a stone pillar with a golden ring
    for jx, dy in ((15, marche), (27, -marche)):
        F.piece(masque_rect(jx, 35 + bob + min(dy, 0), 7, 10 - abs(dy)), "pierre", mode="volume")
        F.piece(masque_rect(jx - 1, 44 + bob - max(dy, 0) // 2, 9, 3), "roc")
        F.piece(masque_rect(jx, 38 + bob, 7, 2), liseré, contour=False)
    # the trunk: a broad block, a golden belt, cracks
    d = {}
    for (x, y) in masque_trait(18, 19 + bob, 22, 27 + bob, 1):
        d[(x, y)] = fente
    for (x, y) in masque_trait(31, 22 + bob, 28, 30 + bob, 1):
        d[(x, y)] = fente
    tronc = masque_poly([(11, 16.5 + bob), (36.9, 16.5 + bob), (34.9, 36.9 + bob), (13, 36.9 + bob)])
    F.piece(tronc, "pierre", mode="volume", details=d if face != HAUT else {})
    F.piece(masque_rect(13, 31 + bob, 22, 3), liseré, details={(23, 32 + bob): ROUGE, (24, 32 + bob): ROUGE})
    # the arms: massive fists that swing with the walk
    for bx, dy in ((5, -marche), (37, marche)):
        F.piece(masque_rect(bx, 17 + bob + dy, 6, 12), "roc", mode="volume")
        F.piece(masque_rect(bx - 1, 28 + bob + dy, 8, 7), "pierre", mode="volume",
                details={(bx + 1, 30 + bob + dy): GRIS_S, (bx + 4, 30 + bob + dy): GRIS_S})
        F.piece(masque_rect(bx, 16 + bob + dy, 6, 2), liseré, contour=False)
    # the head in its crowned helm
    tete = masque_rect(16, 5 + bob, 16, 12)
    dt = {}
    if face == BAS:
        for ex in (19, 26):
            for k in range(3):
                dt[(ex + k, 10 + bob)] = oeil
            dt[(ex + 1, 11 + bob)] = oeil
        for x in range(20, 28):
            dt[(x, 14 + bob)] = NUIT
    elif face == DROITE:
        for k in range(3):
            dt[(27 + k, 10 + bob)] = oeil
        dt[(28, 11 + bob)] = oeil
        for x in range(25, 31):
            dt[(x, 14 + bob)] = NUIT
    else:
        for y in range(7, 16, 3):
            dt[(21, y + bob)] = GRIS_S
            dt[(26, y + 1 + bob)] = GRIS_S
    F.piece(tete, "roc", mode="volume", details=dt)
    couronne = masque_rect(15, 3 + bob, 18, 3)
    for px in (16, 22, 28):
        couronne += masque_poly([(px, 3.5 + bob), (px + 2, -0.4 + bob + (1 if px == 22 else 2)),
                                 (px + 4, 3.5 + bob)])
    F.piece(couronne, liseré, details={(24, 4 + bob): ROUGE if face != HAUT else BRUN_F})
    if furie:
        # embers leaping off its shoulders
        braise = {1: ((9, 12), (40, 10)), 2: ((11, 10), (38, 13))}[1 if pose == 3 else 2]
        F.touches({braise[0]: JAUNE, braise[1]: ORANGE,
                   (braise[0][0], braise[0][1] + 1): ORANGE})
    return F


# The drawing of each type of the table tools/ennemis/types_ennemis.csv, by
# its number: a function (face, pose) -> Figure of the row's picture size.
DESSINS = {
    1: _sanglier,
    3: _totem,
    4: _squelette,
    7: _marchand_normal,
    8: _marchand_sombre,
    9: _chauve_souris,
    10: _grenouille,
    11: _gardien,
}


def jeux_ennemis():
    """Sprite sets by set number, one for each type of the table, each of the
    size its row gives."""
    orphelins = sorted(set(DESSINS) - {t.numero for t in types_ennemis.TYPES})
    if orphelins:
        raise SystemExit("ennemis.py : des dessins pour les types %s, absents de la table"
                         % ", ".join(map(str, orphelins)))
    jeux = {}
    for t in types_ennemis.TYPES:
        if t.numero not in DESSINS:
            raise SystemExit("ennemis.py : le type %d (%s) de la table n'a pas de dessin (DESSINS)"
                             % (t.numero, t.nom))
        jeu = _jeu(DESSINS[t.numero])
        if (jeu[0].w, jeu[0].h) != t.taille_images:
            raise SystemExit("ennemis.py : le type %d (%s) est dessiné en %d x %d, sa ligne dit %d x %d"
                             % ((t.numero, t.nom, jeu[0].w, jeu[0].h) + t.taille_images))
        jeux[t.numero] = jeu
    return jeux
