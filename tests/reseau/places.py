#!/usr/bin/env python3
"""Seats and refusals of a game across machines, as real processes on the
loopback: a three-player game that five machines try to join.

- two machines take players 2 and 3 and choose their classes; the third
  takes player 4, beyond the three of the game: it is told it watches;
- the fourth is refused, the game being full: "La partie est complète
  (4 joueurs)", status 1, no stream;
- a machine with another data tree is refused with its own line;
- an IPv6 address, and a port out of range, are each refused with a line
  saying what is wrong, before any network;
- in play, player 2's Escape opens its own pause overlay: nothing of it
  reaches the host (no PAUSE, its player stands still while it walks
  there); player 3 leaves the game from its own overlay with ATTAQUE.

    places.py ZALOR RACINE
"""

import os
import re
import subprocess
import sys
import tempfile

from session import Machine, arbre, empreinte, port_libre, trames

# --lent (the sanitizer tree): every wait for a line or a frame count is longer.
LENT = 4 if "--lent" in sys.argv else 1

HOTE = """
90 Space bas
96 Space haut          # JOUER
600 S bas
604 S haut
620 S bas
624 S haut             # 3 J
700 Space bas
704 Space haut
760 Space bas          # player 1: Guerrier
764 Space haut
1800 quitter
"""

# Presses repeated: one that comes before that player's screen is lost.
CHOIX = """
900 Space bas
904 Space haut
960 Space bas
964 Space haut
1020 Space bas
1024 Space haut
1200 D bas
1260 D haut
"""

PAUSE_B = CHOIX + """
1300 Escape bas
1304 Escape haut       # its own pause
1330 D bas
1350 D haut            # a walk, in its pause: its player stands still
1400 Escape bas
1404 Escape haut       # and on
1440 D bas
1470 D haut
"""

PAUSE_C = CHOIX + """
1300 Escape bas
1304 Escape haut
1340 Space bas         # leaves from its pause
1344 Space haut
"""


def lancer(zalor, racine, tmp, nom, arguments, donnees=None):
    dossier = tempfile.mkdtemp(dir=tmp)
    if donnees is None:
        donnees = arbre(racine, dossier)
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    sortie = subprocess.run([zalor, "--donnees", donnees] + arguments, cwd=dossier, env=env,
                            capture_output=True, text=True, timeout=60 * LENT)
    return sortie.returncode, sortie.stdout


