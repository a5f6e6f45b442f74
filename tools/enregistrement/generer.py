#!/usr/bin/env python3
"""Writes a ZALOR recording (the text file --rejouer reads) from a scenario:
a list of timed key presses, clicks and pad moves, one command a line.

    python3 tools/enregistrement/generer.py SCENARIO > SORTIE.zrec
    python3 tools/enregistrement/generer.py --verifier DOSSIER

--verifier checks that every NOM.scenario of DOSSIER still gives its NOM.zrec.

Commands (times in milliseconds; '#' starts a comment):

    graine N                 seed of the random generator (default 1)
    attendre MS              moves the time on
    touche NOM [MS]          presses NOM and releases it MS later (default 100);
                             the time moves to the release
    ensemble NOM+NOM [MS]    presses several keys together, the same way
    tenir NOM / lacher NOM   presses / releases without moving the time
    souris X Y               moves the mouse (canvas coordinates)
    clic X Y                 moves there, presses and releases the left button
    pad_bouton PAD B [MS]    pad PAD (its id) presses button B, like touche
    pad_chapeau PAD V        the pad's hat goes to V (1 up, 2 right, 4 down, 8 left, 0)
    pad_axe PAD AXE V        the pad's axis AXE goes to V (-32768..32767)
    manette_ajout N          a game controller is plugged in as device N
    manette_retrait ID       the controller of id ID is unplugged
    fenetre QUOI [W H]       the window: redimensionner W H, minimiser,
                             restaurer, cacher, montrer
    fermer                   closes the window (the game ends there)
    repeter N                the lines up to 'fin_repeter' N times
    fin_repeter

Key names: the letters A-Z and digits 0-9 by their place on a QWERTY
keyboard, ESPACE, ENTREE, ECHAP, HAUT, BAS, GAUCHE, DROITE, PAVE0,
PAVE_ENTREE, PAVE_PLUS, F11, F12.

Frames are 16 ms long; an event goes into the frame whose time span holds
it. Without 'fermer' the recording ends one second after the last command,
and the replay then closes the window itself.
"""

import sys

VERSION = 1
HORLOGE = 100      # tick count before the first frame
DUREE_TRAME = 16
MARGE = 1000       # ms of frames after the last command when it does not close

TOUCHES = {"ESPACE": (44, 32), "ENTREE": (40, 13), "ECHAP": (41, 27),
           "HAUT": (82, None), "BAS": (81, None), "GAUCHE": (80, None), "DROITE": (79, None),
           "PAVE0": (98, None), "PAVE_ENTREE": (88, None), "PAVE_PLUS": (87, None),
           "F11": (68, None), "F12": (69, None)}
for i, lettre in enumerate("ABCDEFGHIJKLMNOPQRSTUVWXYZ"):
    TOUCHES[lettre] = (4 + i, ord(lettre.lower()))
for i, chiffre in enumerate("1234567890"):
    TOUCHES[chiffre] = (30 + i, ord(chiffre))

FENETRE = {"montrer": 1, "cacher": 2, "redimensionner": 6, "minimiser": 7, "restaurer": 9}
FERMER_FENETRE = 14


class Erreur(Exception):
    pass


def touche(nom):
    if nom not in TOUCHES:
        raise Erreur("touche inconnue : %s" % nom)
    scancode, symbole = TOUCHES[nom]
    # Keys without a character have the scancode with bit 30 as keycode.
    return scancode, symbole if symbole is not None else scancode | (1 << 30)


def entier(mot, bas, haut):
    try:
        v = int(mot, 10)
    except ValueError:
        raise Erreur("nombre attendu : %s" % mot)
    if not bas <= v <= haut:
        raise Erreur("%d hors de [%d, %d]" % (v, bas, haut))
    return v


