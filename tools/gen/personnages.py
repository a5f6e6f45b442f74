"""Player characters: Guerrier, Mage, Voleur, Conjurateur.

Every set has 20 frames: frame = facing + 4 * pose, facing 0 down, 1 left,
2 right, 3 up; pose 0 standing, 1 and 2 walking, 3 and 4 swinging (4 is also
the guard).  The figure stands on the bottom rows of its 32 x 32 cell: head
about 10 px, body 12, legs 8.  Left frames are the right ones mirrored
before the light is put on, so the light always comes from the top left.
"""

from toile import (Figure, masque_ellipse, masque_rect, masque_poly, masque_trait,
                   RAMPES, NUIT, PRUNE, BRUN_F, BRUN, JAUNE, PEAU, SABLE, BLANC, CIEL,
                   CYAN, INDIGO, GRIS_F, ACIER, ROUGE, ORANGE, NOIR, VERT_F, TURQ,
                   VIOLET, MAUVE, BLEU_C, GRIS_M, ROSE)

BAS, GAUCHE, DROITE, HAUT = 0, 1, 2, 3

GUERRIER, MAGE, VOLEUR, CONJURATEUR = "guerrier", "mage", "voleur", "conjurateur"
# The picture set (data/character/<n>/) of each class; the enemy types take
# the other numbers.
JEUX = {0: GUERRIER, 2: MAGE, 5: VOLEUR, 6: CONJURATEUR}
ROBE = (MAGE, CONJURATEUR)

TENUE = {
    GUERRIER: dict(corps="rouge", manche="rouge", jambe="brun", botte="cuir"),
    MAGE: dict(corps="bleu", manche="bleu", jambe="bleu", botte="cuir"),
    VOLEUR: dict(corps="cuir", manche="cuir", jambe="brun", botte="cuir"),
    CONJURATEUR: dict(corps="violet", manche="violet", jambe="violet", botte="brun"),
}


def _pose(face, pose):
    """Body offsets of a pose: (dx of the upper body, dy of the upper body)."""
    dx, dy = 0, 0
    if pose in (1, 2):
        dy = 1
    if pose == 3:
        if face == BAS:
            dy = 1
        elif face == HAUT:
            dy = -1
        else:
            dx = 1
    if pose == 4:
        if face == BAS:
            dy = 1
        elif face == HAUT:
            dy = -1
        else:
            dx = 2
    return dx, dy


def _jambes_face(F, cl, pose, dy):
    """Legs (and boots) seen from the front or the back."""
    t = TENUE[cl]
    haut = 24 + dy
    if pose == 1:
        bouts = (28, 30)
    elif pose == 2:
        bouts = (30, 28)
    else:
        bouts = (30, 30)
    ecart = 1 if pose in (3, 4) else 0
    xs = (12 - ecart, 17 + ecart)
    for x0, bout in zip(xs, bouts):
        F.piece(masque_rect(x0, haut, 3, bout - haut + 1), t["jambe"])
    for x0, bout in zip(xs, bouts):
        F.piece(masque_rect(x0, bout - 1, 3, 2) + [(x0 + (0 if x0 < 15 else 2) + (-1 if x0 < 15 else 1), bout)],
                t["botte"])


def _robe_face(F, cl, pose, dy, dos):
    """Long robe seen from the front or back, with the feet peeking out."""
    t = TENUE[cl]
    hem = 29
    balance = {1: -1, 2: 1}.get(pose, 0)
    # shoes first, the hem covers their top
    if pose == 1:
        pieds = [(11, 29), (18, 28)]
    elif pose == 2:
        pieds = [(11, 28), (18, 29)]
    elif pose in (3, 4):
        pieds = [(10, 29), (19, 29)]
    else:
        pieds = [(11, 29), (18, 29)]
    for (x0, y0) in pieds:
        F.piece(masque_rect(x0, y0, 3, 31 - y0 - (1 if y0 == 29 else 0) + (1 if y0 == 28 else 0)), t["botte"])
    haut = 14 + dy
    pts = masque_poly([(10.5, haut), (20.5, haut), (22.5 + balance, hem + 0.9),
                       (8.5 + balance, hem + 0.9)])
    details = {}
    if not dos:
        # a trim down the front and along the hem
        bord = JAUNE if cl == CONJURATEUR else CIEL
        for y in range(haut + 6, hem + 1):
            details[(15, y)] = bord if cl == CONJURATEUR else RAMPES[t["corps"]][3]
        for x in range(9 + balance, 22 + balance):
            details[(x, hem)] = bord
    else:
        for x in range(9 + balance, 22 + balance):
            details[(x, hem)] = RAMPES[t["corps"]][1]
    F.piece(pts, t["corps"], mode="volume", details=details)


