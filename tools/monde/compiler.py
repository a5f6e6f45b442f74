#!/usr/bin/env python3
"""World compiler of ZALOR.

Reads the world map tools/monde/monde.tmx (made and edited with Tiled, see
tools/monde/README.md), checks it, and writes the level file data/level/0,
its companion data/level/0M (the enemies) and data/level/0O (the quest's
objectives).

Nothing is written unless the whole map is sound: the files are first
written beside their final place and renamed over the old ones only once
all are complete.

    python3 tools/monde/compiler.py [--carte FILE.tmx] [--niveau FILE]
"""

import argparse
import os
import sys
import tempfile

_ICI = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [_ICI, os.path.join(os.path.dirname(_ICI), "ennemis")]
import tmx  # noqa: E402
import types_ennemis  # noqa: E402  (the table of the enemy types)

# --- world geometry --------------------------------------------------------

COLONNES, LIGNES = 20, 15          # cells of one screen
CASE = 32                          # cell size in pixels
LARGEUR, HAUTEUR = COLONNES * CASE, LIGNES * CASE   # 640 x 480
COTE = 16                          # the world is 16 x 16 screens
MONDE = (COTE * LARGEUR, COTE * HAUTEUR)   # 10240 x 7680 pixels, 320 x 240 cells
FOND_VIDE = 2                      # background of a screen nobody designed
FONDS = (2, 3, 5, 6, 7)            # world backgrounds we have pictures for

DEPART = (320, 240, 32, 32)        # where every player stands at the start
DISTANCE_DEPART = 150              # no enemy closer than this to the start
DISTANCE_ENTREE = 64               # nor this close to where the party comes in

# Enemy types we place, with their size in pixels, from their table.
TAILLES = {t.numero: t.taille for t in types_ennemis.TYPES}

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


NOM_CLASSE = {SOL: "du sol", EAU: "de l'eau", MUR: "un mur"}

# Names of the enemy types, for the messages.
NOMS_ENNEMIS = {t.numero: t.nom for t in types_ennemis.TYPES}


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

MAX_ERREURS = 40        # past this many, the rest are counted, not printed


class Rapport:
    """Faults and warnings, each one line: 'map: where: what'."""

    def __init__(self, fichier=""):
        self.fichier = fichier
        self.erreurs = []
        self.avertissements = []

    def erreur(self, lieu, message):
        self.erreurs.append("%s: %s: %s" % (self.fichier, lieu, message))

    def refus(self, texte):
        """A fault already named by its file (an unreadable map or tileset)."""
        self.erreurs.append(texte)

    def avertir(self, lieu, message):
        self.avertissements.append("%s: %s: attention : %s" % (self.fichier, lieu, message))


# --- the world as the compiler sees it ----------------------------------------

CALQUE_ECRANS, CALQUE_CASES, CALQUE_ENNEMIS = "ecrans", "cases", "ennemis"
CALQUES = {CALQUE_ECRANS: "objets", CALQUE_CASES: "tuiles", CALQUE_ENNEMIS: "objets"}


def nom_ecran(col, lig, nom=""):
    return "écran (%d, %d)%s" % (col, lig, " « %s »" % nom if nom else "")


class Ennemi:
    def __init__(self, type_, x, y, lieu):
        self.type, self.x, self.y = type_, x, y     # top-left, pixels of its screen
        self.lieu = lieu                            # layer, object and screen, for messages

    @property
    def rect(self):
        w, h = TAILLES[self.type]
        return (self.x, self.y, w, h)

    @property
    def nom(self):
        return "l'ennemi de type %d (%s)" % (self.type, NOMS_ENNEMIS[self.type])


class Ecran:
    """One designed screen: background, cell codes [row][column], enemies."""

    def __init__(self, colonne, ligne, fond, nom=""):
        self.colonne, self.ligne, self.fond, self.nom = colonne, ligne, fond, nom
        self.codes = [[0] * COLONNES for _ in range(LIGNES)]     # codes[row][column]
        self.ennemis = []
        self.objectif = None     # Objectif, when the screen holds a step of the quest

    @property
    def indice(self):
        return self.ligne * COTE + self.colonne

    @property
    def titre(self):
        return nom_ecran(self.colonne, self.ligne, self.nom)

    def code(self, c, r):
        return self.codes[r][c]

    def lieu(self, c, r):
        """Where cell (c, r) lies on the map, as Tiled shows it."""
        return "calque « %s », %s, case (%d, %d) (tuile %d, %d dans Tiled)" % (
            CALQUE_CASES, self.titre, c, r, self.colonne * COLONNES + c, self.ligne * LIGNES + r)

    def boutiques(self):
        return [(c, r) for r in range(LIGNES) for c in range(COLONNES)
                if self.codes[r][c] == CODE_BOUTIQUE]


