#!/usr/bin/env python3
"""How long a blind player lasts in ZALOR, in both difficulties, measured.

    python3 tools/survie/survie.py [--jeu build/release/zalor] [--graines 20]
                                   [--route FICHIER] [--classes 0,1,2,3]
                                   [--detail] [--taches 6]

Two measures, each over the seeds 1 to N, once in "Normale" and once in
"Découverte" (a DIFFICULTE 1 line in the recording's head):

- the route: a scenario's key presses after its menus (by default
  tools/survie/route.scenario, the way of tests/replays/porte.scenario to the
  first door; porte.scenario itself may be given), played by a Guerrier:
  how many reach the first door and open it, and when each one fell;
- standing still: each class walks down to the second screen (the gardens,
  where a bat lives) and stands there for three minutes: how many are still
  up, and when the others fell.

Every run is a recording made from a scenario (tools/enregistrement) and
replayed headless by the game (--rejouer F --rapide) on a data tree of links
to data/ without its settings; the game's own lines tell the deaths
("Mort du personnage 0 (temps T)"), the door ("Porte ouverte par le
personnage 0 (temps T)") and where the game ended ("Etat final : carte C").
A game of one player ends at its first death, so a run counts up to it.
Times are seconds of play, from the choice of the class.
"""

import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile

ICI = os.path.dirname(os.path.abspath(__file__))
RACINE = os.path.dirname(os.path.dirname(ICI))
sys.path.insert(0, os.path.join(RACINE, "tools", "enregistrement"))
import generer  # noqa: E402  (scenario -> recording)

CLASSES = ("Guerrier", "Mage", "Voleur", "Conjurateur")
DEUXIEME_ECRAN = 16     # the gardens, below the village
IMMOBILE_MS = 180000    # three minutes
# The clock of a recording made by generer.py: its first frame starts at
# HORLOGE + 16 ms, and an event at scenario time t falls in the frame whose
# game time is about t + that.
DEBUT_HORLOGE = generer.HORLOGE + generer.DUREE_TRAME

# A contact prints its direction without a line end before what follows it.
MORT = re.compile(r"Mort du personnage 0 \(temps (\d+)\)$")
PORTE = re.compile(r"Porte ouverte par le personnage 0 \(temps (\d+)\)$")
FINAL = re.compile(r"^Etat final : carte (\d+)")


def tete(graine, classe):
    """The menus of every run: JOUER, "1 J", the class; and where play begins (ms)."""
    lignes = ["graine %d" % graine, "attendre 1500", "touche ESPACE", "attendre 1200",
              "touche ESPACE", "attendre 800"]
    for _ in range(classe):
        lignes += ["touche S", "attendre 200"]
    lignes.append("touche ESPACE")
    texte = "\n".join(lignes) + "\n"
    s = generer.Scenario()
    s.lire(texte)
    return texte, s.temps


def corps(texte):
    """A scenario's presses after its menus: a scenario that chooses its seed
    starts with JOUER, "1 J" and its class (three presses of ESPACE), left out."""
    lignes = texte.splitlines()
    if not any(l.split("#", 1)[0].split()[:1] == ["graine"] for l in lignes):
        return texte
    vues = 0
    for i, ligne in enumerate(lignes):
        if ligne.split("#", 1)[0].split()[:2] == ["touche", "ESPACE"]:
            vues += 1
            if vues == 3:
                return "\n".join(lignes[i + 1:]) + "\n"
    raise SystemExit("le scénario ne choisit pas de classe par trois appuis sur ESPACE")


def enregistrement(texte, decouverte):
    s = generer.Scenario()
    s.lire(texte)
    zrec = s.texte()
    if decouverte:
        entete = "HORLOGE %d\n" % generer.HORLOGE
        zrec = zrec.replace(entete, entete + "DIFFICULTE 1\n", 1)
    return zrec


def jouer(jeu, zrec):
    """Replays a recording on a fresh tree; the game's standard output."""
    dossier = tempfile.mkdtemp(prefix="zalor-survie-")
    try:
        os.mkdir(os.path.join(dossier, "data"))
        for nom in os.listdir(os.path.join(RACINE, "data")):
            if nom not in ("systeme", "difficulte"):
                os.symlink(os.path.join(RACINE, "data", nom), os.path.join(dossier, "data", nom))
        chemin = os.path.join(dossier, "partie.zrec")
        with open(chemin, "w", encoding="utf-8") as f:
            f.write(zrec)
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy",
                   SDL_RENDER_DRIVER="software")
        sortie = subprocess.run([jeu, "--rejouer", chemin, "--rapide"], cwd=dossier, env=env,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=False)
        return sortie.stdout.decode("utf-8", "replace")
    finally:
        shutil.rmtree(dossier, ignore_errors=True)


