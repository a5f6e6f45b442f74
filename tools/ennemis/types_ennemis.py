#!/usr/bin/env python3
"""The enemy types of ZALOR, read from their one table.

tools/ennemis/types_ennemis.csv holds one row per type (its columns are
described at its top).  Every tool takes the types from here (TYPES, in the
table's order): the world compiler, the tilesets and the picture of the map,
the picture generator and its checker.  The game takes them from
src/world/TypesEnnemis.h, which this script writes from the same table:

    python3 tools/ennemis/types_ennemis.py              writes the header
    python3 tools/ennemis/types_ennemis.py --verifier   fails if the header is stale
"""

import argparse
import csv
import os
import re
import sys
from dataclasses import dataclass

ICI = os.path.dirname(os.path.abspath(__file__))
RACINE = os.path.dirname(os.path.dirname(ICI))
TABLE = os.path.join(ICI, "types_ennemis.csv")
ENTETE = os.path.join(RACINE, "src", "world", "TypesEnnemis.h")

NB_COMPORTEMENTS = 5    # behaviour slots of an enemy (Ennemi::comportements)
NB_TIRS = 9             # projectile kinds that have pictures (data/projectile/0-8)
CAMPS = {"ennemis": "Camp::ENNEMIS", "marchand": "Camp::MARCHAND"}
ORIENTATIONS = {"bas": "Orientation::BAS", "gauche": "Orientation::GAUCHE",
                "droite": "Orientation::DROITE", "haut": "Orientation::HAUT"}
OUI_NON = {"oui": True, "non": False}


class ErreurTable(ValueError):
    """A fault of the table, already worded as 'file:line: what'."""


@dataclass(frozen=True)
class TypeEnnemi:
    numero: int
    nom: str
    appellation: str
    largeur: int
    hauteur: int
    largeur_images: int
    hauteur_images: int
    points_de_vie: int
    vitesse: int
    comportements: tuple
    agressif: bool
    tir: int
    periode_action: int
    periode_tir: int
    camp: str
    orientation: str
    en_marche: bool
    marche_toujours: bool
    cache_au_repos: bool
    vitesse_saut: int
    butin: bool
    couleur_carte: int
    gardien: bool

    @property
    def taille(self):
        return (self.largeur, self.hauteur)

    @property
    def taille_images(self):
        return (self.largeur_images, self.hauteur_images)


# --- reading ------------------------------------------------------------------

def entier(bas, haut):
    def lire(texte):
        if not re.fullmatch(r"-?[0-9]{1,7}", texte):
            raise ValueError("« %s » n'est pas un nombre entier" % texte)
        v = int(texte)
        if not bas <= v <= haut:
            raise ValueError("%d hors de [%d, %d]" % (v, bas, haut))
        return v
    return lire


def mot(choix):
    def lire(texte):
        if texte not in choix:
            raise ValueError("« %s » n'est pas l'un de : %s" % (texte, ", ".join(choix)))
        return texte
    return lire


def oui_non(texte):
    return OUI_NON[mot(OUI_NON)(texte)]


def nom(texte):
    # Letters, spaces, hyphens and apostrophes only: the name also lands in a
    # comment of the game's header, and the appellation in one of its strings.
    if not 1 <= len(texte) <= 40 or not all(c.isalpha() or c in " -'" for c in texte):
        raise ValueError("« %s » : un nom de 1 à 40 lettres, espaces, traits d'union ou "
                         "apostrophes" % texte)
    return texte


def comportements(texte):
    codes = [entier(1, 99)(c) for c in texte.split()]
    if len(codes) > NB_COMPORTEMENTS:
        raise ValueError("%d codes, au plus %d" % (len(codes), NB_COMPORTEMENTS))
    return tuple(codes + [0] * (NB_COMPORTEMENTS - len(codes)))


def couleur(texte):
    if len(texte) != 6 or any(c not in "0123456789abcdef" for c in texte):
        raise ValueError("« %s » n'est pas une couleur de 6 chiffres hexadécimaux (8f563b)" % texte)
    return int(texte, 16)


# The columns, in the table's order, with the reader of each.
COLONNES = (
    ("numero", entier(1, 99)), ("nom", nom), ("appellation", nom),
    ("largeur", entier(1, 640)), ("hauteur", entier(1, 480)),
    ("largeur_images", entier(1, 640)), ("hauteur_images", entier(1, 480)),
    ("points_de_vie", entier(1, 100000)), ("vitesse", entier(0, 1000)),
    ("comportements", comportements), ("agressif", oui_non),
    ("tir", entier(0, NB_TIRS - 1)),
    ("periode_action", entier(1, 600000)), ("periode_tir", entier(1, 600000)),
    ("camp", mot(CAMPS)), ("orientation", mot(ORIENTATIONS)),
    ("en_marche", oui_non), ("marche_toujours", oui_non),
    ("cache_au_repos", oui_non), ("vitesse_saut", entier(-1000, 1000)),
    ("butin", oui_non), ("couleur_carte", couleur), ("gardien", oui_non),
)
NOMS_COLONNES = [c for c, _ in COLONNES]