class Objectif:
    """A step of the quest, given by a screen's properties."""

    def __init__(self, ordre, genre, type_, texte, lieu):
        self.ordre, self.genre, self.type, self.texte, self.lieu = ordre, genre, type_, texte, lieu


def desc_case(e, c, r):
    """'the cell (c, r), a wall (code 34)' for messages."""
    k = e.code(c, r)
    return "la case (%d, %d), %s (code %d)" % (c, r, NOM_CLASSE[classe(k)], k)


# --- reading the map -----------------------------------------------------------

def arrondi(v):
    return int(v + 0.5) if v >= 0 else -int(-v + 0.5)


def rect_objet(o):
    """Top-left corner and size in pixels: a tile object is placed by its
    bottom-left corner in Tiled, any other object by its top-left one."""
    y = o.y - o.hauteur if o.gid else o.y
    return arrondi(o.x), arrondi(y), arrondi(o.largeur), arrondi(o.hauteur)


def lieu_objet(calque, o):
    return "calque « %s », objet %d%s" % (calque, o.numero, " « %s »" % o.nom if o.nom else "")


def dans_monde(x, y):
    return 0 <= x < MONDE[0] and 0 <= y < MONDE[1]


def hors_du_monde(x, y):
    return ("est hors du monde, son coin haut-gauche en (%d, %d) ; le monde va de (0, 0) "
            "à (%d, %d)" % (x, y, MONDE[0], MONDE[1]))


def calques_de(carte, rapport):
    """{name: layer} of the three layers we know, or None when they are wrong."""
    if (carte.orientation != "orthogonal" or carte.infinie
            or (carte.largeur, carte.hauteur) != (COTE * COLONNES, COTE * LIGNES)
            or (carte.largeur_case, carte.hauteur_case) != (CASE, CASE)):
        rapport.erreur("carte", "la carte doit être orthogonale, de taille fixe, de %d x %d "
                       "cases de %d x %d px (16 x 16 écrans de 20 x 15 cases) ; elle est "
                       "d'orientation %s, %s, de %d x %d cases de %d x %d px"
                       % (COTE * COLONNES, COTE * LIGNES, CASE, CASE, carte.orientation,
                          "infinie" if carte.infinie else "de taille fixe", carte.largeur,
                          carte.hauteur, carte.largeur_case, carte.hauteur_case))
        return None
    calques = {}
    nb = len(rapport.erreurs)
    for c in carte.calques:
        if c.nom not in CALQUES:
            rapport.erreur("calque « %s »" % c.nom, "calque inconnu : la carte a les calques "
                           "« ecrans » (objets), « cases » (tuiles) et « ennemis » (objets)")
        elif c.genre != CALQUES[c.nom]:
            rapport.erreur("calque « %s »" % c.nom, "doit être un calque %s"
                           % ("de tuiles" if CALQUES[c.nom] == "tuiles" else "d'objets"))
        elif c.nom in calques:
            rapport.erreur("calque « %s »" % c.nom, "la carte a deux calques de ce nom")
        else:
            calques[c.nom] = c
    for nom in (CALQUE_ECRANS, CALQUE_CASES):
        if nom not in calques and not any(c.nom == nom for c in carte.calques):
            rapport.erreur("calque « %s »" % nom, "la carte n'a pas ce calque")
    return calques if len(rapport.erreurs) == nb else None


