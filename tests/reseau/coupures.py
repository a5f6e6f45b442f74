#!/usr/bin/env python3
"""Hiccups of a game across machines, as real processes on the loopback:
a host and a machine that joins through relais.py (80 ms +- 20, 5 % lost).

- the link is cut for 10 s: the machine keeps its seat (its player stands
  still, the host says it waits), both sides say the link is lost and back;
- the host itself stalls 5 s (stopped by a signal): nobody is dropped;
- the machine is killed and started again from the same settings: it takes
  its own player back;
- the host is killed: the machine says the link is lost and ends with
  status 4, never saying the host ended the game.

Every machine's recording is a beginning of the host's, frame for frame.

    coupures.py ZALOR RACINE
"""

import os
import re
import signal
import subprocess
import sys
import time

from session import Machine, compter, dossier_essai, port_libre, trames

ICI = os.path.dirname(os.path.abspath(__file__))
# --lent (the sanitizer tree): every wait for a line or a frame count is longer.
LENT = 4 if "--lent" in sys.argv else 1

HOTE = """
90 Space bas
96 Space haut          # JOUER
170 S bas
174 S haut             # 2 J
230 Space bas
234 Space haut
300 Space bas          # player 1: Guerrier
304 Space haut
20000 quitter
"""

CLIENT = """
360 S bas
364 S haut             # Mage
380 Space bas
384 Space haut
420 Space bas
424 Space haut
460 Space bas
464 Space haut
620 D bas
700 D haut
"""

# The same machine started again: it holds a key down while it plays on.
RETOUR = """
30 W bas
90 W haut
"""


def attendre(condition, delai):
    fin = time.time() + delai
    while time.time() < fin:
        if condition():
            return True
        time.sleep(0.05)
    return condition()