class Partie:
    """What one run told: its first death, the door, the screen it ended on."""

    def __init__(self, sortie, debut):
        self.mort = None    # s of play
        self.porte = None
        self.carte = None
        for ligne in sortie.splitlines():
            m = MORT.search(ligne)
            if m and self.mort is None:
                self.mort = (int(m.group(1)) - debut) / 1000.0
            m = PORTE.search(ligne)
            if m and self.mort is None and self.porte is None:
                self.porte = (int(m.group(1)) - debut) / 1000.0
            m = FINAL.match(ligne)
            if m:
                self.carte = int(m.group(1))


def lancer(jeu, corps_route, graine, classe, decouverte):
    texte, debut = tete(graine, classe)
    sortie = jouer(jeu, enregistrement(texte + corps_route, decouverte))
    return Partie(sortie, debut + DEBUT_HORLOGE)


def secondes(s):
    return ("%.1f s" % s).replace(".", ",")


def morts(parties):
    liste = ["%s (graine %d)" % (secondes(p.mort), g) for g, p in parties if p.mort is not None]
    return "aucune mort" if not liste else "%d morts : %s" % (len(liste), ", ".join(liste))


def main(args):
    a = argparse.ArgumentParser(description="Survie d'un joueur à l'aveugle, dans les deux difficultés.")
    a.add_argument("--jeu", default=os.path.join(RACINE, "build", "release", "zalor"))
    a.add_argument("--graines", type=int, default=20)
    a.add_argument("--route", default=os.path.join(ICI, "route.scenario"))
    a.add_argument("--classes", default="0,1,2,3", help="les classes immobiles (0 à 3)")
    a.add_argument("--detail", action="store_true", help="une ligne par partie")
    a.add_argument("--taches", type=int, default=6, help="parties jouées à la fois")
    o = a.parse_args(args)
    if not os.access(o.jeu, os.X_OK):
        raise SystemExit("pas de jeu à %s (construisez-le d'abord)" % o.jeu)
    if not 1 <= o.graines <= 1000 or not 1 <= o.taches <= 64:
        raise SystemExit("--graines de 1 à 1000, --taches de 1 à 64")
    classes = [int(c) for c in o.classes.split(",") if c.strip()]
    if any(c not in range(4) for c in classes):
        raise SystemExit("--classes : des nombres de 0 à 3")
    with open(o.route, encoding="utf-8") as f:
        route = corps(f.read())
    immobile = "touche S 2600\nattendre 1000\nattendre %d\n" % IMMOBILE_MS
    graines = range(1, o.graines + 1)
    modes = (("Normale", False), ("Découverte", True))

    travaux = {}
    with concurrent.futures.ThreadPoolExecutor(o.taches) as pool:
        for nom, d in modes:
            for g in graines:
                travaux[("route", d, 0, g)] = pool.submit(lancer, o.jeu, route, g, 0, d)
                for c in classes:
                    travaux[("immobile", d, c, g)] = pool.submit(lancer, o.jeu, immobile, g, c, d)
        resultats = {k: f.result() for k, f in travaux.items()}

    print("Route %s (Guerrier), graines 1 à %d" % (os.path.relpath(o.route, RACINE), o.graines))
    for nom, d in modes:
        parties = [(g, resultats[("route", d, 0, g)]) for g in graines]
        portes = sum(1 for _, p in parties if p.porte is not None)
        print("  %-11s: %2d/%d à la première porte ; %s" % (nom, portes, o.graines, morts(parties)))
        if o.detail:
            for g, p in parties:
                print("    graine %2d : %s, %s, fin sur l'écran %s" % (
                    g, "porte à " + secondes(p.porte) if p.porte is not None else "pas de porte",
                    "mort à " + secondes(p.mort) if p.mort is not None else "debout", p.carte))
    print("Immobile %d s sur le deuxième écran (les jardins), graines 1 à %d"
          % (IMMOBILE_MS // 1000, o.graines))
    for nom, d in modes:
        for c in classes:
            parties = [(g, resultats[("immobile", d, c, g)]) for g in graines]
            debout = sum(1 for _, p in parties if p.mort is None and p.carte == DEUXIEME_ECRAN)
            ailleurs = sum(1 for _, p in parties if p.mort is None and p.carte != DEUXIEME_ECRAN)
            texte = "  %-11s: %-11s %2d/%d debout ; %s" % (nom, CLASSES[c], debout, o.graines,
                                                          morts(parties))
            if ailleurs:
                texte += " ; %d hors du deuxième écran" % ailleurs
            print(texte)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