def lire_ecrans(carte, calque, rapport):
    """The designed screens: one background object each, covering it exactly."""
    ecrans = {}
    for o in calque.objets:
        lieu = lieu_objet(CALQUE_ECRANS, o)
        fond = carte.proprietes(o).get("fond")
        if not isinstance(fond, int):
            rapport.erreur(lieu, "n'est pas un fond : posez une tuile du jeu « fonds » "
                           "(outil Insérer une tuile, touche T)")
            continue
        x, y, w, h = rect_objet(o)
        if not dans_monde(x, y):
            rapport.erreur(lieu, hors_du_monde(x, y))
            continue
        col, lig = x // LARGEUR, y // HAUTEUR
        lieu = "%s, %s" % (lieu, nom_ecran(col, lig))
        if fond not in FONDS:
            rapport.erreur(lieu, "le fond %d n'existe pas (fonds : %s)"
                           % (fond, ", ".join(map(str, FONDS))))
        elif (x, y, w, h) != (col * LARGEUR, lig * HAUTEUR, LARGEUR, HAUTEUR):
            rapport.erreur(lieu, "un fond couvre exactement un écran : coin haut-gauche en "
                           "(%d, %d) et taille 640 x 480, or il est en (%d, %d) et mesure "
                           "%d x %d" % (col * LARGEUR, lig * HAUTEUR, x, y, w, h))
        elif (col, lig) in ecrans:
            rapport.erreur(lieu, "cet écran a déjà un fond")
        else:
            e = ecrans[(col, lig)] = Ecran(col, lig, fond, o.nom)
            e.objectif = lire_objectif(carte.proprietes(o), lieu, rapport)
    return ecrans


# --- the quest's objectives ----------------------------------------------------

# A screen's properties that make it a step of the quest.
OBJECTIF, OBJECTIF_ORDRE, OBJECTIF_GENRE, OBJECTIF_TYPE = (
    "objectif", "objectif_ordre", "objectif_genre", "objectif_type")
GENRES_OBJECTIF = {
    "cle": "la clé de l'écran ramassée",
    "porte": "toutes les portes de l'écran ouvertes",
    "ennemis": "les ennemis de l'écran vaincus",
    "visite": "l'écran atteint",
}
LONGUEUR_OBJECTIF = 160     # bytes of UTF-8, as the game reads them
MAX_OBJECTIFS = 32


def lire_objectif(props, lieu, rapport):
    """The screen's Objectif from its properties, or None."""
    noms = (OBJECTIF, OBJECTIF_ORDRE, OBJECTIF_GENRE, OBJECTIF_TYPE)
    if not any(n in props for n in noms):
        return None
    texte, ordre = props.get(OBJECTIF), props.get(OBJECTIF_ORDRE)
    genre, type_ = props.get(OBJECTIF_GENRE), props.get(OBJECTIF_TYPE, -1)
    nb = len(rapport.erreurs)
    if not isinstance(texte, str) or not texte.strip():
        rapport.erreur(lieu, "objectif : la propriété texte « objectif » manque ou est vide")
    elif len(texte.encode("utf-8")) > LONGUEUR_OBJECTIF:
        rapport.erreur(lieu, "objectif : le texte fait %d octets, %d au plus"
                       % (len(texte.encode("utf-8")), LONGUEUR_OBJECTIF))
    elif '"' in texte or any(ord(ch) < 32 or ord(ch) == 127 for ch in texte):
        rapport.erreur(lieu, "objectif : le texte ne peut avoir ni guillemet droit (\") ni "
                       "retour à la ligne ; prenez « »")
    if not isinstance(ordre, int) or not 1 <= ordre <= 999:
        rapport.erreur(lieu, "objectif : la propriété entière « objectif_ordre » (de 1 à 999) "
                       "manque")
    if genre not in GENRES_OBJECTIF:
        rapport.erreur(lieu, "objectif : « objectif_genre » vaut %r ; genres : %s"
                       % (genre, ", ".join(sorted(GENRES_OBJECTIF))))
    if not isinstance(type_, int) or (type_ != -1 and type_ not in TAILLES):
        rapport.erreur(lieu, "objectif : « objectif_type » %r n'est pas un type d'ennemi (%s)"
                       % (type_, ", ".join(map(str, sorted(TAILLES)))))
    if len(rapport.erreurs) != nb:
        return None
    return Objectif(ordre, genre, type_, texte.strip(), lieu)


