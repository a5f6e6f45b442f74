#!/usr/bin/env python3
"""Tests of the world compiler, of the tilesets and of the shipped world map.

    python3 tools/monde/test_compiler.py [-v]
"""

import copy
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from xml.sax import saxutils

ICI = os.path.dirname(os.path.abspath(__file__))
RACINE = os.path.dirname(os.path.dirname(ICI))
COMPILATEUR = os.path.join(ICI, "compiler.py")
CARTE = os.path.join(ICI, "monde.tmx")
TUILES = os.path.join(ICI, "tuiles")
sys.path.insert(0, ICI)
import compiler as monde  # noqa: E402
import jeu_de_tuiles  # noqa: E402

# A tiny world of two screens side by side, open to each other on rows 7-8.
OUEST = [
    "####################",
    "#..................#",
    "#..................#",
    "#....~~~...........#",
    "#....~~~...........#",
    "#..................#",
    "#..................#",
    "#...................",
    "#...................",
    "#..................#",
    "#.$................#",
    "#..................#",
    "#..................#",
    "#..................#",
    "####################",
]
EST = [
    "####################",
    "#..................#",
    "#..................#",
    "#..................#",
    "#..................#",
    "#..................#",
    "#.....S............#",
    "...................#",
    "...................#",
    "#..................#",
    "#..k...............#",
    "#..................#",
    "#..................#",
    "#..................#",
    "####################",
]
# The fixture's own shorthand for the cells it paints.
LEGENDE = {".": 0, "#": 34, "~": 15, "$": 35, "S": 45, "k": 25, "D": 24, "B": 43, "T": 49}

# First gids of the four tilesets, as in the shipped map.
PREMIERS = {"cases": 1, "arbres": 65, "fonds": 67, "ennemis": 72}


def gids_du_jeu(nom, propriete):
    """{property value: gid} of one of our tilesets."""
    r = {}
    for t in ET.parse(os.path.join(TUILES, nom + ".tsx")).getroot().iter("tile"):
        for p in t.iter("property"):
            if p.get("name") == propriete:
                r[int(p.get("value"))] = PREMIERS[nom] + int(t.get("id"))
    return r


GID_CODE = {**gids_du_jeu("cases", "code"), **gids_du_jeu("arbres", "code")}
GID_FOND = gids_du_jeu("fonds", "fond")
GID_ENNEMI = gids_du_jeu("ennemis", "type")
TAILLE_IMAGE = {1: (32, 32), 3: (32, 32), 4: (32, 32), 9: (22, 20), 10: (22, 20)}


class Plan:
    """A fixture map: screens {(col, row): [background, grid]}, enemies as
    tile objects (type, x, y of their top-left corner in map pixels), and
    whatever a case adds.  texte() writes it as Tiled does."""

    def __init__(self):
        self.ecrans = {(0, 0): [3, list(OUEST)], (1, 0): [7, list(EST)]}
        self.ennemis = [(9, 500, 60), (4, 640 + 400, 300), (10, 640 + 100, 400)]
        self.objets_ecrans = []     # extra lines in the screens' layer
        self.proprietes_ecrans = {}  # (col, row) -> {name: (type, value)} on its background
        self.objets_ennemis = []    # extra lines in the enemies' layer
        self.gids = {}              # (x, y) cell of the map -> gid, over the grids
        self.calques_en_plus = ""
        self.entete = 'width="320" height="240" tilewidth="32" tileheight="32" infinite="0"'
        self.encodage = 'encoding="csv"'

    def changer(self, ecran, r, c, car):
        g = self.ecrans[ecran][1]
        g[r] = g[r][:c] + car + g[r][c + 1:]
        return self

    def texte(self):
        cases = [[0] * 320 for _ in range(240)]
        objets = []
        for n, ((col, lig), (fond, grille)) in enumerate(sorted(self.ecrans.items()), 1):
            for r, rang in enumerate(grille):
                for c, car in enumerate(rang):
                    cases[lig * 15 + r][col * 20 + c] = GID_CODE.get(LEGENDE[car], 0)
            props = "".join('<property name="%s"%s value="%s"/>'
                            % (nom, ' type="%s"' % genre if genre != "string" else "",
                               saxutils.escape(str(v), {'"': "&quot;"}))
                            for nom, (genre, v) in
                            sorted(self.proprietes_ecrans.get((col, lig), {}).items()))
            objets.append('  <object id="%d" gid="%d" x="%d" y="%d" width="640" height="480"%s'
                          % (n, GID_FOND[fond], col * 640, (lig + 1) * 480,
                             "><properties>%s</properties></object>" % props if props else "/>"))
        for (x, y), gid in self.gids.items():
            cases[y][x] = gid
        ennemis = []
        for n, (t, x, y) in enumerate(self.ennemis, 100):
            w, h = TAILLE_IMAGE[t]
            ennemis.append('  <object id="%d" gid="%d" x="%d" y="%d" width="%d" height="%d"/>'
                           % (n, GID_ENNEMI[t], x, y + h, w, h))
        tilesets = "".join(' <tileset firstgid="%d" source="tuiles/%s.tsx"/>\n' % (p, nom)
                           for nom, p in PREMIERS.items())
        return ('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<map version="1.8" tiledversion="1.8.2" orientation="orthogonal" '
                'renderorder="right-down" %s nextlayerid="4" nextobjectid="200">\n%s'
                ' <objectgroup id="1" name="ecrans">\n%s\n </objectgroup>\n'
                ' <layer id="2" name="cases" width="320" height="240">\n  <data %s>\n%s\n</data>\n'
                ' </layer>\n <objectgroup id="3" name="ennemis">\n%s\n </objectgroup>\n%s</map>\n'
                % (self.entete, tilesets, "\n".join(objets + self.objets_ecrans), self.encodage,
                   ",\n".join(",".join(map(str, rang)) for rang in cases),
                   "\n".join(ennemis + self.objets_ennemis), self.calques_en_plus))


