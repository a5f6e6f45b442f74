#!/usr/bin/env python3
"""World compiler of ZALOR.

Reads the hand-written screens of tools/monde/ecrans/ (one file per screen,
see tools/monde/README.md) with the legend tools/monde/legende.txt, checks
them, and writes the level file data/level/0 and its companion data/level/0M.

Nothing is written unless every screen is sound: the two files are first
written beside their final place and renamed over the old ones only once
both are complete.

    python3 tools/monde/compiler.py [--source DIR] [--niveau FILE]
"""

import argparse
import os
import re
import sys
import tempfile

# --- world geometry --------------------------------------------------------

COLONNES, LIGNES = 20, 15          # cells of one screen
CASE = 32                          # cell size in pixels
LARGEUR, HAUTEUR = COLONNES * CASE, LIGNES * CASE   # 640 x 480
COTE = 16                          # the world is 16 x 16 screens
FOND_VIDE = 2                      # background of a screen nobody designed
FONDS = (2, 3, 5, 6, 7)            # world backgrounds we have pictures for

DEPART = (320, 240, 32, 32)        # where every player stands at the start
DISTANCE_DEPART = 150              # no enemy closer than this to the start
DISTANCE_ENTREE = 64               # nor this close to where the party comes in

# Enemy types we place, with their size in pixels.
TAILLES = {
    1: (32, 32),    # boar, charges
    3: (32, 32),    # stone totem, eight-way volleys
    4: (32, 32),    # skeleton archer
    7: (64, 75),    # the merchant (normally placed by a shop counter)
    8: (32, 32),    # the merchant's dark form
    9: (22, 20),    # bat, flies
    10: (22, 20),   # frog, hops and fires volleys
}

# --- cell codes ------------------------------------------------------------

CODE_PORTE = 24
CODE_CLE = 25
CODE_BLOC = 35      # golden block, 100 coins
CODE_BUISSON = 43
CODE_BOUTIQUE = 45
ARBRES_HAUTS = (49, 50)

SOL, EAU, MUR = "sol", "eau", "mur"


def classe(code):
    """Blocking class of a cell code, as the game treats it."""
    if code == 34 or code in (CODE_PORTE, CODE_BLOC, CODE_BUISSON) or 49 <= code <= 60:
        return MUR
    if 15 <= code <= 23 or code == 26:
        return EAU
    return SOL


NOM_CLASSE = {SOL: "floor", EAU: "water", MUR: "wall"}


def marchand(colonne, ligne):
    """Rectangles (merchant, item 1, item 2) placed by a counter cell."""
    x, y = colonne * CASE, ligne * CASE
    w, h = TAILLES[7]
    return (x + 40, y - 100, w, h), (x + 4, y, 10, 10), (x + 63, y, 10, 10)