def _tronc_face(F, cl, dy, dos):
    t = TENUE[cl]
    haut = 14 + dy
    if cl in ROBE:
        return
    pts = masque_rect(11, haut, 10, 10)
    details = {}
    if cl == GUERRIER:
        # tunic skirt flares a little below the belt
        pts += masque_rect(10, haut + 7, 12, 3)
        for x in range(11, 21):
            details[(x, haut + 6)] = BRUN_F
        if not dos:
            details[(15, haut + 6)] = JAUNE
            details[(16, haut + 6)] = JAUNE
            details[(15, haut + 1)] = RAMPES["rouge"][1]
            details[(16, haut + 1)] = RAMPES["rouge"][1]
    if cl == VOLEUR:
        for x in range(11, 21):
            details[(x, haut + 6)] = PRUNE
        if not dos:
            details[(13, haut + 6)] = ACIER
            # laced front
            for y in range(haut + 1, haut + 6, 2):
                details[(15, y)] = BRUN_F
                details[(16, y + 1)] = BRUN_F
    F.piece(pts, t["corps"], mode="bord", details=details)


def _bras_face(F, cl, face, pose, dy):
    """Both arms for the front and back views."""
    t = TENUE[cl]
    haut = 15 + dy
    large = 3 if cl in ROBE else 2
    g = 11 - large  # left arm x
    d = 21  # right arm x
    bras = []
    mains = []
    if pose in (0, 1, 2):
        lg = {1: 6, 2: 8}.get(pose, 7)
        ld = {1: 8, 2: 6}.get(pose, 7)
        if face == HAUT:
            lg, ld = ld, lg
        bras.append(masque_rect(g, haut, large, lg))
        bras.append(masque_rect(d, haut, large, ld))
        mains.append(masque_rect(g + large - 2, haut + lg, 2, 2))
        mains.append(masque_rect(d, haut + ld, 2, 2))
    elif pose == 3:
        bras.append(masque_rect(g, haut, large, 7))
        mains.append(masque_rect(g + large - 2, haut + 7, 2, 2))
        if face == BAS:
            bras.append(masque_trait(d, haut + 1, d + 3, haut - 2, 2))
            mains.append(masque_rect(d + 3, haut - 4, 2, 2))
        else:
            bras.append(masque_trait(d, haut, d + 1, haut - 5, 2))
            mains.append(masque_rect(d + 1, haut - 7, 2, 2))
    else:
        if face == BAS:
            bras.append(masque_trait(g + large - 1, haut, 13, haut + 4, large))
            bras.append(masque_trait(d, haut, 18, haut + 4, large))
            mains.append(masque_rect(13, haut + 5, 2, 2))
            mains.append(masque_rect(17, haut + 5, 2, 2))
        else:
            bras.append(masque_trait(g + 1, haut, 12, haut - 5, 2))
            bras.append(masque_trait(d, haut, 19, haut - 5, 2))
            mains.append(masque_rect(11, haut - 7, 2, 2))
            mains.append(masque_rect(19, haut - 7, 2, 2))
    if face == HAUT and pose == 4:
        # arms raised in front of the face: drawn after the head
        return bras, mains
    for b in bras:
        F.piece(b, t["manche"])
    for m in mains:
        F.piece(m, "peau", contour=True, lumiere=False)
    if cl == GUERRIER:
        for x0 in (9, 20):
            F.piece(masque_ellipse(x0 + 1.5, haut + 0.5, 2.2, 1.6), "acier", mode="volume")
    return None


