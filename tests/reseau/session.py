#!/usr/bin/env python3
"""A game across four machines, as real processes on the loopback: a host
and three clients, each driven by a script of key presses (--pilote).

Players 2 and 3 join at the title; everyone picks a class from their own
machine; players 2 and 3 walk and strike; player 3 leaves mid-game; a
fourth machine joins late, catches up and takes player 3 on; the host ends
the game. Every machine records what it played, and every recording must
replay alone to the same digest as the host's. Random datagrams thrown at
the host's port on the way change nothing.

    session.py ZALOR RACINE [--relais [--delai MS --ecart MS]] [--flux] [--mal-predire] [--quatre]
               [--lent]

With --relais the clients reach the host through relais.py, which delays
every datagram by 80 ms +- 20 ms (or --delai +- --ecart) and loses 5 % of
them (seeded); the game must still agree on every machine. By default
every machine runs the play itself (rollback); --flux has the host stream
its frames instead, --mal-predire has every machine guess the others wrong
on purpose every frame. Each machine's figures are printed
(bench/reseau.py gathers them).
"""

import os
import re
import socket
import subprocess
import sys
import contextlib
import random
import tempfile
import threading
import time

ICI = os.path.dirname(os.path.abspath(__file__))
# --lent (the sanitizer tree): every wait for a line or an end is longer.
LENT = 4 if "--lent" in sys.argv else 1

# Frames of the host's stream (a client's script counts the frames it plays).
HOTE = """
90 Space bas
96 Space haut          # JOUER
170 S bas
174 S haut
190 S bas
194 S haut             # 3 J
230 Space bas
234 Space haut
300 Space bas          # player 1: Guerrier
304 Space haut
480 Space bas          # nothing: player 2 and 3 choose on their machines
484 Space haut
1700 quitter
"""

# Choices are pressed more than once: a press that reaches the host before
# that player's class screen is lost, and a later one lands on another
# player's screen (which only its own player moves) or in play (a blow).
CLIENT_A = """
360 S bas
364 S haut             # Mage
380 Space bas
384 Space haut
420 Space bas
424 Space haut
460 Space bas
464 Space haut
620 S bas              # south for two seconds
740 S haut
760 D bas
800 D haut
820 Space bas
824 Space haut
860 Space bas
864 Space haut
1300 A bas
1380 A haut
"""

CLIENT_B = """
430 Space bas          # Guerrier
434 Space haut
480 Space bas
484 Space haut
530 Space bas
534 Space haut
620 D bas
700 D haut
720 Space bas
724 Space haut
900 quitter            # leaves mid-game
"""

CLIENT_C = """
1250 W bas
1320 W haut
1350 Space bas
1354 Space haut
1400 D bas
1450 D haut
"""


# --quatre: the host chooses four players, and a fourth machine D, joined at
# the title, picks its class after B and plays to the end: four machines in
# play at once till B leaves.
HOTE_QUATRE = HOTE.replace("194 S haut             # 3 J", "194 S haut\n210 S bas\n214 S haut             # 4 J")

CLIENT_D = """
560 Space bas          # Guerrier
564 Space haut
600 Space bas
604 Space haut
640 Space bas
644 Space haut
700 W bas              # north, then east, striking
760 W haut
780 D bas
840 D haut
860 Space bas
864 Space haut
1000 A bas
1060 A haut
1100 Space bas
1104 Space haut
"""


@contextlib.contextmanager
def dossier_essai(prefixe):
    """A temporary folder for one test; kept, under another name, when
    ZALOR_GARDER is set in the environment (to look at its files after)."""
    if os.environ.get("ZALOR_GARDER"):
        yield tempfile.mkdtemp(prefix=prefixe + "garde-")
    else:
        with tempfile.TemporaryDirectory(prefix=prefixe) as tmp:
            yield tmp


def compter(fichier):
    """The frames a recording holds so far (0 while it is not there)."""
    try:
        with open(fichier) as f:
            return sum(1 for l in f if l.startswith("T"))
    except OSError:
        return 0


def port_libre():
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def arbre(racine, dossier):
    """A data tree of symbolic links to the shipped one, with a settings file of its own."""
    os.makedirs(os.path.join(dossier, "data"))
    for nom in os.listdir(os.path.join(racine, "data")):
        if nom not in ("systeme", "systeme-reseau"):
            os.symlink(os.path.join(racine, "data", nom), os.path.join(dossier, "data", nom))
    return os.path.join(dossier, "data")


