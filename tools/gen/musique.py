"""A small sequencer and the two tunes.

Tune 0 (play): 120 beats a minute in A minor, an eight-bar phrase played as
A, A' (echoed, busier drums), B (new melody over the relative chords) and
A'' (thinner lead with a harmony), 32 bars = 64 s.  Tune 1 (game over):
80 beats a minute in D minor, an eight-bar phrase twice, 16 bars = 48 s.
Both lengths are whole bars and the last bar leads back into the first, so
the loop joins; every note is released before the file ends.
"""

from synthe import voix, glisse, normaliser, TAUX

CRETE_MUSIQUE = 10 ** (-3.4 / 20.0)  # a little headroom for the encoder


def note(n):
    return 440.0 * 2 ** ((n - 69) / 12.0)


class Partition:
    def __init__(self, bpm, mesures, temps_par_mesure=4):
        self.croche = 60.0 / bpm / 2.0  # an eighth note, in seconds
        self.n = int(round(mesures * temps_par_mesure * 60.0 / bpm * TAUX))
        self.buf = [0.0] * self.n

    def poser(self, debut, ech, gain):
        d = int(round(debut * TAUX))
        if d + len(ech) > self.n:
            raise ValueError("a note runs past the end of the tune")
        buf = self.buf
        fin = min(self.n, d + len(ech))
        for i in range(max(0, d), fin):
            buf[i] += ech[i - d] * gain

    def melodie(self, debut_croches, notes, forme="carre", rapport=0.5, gain=0.3, legato=0.85,
                transpose=0, vibrato=(5.5, 0.004), declin=0.35, soutien=0.55, relache=0.03, echo=None):
        """notes: list of (midi or None, length in eighths)."""
        t = debut_croches
        for n, l in notes:
            if n is not None:
                duree = l * self.croche * legato
                ech = voix(duree, note(n + transpose), forme, rapport, attaque=0.004, declin=declin,
                           soutien=soutien, relache=relache, vibrato=vibrato if l >= 2 else (0, 0))
                self.poser(t * self.croche, ech, gain)
                if echo:
                    retard, g = echo
                    debut = (t + retard) * self.croche
                    # an echo that would run past the end is left out, so the
                    # tune ends in silence and loops without a click
                    if int(round(debut * TAUX)) + len(ech) <= self.n:
                        self.poser(debut, ech, gain * g)
            t += l
        return t


# -- drums -------------------------------------------------------------------------

def grosse_caisse():
    return [a + b for a, b in zip(voix(0.14, glisse(160, 42, 0.07), "triangle", attaque=0.001, declin=0.07),
                                  voix(0.14, 3000, "bruit", attaque=0.001, declin=0.004, graine=3) + [0.0] * 4)]


def caisse_claire():
    b = voix(0.12, 7000, "bruit", attaque=0.001, declin=0.045, graine=5)
    t = voix(0.12, glisse(240, 160, 0.05), "triangle", attaque=0.001, declin=0.03)
    return [x + 0.6 * y for x, y in zip(b, t)]


def charleston(long=False):
    return voix(0.09 if long else 0.035, 15000, "bruit", attaque=0.001, declin=0.03 if long else 0.01,
                graine=9, court=True)


def balai():
    return voix(0.16, 5000, "bruit", attaque=0.03, declin=0.06, graine=21)


# -- tune 0 -------------------------------------------------------------------------

A4, B4, C5, D5, E5, F5, G5, GD5, A5, B5, C6, D6, E6 = 69, 71, 72, 74, 76, 77, 79, 80, 81, 83, 84, 86, 88
G4, F4 = 67, 65

PHRASE_A = [
    [(E5, 2), (A5, 1), (G5, 1), (E5, 2), (C5, 1), (D5, 1)],
    [(C5, 2), (A4, 2), (C5, 1), (D5, 1), (C5, 1), (A4, 1)],
    [(G4, 2), (C5, 1), (E5, 1), (G5, 3), (E5, 1)],
    [(D5, 4), (B4, 1), (D5, 1), (G5, 2)],
    [(E5, 2), (A5, 1), (B5, 1), (C6, 2), (B5, 1), (A5, 1)],
    [(A5, 2), (F5, 2), (C5, 2), (F5, 1), (A5, 1)],
    [(D5, 2), (F5, 1), (A5, 1), (G5, 2), (F5, 1), (D5, 1)],
    [(E5, 4), (D5, 1), (C5, 1), (B4, 2)],
]