def _tete_face(F, cl, face, dy, dx=0):
    """Head seen from the front (face BAS) or the back (face HAUT)."""
    cy = 9 + dy
    cx = 15.5 + dx
    tete = masque_ellipse(cx, cy + 0.3, 5.5, 5.3)
    dos = face == HAUT
    y_yeux = cy + 1
    if cl == GUERRIER:
        F.piece(tete, "peau", mode="volume", lumiere=False,
                details={} if dos else {(13, y_yeux): NUIT, (18, y_yeux): NUIT,
                                       (15, y_yeux + 3): SABLE, (16, y_yeux + 3): SABLE})
        casque = [(x, y) for (x, y) in masque_ellipse(cx, cy, 6.0, 6.2) if y <= cy - 1]
        casque += [(x, y) for (x, y) in masque_ellipse(cx, cy + 0.3, 6.0, 5.6)
                   if (x <= cx - 4 or x >= cx + 3) and y >= cy - 1 and y <= cy + 3]
        details = {}
        if not dos:
            # nose guard and a rivet band
            for y in range(cy - 1, cy + 2):
                details[(15, y)] = RAMPES["acier"][1]
                details[(16, y)] = RAMPES["acier"][2]
        else:
            for y in range(cy - 1, cy + 4):
                pass
            casque += [(x, y) for (x, y) in tete]
        for x in range(int(cx - 5), int(cx + 6)):
            details[(x, cy - 1)] = RAMPES["acier"][1]
        details[(int(cx - 3), cy - 1)] = CIEL
        details[(int(cx + 3), cy - 1)] = CIEL
        F.piece(casque, "acier", mode="volume", details=details)
        # a short crest along the top
        F.piece(masque_rect(14, cy - 7, 4, 2) + [(15, cy - 8), (16, cy - 8)], "rouge", mode="volume")
    elif cl == MAGE:
        d = {}
        if not dos:
            d = {(13, y_yeux): NUIT, (18, y_yeux): NUIT}
        F.piece(tete, "peau", mode="volume", lumiere=False, details=d)
        if not dos:
            barbe = masque_poly([(11.5, cy + 2), (19.5, cy + 2), (18.5, cy + 7), (15.5, cy + 9.5),
                                 (12.5, cy + 7)])
            barbe = [p for p in barbe if p not in {(14, cy + 3), (15, cy + 3), (16, cy + 3), (17, cy + 3)}]
            F.piece(barbe, "blanc", mode="volume", details={(15, cy + 2): PRUNE, (16, cy + 2): PRUNE})
        else:
            cheveux = [(x, y) for (x, y) in tete if y >= cy - 2]
            F.piece(cheveux, "blanc", mode="volume",
                    details={(x, cy + 2): ACIER for x in range(13, 19, 2)})
        _chapeau_mage(F, cx, cy, face)
    elif cl == VOLEUR:
        capuche = masque_ellipse(cx, cy, 6.2, 6.0) + masque_poly([(17, cy - 6), (22.5, cy - 8), (20, cy - 2)])
        if dos:
            F.piece(capuche, "turq", mode="volume", details={(x, cy + 4): VERT_F for x in range(12, 20)})
        else:
            F.piece(capuche, "turq", mode="volume")
            visage = masque_ellipse(cx, cy + 1.2, 3.8, 3.8)
            d = {(13, y_yeux): NUIT, (18, y_yeux): NUIT}
            for x in range(12, 20):
                d[(x, cy - 2)] = SABLE
            # a dark scarf over the mouth
            for x in range(13, 19):
                d[(x, cy + 3)] = RAMPES["turq"][1]
                d[(x, cy + 4)] = RAMPES["turq"][1]
            F.piece(visage, "peau", contour=False, lumiere=False, details=d)
    elif cl == CONJURATEUR:
        capuche = masque_ellipse(cx, cy, 6.0, 6.2) + masque_poly([(13, cy - 5), (15.5, cy - 9.5), (18, cy - 5)])
        if dos:
            F.piece(capuche, "violet", mode="volume",
                    details={(15, cy - 3): JAUNE, (16, cy - 3): JAUNE})
        else:
            det = {(x, cy - 4): JAUNE for x in range(13, 19)}
            F.piece(capuche, "violet", mode="volume", details=det)
            visage = masque_ellipse(cx, cy + 1.5, 3.6, 3.6)
            d = {(13, y_yeux): CYAN, (14, y_yeux): CIEL, (17, y_yeux): CIEL, (18, y_yeux): CYAN}
            F.piece(visage, "nuit", contour=False, lumiere=False, mode="plat", details=d)