class Machine:
    def __init__(self, zalor, racine, tmp, nom, pilote, arguments, dossier=None):
        """`dossier`: the folder (data tree and settings) of an earlier run to start from again."""
        self.nom = nom
        if dossier is None:
            self.dossier = os.path.join(tmp, nom)
            donnees = arbre(racine, self.dossier)
        else:
            self.dossier = dossier
            donnees = os.path.join(dossier, "data")
        self.enregistrement = os.path.join(self.dossier, nom + ".zrec")
        self.mesures = os.path.join(self.dossier, nom + ".mesures")
        chemin_pilote = os.path.join(self.dossier, nom + ".pilote")
        with open(chemin_pilote, "w") as f:
            f.write(pilote)
        self.journal = open(os.path.join(self.dossier, nom + ".log"), "w+")
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        self.processus = subprocess.Popen(
            [zalor, "--donnees", donnees, "--enregistrer", self.enregistrement,
             "--pilote", chemin_pilote, "--mesures-reseau", self.mesures] + arguments,
            cwd=self.dossier, stdout=self.journal, stderr=subprocess.STDOUT, env=env)

    def texte(self):
        self.journal.flush()
        with open(self.journal.name) as f:
            return f.read()

    def attendre_ligne(self, motif, delai):
        fin = time.time() + delai
        while time.time() < fin:
            if re.search(motif, self.texte(), re.M):
                return True
            if self.processus.poll() is not None:
                break
            time.sleep(0.05)
        return bool(re.search(motif, self.texte(), re.M))

    def finir(self, delai):
        try:
            return self.processus.wait(delai)
        except subprocess.TimeoutExpired:
            self.processus.kill()
            self.processus.wait()
            return None


def parasites(port, nombre=400, duree=4.0):
    """Random datagrams at the host's port, a bounded number over a few seconds."""
    hasard = random.Random(3)
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
        for _ in range(nombre):
            s.sendto(bytes(hasard.randrange(256) for _ in range(hasard.randrange(1, 200))),
                     ("127.0.0.1", port))
            time.sleep(duree / nombre)


def rejouer(zalor, racine, tmp, fichier):
    dossier = tempfile.mkdtemp(dir=tmp)
    donnees = arbre(racine, dossier)
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    sortie = subprocess.run([zalor, "--donnees", donnees, "--rejouer", fichier, "--rapide"],
                            cwd=dossier, env=env, capture_output=True, text=True, timeout=120 * LENT)
    return sortie.returncode, sortie.stdout


def empreinte(fichier):
    with open(fichier) as f:
        m = re.search(r"^EMPREINTE ([0-9a-f]{16})$", f.read(), re.M)
    return m.group(1) if m else None


def trames(fichier):
    with open(fichier) as f:
        return [l for l in f.read().splitlines() if not l.startswith(("EMPREINTE", "FIN"))]


def mesures(fichier):
    valeurs = {}
    if os.path.exists(fichier):
        for ligne in open(fichier):
            cle, _, valeur = ligne.strip().partition("=")
            valeurs[cle] = float(valeur)
    return valeurs