def lire(texte, fichier="types_ennemis.csv"):
    """The rows of a table's text, checked; ErreurTable at the first fault."""
    types, entete = [], None
    for n, ligne in enumerate(texte.splitlines(), 1):
        if not ligne.strip() or ligne.lstrip().startswith("#"):
            continue
        champs = [c.strip() for c in next(csv.reader([ligne]))]
        lieu = "%s:%d" % (fichier, n)
        if entete is None:
            if champs != NOMS_COLONNES:
                raise ErreurTable("%s: la ligne des colonnes doit être : %s"
                                  % (lieu, ", ".join(NOMS_COLONNES)))
            entete = champs
            continue
        if len(champs) != len(COLONNES):
            raise ErreurTable("%s: %d colonnes, il en faut %d" % (lieu, len(champs), len(COLONNES)))
        valeurs = {}
        for (colonne, lecteur), champ in zip(COLONNES, champs):
            try:
                valeurs[colonne] = lecteur(champ)
            except ValueError as e:
                raise ErreurTable("%s: colonne %s : %s" % (lieu, colonne, e)) from None
        t = TypeEnnemi(**valeurs)
        if types and t.numero <= types[-1].numero:
            raise ErreurTable("%s: le type %d vient après le type %d : un nouveau type prend le "
                              "numéro libre suivant, à la fin" % (lieu, t.numero, types[-1].numero))
        if any(t.nom == u.nom for u in types):
            raise ErreurTable("%s: le nom « %s » est déjà pris" % (lieu, t.nom))
        types.append(t)
    if entete is None:
        raise ErreurTable("%s: pas de ligne des colonnes" % fichier)
    if not types:
        raise ErreurTable("%s: aucun type" % fichier)
    return types


def charger(chemin=TABLE):
    try:
        with open(chemin, encoding="utf-8") as f:
            return lire(f.read(), os.path.relpath(chemin))
    except (OSError, UnicodeDecodeError) as e:
        raise SystemExit("types_ennemis.py : table illisible : %s" % e) from None
    except ErreurTable as e:
        raise SystemExit(str(e)) from None


TYPES = charger()
PAR_NUMERO = {t.numero: t for t in TYPES}


# --- the game's header ------------------------------------------------------------

def _cpp(t):
    """Designated initialisers of one row, in TypeEnnemi's order (world/TypeEnnemi.h)."""
    def b(v):
        return "true" if v else "false"
    return [
        ".numero = %d" % t.numero, '.appellation = "%s"' % t.appellation,
        ".largeur = %d" % t.largeur, ".hauteur = %d" % t.hauteur,
        ".pointsDeVie = %d" % t.points_de_vie, ".vitesseMax = %d" % t.vitesse,
        ".comportements = {%s}" % ", ".join(map(str, t.comportements)),
        ".agressif = %s" % b(t.agressif), ".typeTir = %d" % t.tir,
        ".periodeAction = %d" % t.periode_action, ".periodeTir = %d" % t.periode_tir,
        ".camp = %s" % CAMPS[t.camp], ".orientation = %s" % ORIENTATIONS[t.orientation],
        ".enMouvement = %s" % b(t.en_marche), ".marcheToujours = %s" % b(t.marche_toujours),
        ".cacheAuRepos = %s" % b(t.cache_au_repos), ".vitesseSaut = %d" % t.vitesse_saut,
        ".laisseButin = %s" % b(t.butin), ".gardien = %s" % b(t.gardien),
    ]


def entete(types):
    """The text of src/world/TypesEnnemis.h for these rows."""
    lignes = [
        "// The enemy types, one row each: written by tools/ennemis/types_ennemis.py",
        "// from the table tools/ennemis/types_ennemis.csv. Change the table and run",
        "// the script; never edit this file (CTest ennemis.entete checks it).",
        "#pragma once",
        "",
        '#include "characters/Objet.h"',
        '#include "world/TypeEnnemi.h"',
        "",
        "inline constexpr TypeEnnemi TABLE_TYPES_ENNEMIS[] = {",
    ]
    for t in types:
        lignes.append("    // %s" % t.nom)
        champs = _cpp(t)
        morceaux = [c + "," for c in champs[:-1]] + [champs[-1] + "},"]
        ligne = "    {" + morceaux[0]
        for m in morceaux[1:]:
            if len(ligne) + 1 + len(m) > 100:
                lignes.append(ligne)
                ligne = "     " + m
            else:
                ligne += " " + m
        lignes.append(ligne)
    lignes.append("};")
    return "\n".join(lignes) + "\n"


def main(argv=None):
    p = argparse.ArgumentParser(description="Écrit la table des types d'ennemis du jeu.")
    p.add_argument("--verifier", action="store_true",
                   help="vérifie que %s est à jour, sans rien écrire" % os.path.relpath(ENTETE, RACINE))
    args = p.parse_args(argv)
    texte = entete(TYPES)
    if args.verifier:
        try:
            with open(ENTETE, encoding="utf-8") as f:
                a_jour = f.read() == texte
        except OSError:
            a_jour = False
        if not a_jour:
            print("%s n'est pas celui de la table : lancez python3 tools/ennemis/types_ennemis.py"
                  % os.path.relpath(ENTETE, RACINE), file=sys.stderr)
            return 1
        print("%s : à jour (%d types)" % (os.path.relpath(ENTETE, RACINE), len(TYPES)))
        return 0
    tmp = ENTETE + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(texte)
        f.flush()
        os.fsync(f.fileno())
    os.replace(tmp, ENTETE)
    print("%s : %d types" % (os.path.relpath(ENTETE, RACINE), len(TYPES)), file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