def main():
    zalor, racine = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    fautes = []

    def verifier(condition, message):
        if not condition:
            fautes.append(message)
        return condition

    def nombre(machine, motif):
        return len(re.findall(motif, machine.texte(), re.M))

    with dossier_essai("zalor-coupures-") as tmp:
        port, cible = port_libre(), port_libre()
        relai = subprocess.Popen([sys.executable, os.path.join(ICI, "relais.py"), str(cible),
                                  str(port), "--graine", "5", "--duree", str(200 * LENT), "--coupure", "10"])
        hote = Machine(zalor, racine, tmp, "hote", HOTE, ["--heberger", str(port)])
        machines = [hote]
        try:
            if not verifier(hote.attendre_ligne(r"^En attente de joueurs sur le port %d$" % port, 15 * LENT),
                            "l'hôte n'écoute pas"):
                raise RuntimeError
            adresse = "127.0.0.1:%d" % cible
            a = Machine(zalor, racine, tmp, "a", CLIENT, ["--rejoindre", adresse])
            machines.append(a)
            verifier(a.attendre_ligne(r"^Connecté à 127\.0\.0\.1:%d, joueur 2$" % cible, 15 * LENT),
                     "A n'est pas le joueur 2")
            verifier(attendre(lambda: compter(a.enregistrement) > 900, 60 * LENT), "A ne joue pas")

            # Ten seconds without a datagram either way.
            relai.send_signal(signal.SIGUSR1)
            verifier(hote.attendre_ligne(r"^Joueur 2 en attente$", 8 * LENT), "l'hôte ne dit pas que A attend")
            verifier(a.attendre_ligne(r"^Connexion perdue avec l'hôte…$", 8 * LENT), "A ne dit pas le lien perdu")
            verifier(a.attendre_ligne(r"^Connexion rétablie avec l'hôte$", 20 * LENT), "A ne dit pas le lien revenu")
            verifier(hote.attendre_ligne(r"^Joueur 2 est de retour$", 10 * LENT), "l'hôte ne dit pas A revenu")

            # The host stands still five seconds.
            time.sleep(2)
            perdues = nombre(a, r"^Connexion perdue avec l'hôte…$")
            hote.processus.send_signal(signal.SIGSTOP)
            time.sleep(5)
            hote.processus.send_signal(signal.SIGCONT)
            verifier(attendre(lambda: nombre(a, r"^Connexion rétablie avec l'hôte$") >= 2, 15 * LENT),
                     "A ne reprend pas après l'arrêt de l'hôte")
            verifier(nombre(a, r"^Connexion perdue avec l'hôte…$") == perdues + 1,
                     "A n'a pas dit l'arrêt de l'hôte")
            time.sleep(2)
            verifier(not re.search(r"a quitté la partie", hote.texte()), "l'hôte a laissé partir A")

            # A is killed, and started again from its settings: player 2 again.
            attentes = nombre(hote, r"^Joueur 2 en attente$")
            a.processus.kill()
            a.finir(5)
            verifier(attendre(lambda: nombre(hote, r"^Joueur 2 en attente$") > attentes, 10 * LENT),
                     "l'hôte ne dit pas A en attente après sa chute")
            a2 = Machine(zalor, racine, tmp, "a2", RETOUR, ["--rejoindre", adresse], dossier=a.dossier)
            machines.append(a2)
            verifier(a2.attendre_ligne(r"^Connecté à 127\.0\.0\.1:%d, joueur 2$" % cible, 15 * LENT),
                     "A revenu n'a pas repris le joueur 2")
            verifier(hote.attendre_ligne(r"^Joueur 2 est de retour : 127\.0\.0\.1:\d+$", 5 * LENT),
                     "l'hôte ne dit pas A revenu par un nouveau lien")
            verifier(attendre(lambda: compter(a2.enregistrement) >= compter(hote.enregistrement) - 30, 30 * LENT),
                     "A revenu ne rattrape pas l'hôte")
            time.sleep(3)

            # The host dies without a word.
            hote.processus.kill()
            hote.finir(5)
            verifier(a2.attendre_ligne(r"^Connexion perdue avec l'hôte…$", 6 * LENT),
                     "A ne dit pas l'hôte perdu")
            statut = a2.finir(40 * LENT)
            verifier(statut == 4, "A a fini avec le statut %s après la perte de l'hôte" % statut)
        finally:
            for m in machines:
                if m.processus.poll() is None and m.processus.returncode is None:
                    try:
                        m.processus.send_signal(signal.SIGCONT)
                    except OSError:
                        pass
                m.finir(1)
            relai.kill()
            relai.wait()

        verifier("L'hôte a quitté la partie" not in a2.texte(), "A croit que l'hôte a fini la partie")
        for m in (a, a2):
            verifier("Désynchronisation" not in m.texte(), m.nom + " s'est désynchronisé")
        # Player 2 held from its first frame to the end of the host's game.
        mots = [l.split()[4:] for l in trames(hote.enregistrement) if l.startswith("T ") and len(l.split()) == 8]
        tenus = [int(m[1]) for m in mots]
        premier = next((i for i, m in enumerate(tenus) if m), None)
        verifier(premier is not None and all(tenus[premier:]), "le joueur 2 n'a pas gardé sa place")
        verifier(any(m & 0xFF for m in tenus), "le joueur 2 n'a rien joué")
        # The host was killed: its file may stop a few frames before what
        # the machines had received and written. What both hold must agree.
        lignes = trames(hote.enregistrement)
        with open(hote.enregistrement) as f:
            if not f.read().endswith("\n"):
                lignes = lignes[:-1]  # a line cut by the kill
        for m in (a, a2):
            propres = trames(m.enregistrement)
            commun = min(len(propres), len(lignes))
            verifier(commun > 900 and propres[:commun] == lignes[:commun],
                     "l'enregistrement de %s n'est pas le début de celui de l'hôte (%d trames, "
                     "l'hôte %d, en commun %d)" % (m.nom, len(propres), len(lignes), commun))
        if fautes:
            for m in machines:
                print("--- %s" % m.nom)
                print(m.texte()[-2000:])
        else:
            for m in machines:
                print("--- %s" % m.nom)
                print("\n".join(l for l in m.texte().splitlines() if not l.startswith(("Chargement", "Empreinte")))[-1500:])
    for f in fautes:
        print("ÉCHEC : " + f)
    return 1 if fautes else 0


if __name__ == "__main__":
    sys.exit(main())