class Fixture(unittest.TestCase):
    """A folder with our tilesets and a map written from a Plan."""

    def setUp(self):
        self.dossier = tempfile.mkdtemp(prefix="monde-")
        os.makedirs(os.path.join(self.dossier, "tuiles"))
        for nom in PREMIERS:
            shutil.copy(os.path.join(TUILES, nom + ".tsx"), os.path.join(self.dossier, "tuiles"))
        self.carte = os.path.join(self.dossier, "monde.tmx")
        self.niveau = os.path.join(self.dossier, "level", "0")
        self.ecrire(Plan().texte())

    def tearDown(self):
        shutil.rmtree(self.dossier)

    def ecrire(self, texte):
        with open(self.carte, "w", encoding="utf-8") as f:
            f.write(texte)

    def compiler(self):
        r = subprocess.run([sys.executable, COMPILATEUR, "--carte", self.carte,
                            "--niveau", self.niveau], capture_output=True, text=True)
        return r.returncode, r.stderr


class AllerRetour(Fixture):
    def test_cells_and_placements_read_back(self):
        code, messages = self.compiler()
        self.assertEqual(code, 0, messages)
        with open(self.niveau, newline="") as f:
            lignes = f.read().split("\n")
        self.assertEqual(lignes.pop(), "")          # the file ends with a line end
        self.assertEqual(len(lignes), 256 * 302)

        def bloc(col, lig):                          # blocks go column outer, row inner
            debut = (col * 16 + lig) * 302
            return lignes[debut:debut + 302]

        for (col, lig), fond, grille in ((0, 0), 3, OUEST), ((1, 0), 7, EST):
            b = bloc(col, lig)
            self.assertEqual(b[0], str(fond))
            self.assertEqual(b[301], "-")
            lu = [[int(b[1 + c * 15 + r]) for c in range(20)] for r in range(15)]
            self.assertEqual(lu, [[LEGENDE[ch] for ch in rang] for rang in grille])
        vide = bloc(5, 9)
        self.assertEqual(vide, ["2"] + ["0"] * 300 + ["-"])

        # a tile object stands on its bottom-left corner: the game gets the top-left one
        with open(self.niveau + "M", newline="") as f:
            self.assertEqual(f.read(), "pnj(9, 0, 500, 60);\n"
                                       "pnj(4, 1, 400, 300);\n"
                                       "pnj(10, 1, 100, 400);\n")

    def test_a_plain_rectangle_with_properties_counts_like_a_tile(self):
        p = Plan()
        p.ennemis = []
        p.objets_ennemis = ['  <object id="150" x="1100.4" y="99.6" width="10" height="10">'
                            '<properties><property name="type" type="int" value="1"/>'
                            '</properties></object>']
        self.ecrire(p.texte())
        code, messages = self.compiler()
        self.assertEqual(code, 0, messages)
        with open(self.niveau + "M") as f:
            self.assertEqual(f.read(), "pnj(1, 1, 460, 100);\n")


