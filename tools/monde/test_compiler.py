#!/usr/bin/env python3
"""Tests of the world compiler and of the shipped world.

    python3 tools/monde/test_compiler.py [-v]
"""

import copy
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ICI = os.path.dirname(os.path.abspath(__file__))
RACINE = os.path.dirname(os.path.dirname(ICI))
COMPILATEUR = os.path.join(ICI, "compiler.py")
sys.path.insert(0, ICI)
import compiler as monde  # noqa: E402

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
# file lines: 1 'fond', 2 'carte', 3..17 grid rows 0..14, 18 'fin', 19.. enemies
LIGNE_GRILLE = 3
LIGNE_FIN = 18


def texte_ecran(fond, grille, ennemis):
    return "fond %d\ncarte\n%s\nfin\n%s" % (fond, "\n".join(grille),
                                           "".join("ennemi %d %d %d\n" % e for e in ennemis))


class Fixture(unittest.TestCase):
    """A source folder with the real legend and the two screens above."""

    def setUp(self):
        self.dossier = tempfile.mkdtemp(prefix="monde-")
        self.source = os.path.join(self.dossier, "source")
        os.makedirs(os.path.join(self.source, "ecrans"))
        shutil.copy(os.path.join(ICI, "legende.txt"), self.source)
        self.niveau = os.path.join(self.dossier, "level", "0")
        self.ecrire("c00_l00.txt", texte_ecran(3, OUEST, [(9, 500, 60)]))
        self.ecrire("c01_l00.txt", texte_ecran(7, EST, [(4, 400, 300), (10, 100, 400)]))

    def tearDown(self):
        shutil.rmtree(self.dossier)

    def ecrire(self, nom, texte):
        with open(os.path.join(self.source, "ecrans", nom), "w") as f:
            f.write(texte)

    def compiler(self):
        r = subprocess.run([sys.executable, COMPILATEUR, "--source", self.source,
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
            legende = {".": 0, "#": 34, "~": 15, "$": 35, "S": 45, "k": 25}
            self.assertEqual(lu, [[legende[ch] for ch in rang] for rang in grille])
        vide = bloc(5, 9)
        self.assertEqual(vide, ["2"] + ["0"] * 300 + ["-"])

        with open(self.niveau + "M", newline="") as f:
            self.assertEqual(f.read(), "pnj(9, 0, 500, 60);\n"
                                       "pnj(4, 1, 400, 300);\n"
                                       "pnj(10, 1, 100, 400);\n")


def changer(grille, r, c, car):
    g = list(grille)
    g[r] = g[r][:c] + car + g[r][c + 1:]
    return g


class Refus(Fixture):
    """Each fault names file:line:column, exits non-zero and writes nothing."""

    CAS = [
        # (what, west screen text, east screen text, expected file, expected message)
        ("unknown character",
         texte_ecran(3, changer(OUEST, 5, 7, "Z"), []), None,
         "c00_l00.txt:%d:8: unknown character 'Z'" % (LIGNE_GRILLE + 5)),
        ("row too short",
         texte_ecran(3, OUEST[:2] + [OUEST[2][:19]] + OUEST[3:], []), None,
         "c00_l00.txt:%d:20: grid row has 19 columns" % (LIGNE_GRILLE + 2)),
        ("row too long",
         texte_ecran(3, OUEST[:2] + [OUEST[2] + "#"] + OUEST[3:], []), None,
         "c00_l00.txt:%d:21: grid row has 21 columns" % (LIGNE_GRILLE + 2)),
        ("row missing",
         texte_ecran(3, OUEST[:14], []), None,
         "c00_l00.txt:%d:1: the grid has 14 rows" % (LIGNE_FIN - 1)),
        ("enemy outside the screen",
         texte_ecran(3, OUEST, [(1, 620, 100)]), None,
         "c00_l00.txt:%d:10: enemy type 1 at (620, 100) size 32x32 leaves" % (LIGNE_FIN + 1)),
        ("small enemy outside the screen",
         texte_ecran(3, OUEST, [(9, 100, 461)]), None,
         "c00_l00.txt:%d:10: enemy type 9 at (100, 461) size 22x20 leaves" % (LIGNE_FIN + 1)),
        ("enemy in a wall",
         texte_ecran(3, OUEST, [(4, 20, 200)]), None,
         "c00_l00.txt:%d:10: enemy type 4 at (20, 200) stands in wall" % (LIGNE_FIN + 1)),
        ("enemy in water",
         texte_ecran(3, OUEST, [(10, 190, 110)]), None,
         "c00_l00.txt:%d:11: enemy type 10 at (190, 110) stands in water" % (LIGNE_FIN + 1)),
        ("unknown enemy type",
         texte_ecran(3, OUEST, [(5, 100, 100)]), None,
         "c00_l00.txt:%d:8: unknown enemy type 5" % (LIGNE_FIN + 1)),
        ("enemy near the start",
         texte_ecran(3, OUEST, [(1, 420, 300)]), None,
         "c00_l00.txt:%d:10: enemy type 1 is 73 px from the start point" % (LIGNE_FIN + 1)),
        ("start point blocked",
         texte_ecran(3, changer(OUEST, 8, 10, "#"), []), None,
         "c00_l00.txt:%d:11: the start point (320, 240) must be free" % (LIGNE_GRILLE + 8)),
        ("unknown background",
         texte_ecran(4, OUEST, []), None,
         "c00_l00.txt:1:6: background 4 does not exist"),
        ("edges do not line up",
         None, texte_ecran(7, changer(EST, 8, 0, "#"), []),
         "c00_l00.txt:%d:20: east edge cell is floor but faces wall" % (LIGNE_GRILLE + 8)),
        ("edge open to an undesigned screen",
         texte_ecran(3, changer(OUEST, 14, 4, "."), []), None,
         "c00_l00.txt:%d:5: south edge cell is floor but leads to screen (0, 1)"
         % (LIGNE_GRILLE + 14)),
        ("merchant off the top of the screen",
         None, texte_ecran(7, changer(changer(EST, 6, 6, "."), 2, 6, "S"), []),
         "c01_l00.txt:%d:7: shop counter: the merchant" % (LIGNE_GRILLE + 2)),
        ("merchant in a wall",
         None, texte_ecran(7, changer(EST, 3, 8, "#"), []),
         "c01_l00.txt:%d:7: shop counter: the merchant would stand on wall"
         % (LIGNE_GRILLE + 6)),
    ]

    def test_each_fault_is_named_and_nothing_is_written(self):
        os.makedirs(os.path.dirname(self.niveau))
        anciens = {self.niveau: "old level\n", self.niveau + "M": "old companion\n"}
        for chemin, texte in anciens.items():
            with open(chemin, "w") as f:
                f.write(texte)
        for quoi, ouest, est, attendu in self.CAS:
            with self.subTest(quoi):
                self.ecrire("c00_l00.txt", ouest or texte_ecran(3, OUEST, []))
                self.ecrire("c01_l00.txt", est or texte_ecran(7, EST, []))
                code, messages = self.compiler()
                self.assertNotEqual(code, 0)
                self.assertIn(attendu, messages)
                for chemin, texte in anciens.items():
                    with open(chemin) as f:
                        self.assertEqual(f.read(), texte)
                self.assertEqual(sorted(os.listdir(os.path.dirname(self.niveau))), ["0", "0M"])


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
        mur = changer(EST, 6, 6, ".")
        for r in range(1, 14):
            mur = changer(mur, r, 2, "#")
        for bouche, changements, passe, quoi in self.CAS:
            with self.subTest(quoi):
                ouest = list(OUEST)
                for c, r, car in changements:
                    ouest = changer(ouest, r, c, car)
                ecrans = {(0, 0): ecran_de(ouest, 0, 0),
                          (1, 0): ecran_de(changer(mur, 8, 2, bouche), 1, 0)}
                vus, _ = monde.explorer(ecrans)
                self.assertEqual(any(v[:2] == (1, 0) and v[2] > 2 for v in vus), passe)


def ecran_de(grille, col, lig):
    e = monde.Ecran("fixture", col, lig)
    legende = monde.lire_legende(os.path.join(ICI, "legende.txt"), monde.Rapport())
    e.fond = 2
    e.codes = [[legende[ch] for ch in rang] for rang in grille]
    return e


class MondeLivre(unittest.TestCase):
    """The world we ship."""

    @classmethod
    def setUpClass(cls):
        rapport = monde.Rapport()
        cls.ecrans = monde.lire_monde(ICI, rapport)
        monde.verifier_monde(cls.ecrans, rapport)
        cls.rapport = rapport

    def test_compiles_without_error_or_warning(self):
        self.assertEqual([str(e) for e in self.rapport.erreurs], [])
        self.assertEqual(self.rapport.avertissements, [])
        self.assertGreaterEqual(len(self.ecrans), 16)

    def test_shipped_files_are_the_compiled_source(self):
        with open(os.path.join(RACINE, "data", "level", "0"), newline="") as f:
            self.assertEqual(f.read(), monde.texte_niveau(self.ecrans))
        with open(os.path.join(RACINE, "data", "level", "0M"), newline="") as f:
            self.assertEqual(f.read(), monde.texte_compagnon(self.ecrans))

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


if __name__ == "__main__":
    unittest.main()