def main():
    zalor, racine = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    relais = "--relais" in sys.argv
    lien = []
    for option in ("--delai", "--ecart"):
        if option in sys.argv:
            lien += [option, sys.argv[sys.argv.index(option) + 1]]
    communs = [o for o in ("--mal-predire",) if o in sys.argv]
    propres_hote = ["--flux"] if "--flux" in sys.argv else []
    quatre = "--quatre" in sys.argv
    fautes = []

    def verifier(condition, message):
        if not condition:
            fautes.append(message)
        return condition

    with dossier_essai("zalor-reseau-") as tmp:
        port = port_libre()
        cible = port
        relai = None
        if relais:
            cible = port_libre()
            relai = subprocess.Popen([sys.executable, os.path.join(ICI, "relais.py"), str(cible),
                                      str(port), "--graine", "7", "--duree", str(90 * LENT)] + lien)
        hote = Machine(zalor, racine, tmp, "hote", HOTE_QUATRE if quatre else HOTE,
                       ["--heberger", str(port)] + propres_hote + communs)
        machines = [hote]
        try:
            if not verifier(hote.attendre_ligne(r"^En attente de joueurs sur le port %d$" % port, 15 * LENT),
                            "l'hôte n'écoute pas"):
                raise RuntimeError
            adresse = "127.0.0.1:%d" % cible
            a = Machine(zalor, racine, tmp, "a", CLIENT_A, ["--rejoindre", adresse] + communs)
            machines.append(a)
            verifier(a.attendre_ligne(r"^Connecté à 127\.0\.0\.1:%d, joueur 2$" % cible, 10 * LENT),
                     "A n'est pas le joueur 2")
            # Datagrams that are no game's change nothing.
            threading.Thread(target=parasites, args=(port,), daemon=True).start()
            b = Machine(zalor, racine, tmp, "b", CLIENT_B, ["--rejoindre", adresse] + communs)
            machines.append(b)
            verifier(b.attendre_ligne(r"^Connecté à .*, joueur 3$", 10 * LENT), "B n'est pas le joueur 3")
            d = None
            if quatre:
                d = Machine(zalor, racine, tmp, "d", CLIENT_D, ["--rejoindre", adresse] + communs)
                machines.append(d)
                verifier(d.attendre_ligne(r"^Connecté à .*, joueur 4$", 10 * LENT), "D n'est pas le joueur 4")
            # C comes once B has gone and the game is well on.
            verifier(hote.attendre_ligne(r"^Joueur 3 a quitté la partie$", 40 * LENT),
                     "l'hôte n'a pas vu partir le joueur 3")
            time.sleep(2.5)
            c = Machine(zalor, racine, tmp, "c", CLIENT_C, ["--rejoindre", adresse] + communs)
            machines.append(c)
            verifier(c.attendre_ligne(r"^Connecté à .*, joueur 3$", 10 * LENT),
                     "C n'a pas repris le joueur 3")
            statuts = {m.nom: m.finir(90 * LENT) for m in machines}
        finally:
            for m in machines:
                m.finir(1)
            if relai:
                relai.kill()
                relai.wait()

        for nom, statut in statuts.items():
            verifier(statut == 0, "%s a fini avec le statut %s" % (nom, statut))
        journal_hote = hote.texte()
        verifier(re.search(r"^Joueur 2 : 127\.0\.0\.1:\d+$", journal_hote, re.M), "pas de joueur 2")
        verifier(len(re.findall(r"^Joueur 3 : ", journal_hote, re.M)) == 2, "le joueur 3 n'a pas été pris deux fois")
        suivis = (a, c, d) if quatre else (a, c)
        for m in suivis:
            verifier("L'hôte a quitté la partie" in m.texte(), m.nom + " n'a pas vu partir l'hôte")
            verifier("Désynchronisation" not in m.texte(), m.nom + " s'est désynchronisé")
        # Only the host keeps the game: a machine that joins never writes a save.
        for m in (a, b, c):
            verifier(not os.path.exists(os.path.join(m.dossier, "data", "sauvegarde")),
                     m.nom + " a écrit une sauvegarde")
        verifier(os.path.exists(os.path.join(hote.dossier, "data", "sauvegarde")),
                 "l'hôte n'a pas sauvegardé sa partie")

        # The remote players moved: their words hold actions in the host's recording.
        mots = [l.split()[4:] for l in trames(hote.enregistrement) if l.startswith("T ") and len(l.split()) == 8]
        for j, nom in ((1, "2"), (2, "3")) + (((3, "4"),) if quatre else ()):
            verifier(any(int(m[j]) & 0xFF for m in mots), "le joueur %s n'a rien joué" % nom)

        # Every recording replays alone to the digest it holds, and the host's,
        # A's and C's hold the same; B's is the beginning of the host's.
        attendue = empreinte(hote.enregistrement)
        verifier(attendue is not None, "l'hôte n'a pas d'empreinte de jeu")
        for m in machines:
            if not verifier(os.path.exists(m.enregistrement), m.nom + " n'a rien enregistré"):
                continue
            statut, sortie = rejouer(zalor, racine, tmp, m.enregistrement)
            propre = empreinte(m.enregistrement)
            verifier(statut == 0 and propre and ("Empreinte : " + propre) in sortie and
                     "Rejeu different" not in sortie,
                     "%s ne se rejoue pas à son empreinte (%s, statut %s) : %s" %
                     (m.nom, propre, statut, sortie[-300:]))
            if m is not b:
                verifier(propre == attendue, "%s : empreinte %s, l'hôte %s" % (m.nom, propre, attendue))
        if quatre:
            # Players 2, 3 and 4 all moved within a few seconds of play: four
            # machines in play at once.
            jeu = [m for m in mots if int(m[0]) & 0x20000]
            ensemble = any(all(any(int(m[j]) & 0xFF for m in jeu[i:i + 300]) for j in (1, 2, 3))
                           for i in range(0, max(1, len(jeu) - 300), 30))
            verifier(ensemble, "les quatre joueurs n'ont pas joué ensemble")
        debut = trames(b.enregistrement) if os.path.exists(b.enregistrement) else []
        # (Each machine keeps the frames of play it knows for sure: B's file
        # may stop a second of play before the frame it left in.)
        verifier(len(debut) > 800 and trames(hote.enregistrement)[:len(debut)] == debut,
                 "l'enregistrement de B n'est pas le début de celui de l'hôte (%d trames)" % len(debut))

        # The figures (bandwidth, latency, catching up) are printed, not
        # checked: bench/reseau.py measures them.
        for m in (hote, a, c):
            v = mesures(m.mesures)
            print("%s : %s" % (m.nom, " ".join("%s=%g" % kv for kv in sorted(v.items()))))
            if m is a:
                verifier(v.get("latences", 0) >= 1 or v.get("retour_latence_locale_max_ms", -1) >= 0,
                         m.nom + " n'a vu aucune de ses actions à l'écran")
            if "--mal-predire" in communs and m is not hote:
                verifier(v.get("retour_trames_rejouees", 0) > 100,
                         m.nom + " n'a presque rien rejoué en devinant faux")
        if fautes:
            for m in machines:
                print("--- %s" % m.nom)
                print(m.texte()[-1500:])
    for f in fautes:
        print("ÉCHEC : " + f)
    return 1 if fautes else 0


if __name__ == "__main__":
    sys.exit(main())