def objectif(ecran, ordre, genre, texte, type_=None):
    """A step of the quest on a screen of the fixture."""
    def f(p):
        props = {"objectif": ("string", texte), "objectif_ordre": ("int", ordre),
                 "objectif_genre": ("string", genre)}
        if type_ is not None:
            props["objectif_type"] = ("int", type_)
        p.proprietes_ecrans[ecran] = props
    return f


class Objectifs(Fixture):
    def test_the_steps_are_written_in_their_order(self):
        p = Plan()
        p.changer((0, 0), 5, 10, "D")   # a door in the west screen's room
        objectif((1, 0), 2, "ennemis", "Vainquez l'archer", 4)(p)
        objectif((0, 0), 1, "porte", "Ouvrez « la » porte de l'ouest, été")(p)
        self.ecrire(p.texte())
        code, messages = self.compiler()
        self.assertEqual(code, 0, messages)
        self.assertIn("2 objectifs", messages)
        with open(self.niveau + "O", encoding="utf-8", newline="") as f:
            self.assertEqual(f.read(),
                             'objectif(0, porte, -1, "Ouvrez « la » porte de l\'ouest, été");\n'
                             'objectif(1, ennemis, 4, "Vainquez l\'archer");\n')

    def test_a_world_without_steps_writes_an_empty_list(self):
        code, messages = self.compiler()
        self.assertEqual(code, 0, messages)
        with open(self.niveau + "O") as f:
            self.assertEqual(f.read(), "")

    CAS = [
        ("no key on the screen", [objectif((0, 0), 1, "cle", "Trouvez la clé")],
         "écran (0, 0): objectif « cle » : l'écran n'a pas de clé (code 25)"),
        ("no door on the screen", [objectif((1, 0), 1, "porte", "Ouvrez")],
         "écran (1, 0): objectif « porte » : l'écran n'a pas de porte"),
        ("no enemy of that type", [objectif((1, 0), 1, "ennemis", "Vainquez", 9)],
         "objectif « ennemis » : l'écran n'a pas d'ennemi de type 9"),
        ("unknown enemy type", [objectif((1, 0), 1, "ennemis", "Vainquez", 5)],
         "objectif : « objectif_type » 5 n'est pas un type d'ennemi"),
        ("unknown kind", [objectif((1, 0), 1, "tresor", "Trouvez")],
         "objectif : « objectif_genre » vaut 'tresor' ; genres : cle, ennemis, porte, visite"),
        ("two steps in one place", [objectif((1, 0), 1, "cle", "Un"), objectif((0, 0), 1, "visite", "Deux")],
         "écran (1, 0): objectif : l'ordre 1 est déjà celui de écran (0, 0)"),
        ("no order", [objectif((1, 0), 0, "cle", "Un")],
         "objectif : la propriété entière « objectif_ordre » (de 1 à 999) manque"),
        ("empty text", [objectif((1, 0), 1, "cle", "  ")],
         "objectif : la propriété texte « objectif » manque ou est vide"),
        ("a text too long", [objectif((1, 0), 1, "cle", "é" * 81)],
         "objectif : le texte fait 162 octets, 160 au plus"),
        ("a straight quote", [objectif((1, 0), 1, "cle", 'Le "bois"')],
         "objectif : le texte ne peut avoir ni guillemet droit"),
        ("a line end", [objectif((1, 0), 1, "cle", "Le&#10;bois")],
         "objectif : le texte ne peut avoir ni guillemet droit"),
    ]

    def test_each_fault_of_a_step_is_named_and_nothing_is_written(self):
        for quoi, changements, attendu in self.CAS:
            with self.subTest(quoi):
                self.ecrire(plan(*changements).replace("&amp;#10;", "&#10;"))
                code, messages = self.compiler()
                self.assertEqual(code, 1, messages)
                self.assertIn(attendu, messages)
                self.assertFalse(os.path.exists(self.niveau + "O"))


def plan(*changements):
    """A Plan with changes applied: each a function of the Plan."""
    p = Plan()
    for ch in changements:
        ch(p)
    return p.texte()


def cellule(ecran, r, c, car):
    return lambda p: p.changer(ecran, r, c, car)


def ennemis(*liste):
    def f(p):
        p.ennemis = list(liste)
    return f


O, E = (0, 0), (1, 0)     # the west and east screens of the fixture


def remplacer(avant, apres):
    return lambda texte: texte.replace(avant, apres, 1)


