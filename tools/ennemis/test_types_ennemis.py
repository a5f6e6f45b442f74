#!/usr/bin/env python3
"""Tests of the table of the enemy types and of what reads it.

    python3 tools/ennemis/test_types_ennemis.py [--releve PROGRAMME] [-v]

With --releve (CTest gives it zalor-releve-ennemis), the game's own table is
also set beside this reading of the table, row by row.
"""

import contextlib
import io
import os
import re
import subprocess
import sys
import tempfile
import unittest

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [ICI, os.path.join(os.path.dirname(ICI), "gen")]
import types_ennemis  # noqa: E402
import ennemis  # noqa: E402  (the drawings of the picture generator)
import personnages  # noqa: E402

# The program printing the game's table, taken off the command line before
# unittest reads it.
RELEVE = None
if "--releve" in sys.argv:
    _k = sys.argv.index("--releve")
    RELEVE = os.path.abspath(sys.argv[_k + 1])
    del sys.argv[_k:_k + 2]

with open(types_ennemis.TABLE, encoding="utf-8") as _f:
    TEXTE = _f.read()
LIGNES = TEXTE.splitlines()
# Line numbers (from 1) of the column names and of the first two rows.
_UTILES = [n for n, l in enumerate(LIGNES, 1) if l.strip() and not l.lstrip().startswith("#")]
COLONNES, RANG1, RANG2 = _UTILES[0], _UTILES[1], _UTILES[2]


def modifie(numero_ligne, colonne=None, valeur=None, ligne=None):
    """The committed table with one line replaced, or one field of it."""
    lignes = list(LIGNES)
    if ligne is None:
        champs = lignes[numero_ligne - 1].split(",")
        champs[types_ennemis.NOMS_COLONNES.index(colonne)] = " " + valeur
        ligne = ",".join(champs)
    lignes[numero_ligne - 1] = ligne
    return "\n".join(lignes) + "\n"


def champ(numero_ligne, colonne):
    return LIGNES[numero_ligne - 1].split(",")[types_ennemis.NOMS_COLONNES.index(colonne)].strip()


class Lecture(unittest.TestCase):
    """The reader takes the committed table and refuses a faulty one, naming the line."""

    def test_the_committed_table_reads_as_the_tools_see_it(self):
        self.assertEqual(types_ennemis.lire(TEXTE), types_ennemis.TYPES)

    def test_faults_are_refused_with_their_line(self):
        entete = LIGNES[COLONNES - 1]
        cas = [
            ("a column renamed", modifie(COLONNES, ligne=entete.replace("vitesse,", "allure,")),
             COLONNES, "la ligne des colonnes doit être"),
            ("a field missing", modifie(RANG1, ligne=LIGNES[RANG1 - 1].rsplit(",", 1)[0]),
             RANG1, "22 colonnes, il en faut 23"),
            ("a number that is none", modifie(RANG1, "numero", "un"), RANG1,
             "colonne numero : « un » n'est pas un nombre entier"),
            ("a number with a sign", modifie(RANG1, "numero", "+1"), RANG1,
             "colonne numero : « +1 » n'est pas un nombre entier"),
            ("type 0", modifie(RANG1, "numero", "0"), RANG1, "colonne numero : 0 hors de [1, 99]"),
            ("wider than the screen", modifie(RANG2, "largeur", "641"), RANG2,
             "colonne largeur : 641 hors de [1, 640]"),
            ("no hit point", modifie(RANG2, "points_de_vie", "0"), RANG2, "colonne points_de_vie"),
            ("six behaviour codes", modifie(RANG1, "comportements", "1 5 6 7 8 9"), RANG1,
             "colonne comportements : 6 codes, au plus 5"),
            ("behaviour code 0", modifie(RANG1, "comportements", "1 0"), RANG1,
             "colonne comportements : 0 hors de [1, 99]"),
            ("a projectile without pictures", modifie(RANG1, "tir", "9"), RANG1,
             "colonne tir : 9 hors de [0, 8]"),
            ("a side unknown", modifie(RANG2, "camp", "amis"), RANG2,
             "colonne camp : « amis » n'est pas l'un de : ennemis, marchand"),
            ("a facing unknown", modifie(RANG2, "orientation", "nord"), RANG2, "colonne orientation"),
            ("neither yes nor no", modifie(RANG2, "butin", "parfois"), RANG2,
             "colonne butin : « parfois » n'est pas l'un de : oui, non"),
            ("a colour of five digits", modifie(RANG1, "couleur_carte", "8f563"), RANG1,
             "colonne couleur_carte"),
            ("a type out of order", modifie(RANG2, "numero", champ(RANG1, "numero")), RANG2,
             "vient après le type"),
            ("a name taken", modifie(RANG2, "nom", champ(RANG1, "nom")), RANG2, "est déjà pris"),
            ("a name that would run on in the header", modifie(RANG2, "nom", "totem\\"), RANG2,
             "colonne nom : « totem\\ » : un nom de 1 à 40 lettres"),
            ("an appellation that would end the header's string",
             modifie(RANG1, "appellation", 'un "sanglier"'), RANG1,
             "colonne appellation : « un \"sanglier\" » : un nom de 1 à 40 lettres"),
        ]
        for quoi, texte, numero_ligne, message in cas:
            with self.subTest(quoi):
                with self.assertRaises(types_ennemis.ErreurTable) as e:
                    types_ennemis.lire(texte, "t.csv")
                self.assertIn("t.csv:%d: " % numero_ligne, str(e.exception))
                self.assertIn(message, str(e.exception))

    def test_a_table_without_rows_or_column_names_is_refused(self):
        for quoi, texte, message in [
                ("no row", "\n".join(LIGNES[:COLONNES]), "aucun type"),
                ("comments only", "# rien\n", "pas de ligne des colonnes")]:
            with self.subTest(quoi):
                with self.assertRaisesRegex(types_ennemis.ErreurTable, message):
                    types_ennemis.lire(texte, "t.csv")


