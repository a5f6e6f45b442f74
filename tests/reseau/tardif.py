#!/usr/bin/env python3
"""Joining a game long under way, as real processes on the loopback: the
host plays its first frames without waiting (--sans-attente), so it is
more than 10,000 frames into its game within seconds; then a machine
joins, receives the whole stream so far at the host's bounded pace, checks
the host's digests of it as it plays it, and follows the game to its end.

The host's game has one player: the machine that joins is player 2 of a
one-player game, and is told it watches. Its recording must be the host's,
frame for frame, and replay alone to the same digest.

    tardif.py ZALOR RACINE [--relais]

With --relais the machine reaches the host through relais.py (80 ms +- 20,
5 % lost).
"""

import os
import re
import subprocess
import sys
import time

from session import Machine, compter, dossier_essai, empreinte, mesures, port_libre, rejouer, trames

ICI = os.path.dirname(os.path.abspath(__file__))
# --lent (the sanitizer tree): every wait for a line or a frame count is longer.
LENT = 4 if "--lent" in sys.argv else 1

RAPIDES = 10500  # the host's frames without waits
FIN = RAPIDES + 60 * 14

# One player (the count screen starts at 1 J); he walks about now and then.
HOTE = """
90 Space bas
96 Space haut          # JOUER
230 Space bas          # 1 J
234 Space haut
300 Space bas          # Guerrier
304 Space haut
""" + "".join("%d D bas\n%d D haut\n%d A bas\n%d A haut\n" % (t, t + 40, t + 300, t + 340)
              for t in range(600, RAPIDES, 1500)) + "%d quitter\n" % FIN

CLIENT = """
120 D bas
180 D haut
"""


def main():
    zalor, racine = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    relais = "--relais" in sys.argv
    fautes = []

    def verifier(condition, message):
        if not condition:
            fautes.append(message)
        return condition

    with dossier_essai("zalor-tardif-") as tmp:
        port = port_libre()
        cible = port
        relai = None
        if relais:
            cible = port_libre()
            relai = subprocess.Popen([sys.executable, os.path.join(ICI, "relais.py"), str(cible),
                                      str(port), "--graine", "11", "--duree", str(150 * LENT)])
        hote = Machine(zalor, racine, tmp, "hote", HOTE,
                       ["--heberger", str(port), "--sans-attente", str(RAPIDES)])
        machines = [hote]
        client = None
        try:
            if not verifier(hote.attendre_ligne(r"^En attente de joueurs sur le port %d$" % port, 15 * LENT),
                            "l'hôte n'écoute pas"):
                raise RuntimeError
            # Joined once the host is past 10,000 frames.
            fin = time.time() + 120 * LENT
            while compter(hote.enregistrement) < 10100 and time.time() < fin and hote.processus.poll() is None:
                time.sleep(0.1)
            deja = compter(hote.enregistrement)
            verifier(deja >= 10100, "l'hôte n'a joué que %d trames" % deja)
            client = Machine(zalor, racine, tmp, "tardif", CLIENT,
                             ["--rejoindre", " 127.0.0.1:%d " % cible])
            machines.append(client)
            verifier(client.attendre_ligne(r"^Connecté à 127\.0\.0\.1:%d, joueur 2$" % cible, 15 * LENT),
                     "le tardif n'est pas le joueur 2")
            verifier(client.attendre_ligne(r"^Vous regardez la partie$", 60 * LENT),
                     "le tardif n'a pas su qu'il regarde")
            statuts = {m.nom: m.finir(120 * LENT) for m in machines}
        finally:
            for m in machines:
                m.finir(1)
            if relai:
                relai.kill()
                relai.wait()

        for nom, statut in statuts.items():
            verifier(statut == 0, "%s a fini avec le statut %s" % (nom, statut))
        texte = client.texte()
        verifier("Désynchronisation" not in texte, "le tardif s'est désynchronisé")
        verifier(re.search(r"^L'hôte a quitté la partie$", texte, re.M), "le tardif n'a pas vu partir l'hôte")
        verifier("Connexion perdue" not in texte, "le tardif a cru perdre l'hôte")
        verifier(not re.search(r"^Joueur 2 a quitté la partie$", hote.texte(), re.M),
                 "l'hôte a laissé partir le tardif")
        attendue = empreinte(hote.enregistrement)
        verifier(attendue is not None, "l'hôte n'a pas d'empreinte de jeu")
        verifier(empreinte(client.enregistrement) == attendue,
                 "le tardif : empreinte %s, l'hôte %s" % (empreinte(client.enregistrement), attendue))
        lignes = trames(client.enregistrement)
        verifier(len(lignes) > deja and lignes == trames(hote.enregistrement),
                 "l'enregistrement du tardif n'est pas celui de l'hôte")
        statut, sortie = rejouer(zalor, racine, tmp, client.enregistrement)
        verifier(statut == 0 and attendue and ("Empreinte : " + attendue) in sortie,
                 "l'enregistrement du tardif ne se rejoue pas (%s) : %s" % (statut, sortie[-300:]))
        v = mesures(client.mesures)
        print("histoire : %d trames ; tardif : %s" % (deja, " ".join("%s=%g" % kv for kv in sorted(v.items()))))
        verifier(v.get("trames_rattrapees", 0) >= 10000, "le tardif n'a pas rattrapé l'histoire")
        if fautes:
            for m in machines:
                print("--- %s" % m.nom)
                print(m.texte()[-1500:])
    for f in fautes:
        print("ÉCHEC : " + f)
    return 1 if fautes else 0


if __name__ == "__main__":
    sys.exit(main())