def _chapeau_mage(F, cx, cy, face):
    bord = masque_ellipse(cx, cy - 3, 8.5, 1.8)
    F.piece(bord, "bleu", mode="volume")
    cone = masque_poly([(10.5, cy - 3.5), (20.5, cy - 3.5), (17.5, cy - 7), (21.5, cy - 9.6),
                        (14.5, cy - 8)])
    d = {(x, cy - 4): JAUNE for x in range(11, 21)}
    if face != HAUT:
        d[(15, cy - 6)] = JAUNE
        d[(14, cy - 6)] = BLANC
    F.piece(cone, "bleu", mode="volume", details=d)


def _orbe(F, x, y):
    """The Conjurateur's glowing orb, centred near (x, y)."""
    halo = masque_ellipse(x, y, 3.2, 3.2)
    F.piece(halo, (INDIGO, CYAN, CYAN, CIEL), mode="volume", contour=True)
    F.touches({(int(x) - 1, int(y) - 1): BLANC, (int(x), int(y) - 1): BLANC, (int(x) - 1, int(y)): BLANC,
               (int(x), int(y)): CIEL})


def _cape_dos(F, cl, dy, pose):
    if cl != VOLEUR:
        return
    haut = 14 + dy
    flot = {1: -1, 2: 1}.get(pose, 0)
    pts = masque_poly([(10, haut), (21, haut), (22.5 + flot, haut + 9.5), (8.5 + flot, haut + 9.5)])
    d = {}
    for y in range(haut + 2, haut + 9, 3):
        d[(12, y)] = RAMPES["turq"][1]
        d[(19, y)] = RAMPES["turq"][1]
    F.piece(pts, "turq", mode="volume", details=d)


def _cape_face(F, cl, dy, pose):
    """Cape corners seen at the sides when the Voleur faces us."""
    if cl != VOLEUR:
        return
    haut = 14 + dy
    flot = {1: -1, 2: 1}.get(pose, 0)
    pts = masque_poly([(9, haut), (22, haut), (23 + flot, haut + 8.5), (8 + flot, haut + 8.5)])
    F.piece(pts, "turq", mode="volume")


def vue_face(cl, face, pose):
    F = Figure(32, 32)
    dx, dy = _pose(face, pose)
    dos = face == HAUT
    if dos:
        pass
    else:
        _cape_face(F, cl, dy, pose)
    if cl in ROBE:
        _robe_face(F, cl, pose, dy, dos)
    else:
        _jambes_face(F, cl, pose, dy)
    _tronc_face(F, cl, dy, dos)
    if cl == CONJURATEUR and dos:
        _orbe_pose(F, face, pose, dy)
    leves = _bras_face(F, cl, face, pose, dy)
    if dos:
        _cape_dos(F, cl, dy, pose)
    _tete_face(F, cl, face, dy)
    if leves:
        bras, mains = leves
        t = TENUE[cl]
        for b in bras:
            F.piece(b, t["manche"])
        for m in mains:
            F.piece(m, "peau")
    if cl == CONJURATEUR and not dos:
        _orbe_pose(F, face, pose, dy)
    return F


def _orbe_pose(F, face, pose, dy):
    flot = {0: 0, 1: -1, 2: 1, 3: -2, 4: 0}[pose]
    if face == BAS:
        pos = {3: (26, 11), 4: (16, 24)}.get(pose, (26, 19 + flot))
    elif face == HAUT:
        pos = {3: (25, 6), 4: (16, 3)}.get(pose, (5.5, 18 + flot))
    else:
        pos = {3: (9, 13), 4: (27, 17)}.get(pose, (24, 17 + flot))
    _orbe(F, pos[0], pos[1] + (dy if face in (BAS, HAUT) and pose not in (3, 4) else 0))