def cases_sous(rect):
    """Cells (column, row) that a rectangle overlaps with positive area."""
    x, y, w, h = rect
    c0, c1 = max(0, x // CASE), min(COLONNES - 1, (x + w - 1) // CASE)
    r0, r1 = max(0, y // CASE), min(LIGNES - 1, (y + h - 1) // CASE)
    return [(c, r) for c in range(c0, c1 + 1) for r in range(r0, r1 + 1)]


def distance(a, b):
    """Shortest distance between two rectangles (0 when they touch)."""
    dx = max(0, b[0] - (a[0] + a[2]), a[0] - (b[0] + b[2]))
    dy = max(0, b[1] - (a[1] + a[3]), a[1] - (b[1] + b[3]))
    return (dx * dx + dy * dy) ** 0.5


def dans_canevas(rect):
    x, y, w, h = rect
    return x >= 0 and y >= 0 and x + w <= LARGEUR and y + h <= HAUTEUR


# --- diagnostics -----------------------------------------------------------

class Erreur(Exception):
    def __init__(self, fichier, ligne, colonne, message):
        super().__init__(message)
        self.fichier, self.ligne, self.colonne, self.message = fichier, ligne, colonne, message

    def __str__(self):
        return "%s:%d:%d: %s" % (self.fichier, self.ligne, self.colonne, self.message)


class Rapport:
    def __init__(self):
        self.erreurs = []
        self.avertissements = []

    def erreur(self, fichier, ligne, colonne, message):
        self.erreurs.append(Erreur(fichier, ligne, colonne, message))

    def avertir(self, fichier, ligne, colonne, message):
        self.avertissements.append("%s:%d:%d: warning: %s" % (fichier, ligne, colonne, message))


# --- legend ----------------------------------------------------------------

def lire_legende(chemin, rapport):
    """Map grid character -> cell code."""
    legende = {}
    try:
        with open(chemin, encoding="utf-8") as f:
            lignes = f.read().split("\n")
    except OSError as e:
        rapport.erreur(chemin, 1, 1, "cannot read the legend (%s)" % e.strerror)
        return legende
    for n, texte in enumerate(lignes, 1):
        if not texte.strip() or texte.startswith(";"):
            continue
        morceaux = texte.split()
        car = texte[0]
        if car.isspace() or len(morceaux) < 2 or len(morceaux[0]) != 1:
            rapport.erreur(chemin, n, 1, "expected '<character> <code> <meaning>'")
            continue
        if not re.fullmatch(r"\d+", morceaux[1]) or not 0 <= int(morceaux[1]) <= 60:
            rapport.erreur(chemin, n, texte.index(morceaux[1]) + 1,
                           "cell code must be a number from 0 to 60, got '%s'" % morceaux[1])
            continue
        if car in legende:
            rapport.erreur(chemin, n, 1, "character '%s' is defined twice" % car)
            continue
        legende[car] = int(morceaux[1])
    return legende


# --- screens ---------------------------------------------------------------

NOM_ECRAN = re.compile(r"c(\d\d)_l(\d\d)\.txt")


class Ennemi:
    def __init__(self, type_, x, y, ligne, colonne):
        self.type, self.x, self.y = type_, x, y
        self.ligne, self.colonne = ligne, colonne   # where it is written

    @property
    def rect(self):
        w, h = TAILLES[self.type]
        return (self.x, self.y, w, h)


class Ecran:
    """One designed screen: background, cell codes [row][column], enemies."""

    def __init__(self, fichier, colonne, ligne):
        self.fichier, self.colonne, self.ligne = fichier, colonne, ligne
        self.fond = None
        self.codes = []          # codes[row][column]
        self.ligne_grille = 0    # file line of grid row 0
        self.ennemis = []

    @property
    def indice(self):
        return self.ligne * COTE + self.colonne

    def code(self, c, r):
        return self.codes[r][c]

    def position(self, c, r):
        """File line and column where cell (c, r) is written."""
        return self.ligne_grille + r, c + 1

    def boutiques(self):
        return [(c, r) for r in range(LIGNES) for c in range(COLONNES)
                if self.codes[r][c] == CODE_BOUTIQUE]


def lire_ecran(chemin, nom, legende, rapport):
    m = NOM_ECRAN.fullmatch(os.path.basename(chemin))
    if not m or not (0 <= int(m.group(1)) < COTE and 0 <= int(m.group(2)) < COTE):
        rapport.erreur(nom, 1, 1, "screen files are named cCC_lLL.txt with column and row 00 to 15")
        return None
    ecran = Ecran(nom, int(m.group(1)), int(m.group(2)))
    try:
        with open(chemin, encoding="utf-8") as f:
            lignes = f.read().split("\n")
    except (OSError, UnicodeDecodeError) as e:
        rapport.erreur(nom, 1, 1, "cannot read the screen (%s)" % e)
        return None
    if lignes and lignes[-1] == "":
        lignes.pop()

    nb_erreurs = len(rapport.erreurs)
    dans_grille = False
    debut_grille = 0
    grille_vue = False
    for n, brut in enumerate(lignes, 1):
        texte = brut.rstrip("\r")
        if dans_grille:
            if texte.strip() == "fin":
                dans_grille = False
                if len(ecran.codes) != LIGNES:
                    rapport.erreur(nom, n, 1, "the grid has %d rows, expected %d"
                                   % (len(ecran.codes), LIGNES))
                continue
            rang = []
            for i, car in enumerate(texte):
                if car not in legende:
                    rapport.erreur(nom, n, i + 1, "unknown character %r (not in the legend)" % car)
                    rang.append(0)
                else:
                    rang.append(legende[car])
            if len(texte) != COLONNES:
                rapport.erreur(nom, n, min(len(texte), COLONNES) + 1,
                               "grid row has %d columns, expected %d" % (len(texte), COLONNES))
            ecran.codes.append((rang + [0] * COLONNES)[:COLONNES])
            continue

        sans_note = texte.split(";", 1)[0]
        mots = sans_note.split()
        if not mots:
            continue
        colonne_mot = lambda k: sans_note.index(mots[k]) + 1  # noqa: E731
        mot = mots[0]
        if mot == "fond":
            if len(mots) != 2 or not re.fullmatch(r"\d+", mots[1]):
                rapport.erreur(nom, n, 1, "expected 'fond <number>'")
            elif int(mots[1]) not in FONDS:
                rapport.erreur(nom, n, colonne_mot(1), "background %s does not exist (use one of %s)"
                               % (mots[1], ", ".join(map(str, FONDS))))
            elif ecran.fond is not None:
                rapport.erreur(nom, n, 1, "the background is given twice")
            else:
                ecran.fond = int(mots[1])
        elif mot == "carte":
            if grille_vue:
                rapport.erreur(nom, n, 1, "a second grid")
            grille_vue = dans_grille = True
            debut_grille = n
            ecran.ligne_grille = n + 1
        elif mot == "ennemi":
            if len(mots) != 4 or not all(re.fullmatch(r"-?\d+", v) for v in mots[1:]):
                rapport.erreur(nom, n, 1, "expected 'ennemi <type> <x> <y>'")
                continue
            t, x, y = (int(v) for v in mots[1:])
            if t not in TAILLES:
                rapport.erreur(nom, n, colonne_mot(1), "unknown enemy type %d (known: %s)"
                               % (t, ", ".join(map(str, sorted(TAILLES)))))
                continue
            ecran.ennemis.append(Ennemi(t, x, y, n, colonne_mot(2)))
        else:
            rapport.erreur(nom, n, 1, "unknown line '%s' (expected fond, carte, fin or ennemi)" % mot)

    if dans_grille:
        rapport.erreur(nom, debut_grille, 1, "the grid has no closing 'fin' line")
    if not grille_vue:
        rapport.erreur(nom, max(1, len(lignes)), 1, "no grid ('carte' ... 'fin')")
    if ecran.fond is None:
        rapport.erreur(nom, 1, 1, "no background line ('fond <number>')")
    if len(rapport.erreurs) > nb_erreurs:
        return None
    return ecran


def verifier_ecran(e, rapport):
    """Checks that need one screen only."""
    for en in e.ennemis:
        r = en.rect
        if not dans_canevas(r):
            rapport.erreur(e.fichier, en.ligne, en.colonne,
                           "enemy type %d at (%d, %d) size %dx%d leaves the 640x480 screen"
                           % (en.type, en.x, en.y, r[2], r[3]))
            continue
        for c, rg in cases_sous(r):
            k = classe(e.code(c, rg))
            if k != SOL:
                gl, gc = e.position(c, rg)
                rapport.erreur(e.fichier, en.ligne, en.colonne,
                               "enemy type %d at (%d, %d) stands in %s (code %d, grid line %d column %d)"
                               % (en.type, en.x, en.y, NOM_CLASSE[k], e.code(c, rg), gl, gc))
                break

    for c, rg in e.boutiques():
        gl, gc = e.position(c, rg)
        homme, objet1, objet2 = marchand(c, rg)
        if not dans_canevas(homme):
            rapport.erreur(e.fichier, gl, gc, "shop counter: the merchant (64x75 at %d, %d) would "
                           "leave the screen; a counter needs row >= 4 and column <= 16"
                           % (homme[0], homme[1]))
            continue
        for quoi, rect in (("the merchant", homme), ("an item for sale", objet1),
                           ("an item for sale", objet2)):
            mauvaises = [(cc, rr) for cc, rr in cases_sous(rect) if classe(e.code(cc, rr)) != SOL]
            if mauvaises:
                cc, rr = mauvaises[0]
                pl, pc = e.position(cc, rr)
                rapport.erreur(e.fichier, gl, gc, "shop counter: %s would stand on %s "
                               "(grid line %d column %d)"
                               % (quoi, NOM_CLASSE[classe(e.code(cc, rr))], pl, pc))
                break

    for c in range(COLONNES):
        for rg in range(LIGNES):
            if e.code(c, rg) in ARBRES_HAUTS:
                # the trunk is drawn over the cell below: keep it off the floor
                if rg + 1 < LIGNES and classe(e.code(c, rg + 1)) != MUR:
                    gl, gc = e.position(c, rg)
                    rapport.avertir(e.fichier, gl, gc, "the trunk of this tall tree runs onto "
                                    "the %s below; put a wall (tree, rock, bush...) under it"
                                    % NOM_CLASSE[classe(e.code(c, rg + 1))])


def verifier_depart(e, rapport):
    """The start screen: the start cells are free and no enemy is close."""
    for c, rg in cases_sous(DEPART):
        if classe(e.code(c, rg)) != SOL:
            gl, gc = e.position(c, rg)
            rapport.erreur(e.fichier, gl, gc, "the start point (320, 240) must be free floor")
    places = [(en.rect, en.ligne, en.colonne, "enemy type %d" % en.type) for en in e.ennemis]
    for c, rg in e.boutiques():
        gl, gc = e.position(c, rg)
        places.append((marchand(c, rg)[0], gl, gc, "the merchant of this counter"))
    for rect, gl, gc, quoi in places:
        d = distance(rect, DEPART)
        if d < DISTANCE_DEPART:
            rapport.erreur(e.fichier, gl, gc, "%s is %d px from the start point, keep it %d px away"
                           % (quoi, d, DISTANCE_DEPART))


# --- edges between screens --------------------------------------------------

def bords(a, b, sens):
    """Pairs of facing edge cells between screen a and its neighbour b.

    sens 'est': b is right of a; 'sud': b is below a.  Yields
    (cell of a, inner cell of a, cell of b, inner cell of b), cells as (c, r).
    """
    if sens == "est":
        for r in range(LIGNES):
            yield (COLONNES - 1, r), (COLONNES - 2, r), (0, r), (1, r)
    else:
        for c in range(COLONNES):
            yield (c, LIGNES - 1), (c, LIGNES - 2), (c, 0), (c, 1)


def verifier_bords(ecrans, rapport):
    """Every way out of a screen lands on matching ground in its neighbour.

    The party crosses an edge on the cells touching it and arrives one cell
    inside the next screen, so facing edge cells must be of the same kind
    (floor to floor, water to water, wall to wall) and a floor edge cell needs
    floor behind it.  Leaving toward a screen nobody designed is refused:
    the world is closed.
    """
    for (col, lig), a in sorted(ecrans.items()):
        voisins = {"est": (col + 1, lig), "sud": (col, lig + 1),
                   "ouest": (col - 1, lig), "nord": (col, lig - 1)}
        for sens, (vc, vl) in voisins.items():
            if not (0 <= vc < COTE and 0 <= vl < COTE):
                continue            # the edge of the world: nobody leaves there
            b = ecrans.get((vc, vl))
            if sens in ("est", "sud"):
                paires = list(bords(a, b, sens))
            else:
                if b is not None:
                    continue        # handled from b's side
                # our west/north edge against an undesigned screen
                if sens == "ouest":
                    paires = [((0, r), (1, r), None, None) for r in range(LIGNES)]
                else:
                    paires = [((c, 0), (c, 1), None, None) for c in range(COLONNES)]
            for ca, ia, cb, ib in paires:
                ka = classe(a.code(*ca))
                if b is None:
                    if ka != MUR:
                        gl, gc = a.position(*ca)
                        rapport.erreur(a.fichier, gl, gc, "%s edge cell is %s but leads to screen "
                                       "(%d, %d), which is not designed; close it with a wall"
                                       % (sens_nom(sens), NOM_CLASSE[ka], vc, vl))
                    continue
                kb = classe(b.code(*cb))
                if ka != kb:
                    gl, gc = a.position(*ca)
                    bl, bc = b.position(*cb)
                    rapport.erreur(a.fichier, gl, gc, "%s edge cell is %s but faces %s in %s:%d:%d"
                                   % (sens_nom(sens), NOM_CLASSE[ka], NOM_CLASSE[kb],
                                      b.fichier, bl, bc))
                    continue
                if ka == SOL:
                    for ecran, bord, dedans in ((a, ca, ia), (b, cb, ib)):
                        if classe(ecran.code(*dedans)) == MUR:
                            gl, gc = ecran.position(*bord)
                            rapport.erreur(ecran.fichier, gl, gc, "the way across the edge here "
                                           "arrives against a wall one cell inside")


def verifier_arrivees(ecrans, rapport):
    """Warn when an enemy waits right where the party comes in."""
    for (col, lig), e in sorted(ecrans.items()):
        entrees = []
        for r in range(LIGNES):
            for c, voisin in ((0, (col - 1, lig)), (COLONNES - 1, (col + 1, lig))):
                if voisin in ecrans and classe(e.code(c, r)) == SOL:
                    entrees.append((c, r))
        for c in range(COLONNES):
            for r, voisin in ((0, (col, lig - 1)), (LIGNES - 1, (col, lig + 1))):
                if voisin in ecrans and classe(e.code(c, r)) == SOL:
                    entrees.append((c, r))
        for en in e.ennemis:
            for c, r in entrees:
                d = distance(en.rect, (c * CASE, r * CASE, CASE, CASE))
                if d < DISTANCE_ENTREE:
                    rapport.avertir(e.fichier, en.ligne, en.colonne, "enemy type %d is %d px from "
                                    "where the party comes in at cell (%d, %d); keep it %d px away"
                                    % (en.type, d, c, r, DISTANCE_ENTREE))
                    break


def sens_nom(sens):
    return {"est": "east", "sud": "south", "ouest": "west", "nord": "north"}[sens]


# --- reachability -----------------------------------------------------------

def explorer(ecrans, depart=(0, 0), nuage=True):
    """Walk the world from the start the way a player could.

    Bushes and golden blocks can be cut; a locked door opens when a key
    found so far is still unspent; water can be flown over once the merchant
    is reached with a golden block behind us to pay for the magic cloud.
    With nuage=False the cloud is never bought (to see what only flying
    reaches).  Returns (reached cells as (col, row, c, r), info dict).
    """
    ecran0 = ecrans.get(depart)
    if ecran0 is None:
        return set(), {"cles": 0, "portes": 0, "vol": False}
    dc, dr = DEPART[0] // CASE, DEPART[1] // CASE
    ouvertes = set()
    vol = False
    while True:
        vus = set()
        pile = [(depart[0], depart[1], dc, dr)]
        portes_vues = set()
        while pile:
            p = pile.pop()
            if p in vus:
                continue
            vus.add(p)
            col, lig, c, r = p
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                nc, nr, ncol, nlig = c + dx, r + dy, col, lig
                if nc < 0:
                    nc, ncol = COLONNES - 1, col - 1
                elif nc >= COLONNES:
                    nc, ncol = 0, col + 1
                elif nr < 0:
                    nr, nlig = LIGNES - 1, lig - 1
                elif nr >= LIGNES:
                    nr, nlig = 0, lig + 1
                e = ecrans.get((ncol, nlig))
                if e is None:
                    continue
                q = (ncol, nlig, nc, nr)
                code = e.code(nc, nr)
                k = classe(code)
                if code == CODE_PORTE and q not in ouvertes:
                    portes_vues.add(q)
                    continue
                if k == SOL or code in (CODE_BUISSON, CODE_BLOC, CODE_PORTE) or (k == EAU and vol):
                    pile.append(q)
        cles = sum(1 for (col, lig, c, r) in vus if ecrans[(col, lig)].code(c, r) == CODE_CLE)
        boutique = any(ecrans[(col, lig)].code(c, r) == CODE_BOUTIQUE for (col, lig, c, r) in vus)
        bloc = any(ecrans[(col, lig)].code(c, r) == CODE_BLOC for (col, lig, c, r) in vus)
        if nuage and not vol and boutique and bloc:
            vol = True
            continue
        if cles > len(ouvertes) and portes_vues:
            ouvertes.add(min(portes_vues))
            continue
        return vus, {"cles": cles, "portes": len(ouvertes), "vol": vol}


def verifier_parcours(ecrans, rapport):
    vus, _ = explorer(ecrans)
    atteints = {(col, lig) for (col, lig, c, r) in vus}
    for cle, e in sorted(ecrans.items()):
        if cle not in atteints:
            rapport.avertir(e.fichier, 1, 1, "screen (%d, %d) cannot be reached from the start"
                            % cle)


# --- reading and writing the world -------------------------------------------

def lire_monde(source, rapport):
    """Parse the legend and every screen; returns {(column, row): Ecran}."""
    legende = lire_legende(os.path.join(source, "legende.txt"), rapport)
    dossier = os.path.join(source, "ecrans")
    ecrans = {}
    try:
        noms = sorted(os.listdir(dossier))
    except OSError as e:
        rapport.erreur(dossier, 1, 1, "cannot list the screens (%s)" % e.strerror)
        return ecrans
    if not legende:
        return ecrans
    for nom in noms:
        if not nom.endswith(".txt"):
            continue
        chemin = os.path.join(dossier, nom)
        e = lire_ecran(chemin, chemin, legende, rapport)
        if e is not None:
            if (e.colonne, e.ligne) in ecrans:
                rapport.erreur(chemin, 1, 1, "screen (%d, %d) is designed twice" % (e.colonne, e.ligne))
            ecrans[(e.colonne, e.ligne)] = e
    return ecrans


def verifier_monde(ecrans, rapport):
    if (0, 0) not in ecrans:
        rapport.erreur("ecrans/c00_l00.txt", 1, 1, "the start screen (column 0, row 0) is not designed")
        return
    for e in ecrans.values():
        verifier_ecran(e, rapport)
    verifier_depart(ecrans[(0, 0)], rapport)
    verifier_bords(ecrans, rapport)
    verifier_arrivees(ecrans, rapport)
    if not rapport.erreurs:
        verifier_parcours(ecrans, rapport)


def texte_niveau(ecrans):
    morceaux = []
    for col in range(COTE):
        for lig in range(COTE):
            e = ecrans.get((col, lig))
            morceaux.append("%d\n" % (e.fond if e else FOND_VIDE))
            for c in range(COLONNES):
                for r in range(LIGNES):
                    morceaux.append("%d\n" % (e.code(c, r) if e else 0))
            morceaux.append("-\n")
    return "".join(morceaux)


def texte_compagnon(ecrans):
    morceaux = []
    for e in sorted(ecrans.values(), key=lambda e: e.indice):
        for en in e.ennemis:
            morceaux.append("pnj(%d, %d, %d, %d);\n" % (en.type, e.indice, en.x, en.y))
    return "".join(morceaux)


def ecrire_ensemble(fichiers):
    """Write {path: text} so that each file is either old or new, never half."""
    temporaires = []
    umask = os.umask(0)
    os.umask(umask)
    try:
        for chemin, texte in fichiers.items():
            dossier = os.path.dirname(os.path.abspath(chemin))
            os.makedirs(dossier, exist_ok=True)
            fd, tmp = tempfile.mkstemp(prefix="." + os.path.basename(chemin) + ".", dir=dossier)
            temporaires.append((tmp, chemin))
            os.chmod(tmp, 0o666 & ~umask)    # mkstemp makes it private
            with os.fdopen(fd, "w", encoding="ascii", newline="\n") as f:
                f.write(texte)
                f.flush()
                os.fsync(f.fileno())
        for tmp, chemin in temporaires:
            os.replace(tmp, chemin)
        temporaires = []
    finally:
        for tmp, _ in temporaires:
            try:
                os.unlink(tmp)
            except OSError:
                pass


def compiler(source, niveau, sortie=sys.stderr):
    """Compile the world; returns the process exit code."""
    rapport = Rapport()
    ecrans = lire_monde(source, rapport)
    if not rapport.erreurs:
        verifier_monde(ecrans, rapport)
    for a in rapport.avertissements:
        print(a, file=sortie)
    if rapport.erreurs:
        for e in rapport.erreurs:
            print(e, file=sortie)
        print("world not written: %d error(s)" % len(rapport.erreurs), file=sortie)
        return 1
    ecrire_ensemble({niveau: texte_niveau(ecrans), niveau + "M": texte_compagnon(ecrans)})
    nb = sum(len(e.ennemis) for e in ecrans.values())
    print("%s: %d screens designed, %d enemies" % (niveau, len(ecrans), nb), file=sortie)
    return 0


def main(argv=None):
    ici = os.path.dirname(os.path.abspath(__file__))
    p = argparse.ArgumentParser(description="Compile the ZALOR world.")
    p.add_argument("--source", default=os.path.relpath(ici),
                   help="folder holding legende.txt and ecrans/ (default: %(default)s)")
    p.add_argument("--niveau", default=os.path.join("data", "level", "0"),
                   help="level file to write; the companion gets 'M' appended "
                        "(default: %(default)s)")
    args = p.parse_args(argv)
    return compiler(args.source, args.niveau)


if __name__ == "__main__":
    sys.exit(main())