class Scenario:
    def __init__(self):
        self.graine = 1
        self.temps = 0           # ms since the first frame
        self.evenements = []     # (time, order, line)
        self.fin = None          # time of the window close, if any

    def ajouter(self, temps, ligne):
        self.evenements.append((temps, len(self.evenements), ligne))

    def clavier(self, noms, duree):
        codes = [touche(n) for n in noms]
        for sc, sym in codes:
            self.ajouter(self.temps, "CLAVIER_BAS %d 0 %d 0" % (sc, sym))
        self.temps += duree
        for sc, sym in codes:
            self.ajouter(self.temps, "CLAVIER_HAUT %d 0 %d 0" % (sc, sym))

    def commande(self, mots):
        c, a = mots[0], mots[1:]
        if c == "graine":
            self.graine = entier(a[0], 0, 2**32 - 1)
        elif c == "attendre":
            self.temps += entier(a[0], 0, 10**8)
        elif c == "touche":
            self.clavier([a[0]], entier(a[1], 1, 10**7) if len(a) > 1 else 100)
        elif c == "ensemble":
            self.clavier(a[0].split("+"), entier(a[1], 1, 10**7) if len(a) > 1 else 100)
        elif c in ("tenir", "lacher"):
            sc, sym = touche(a[0])
            self.ajouter(self.temps, "CLAVIER_%s %d 0 %d 0" % ("BAS" if c == "tenir" else "HAUT", sc, sym))
        elif c == "souris":
            x, y = entier(a[0], -10**6, 10**6), entier(a[1], -10**6, 10**6)
            self.ajouter(self.temps, "SOURIS %d %d 0 0 0" % (x, y))
        elif c == "clic":
            x, y = entier(a[0], -10**6, 10**6), entier(a[1], -10**6, 10**6)
            self.ajouter(self.temps, "SOURIS %d %d 0 0 0" % (x, y))
            self.ajouter(self.temps, "CLIC_BAS 1 %d %d 1" % (x, y))
            self.temps += 50
            self.ajouter(self.temps, "CLIC_HAUT 1 %d %d 1" % (x, y))
        elif c == "pad_bouton":
            pad, b = entier(a[0], 0, 2**31 - 1), entier(a[1], 0, 255)
            duree = entier(a[2], 1, 10**7) if len(a) > 2 else 100
            self.ajouter(self.temps, "BOUTON_BAS %d %d" % (pad, b))
            self.temps += duree
            self.ajouter(self.temps, "BOUTON_HAUT %d %d" % (pad, b))
        elif c == "pad_chapeau":
            self.ajouter(self.temps, "CHAPEAU %d 0 %d" % (entier(a[0], 0, 2**31 - 1), entier(a[1], 0, 15)))
        elif c == "pad_axe":
            self.ajouter(self.temps, "AXE %d %d %d" % (entier(a[0], 0, 2**31 - 1), entier(a[1], 0, 255),
                                                       entier(a[2], -32768, 32767)))
        elif c == "manette_ajout":
            n = entier(a[0], 0, 2**31 - 1)
            self.ajouter(self.temps, "JOYSTICK_AJOUT %d" % n)
            self.ajouter(self.temps, "MANETTE_AJOUT %d" % n)
        elif c == "manette_retrait":
            n = entier(a[0], 0, 2**31 - 1)
            self.ajouter(self.temps, "MANETTE_RETRAIT %d" % n)
            self.ajouter(self.temps, "JOYSTICK_RETRAIT %d" % n)
        elif c == "fenetre":
            if a[0] not in FENETRE:
                raise Erreur("evenement de fenetre inconnu : %s" % a[0])
            w = entier(a[1], 1, 10**5) if len(a) > 2 else 0
            h = entier(a[2], 1, 10**5) if len(a) > 2 else 0
            self.ajouter(self.temps, "FENETRE %d %d %d" % (FENETRE[a[0]], w, h))
            if a[0] == "redimensionner":
                self.ajouter(self.temps, "FENETRE 5 %d %d" % (w, h))  # size changed
        elif c == "fermer":
            self.ajouter(self.temps, "FENETRE %d 0 0" % FERMER_FENETRE)
            self.ajouter(self.temps, "QUITTER")
            self.fin = self.temps
        else:
            raise Erreur("commande inconnue : %s" % c)

    def lire(self, texte):
        lignes = []
        for numero, brute in enumerate(texte.splitlines(), 1):
            ligne = brute.split("#", 1)[0].split()
            if ligne:
                lignes.append((numero, ligne))
        self.executer(lignes)

    def executer(self, lignes):
        i = 0
        while i < len(lignes):
            numero, mots = lignes[i]
            try:
                if mots[0] == "repeter":
                    n = entier(mots[1], 0, 10**6)
                    profondeur, j = 1, i + 1
                    while j < len(lignes) and profondeur:
                        profondeur += {"repeter": 1, "fin_repeter": -1}.get(lignes[j][1][0], 0)
                        j += 1
                    if profondeur:
                        raise Erreur("'repeter' sans 'fin_repeter'")
                    for _ in range(n):
                        self.executer(lignes[i + 1:j - 1])
                    i = j
                    continue
                if self.fin is not None:
                    raise Erreur("commande apres 'fermer'")
                self.commande(mots)
            except (Erreur, IndexError) as e:
                raise Erreur("ligne %d : %s" % (numero, e or "valeur manquante"))
            i += 1

    def texte(self):
        fin = self.fin if self.fin is not None else self.temps + MARGE
        trames = fin // DUREE_TRAME + 1
        parTrame = [[] for _ in range(trames)]
        for temps, _, ligne in sorted(self.evenements):
            parTrame[min(temps // DUREE_TRAME, trames - 1)].append(ligne)
        sortie = ["ZALOR-ENREGISTREMENT %d" % VERSION, "GRAINE %d" % self.graine, "HORLOGE %d" % HORLOGE]
        for k, lignes in enumerate(parTrame):
            debut = HORLOGE + 16 + k * DUREE_TRAME
            sortie.append("T %d %d %d" % (debut, debut + DUREE_TRAME, len(lignes)))
            sortie.extend(lignes)
        sortie.append("FIN %d" % trames)
        return "\n".join(sortie) + "\n"


def verifier(dossier):
    import os
    ecarts = 0
    for nom in sorted(os.listdir(dossier)):
        if not nom.endswith(".scenario"):
            continue
        s = Scenario()
        with open(os.path.join(dossier, nom), encoding="utf-8") as f:
            s.lire(f.read())
        zrec = os.path.join(dossier, nom[:-len(".scenario")] + ".zrec")
        with open(zrec, encoding="utf-8") as f:
            if f.read() != s.texte():
                sys.stderr.write("%s ne donne plus %s\n" % (nom, zrec))
                ecarts += 1
    return 1 if ecarts else 0


def main(args):
    if len(args) == 2 and args[0] == "--verifier":
        return verifier(args[1])
    if len(args) != 1:
        sys.stderr.write(__doc__)
        return 2
    s = Scenario()
    try:
        with open(args[0], encoding="utf-8") as f:
            s.lire(f.read())
    except (Erreur, OSError) as e:
        sys.stderr.write("%s : %s\n" % (args[0], e))
        return 1
    sys.stdout.write(s.texte())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