def vue_profil(cl, pose):
    """Facing right; the left frames mirror it."""
    F = Figure(32, 32)
    dx, dy = _pose(DROITE, pose)
    t = TENUE[cl]
    haut = 14 + dy
    # cape flowing behind
    if cl == VOLEUR:
        flot = {1: 1, 2: 0, 4: 2}.get(pose, 0)
        F.piece(masque_poly([(13 + dx, haut), (18 + dx, haut), (15 + dx, haut + 9.5),
                             (9 - flot + dx, haut + 8.5), (10 + dx, haut + 2)]), "turq", mode="volume")
    # legs or robe
    if cl in ROBE:
        if pose == 1:
            pieds = [(9, 29, "arriere"), (19, 29, "avant")]
        elif pose == 2:
            pieds = [(13, 29, "arriere"), (16, 29, "avant")]
        elif pose in (3, 4):
            pieds = [(10, 29, "arriere"), (19, 29, "avant")]
        else:
            pieds = [(13, 29, "arriere"), (16, 29, "avant")]
        for (x0, y0, _) in pieds:
            F.piece(masque_rect(x0, y0, 4, 2), t["botte"])
        ev = {1: 2, 2: 0, 3: 2, 4: 2}.get(pose, 0)
        robe = masque_poly([(12.5 + dx, haut), (19.5 + dx, haut), (21.5 + ev, 29.9), (9.5 - ev, 29.9)])
        d = {}
        for x in range(10 - ev, 22 + ev):
            d[(x, 29)] = JAUNE if cl == CONJURATEUR else CIEL
        F.piece(robe, t["corps"], mode="volume", details=d)
    else:
        hanche = 24 + dy
        if pose == 1 or pose in (3, 4):
            arriere = masque_trait(14, hanche, 11, 29, 3)
            avant = masque_trait(16, hanche, 19, 29, 3)
            pa, pv = (10, 29), (19, 29)
        elif pose == 2:
            arriere = masque_trait(15, hanche, 15, 27, 3)
            avant = masque_trait(16, hanche, 17, 29, 3)
            pa, pv = (14, 27), (17, 29)
        else:
            arriere = masque_rect(13, hanche, 3, 30 - hanche)
            avant = masque_rect(16, hanche, 3, 30 - hanche)
            pa, pv = (13, 29), (16, 29)
        F.piece(arriere, (RAMPES[t["jambe"]][0], RAMPES[t["jambe"]][1], RAMPES[t["jambe"]][1],
                          RAMPES[t["jambe"]][2]))
        F.piece(masque_rect(pa[0], pa[1], 4, 2), t["botte"], lumiere=False)
        F.piece(avant, t["jambe"])
        F.piece(masque_rect(pv[0], pv[1], 4, 2), t["botte"])
        # torso
        pts = masque_rect(12 + dx, haut, 8, 10)
        d = {}
        if cl == GUERRIER:
            pts += masque_rect(11 + dx, haut + 7, 10, 3)
            for x in range(12 + dx, 20 + dx):
                d[(x, haut + 6)] = BRUN_F
            d[(19 + dx, haut + 6)] = JAUNE
        if cl == VOLEUR:
            for x in range(12 + dx, 20 + dx):
                d[(x, haut + 6)] = PRUNE
        F.piece(pts, t["corps"], details=d)
    if cl == CONJURATEUR and pose == 3:
        _orbe_pose(F, DROITE, pose, dy)
    # head
    cx = 15.5 + dx
    cy = 9 + dy
    tete = masque_ellipse(cx, cy + 0.3, 5.3, 5.3)
    ex = int(cx + 3)
    if cl == GUERRIER:
        F.piece(tete, "peau", mode="volume", lumiere=False, details={(ex, cy + 1): NUIT})
        casque = [(x, y) for (x, y) in masque_ellipse(cx, cy, 5.9, 6.2) if y <= cy - 1 or x <= cx]
        d = {(x, cy - 1): RAMPES["acier"][1] for x in range(int(cx - 5), int(cx + 6))}
        d[(int(cx - 2), cy - 1)] = CIEL
        F.piece(casque, "acier", mode="volume", details=d)
        F.piece(masque_poly([(cx - 4, cy - 7), (cx + 1, cy - 8.5), (cx + 1, cy - 6), (cx - 6, cy - 4)]),
                "rouge", mode="volume")
    elif cl == MAGE:
        F.piece(tete, "peau", mode="volume", lumiere=False, details={(ex, cy + 1): NUIT})
        barbe = masque_poly([(cx + 0.5, cy + 2), (cx + 5, cy + 2), (cx + 3, cy + 8.5), (cx + 0.5, cy + 6)])
        F.piece(barbe, "blanc", mode="volume")
        F.piece([(x, y) for (x, y) in tete if x < cx - 1 and y >= cy - 2], "blanc", mode="volume")
        bord = masque_ellipse(cx + 0.5, cy - 3, 8.0, 1.7)
        F.piece(bord, "bleu", mode="volume")
        cone = masque_poly([(cx - 4.5, cy - 3.5), (cx + 4.5, cy - 3.5), (cx + 0.5, cy - 7),
                            (cx - 6.5, cy - 9.6), (cx - 1.5, cy - 7.5)])
        dd = {(x, cy - 4): JAUNE for x in range(int(cx - 4), int(cx + 5))}
        F.piece(cone, "bleu", mode="volume", details=dd)
    elif cl == VOLEUR:
        capuche = masque_ellipse(cx - 0.5, cy, 6.0, 6.0) + masque_poly([(cx - 4, cy - 5), (cx - 9, cy - 4),
                                                                      (cx - 5, cy - 1)])
        F.piece(capuche, "turq", mode="volume")
        visage = [(x, y) for (x, y) in masque_ellipse(cx + 2, cy + 1.2, 3.4, 3.8)]
        d = {(ex, cy + 1): NUIT}
        for x in range(int(cx), int(cx + 6)):
            d[(x, cy + 3)] = RAMPES["turq"][1]
            d[(x, cy + 4)] = RAMPES["turq"][1]
        F.piece(visage, "peau", contour=False, lumiere=False, details=d)
    elif cl == CONJURATEUR:
        capuche = masque_ellipse(cx - 0.5, cy, 6.0, 6.2) + masque_poly([(cx - 4, cy - 4), (cx - 2, cy - 9.5),
                                                                      (cx + 2, cy - 5)])
        F.piece(capuche, "violet", mode="volume",
                details={(int(cx) + i, cy - 4 + i // 2): JAUNE for i in range(0, 5)})
        visage = masque_ellipse(cx + 2.3, cy + 1.5, 3.0, 3.5)
        F.piece(visage, "nuit", contour=False, lumiere=False, mode="plat",
                details={(ex, cy + 1): CYAN, (ex + 1, cy + 1): CIEL})
    # front arm
    ep = 3 if cl in ROBE else 2
    epaule = (15 + dx, haut + 1)
    if pose == 0:
        bout = (15 + dx, haut + 7)
    elif pose == 1:
        bout = (12 + dx, haut + 6)
    elif pose == 2:
        bout = (18 + dx, haut + 6)
    elif pose == 3:
        bout = (10 + dx, haut + 2)
    else:
        bout = (22 + dx, haut + 2)
    F.piece(masque_trait(epaule[0], epaule[1], bout[0], bout[1], ep), t["manche"])
    F.piece(masque_rect(bout[0] - (0 if pose == 4 else 0), bout[1] + (1 if pose in (0, 1, 2) else 0), 2, 2),
            "peau")
    if cl == GUERRIER:
        F.piece(masque_ellipse(15 + dx + 0.5, haut + 0.8, 2.3, 1.7), "acier", mode="volume")
    if cl == CONJURATEUR and pose != 3:
        _orbe_pose(F, DROITE, pose, dy)
    return F


def jeu_personnage(cl):
    images = []
    for pose in range(5):
        for face in range(4):
            if face in (BAS, HAUT):
                F = vue_face(cl, face, pose)
            else:
                F = vue_profil(cl, pose)
                if face == GAUCHE:
                    F.miroir()
            images.append(F.rendre())
    return images