def verifier_objectifs(ecrans, rapport):
    """Each step is something the screen holds, and no two share a place in the order."""
    vus = {}
    for e in sorted(ecrans.values(), key=lambda e: e.indice):
        o = e.objectif
        if o is None:
            continue
        codes = {k for rang in e.codes for k in rang}
        if o.genre == "cle" and CODE_CLE not in codes:
            rapport.erreur(o.lieu, "objectif « cle » : l'écran n'a pas de clé (code %d)" % CODE_CLE)
        elif o.genre == "porte" and CODE_PORTE not in codes:
            rapport.erreur(o.lieu, "objectif « porte » : l'écran n'a pas de porte (code %d)"
                           % CODE_PORTE)
        elif o.genre == "ennemis" and not any(o.type in (-1, en.type) for en in e.ennemis):
            rapport.erreur(o.lieu, "objectif « ennemis » : l'écran n'a pas d'ennemi%s"
                           % (" de type %d" % o.type if o.type != -1 else ""))
        if o.ordre in vus:
            rapport.erreur(o.lieu, "objectif : l'ordre %d est déjà celui de %s"
                           % (o.ordre, vus[o.ordre]))
        else:
            vus[o.ordre] = e.titre
    if len(vus) > MAX_OBJECTIFS:
        rapport.erreur("calque « %s »" % CALQUE_ECRANS, "%d objectifs : le jeu en lit %d au plus"
                       % (len(vus), MAX_OBJECTIFS))


def texte_objectifs(ecrans):
    liste = sorted((e.objectif.ordre, e.indice, e.objectif) for e in ecrans.values() if e.objectif)
    return "".join('objectif(%d, %s, %d, "%s");\n' % (i, o.genre, o.type, o.texte)
                   for _, i, o in liste)