def main():
    zalor, racine = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    fautes = []

    def verifier(condition, message):
        if not condition:
            fautes.append(message)
        return condition

    with tempfile.TemporaryDirectory(prefix="zalor-places-") as tmp:
        port = port_libre()
        adresse = "127.0.0.1:%d" % port
        hote = Machine(zalor, racine, tmp, "hote", HOTE, ["--heberger", str(port)])
        machines = [hote]
        try:
            if not verifier(hote.attendre_ligne(r"^En attente de joueurs sur le port %d$" % port, 15 * LENT),
                            "l'hôte n'écoute pas"):
                raise RuntimeError
            for j, nom, script in ((2, "b", PAUSE_B), (3, "c", PAUSE_C), (4, "d", CHOIX)):
                # Spaces around the address are left out.
                m = Machine(zalor, racine, tmp, nom, script, ["--rejoindre", "  %s " % adresse])
                machines.append(m)
                verifier(m.attendre_ligne(r"^Connecté à %s, joueur %d$" % (re.escape(adresse), j), 15),
                         "%s n'est pas le joueur %d" % (nom, j))

            statut, sortie = lancer(zalor, racine, tmp, "complet",
                                    ["--rejoindre", adresse, "--enregistrer", "complet.zrec"])
            verifier(statut == 1 and re.search(r"^La partie est complète \(4 joueurs\)$", sortie, re.M),
                     "la cinquième machine : statut %s, %s" % (statut, sortie[-400:]))
            verifier(hote.attendre_ligne(r"^Connexion refusée \(127\.0\.0\.1:\d+\) : la partie est "
                                         r"complète \(4 joueurs\)$", 5 * LENT), "l'hôte ne dit pas la partie complète")

            # Another data tree: one file more.
            autre = os.path.join(tmp, "autre")
            donnees = arbre(racine, autre)
            with open(os.path.join(donnees, "en-plus.txt"), "w") as f:
                f.write("autre jeu\n")
            statut, sortie = lancer(zalor, racine, tmp, "autre", ["--rejoindre", adresse], donnees)
            verifier(statut == 1 and re.search(r"^Connexion refusée par l'hôte : ses données du jeu ne "
                                               r"sont pas les nôtres$", sortie, re.M),
                     "d'autres données : statut %s, %s" % (statut, sortie[-400:]))

            for texte, ligne in (
                    ("[::1]:%d" % port, r"^Adresse IPv6 : \[::1\]:%d — le jeu en réseau passe par IPv4 seulement" % port),
                    ("::1", r"^Adresse IPv6 : ::1 — "),
                    ("127.0.0.1:70000", r"^Adresse invalide : 127\.0\.0\.1:70000 \(le port va de 1 à 65535\)$")):
                statut, sortie = lancer(zalor, racine, tmp, "adresse", ["--rejoindre", texte])
                verifier(statut == 2 and re.search(ligne, sortie, re.M),
                         "%s : statut %s, %s" % (texte, statut, sortie[:400]))

            verifier(machines[3].attendre_ligne(r"^Vous regardez la partie$", 30 * LENT), "d ne sait pas qu'il regarde")
            statuts = {m.nom: m.finir(90 * LENT) for m in machines}
        finally:
            for m in machines:
                m.finir(1)

        for nom, statut in statuts.items():
            verifier(statut == 0, "%s a fini avec le statut %s" % (nom, statut))
        for m in machines[1:3]:
            verifier("Vous regardez" not in m.texte(), m.nom + " se croit spectateur")
        verifier(re.search(r"^Joueur 4 regarde la partie : ", hote.texte(), re.M),
                 "l'hôte ne dit pas que le joueur 4 regarde")
        attendue = empreinte(hote.enregistrement)
        b, c, d = machines[1:4]
        for m in (b, d):
            verifier(empreinte(m.enregistrement) == attendue,
                     "%s : empreinte %s, l'hôte %s" % (m.nom, empreinte(m.enregistrement), attendue))
        lignes = trames(hote.enregistrement)
        debut = trames(c.enregistrement)
        verifier(1300 < len(debut) < len(lignes) - 100 and lignes[:len(debut)] == debut,
                 "c n'a pas quitté la partie depuis sa pause")
        verifier(re.search(r"^Joueur 3 a quitté la partie$", hote.texte(), re.M), "l'hôte n'a pas vu partir c")
        for m in (b, c):
            verifier(re.search(r"^Pause sur cette machine seulement : la partie continue$", m.texte(), re.M),
                     m.nom + " n'a pas ouvert sa pause")
        mots = [[int(x) for x in l.split()[4:]] for l in lignes if l.startswith("T ") and len(l.split()) == 8]
        verifier(all(not (m[1] | m[2]) & 0x80 and not (m[1] | m[2]) & 0x8000 for m in mots),
                 "une pause d'une machine a rejoint l'hôte")
        verifier(not any(m[1] & 0x0404 for m in mots[1310:1400]), "les pas de b dans sa pause ont rejoint l'hôte")
        verifier(any(m[1] & 0x04 for m in mots[1420:1520]), "b n'a pas repris après sa pause")
        verifier(not any("complet.zrec" in f for _, _, fs in os.walk(tmp) for f in fs),
                 "la machine refusée a enregistré")
        if fautes:
            print("joueur 2 : " + " ".join("%d:%x" % (i, m[1]) for i, m in enumerate(mots) if i > 1200 and (i % 10 == 0 or m[1] & 0xFF)))
            for m in machines:
                print("--- %s" % m.nom)
                print(m.texte()[-1500:])
    for f in fautes:
        print("ÉCHEC : " + f)
    return 1 if fautes else 0


if __name__ == "__main__":
    sys.exit(main())
