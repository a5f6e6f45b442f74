#!/usr/bin/env python3
"""The generator gives the same bytes on every run, and the data tree holds
what it gives: for the pictures of every enemy type (data/character/<n>/),
the map's tile of each, and for every sound effect (data/music/sound/),
each made twice here and set beside the committed file.

    python3 tools/gen/test_identique.py [-v]      (from anywhere)

Needs oggenc and oggdec (vorbis-tools), as generer.py does.
"""

import os
import shutil
import sys
import tempfile
import unittest

ICI = os.path.dirname(os.path.abspath(__file__))
RACINE = os.path.dirname(os.path.dirname(ICI))
sys.path[:0] = [ICI, os.path.join(os.path.dirname(ICI), "ennemis")]

import ennemis  # noqa: E402
import generer  # noqa: E402
import sons  # noqa: E402
import types_ennemis  # noqa: E402

DONNEES = os.path.join(RACINE, "data")


def lire(chemin):
    with open(chemin, "rb") as f:
        return f.read()


class Images(unittest.TestCase):
    def test_every_enemy_picture_is_made_alike_and_is_the_committed_one(self):
        premier = ennemis.jeux_ennemis()
        second = ennemis.jeux_ennemis()
        for t in types_ennemis.TYPES:
            for k, (a, b) in enumerate(zip(premier[t.numero], second[t.numero])):
                with self.subTest(type=t.numero, image=k):
                    octets = a.bmp()
                    self.assertEqual(octets, b.bmp(), "two runs, two pictures")
                    chemin = os.path.join(DONNEES, "character", str(t.numero), "%d.bmp" % k)
                    self.assertEqual(octets, lire(chemin),
                                     "%s is not what the generator makes: run "
                                     "python3 tools/gen/generer.py" % os.path.relpath(chemin, RACINE))


@unittest.skipIf(shutil.which("oggenc") is None or shutil.which("oggdec") is None,
                 "oggenc and oggdec (vorbis-tools) are missing")
class Sons(unittest.TestCase):
    def test_every_sound_is_made_alike_and_is_the_committed_one(self):
        premier = sons.effets_sonores()
        second = sons.effets_sonores()
        self.assertEqual(len(premier), len(second))
        with tempfile.TemporaryDirectory() as tmp:
            for k, (a, b) in enumerate(zip(premier, second)):
                with self.subTest(son=k):
                    self.assertEqual(a, b, "two runs, two different samples")
                    fichiers = []
                    for essai, ech in enumerate((a, b)):
                        cible = os.path.join(tmp, "%d-%d.ogg" % (k, essai))
                        generer.encoder_son(ech, cible, tmp, k, "son%d-%d" % (k, essai))
                        fichiers.append(lire(cible))
                    self.assertEqual(fichiers[0], fichiers[1], "two encodings, two files")
                    chemin = os.path.join(DONNEES, "music", "sound", "%d.ogg" % k)
                    self.assertEqual(fichiers[0], lire(chemin),
                                     "%s is not what the generator makes"
                                     % os.path.relpath(chemin, RACINE))


if __name__ == "__main__":
    unittest.main()