# The same phrase with quick turns in a few places.
PHRASE_A2 = [
    [(E5, 2), (A5, 1), (G5, 1), (E5, 1), (G5, 1), (C5, 1), (D5, 1)],
    [(C5, 2), (A4, 1), (B4, 1), (C5, 1), (D5, 1), (E5, 1), (C5, 1)],
    [(G4, 1), (B4, 1), (C5, 1), (E5, 1), (G5, 3), (A5, 1)],
    [(G5, 1), (F5, 1), (D5, 2), (B4, 1), (D5, 1), (G5, 2)],
    [(E5, 2), (A5, 1), (B5, 1), (C6, 1), (D6, 1), (B5, 1), (A5, 1)],
    [(A5, 2), (F5, 1), (A5, 1), (C6, 2), (A5, 1), (F5, 1)],
    [(D5, 2), (F5, 1), (A5, 1), (G5, 1), (F5, 1), (E5, 1), (D5, 1)],
    [(E5, 3), (GD5, 1), (B5, 1), (A5, 1), (GD5, 2)],
]

PHRASE_B = [
    [(A5, 3), (G5, 1), (F5, 2), (E5, 2)],
    [(D5, 3), (E5, 1), (D5, 2), (B4, 2)],
    [(E5, 1), (G5, 1), (B5, 2), (A5, 1), (G5, 1), (E5, 2)],
    [(A5, 6), (None, 1), (E5, 1)],
    [(C6, 3), (B5, 1), (A5, 2), (F5, 2)],
    [(B5, 3), (A5, 1), (G5, 2), (D5, 2)],
    [(GD5, 2), (B5, 2), (E6, 2), (D6, 1), (B5, 1)],
    [(B5, 2), (GD5, 2), (E5, 2), (D5, 1), (B4, 1)],
]

BASSE_A = [45, 41, 48, 43, 45, 41, 38, 40]
BASSE_B = [41, 43, 40, 45, 41, 43, 40, 40]


def _basse(P, mesure, racine, motif, gain=0.55):
    t = mesure * 8
    for k, (saut, l) in enumerate(motif):
        if saut is None:
            t += l
            continue
        d = l * P.croche * 0.8
        ech = voix(d, note(racine + saut), "triangle", attaque=0.003, declin=0.25, soutien=0.7, relache=0.02)
        P.poser(t * P.croche, ech, gain)
        t += l


def _batterie(P, mesure, style, fill=False):
    gc, cc = grosse_caisse(), caisse_claire()
    t0 = mesure * 8
    coups = {0: [0], 2: [4]}
    if style >= 2:
        coups = {0: [0, 5], 2: [4]}
    for pos in coups[0]:
        P.poser((t0 + pos) * P.croche, gc, 0.7)
    for pos in (2, 6):
        if fill and pos == 6:
            continue
        P.poser((t0 + pos) * P.croche, cc, 0.45)
    pas = 0.5 if style >= 1 else 1.0
    k = 0.0
    while k < 8:
        if not (fill and k >= 6):
            P.poser((t0 + k) * P.croche, charleston(), 0.25 if (k % 2) else 0.3)
        k += pas
    if fill:
        for j in range(4):
            P.poser((t0 + 6 + 0.5 * j) * P.croche, cc, 0.3 + 0.06 * j)