class Refus(Fixture):
    """Each fault names the map and where in it, exits 1 and writes nothing."""

    CAS = [
        # (what, map text, expected message)
        ("tile of no tileset", plan(lambda p: p.gids.update({(7, 5): 500})),
         "calque « cases », écran (0, 0), case (7, 5) (tuile 7, 5 dans Tiled): tuile inconnue "
         "(gid 500"),
        ("a background tile painted as a cell", plan(lambda p: p.gids.update({(27, 5): 67})),
         "écran (1, 0), case (7, 5) (tuile 27, 5 dans Tiled): tuile inconnue (tuile 0 du jeu "
         "« fonds »"),
        ("a blank slot of the cell sheet", plan(lambda p: p.gids.update({(3, 3): 64})),
         "case (3, 3) (tuile 3, 3 dans Tiled): tuile inconnue (tuile 63 du jeu « cases »"),
        ("flipped tile", plan(lambda p: p.gids.update({(7, 5): 0x80000000 | GID_CODE[34]})),
         "case (7, 5) (tuile 7, 5 dans Tiled): tuile retournée"),
        ("cell painted where no screen is", plan(lambda p: p.gids.update({(45, 20): GID_CODE[34]})),
         "écran (2, 1), case (5, 5) (tuile 45, 20 dans Tiled): case peinte dans un écran sans fond"),
        ("enemy outside its screen", plan(ennemis((1, 620, 100))),
         "calque « ennemis », objet 100, écran (0, 0): l'ennemi de type 1 (sanglier) en (620, 100), "
         "de 32 x 32, sort de l'écran"),
        ("small enemy outside its screen", plan(ennemis((9, 100, 461))),
         "objet 100, écran (0, 0): l'ennemi de type 9 (chauve-souris) en (100, 461), de 22 x 20, "
         "sort"),
        ("enemy in a wall", plan(ennemis((4, 20, 200))),
         "objet 100, écran (0, 0): l'ennemi de type 4 (archer squelette) en (20, 200) empiète sur "
         "la case (0, 6), un mur (code 34)"),
        ("enemy in water", plan(ennemis((10, 190, 110))),
         "l'ennemi de type 10 (grenouille) en (190, 110) empiète sur la case (5, 3), de l'eau"),
        ("unknown enemy type", plan(ennemis(), lambda p: p.objets_ennemis.append(
            '<object id="7" name="ours" x="100" y="100" width="32" height="32"><properties>'
            '<property name="type" type="int" value="5"/></properties></object>')),
         "calque « ennemis », objet 7 « ours »: type d'ennemi 5 inconnu"),
        ("enemy without a type", plan(lambda p: p.objets_ennemis.append(
            '<object id="8" x="100" y="100" width="32" height="32"/>')),
         "calque « ennemis », objet 8: n'a pas de type"),
        ("enemy in a screen without background", plan(ennemis((1, 100, 600))),
         "objet 100, écran (0, 1): ennemi dans un écran sans fond"),
        ("enemy out of the world", plan(ennemis((1, 10300, 100))),
         "calque « ennemis », objet 100: est hors du monde, son coin haut-gauche en (10300, 100)"),
        ("enemy above the world", plan(ennemis((9, 100, -40))),
         "objet 100: est hors du monde, son coin haut-gauche en (100, -40)"),
        ("enemy near the start", plan(ennemis((1, 420, 300))),
         "objet 100, écran (0, 0): l'ennemi de type 1 (sanglier) est à 73 px du point de départ"),
        ("start point blocked", plan(cellule(O, 8, 10, "#")),
         "écran (0, 0), case (10, 8) (tuile 10, 8 dans Tiled): le point de départ (320, 240) doit "
         "être du sol libre"),
        ("no start screen", plan(lambda p: p.ecrans.pop((0, 0)), ennemis()),
         "calque « ecrans »: l'écran de départ (0, 0) n'a pas de fond"),
        ("unknown background", plan(lambda p: p.objets_ecrans.append(
            '<object id="9" x="640" y="480" width="640" height="480"><properties>'
            '<property name="fond" type="int" value="4"/></properties></object>')),
         "calque « ecrans », objet 9, écran (1, 1): le fond 4 n'existe pas"),
        ("background not on a screen", plan(lambda p: p.objets_ecrans.append(
            '<object id="9" gid="%d" x="650" y="960" width="640" height="480"/>' % GID_FOND[2])),
         "objet 9, écran (1, 1): un fond couvre exactement un écran : coin haut-gauche en "
         "(640, 480) et taille 640 x 480, or il est en (650, 480)"),
        ("two backgrounds on a screen", plan(lambda p: p.objets_ecrans.append(
            '<object id="9" name="Doublon" gid="%d" x="0" y="480" width="640" height="480"/>'
            % GID_FOND[2])),
         "calque « ecrans », objet 9 « Doublon », écran (0, 0): cet écran a déjà un fond"),
        ("background out of the world", plan(lambda p: p.objets_ecrans.append(
            '<object id="9" gid="%d" x="10240" y="480" width="640" height="480"/>' % GID_FOND[2])),
         "calque « ecrans », objet 9: est hors du monde"),
        ("an enemy tile in the screens' layer", plan(lambda p: p.objets_ecrans.append(
            '<object id="9" gid="%d" x="640" y="992" width="32" height="32"/>' % GID_ENNEMI[1])),
         "calque « ecrans », objet 9: n'est pas un fond"),
        ("edges do not line up", plan(cellule(E, 8, 0, "#")),
         "écran (0, 0), case (19, 8) (tuile 19, 8 dans Tiled): cette case du bord droit est du sol "
         "mais fait face à un mur : écran (1, 0), case (0, 8)"),
        ("edge open to an undesigned screen", plan(cellule(O, 14, 4, ".")),
         "écran (0, 0), case (4, 14) (tuile 4, 14 dans Tiled): cette case du bord bas est du sol et "
         "mène à l'écran (0, 1), qui n'a pas de fond"),
        ("way in against a wall", plan(cellule(E, 7, 1, "#")),
         "écran (1, 0), case (0, 7) (tuile 20, 7 dans Tiled): le passage par ce bord arrive contre "
         "un mur"),
        ("merchant off the top of the screen", plan(cellule(E, 6, 6, "."), cellule(E, 2, 6, "S")),
         "écran (1, 0), case (6, 2) (tuile 26, 2 dans Tiled): comptoir : le marchand (64 x 75"),
        ("merchant in a wall", plan(cellule(E, 3, 8, "#")),
         "écran (1, 0), case (6, 6) (tuile 26, 6 dans Tiled): comptoir : le marchand se tiendrait "
         "sur la case (8, 3), un mur"),
        ("not well-formed", plan()[:5000], "ce n'est pas un XML bien formé (le fichier s'arrête"),
        ("not a map", '<?xml version="1.0"?>\n<tileset name="x"/>\n', "monde.tmx: ce n'est pas une carte"),
        ("cells not saved as CSV", remplacer('encoding="csv"', 'encoding="base64" compression="zlib"')(plan()),
         "monde.tmx: le calque « cases » n'est pas enregistré en CSV"),
        ("a layer we do not know", plan(lambda p: setattr(
            p, "calques_en_plus", ' <objectgroup id="4" name="notes"/>\n')),
         "monde.tmx: calque « notes »: calque inconnu"),
        ("the cells are not a tile layer", remplacer(
            '<layer id="2" name="cases"', '<layer id="2" name="sol"')(plan()),
         "calque « cases »: la carte n'a pas ce calque"),
        ("a map of another size", remplacer('width="320" height="240" tilewidth',
                                            'width="300" height="240" tilewidth')(plan()),
         "monde.tmx: carte: la carte doit être orthogonale, de taille fixe, de 320 x 240 cases"),
        ("a tileset that is missing", remplacer("tuiles/ennemis.tsx", "tuiles/perdu.tsx")(plan()),
         "tuiles/perdu.tsx: fichier introuvable"),
    ]

    def test_each_fault_is_named_and_nothing_is_written(self):
        os.makedirs(os.path.dirname(self.niveau))
        anciens = {self.niveau: "old level\n", self.niveau + "M": "old companion\n"}
        for chemin, texte in anciens.items():
            with open(chemin, "w") as f:
                f.write(texte)
        for quoi, texte, attendu in self.CAS:
            with self.subTest(quoi):
                self.ecrire(texte)
                code, messages = self.compiler()
                self.assertEqual(code, 1, messages)
                self.assertIn(attendu, messages)
                # the faulty line names the map file first
                faute = [m for m in messages.splitlines() if attendu in m][0]
                self.assertTrue(faute.startswith(self.carte) or faute.startswith(
                    os.path.join(self.dossier, "tuiles")), faute)
                self.assertIn("monde non écrit", messages)
                for chemin, texte in anciens.items():
                    with open(chemin) as f:
                        self.assertEqual(f.read(), texte)
                self.assertEqual(sorted(os.listdir(os.path.dirname(self.niveau))), ["0", "0M"])

    def test_a_malformed_map_names_line_and_column(self):
        self.ecrire(plan().replace("<objectgroup id=\"1\"", "<objectgroup id=\"1\" <", 1))
        code, messages = self.compiler()
        self.assertEqual(code, 1)
        self.assertRegex(messages, re.escape(self.carte) + r":7:\d+: ce n'est pas un XML bien formé")