class Entete(unittest.TestCase):
    """The game's header: written from the table, and found stale when it is not."""

    def test_the_check_tells_a_stale_header_from_a_fresh_one(self):
        ancien = types_ennemis.ENTETE
        bavard = io.StringIO()
        with tempfile.TemporaryDirectory() as d, contextlib.redirect_stdout(bavard), \
                contextlib.redirect_stderr(bavard):
            types_ennemis.ENTETE = os.path.join(d, "TypesEnnemis.h")
            try:
                self.assertEqual(types_ennemis.main(["--verifier"]), 1, "no header at all")
                self.assertEqual(types_ennemis.main([]), 0)
                with open(types_ennemis.ENTETE, encoding="utf-8") as f:
                    self.assertEqual(f.read(), types_ennemis.entete(types_ennemis.TYPES))
                self.assertEqual(types_ennemis.main(["--verifier"]), 0)
                with open(types_ennemis.ENTETE, "a", encoding="utf-8") as f:
                    f.write("// edited by hand\n")
                self.assertEqual(types_ennemis.main(["--verifier"]), 1)
                self.assertEqual(os.listdir(d), ["TypesEnnemis.h"], "no temporary file left")
            finally:
                types_ennemis.ENTETE = ancien


def _mots(t):
    """The columns of a row the game holds, worded as zalor-releve-ennemis words them."""
    def on(v):
        return "oui" if v else "non"
    return {
        "numero": str(t.numero), "largeur": str(t.largeur), "hauteur": str(t.hauteur),
        "points_de_vie": str(t.points_de_vie), "vitesse": str(t.vitesse),
        "comportements": ",".join(map(str, t.comportements)), "agressif": on(t.agressif),
        "tir": str(t.tir), "periode_action": str(t.periode_action),
        "periode_tir": str(t.periode_tir), "camp": t.camp, "orientation": t.orientation,
        "en_marche": on(t.en_marche), "marche_toujours": on(t.marche_toujours),
        "cache_au_repos": on(t.cache_au_repos), "vitesse_saut": str(t.vitesse_saut),
        "butin": on(t.butin), "gardien": on(t.gardien), "appellation": t.appellation,
    }


@unittest.skipIf(RELEVE is None, "no --releve PROGRAMME")
class LeJeu(unittest.TestCase):
    """The game's compiled table, printed by the game's code, is the tools' reading."""

    def test_the_game_holds_every_row_as_the_tools_read_it(self):
        sortie = subprocess.run([RELEVE], capture_output=True, text=True, check=True).stdout
        # "colonne=valeur" pairs; a value runs on to the next " colonne=".
        jeu = [dict(re.findall(r"(\w+)=(.*?)(?= \w+=|$)", l)) for l in sortie.splitlines()
               if l.strip()]
        self.assertEqual([r.get("numero") for r in jeu],
                         [str(t.numero) for t in types_ennemis.TYPES], "the same types, in order")
        for lu, t in zip(jeu, types_ennemis.TYPES):
            with self.subTest(type=t.numero):
                self.assertEqual(lu, _mots(t))


class Images(unittest.TestCase):
    """The picture generator has a drawing for every row, at the row's picture size,
    and the types leave the players' picture sets alone."""

    def test_every_row_is_drawn_at_its_picture_size(self):
        jeux = ennemis.jeux_ennemis()
        self.assertEqual(list(jeux), [t.numero for t in types_ennemis.TYPES])
        for t in types_ennemis.TYPES:
            with self.subTest(type=t.numero):
                self.assertEqual(len(jeux[t.numero]), 20)
                self.assertEqual({(i.w, i.h) for i in jeux[t.numero]}, {t.taille_images})

    def test_types_and_players_share_the_picture_sets_without_gap(self):
        numeros = {t.numero for t in types_ennemis.TYPES}
        self.assertEqual(numeros & set(personnages.JEUX), set())
        tous = numeros | set(personnages.JEUX)
        self.assertEqual(tous, set(range(max(tous) + 1)))


if __name__ == "__main__":
    unittest.main()