def morceau_jeu():
    P = Partition(120, 32)
    motif_a = [(0, 1), (12, 1), (0, 1), (12, 1), (0, 1), (12, 1), (7, 1), (12, 1)]
    motif_b = [(0, 2), (12, 1), (0, 1), (None, 1), (0, 1), (7, 1), (10, 1)]
    for m in range(32):
        section = m // 8
        i = m % 8
        racine = (BASSE_B if section == 2 else BASSE_A)[i]
        _basse(P, m, racine, motif_b if section in (1, 2) else motif_a)
        _batterie(P, m, {0: 0, 1: 1, 2: 2, 3: 1}[section], fill=(i == 7))
    t = 0
    for mesure in PHRASE_A:
        t = P.melodie(t, mesure, rapport=0.5, gain=0.28)
    for mesure in PHRASE_A2:
        t = P.melodie(t, mesure, rapport=0.25, gain=0.26, echo=(1.5, 0.35))
    for mesure in PHRASE_B:
        t = P.melodie(t, mesure, rapport=0.5, gain=0.27, echo=(1, 0.3))
    debut = t
    for mesure in PHRASE_A:
        t = P.melodie(t, mesure, rapport=0.125, gain=0.3)
    # harmony a third below in the last section
    t = debut
    for mesure in PHRASE_A:
        t = P.melodie(t, [(None if n is None else n - 4, l) for n, l in mesure], rapport=0.5, gain=0.11)
    return normaliser(P.buf, CRETE_MUSIQUE, fondu=0.004)


# -- tune 1 -------------------------------------------------------------------------------

BB4, CD5, A3 = 70, 73, 57

TRISTE = [
    [(A4, 2), (D5, 2), (F5, 4)],
    [(E5, 3), (D5, 1), (D5, 4)],
    [(D5, 2), (C5, 2), (BB4, 2), (A4, 2)],
    [(E5, 4), (CD5, 2), (A4, 2)],
    [(F5, 2), (E5, 2), (D5, 2), (A5, 2)],
    [(G5, 6), (F5, 2)],
    [(D5, 2), (BB4, 2), (CD5, 2), (E5, 2)],
    [(D5, 6), (None, 2)],
]

TRISTE_BIS = [
    [(A4, 2), (D5, 1), (E5, 1), (F5, 4)],
    [(G5, 1), (F5, 1), (E5, 1), (D5, 1), (D5, 4)],
    [(D5, 2), (C5, 1), (D5, 1), (BB4, 2), (A4, 2)],
    [(E5, 3), (F5, 1), (E5, 2), (CD5, 2)],
    [(F5, 2), (E5, 1), (F5, 1), (D5, 2), (A5, 2)],
    [(BB4 + 12, 4), (A5, 2), (G5, 2)],
    [(F5, 2), (E5, 2), (CD5, 2), (E5, 2)],
    [(D5, 4), (A4, 2), (None, 2)],
]

BASSE_TRISTE = [(38, 38), (46, 46), (43, 43), (45, 45), (38, 38), (46, 46), (43, 45), (38, 38)]


def morceau_fin():
    P = Partition(80, 16)
    for m in range(16):
        a, b = BASSE_TRISTE[m % 8]
        t = m * 8
        for k, r in enumerate((a, b)):
            ech = voix(4 * P.croche * 0.9, note(r), "triangle", attaque=0.01, declin=0.9, soutien=0.6,
                       relache=0.08)
            P.poser((t + 4 * k) * P.croche, ech, 0.6)
        P.poser(t * P.croche, grosse_caisse(), 0.45)
        P.poser((t + 4) * P.croche, balai(), 0.22)
        if m % 2 == 1:
            P.poser((t + 7) * P.croche, balai(), 0.12)
        # a soft broken chord in the middle register on the second pass
        if m >= 8:
            racine = a + 24
            tierce = 3 if (m % 8) not in (3,) else 4
            for j, s in enumerate((0, 7, 12, tierce + 12, 12, 7, 0, 7)):
                ech = voix(P.croche * 0.8, note(racine + s), "triangle", attaque=0.005, declin=0.12)
                P.poser((t + j) * P.croche, ech, 0.13)
    t = 0
    for mesure in TRISTE:
        t = P.melodie(t, mesure, rapport=0.5, gain=0.24, legato=0.92, vibrato=(4.5, 0.007), declin=0.8,
                      soutien=0.5, relache=0.08, echo=(3, 0.25))
    for mesure in TRISTE_BIS:
        t = P.melodie(t, mesure, rapport=0.25, gain=0.22, legato=0.92, vibrato=(4.5, 0.007), declin=0.8,
                      soutien=0.5, relache=0.08, echo=(3, 0.25))
    return normaliser(P.buf, CRETE_MUSIQUE, fondu=0.004)


def morceaux():
    return [morceau_jeu(), morceau_fin()]