class Avertissements(Fixture):
    """Faults that do not stop the compiler: it writes and says why it frowns."""

    CAS = [
        ("enemy where the party comes in", plan(ennemis((1, 640 + 40, 230))),
         "objet 100, écran (1, 0): attention : l'ennemi de type 1 (sanglier) est à 8 px de l'entrée"),
        ("tall tree over the floor", plan(cellule(O, 5, 10, "T")),
         "écran (0, 0), case (10, 5) (tuile 10, 5 dans Tiled): attention : le tronc de ce grand arbre"),
        ("a screen out of reach", plan(lambda p: p.ecrans.update({(3, 3): [2, ["#" * 20] * 15]})),
         "calque « ecrans », écran (3, 3): attention : cet écran est hors d'atteinte"),
    ]

    def test_each_warning_is_named_and_the_world_is_written(self):
        for quoi, texte, attendu in self.CAS:
            with self.subTest(quoi):
                self.ecrire(texte)
                code, messages = self.compiler()
                self.assertEqual(code, 0, messages)
                self.assertIn(attendu, messages)
                self.assertTrue(os.path.exists(self.niveau))
                os.remove(self.niveau)


class Parcours(unittest.TestCase):
    """What the walk from the start counts as passable.

    The east screen is cut by a wall down column 2 with one gap at row 8;
    the test is whether the walk gets past it.
    """

    CAS = [
        # (what fills the gap, changes to the west screen, gets past?, what it shows)
        (".", [], True, "an open gap"),
        ("D", [], False, "a door and no key"),
        ("D", [(5, 12, "k")], True, "a door and a key before it"),
        ("B", [], True, "a bush is cut"),
        ("~", [(6, 11, "S")], True, "water, flown over with the cloud from the shop"),
        ("~", [], False, "water and no shop"),
        ("~", [(6, 11, "S"), (2, 10, ".")], False, "water, a shop, but no gold to pay"),
    ]

    def test_rules_of_the_walk(self):
        p = Plan().changer((1, 0), 6, 6, ".")
        for r in range(1, 14):
            p.changer((1, 0), r, 2, "#")
        mur = p.ecrans[(1, 0)][1]
        for bouche, changements, passe, quoi in self.CAS:
            with self.subTest(quoi):
                q = Plan()
                for c, r, car in changements:
                    q.changer((0, 0), r, c, car)
                q.ecrans[(1, 0)][1] = list(mur)
                q.changer((1, 0), 8, 2, bouche)
                ecrans = {k: ecran_de(g, *k) for k, (_, g) in q.ecrans.items()}
                vus, _ = monde.explorer(ecrans)
                self.assertEqual(any(v[:2] == (1, 0) and v[2] > 2 for v in vus), passe)