def lire_cases(carte, calque, ecrans, rapport):
    """Cell codes from the tiles' property `code`; an empty cell is code 0."""
    largeur = COTE * COLONNES
    sans_fond = set()
    for i, gid in enumerate(calque.gids):
        if gid == 0:
            continue
        col, c = divmod(i % largeur, COLONNES)
        lig, r = divmod(i // largeur, LIGNES)
        e = ecrans.get((col, lig))
        lieu = (e or Ecran(col, lig, 0)).lieu(c, r)
        tuile = carte.tuile(gid)
        code = tuile.proprietes.get("code") if tuile else None
        if gid & tmx.RETOURNEMENTS:
            rapport.erreur(lieu, "tuile retournée ou tournée : le jeu ne les dessine que droites")
        elif tuile is None:
            rapport.erreur(lieu, "tuile inconnue (gid %d, d'aucun jeu de tuiles de la carte)" % gid)
        elif not isinstance(code, int) or not 0 <= code <= 60:
            rapport.erreur(lieu, "tuile inconnue (tuile %d du jeu « %s », sans propriété code "
                           "de 0 à 60) : peignez avec les jeux « cases » et « arbres »"
                           % (tuile.numero, tuile.jeu.nom))
        elif e is None:
            if (col, lig) not in sans_fond:
                sans_fond.add((col, lig))
                rapport.erreur(lieu, "case peinte dans un écran sans fond : posez-y un fond "
                               "(calque « ecrans ») ou effacez ses cases")
        else:
            e.codes[r][c] = code


def lire_ennemis(carte, calque, ecrans, rapport):
    for o in calque.objets:
        lieu = lieu_objet(CALQUE_ENNEMIS, o)
        t = carte.proprietes(o).get("type")
        if not isinstance(t, int):
            rapport.erreur(lieu, "n'a pas de type : posez une tuile du jeu « ennemis » "
                           "(outil Insérer une tuile, touche T) ou donnez-lui la propriété entière type")
            continue
        if t not in TAILLES:
            rapport.erreur(lieu, "type d'ennemi %d inconnu (types : %s)"
                           % (t, ", ".join(map(str, sorted(TAILLES)))))
            continue
        x, y, _, _ = rect_objet(o)
        if not dans_monde(x, y):
            rapport.erreur(lieu, hors_du_monde(x, y))
            continue
        col, lig = x // LARGEUR, y // HAUTEUR
        e = ecrans.get((col, lig))
        lieu = "%s, %s" % (lieu, e.titre if e else nom_ecran(col, lig))
        if e is None:
            rapport.erreur(lieu, "ennemi dans un écran sans fond : posez-y un fond (calque "
                           "« ecrans ») ou déplacez l'ennemi")
            continue
        e.ennemis.append(Ennemi(t, x - col * LARGEUR, y - lig * HAUTEUR, lieu))


def lire_carte(chemin, rapport, nom=None):
    """Read the map; returns {(column, row): Ecran} (empty when refused)."""
    rapport.fichier = nom or chemin
    try:
        carte = tmx.lire(chemin, rapport.fichier)
    except tmx.Refus as e:
        rapport.refus(str(e))
        return {}
    calques = calques_de(carte, rapport)
    if calques is None:
        return {}
    ecrans = lire_ecrans(carte, calques[CALQUE_ECRANS], rapport)
    lire_cases(carte, calques[CALQUE_CASES], ecrans, rapport)
    if CALQUE_ENNEMIS in calques:
        lire_ennemis(carte, calques[CALQUE_ENNEMIS], ecrans, rapport)
    return ecrans if not rapport.erreurs else {}


# --- checks of one screen --------------------------------------------------------

def verifier_ecran(e, rapport):
    """Checks that need one screen only."""
    for en in e.ennemis:
        r = en.rect
        if not dans_canevas(r):
            rapport.erreur(en.lieu, "%s en (%d, %d), de %d x %d, sort de l'écran de 640 x 480"
                           % (en.nom, en.x, en.y, r[2], r[3]))
            continue
        for c, rg in cases_sous(r):
            if classe(e.code(c, rg)) != SOL:
                rapport.erreur(en.lieu, "%s en (%d, %d) empiète sur %s"
                               % (en.nom, en.x, en.y, desc_case(e, c, rg)))
                break

    for c, rg in e.boutiques():
        homme, objet1, objet2 = marchand(c, rg)
        if not dans_canevas(homme):
            rapport.erreur(e.lieu(c, rg), "comptoir : le marchand (64 x 75 en (%d, %d)) sortirait "
                           "de l'écran ; un comptoir se pose à la ligne 4 ou plus bas et à la "
                           "colonne 16 ou moins" % (homme[0], homme[1]))
            continue
        for quoi, rect in (("le marchand", homme), ("un objet à vendre", objet1),
                           ("un objet à vendre", objet2)):
            mauvaises = [(cc, rr) for cc, rr in cases_sous(rect) if classe(e.code(cc, rr)) != SOL]
            if mauvaises:
                rapport.erreur(e.lieu(c, rg), "comptoir : %s se tiendrait sur %s"
                               % (quoi, desc_case(e, *mauvaises[0])))
                break

    for c in range(COLONNES):
        for rg in range(LIGNES):
            if e.code(c, rg) in ARBRES_HAUTS:
                # the trunk is drawn over the cell below: keep it off the floor
                if rg + 1 < LIGNES and classe(e.code(c, rg + 1)) != MUR:
                    rapport.avertir(e.lieu(c, rg), "le tronc de ce grand arbre déborde sur la case "
                                    "du dessous, %s ; mettez-y un mur (arbre, rocher, buisson...)"
                                    % NOM_CLASSE[classe(e.code(c, rg + 1))])


def verifier_depart(e, rapport):
    """The start screen: the start cells are free and no enemy is close."""
    for c, rg in cases_sous(DEPART):
        if classe(e.code(c, rg)) != SOL:
            rapport.erreur(e.lieu(c, rg), "le point de départ (320, 240) doit être du sol libre, "
                           "or c'est %s" % NOM_CLASSE[classe(e.code(c, rg))])
    places = [(en.rect, en.lieu, en.nom) for en in e.ennemis]
    for c, rg in e.boutiques():
        places.append((marchand(c, rg)[0], e.lieu(c, rg), "le marchand de ce comptoir"))
    for rect, lieu, quoi in places:
        d = distance(rect, DEPART)
        if d < DISTANCE_DEPART:
            rapport.erreur(lieu, "%s est à %d px du point de départ ; gardez-le à %d px"
                           % (quoi, d, DISTANCE_DEPART))


# --- edges between screens --------------------------------------------------

NOMS_BORDS = {"est": "droit", "sud": "bas", "ouest": "gauche", "nord": "haut"}


def bords(sens):
    """Pairs of facing edge cells between a screen and its neighbour.

    sens 'est': the neighbour is right of it; 'sud': below.  Yields
    (cell, inner cell, neighbour's cell, neighbour's inner cell), cells as (c, r).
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
                paires = list(bords(sens))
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
                        rapport.erreur(a.lieu(*ca), "cette case du bord %s est %s et mène à "
                                       "l'écran (%d, %d), qui n'a pas de fond ; fermez-la par un mur"
                                       % (NOMS_BORDS[sens], NOM_CLASSE[ka], vc, vl))
                    continue
                kb = classe(b.code(*cb))
                if ka != kb:
                    rapport.erreur(a.lieu(*ca), "cette case du bord %s est %s mais fait face à "
                                   "%s : %s, case (%d, %d)" % (NOMS_BORDS[sens], NOM_CLASSE[ka],
                                                               NOM_CLASSE[kb], b.titre, *cb))
                    continue
                if ka == SOL:
                    for ecran, bord, dedans in ((a, ca, ia), (b, cb, ib)):
                        if classe(ecran.code(*dedans)) == MUR:
                            rapport.erreur(ecran.lieu(*bord), "le passage par ce bord arrive "
                                           "contre un mur une case plus loin")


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
                    rapport.avertir(en.lieu, "%s est à %d px de l'entrée du groupe en case "
                                    "(%d, %d) ; gardez-le à %d px"
                                    % (en.nom, d, c, r, DISTANCE_ENTREE))
                    break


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
            rapport.avertir("calque « %s », %s" % (CALQUE_ECRANS, e.titre),
                            "cet écran est hors d'atteinte depuis le départ")
def verifier_monde(ecrans, rapport):
    if (0, 0) not in ecrans:
        rapport.erreur("calque « %s »" % CALQUE_ECRANS, "l'écran de départ (0, 0) n'a pas de fond : "
                       "posez-en un dans son coin haut-gauche")
        return
    for e in ecrans.values():
        verifier_ecran(e, rapport)
    verifier_depart(ecrans[(0, 0)], rapport)
    verifier_bords(ecrans, rapport)
    verifier_arrivees(ecrans, rapport)
    verifier_objectifs(ecrans, rapport)
    if not rapport.erreurs:
        verifier_parcours(ecrans, rapport)


# --- writing the level files ---------------------------------------------------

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
            with os.fdopen(fd, "w", encoding="utf-8", newline="\n") as f:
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


def compiler(carte, niveau, sortie=sys.stderr):
    """Compile the world; returns the process exit code."""
    rapport = Rapport()
    ecrans = lire_carte(carte, rapport)
    if not rapport.erreurs:
        verifier_monde(ecrans, rapport)
    for a in rapport.avertissements:
        print(a, file=sortie)
    if rapport.erreurs:
        for e in rapport.erreurs[:MAX_ERREURS]:
            print(e, file=sortie)
        if len(rapport.erreurs) > MAX_ERREURS:
            print("... et %d autres erreurs" % (len(rapport.erreurs) - MAX_ERREURS), file=sortie)
        print("monde non écrit : %d erreur(s)" % len(rapport.erreurs), file=sortie)
        return 1
    ecrire_ensemble({niveau: texte_niveau(ecrans), niveau + "M": texte_compagnon(ecrans),
                     niveau + "O": texte_objectifs(ecrans)})
    nb = sum(len(e.ennemis) for e in ecrans.values())
    nbo = sum(1 for e in ecrans.values() if e.objectif)
    print("%s : %d écrans dessinés, %d ennemis, %d objectifs" % (niveau, len(ecrans), nb, nbo),
          file=sortie)
    return 0


def main(argv=None):
    ici = os.path.dirname(os.path.abspath(__file__))
    p = argparse.ArgumentParser(description="Compile le monde de ZALOR.")
    p.add_argument("--carte", default=os.path.join(os.path.relpath(ici), "monde.tmx"),
                   help="la carte de Tiled à lire (défaut : %(default)s)")
    p.add_argument("--niveau", default=os.path.join("data", "level", "0"),
                   help="le fichier de niveau à écrire ; son compagnon prend un 'M' de plus, "
                        "ses objectifs un 'O' (défaut : %(default)s)")
    args = p.parse_args(argv)
    return compiler(args.carte, args.niveau)


if __name__ == "__main__":
    sys.exit(main())