def ecran_de(grille, col, lig):
    e = monde.Ecran(col, lig, 2)
    e.codes = [[LEGENDE[ch] for ch in rang] for rang in grille]
    return e


class MondeLivre(unittest.TestCase):
    """The world we ship."""

    @classmethod
    def setUpClass(cls):
        rapport = monde.Rapport()
        cls.ecrans = monde.lire_carte(CARTE, rapport)
        monde.verifier_monde(cls.ecrans, rapport)
        cls.rapport = rapport

    def test_compiles_without_error_or_warning(self):
        self.assertEqual(self.rapport.erreurs, [])
        self.assertEqual(self.rapport.avertissements, [])
        self.assertGreaterEqual(len(self.ecrans), 16)

    def test_the_compiler_makes_the_shipped_files_byte_for_byte(self):
        with tempfile.TemporaryDirectory() as d:
            niveau = os.path.join(d, "0")
            r = subprocess.run([sys.executable, COMPILATEUR, "--niveau", niveau], cwd=RACINE,
                               capture_output=True, text=True)
            self.assertEqual(r.returncode, 0, r.stderr)
            for nom in ("0", "0M", "0O"):
                with open(os.path.join(d, nom), "rb") as f, \
                        open(os.path.join(RACINE, "data", "level", nom), "rb") as livre:
                    self.assertEqual(f.read(), livre.read(), "data/level/%s" % nom)

    def test_every_screen_is_reachable_from_the_start(self):
        vus, info = monde.explorer(self.ecrans)
        atteints = {(c, r) for c, r, _, _ in vus}
        self.assertEqual(sorted(set(self.ecrans) - atteints), [])
        self.assertTrue(info["vol"], "the cloud cannot be bought")
        self.assertGreaterEqual(info["portes"], 1, "no door is ever opened")

    def test_start_is_free_and_quiet(self):
        depart = self.ecrans[(0, 0)]
        for c, r in monde.cases_sous(monde.DEPART):
            self.assertEqual(monde.classe(depart.code(c, r)), monde.SOL)
        for en in depart.ennemis:
            self.assertGreaterEqual(monde.distance(en.rect, monde.DEPART), 150)

    def test_water_hides_a_reward(self):
        a_pied, _ = monde.explorer(self.ecrans, nuage=False)
        en_vol, _ = monde.explorer(self.ecrans)
        recompenses = [v for v in en_vol - a_pied
                       if self.ecrans[v[:2]].code(*v[2:]) in (monde.CODE_BLOC, monde.CODE_CLE)]
        self.assertTrue(recompenses, "nothing is reached only over water")

    def atteints_a_pied(self, ouvertes):
        """Screens walked to from the start, without the cloud, through the open doors only."""
        vus, pile = set(), [(0, 0, monde.DEPART[0] // 32, monde.DEPART[1] // 32)]
        while pile:
            p = pile.pop()
            if p in vus:
                continue
            vus.add(p)
            col, lig, c, r = p
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                ncol, nlig = col + (c + dx) // 20, lig + (r + dy) // 15
                nc, nr = (c + dx) % 20, (r + dy) % 15
                e = self.ecrans.get((ncol, nlig))
                if e is None:
                    continue
                code = e.code(nc, nr)
                if code == monde.CODE_PORTE and (ncol, nlig) not in ouvertes:
                    continue
                if monde.classe(code) == monde.SOL or code in (monde.CODE_BUISSON, monde.CODE_BLOC,
                                                              monde.CODE_PORTE):
                    pile.append((ncol, nlig, nc, nr))
        return {v[:2] for v in vus}

    def test_the_quest_follows_the_walk(self):
        """Each step lies where the steps before it let the party walk, a door
        step has a key in hand, and the last step is the treasury's guardian."""
        etapes = sorted((e.objectif.ordre, k) for k, e in self.ecrans.items() if e.objectif)
        self.assertGreaterEqual(len(etapes), 4)
        ouvertes, cles = set(), 0
        for _, k in etapes:
            o = self.ecrans[k].objectif
            self.assertIn(k, self.atteints_a_pied(ouvertes), o.texte)
            if o.genre == "cle":
                cles += 1
            elif o.genre == "porte":
                self.assertGreaterEqual(cles, 1, o.texte)
                cles -= 1
                ouvertes.add(k)
        self.assertEqual(self.ecrans[etapes[0][1]].objectif.texte,
                         "Trouvez la clé cachée dans le bois, au sud du village")
        fin = self.ecrans[etapes[-1][1]]
        self.assertEqual((fin.nom, fin.objectif.texte), ("Le trésor", "Vainquez le gardien du trésor"))

    def test_every_door_guards_something(self):
        """Walling up any one door leaves something out of reach."""
        vus, _ = monde.explorer(self.ecrans)
        portes = [v for v in vus if self.ecrans[v[:2]].code(*v[2:]) == monde.CODE_PORTE]
        self.assertTrue(portes, "no door on the way")
        for col, lig, c, r in portes:
            with self.subTest(ecran=(col, lig), case=(c, r)):
                mure = copy.copy(self.ecrans[(col, lig)])
                mure.codes = [list(rang) for rang in mure.codes]
                mure.codes[r][c] = 34
                sans, _ = monde.explorer({**self.ecrans, (col, lig): mure})
                self.assertLess(len(sans), len(vus))

    def test_enemy_types(self):
        types = {en.type for e in self.ecrans.values() for en in e.ennemis}
        self.assertTrue({1, 3, 4, 9, 10} <= types, types)

    def test_every_screen_is_named(self):
        self.assertEqual([e.titre for e in self.ecrans.values() if not e.nom], [])


class JeuxDeTuiles(unittest.TestCase):
    """The tilesets the map uses: generated, complete, and found from any checkout."""

    def test_the_committed_tilesets_are_what_the_generator_makes(self):
        attendus = jeu_de_tuiles.fichiers(os.path.join(RACINE, "data"), TUILES)
        for nom, octets in sorted(attendus.items()):
            with self.subTest(nom):
                with open(os.path.join(TUILES, nom), "rb") as f:
                    self.assertTrue(f.read() == octets, "%s is stale: run python3 "
                                    "tools/monde/jeu_de_tuiles.py" % nom)

    def test_each_cell_code_has_one_tile(self):
        codes = [c for nom in ("cases", "arbres") for c in sorted(gids_du_jeu(nom, "code"))]
        self.assertEqual(sorted(codes), list(range(1, 61)))
        self.assertEqual(sorted(GID_FOND), list(monde.FONDS))
        self.assertEqual(sorted(GID_ENNEMI), sorted(monde.TAILLES))

    def test_every_path_is_relative_and_leads_to_a_file(self):
        fichiers = [(CARTE, "tileset", "source")] + [
            (os.path.join(TUILES, n), "image", "source") for n in os.listdir(TUILES)
            if n.endswith(".tsx")]
        vus = 0
        for fichier, balise, attribut in fichiers:
            for el in ET.parse(fichier).getroot().iter(balise):
                chemin = el.get(attribut)
                if chemin is None:
                    continue
                vus += 1
                with self.subTest(fichier=os.path.basename(fichier), chemin=chemin):
                    self.assertFalse(os.path.isabs(chemin))
                    cible = os.path.normpath(os.path.join(os.path.dirname(fichier), chemin))
                    self.assertTrue(cible.startswith(RACINE + os.sep))
                    self.assertTrue(os.path.isfile(cible))
        self.assertGreater(vus, 4)


@unittest.skipIf(shutil.which("tiled") is None, "Tiled is not installed (apt-get install tiled)")
class OuvertParTiled(unittest.TestCase):
    """Tiled itself reads the map: what it exports holds our layers and objects."""

    @classmethod
    def setUpClass(cls):
        cls.dossier = tempfile.mkdtemp(prefix="tiled-")
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen",
                   XDG_RUNTIME_DIR=cls.dossier, HOME=cls.dossier)
        cls.sorties = {}
        # Tiled writes the tilesets' paths relative to where it exports
        ailleurs = os.path.relpath(ICI, cls.dossier).replace(os.sep, "/") + "/"
        for genre in ("json", "tmx"):
            cible = os.path.join(cls.dossier, "monde." + genre)
            r = subprocess.run(["tiled", "--export-map", genre, CARTE, cible], env=env,
                               capture_output=True, text=True, timeout=120)
            texte = None
            if os.path.exists(cible):
                with open(cible, encoding="utf-8") as f:
                    texte = f.read().replace('"' + ailleurs, '"')
            cls.sorties[genre] = (r.returncode, texte, r.stderr)
        cls.version = subprocess.run(["tiled", "--version"], env=env, capture_output=True,
                                     text=True).stdout

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.dossier)

    def test_the_export_holds_the_layers_and_objects(self):
        code, texte, erreurs = self.sorties["json"]
        self.assertEqual(code, 0, erreurs)
        export = json.loads(texte)
        calques = {c["name"]: c for c in export["layers"]}
        self.assertEqual([(c["name"], c["type"]) for c in export["layers"]],
                         [("ecrans", "objectgroup"), ("cases", "tilelayer"),
                          ("ennemis", "objectgroup")])
        rapport = monde.Rapport()
        ecrans = monde.lire_carte(CARTE, rapport)
        self.assertEqual(len(calques["ecrans"]["objects"]), len(ecrans))
        self.assertEqual(len(calques["ennemis"]["objects"]),
                         sum(len(e.ennemis) for e in ecrans.values()))
        self.assertEqual(sorted(o["name"] for o in calques["ecrans"]["objects"]),
                         sorted(e.nom for e in ecrans.values()))
        # Tiled reads the same cells as the compiler
        carte = monde.tmx.lire(CARTE)
        self.assertEqual(calques["cases"]["data"], carte.calques[1].gids)
        self.assertEqual([os.path.normpath(os.path.join(self.dossier, t["source"]))
                          for t in export["tilesets"]],
                         [os.path.join(TUILES, "%s.tsx" % n) for n in PREMIERS])

    def test_saving_in_tiled_changes_nothing(self):
        """The map is kept as Tiled writes it, so a save in Tiled makes no noise in a diff."""
        if "1.8." not in self.version:
            self.skipTest("another Tiled (%s) writes its own version numbers" % self.version.strip())
        code, texte, erreurs = self.sorties["tmx"]
        self.assertEqual(code, 0, erreurs)
        with open(CARTE, encoding="utf-8") as f:
            self.assertTrue(f.read() == texte, "monde.tmx is not as Tiled saves it")


if __name__ == "__main__":
    unittest.main()
