"""The 27 sound effects, numbered as the game plays them."""

import math

from synthe import voix, glisse, mixer, passe_bas, normaliser, TAUX


def note(n):
    """Frequency of MIDI note n."""
    return 440.0 * 2 ** ((n - 69) / 12.0)


def _balayage(duree, f0, f1, graine, ouverture=(0.05, 0.5)):
    """Noise whooshing through a moving low-pass: the swing."""
    b = voix(duree, glisse(f0, f1, duree), "bruit", attaque=duree * 0.3, declin=duree * 0.35, graine=graine,
             courbe=2.5)
    n = len(b)
    a0, a1 = ouverture
    # the filter opens quickly, then closes as the blade goes past
    coef = lambda i: a0 + (a1 - a0) * max(0.0, 1.0 - abs(i / float(n) - 0.25) / 0.75)
    return passe_bas(b, coef)


def epee(k):
    if k == 0:
        s = _balayage(0.16, 9000, 2500, 3, (0.08, 0.55))
    elif k == 1:
        s = _balayage(0.13, 11000, 3500, 5, (0.1, 0.6))
    else:
        s = _balayage(0.19, 7000, 1800, 9, (0.06, 0.45))
    return mixer(0.2, [(0, s, 1.0)])


def coup():
    """Enemy hit: a short falling blip over a crack of noise."""
    return mixer(0.12, [
        (0, voix(0.1, glisse(700, 180, 0.1), "carre", 0.5, declin=0.04), 0.8),
        (0, voix(0.05, 6000, "bruit", declin=0.015, graine=7), 0.6),
    ])


def mort():
    return mixer(0.75, [
        (0, voix(0.7, glisse(3000, 120, 0.7, 0.7), "bruit", declin=0.3, graine=11), 0.9),
        (0, voix(0.45, glisse(400, 50, 0.45), "carre", 0.25, declin=0.2), 0.4),
    ])


def blesse():
    return mixer(0.26, [
        (0, voix(0.24, glisse(660, 140, 0.24), "carre", 0.25, declin=0.12, vibrato=(30, 0.04)), 1.0),
        (0, voix(0.04, 4000, "bruit", declin=0.01, graine=13), 0.3),
    ])


def charge():
    pistes = []
    for k, n in enumerate((57, 60, 64, 69, 72, 76)):
        pistes.append((k * 0.045, voix(0.09, note(n), "carre", 0.25, declin=0.05), 0.55))
    pistes.append((0.0, voix(0.4, glisse(500, 9000, 0.4), "bruit", attaque=0.25, declin=0.08, graine=17), 0.35))
    pistes.append((0.27, voix(0.18, note(81), "carre", 0.5, declin=0.1, vibrato=(18, 0.02)), 0.5))
    return mixer(0.46, pistes)


def bouclier():
    """Clang of a blade on a shield: two bright detuned squares and a click."""
    return mixer(0.2, [
        (0, voix(0.18, 1250, "carre", 0.5, declin=0.05), 0.45),
        (0, voix(0.18, 1783, "carre", 0.3, declin=0.04), 0.35),
        (0, voix(0.02, 9000, "bruit", declin=0.006, graine=19), 0.6),
    ])


def barriere():
    """Blow turned aside by the Conjurateur's ward: a shimmer."""
    pistes = []
    for k, n in enumerate((88, 91, 95)):
        pistes.append((k * 0.02, voix(0.26, note(n), "triangle", declin=0.12, vibrato=(14, 0.015)), 0.45))
    pistes.append((0, voix(0.03, 7000, "bruit", declin=0.01, graine=23), 0.25))
    return mixer(0.3, pistes)


def soin():
    pistes = []
    for k, n in enumerate((72, 76, 79, 84)):
        pistes.append((k * 0.06, voix(0.14, note(n), "triangle", declin=0.08), 0.7))
        pistes.append((k * 0.06, voix(0.08, note(n + 12), "carre", 0.125, declin=0.03), 0.2))
    return mixer(0.36, pistes)


def pas_course():
    s = voix(0.05, glisse(1800, 500, 0.05), "bruit", declin=0.012, graine=29)
    return mixer(0.05, [(0, passe_bas(s, 0.35), 1.0)])


def piece(n1, n2):
    return mixer(0.2, [
        (0, voix(0.05, note(n1), "carre", 0.5, declin=0.1, soutien=0.6, relache=0.005), 0.6),
        (0.05, voix(0.14, note(n2), "carre", 0.5, declin=0.06), 0.6),
    ])


def buisson(graine):
    pistes = []
    for k in range(4):
        d = 0.03 + 0.012 * ((graine + k) % 3)
        f = 2500 + 900 * ((graine * 3 + k) % 4)
        pistes.append((k * 0.035 + 0.004 * graine, voix(d, f, "bruit", declin=d * 0.4, graine=graine * 5 + k), 0.8))
    pistes.append((0, voix(0.12, glisse(900, 300, 0.12), "bruit", declin=0.05, graine=graine + 40), 0.5))
    return mixer(0.2, pistes)


def objet():
    pistes = []
    for k, (n, d) in enumerate(((67, 0.07), (72, 0.07), (76, 0.07), (79, 0.25))):
        pistes.append((k * 0.07, voix(d, note(n), "carre", 0.5, declin=0.08 if k < 3 else 0.15,
                                      soutien=0.3 if k == 3 else 0.0), 0.6))
        pistes.append((k * 0.07, voix(d, note(n - 12), "triangle", declin=0.1), 0.35))
    return mixer(0.48, pistes)


def porte():
    """Lock clicks, then a rising two-tone chime."""
    return mixer(0.5, [
        (0, voix(0.05, 1200, "bruit", declin=0.015, graine=31), 0.6),
        (0.06, voix(0.04, 800, "bruit", declin=0.012, graine=37), 0.5),
        (0.12, voix(0.16, note(69), "triangle", declin=0.1), 0.7),
        (0.24, voix(0.24, note(76), "triangle", declin=0.14), 0.7),
        (0.24, voix(0.2, note(76), "carre", 0.125, declin=0.06), 0.25),
    ])


def duel():
    return mixer(0.45, [
        (0, voix(0.14, note(45), "carre", 0.5, declin=0.08, soutien=0.3), 0.5),
        (0.16, voix(0.26, note(44), "carre", 0.5, declin=0.12), 0.5),
        (0, voix(0.08, 3000, "bruit", declin=0.03, graine=41), 0.45),
        (0.16, voix(0.14, 2000, "bruit", declin=0.05, graine=43), 0.4),
    ])


def fin():
    """End of the game: a short cadence."""
    pistes = []
    suite = ((69, 0.0, 0.16), (72, 0.16, 0.16), (76, 0.32, 0.16), (74, 0.48, 0.16), (72, 0.64, 0.16),
             (71, 0.8, 0.2), (69, 1.0, 0.6))
    for n, t0, d in suite:
        pistes.append((t0, voix(d, note(n), "carre", 0.5, declin=d * 0.9, soutien=0.2), 0.45))
    for n, t0, d in ((45, 0.0, 0.45), (41, 0.48, 0.3), (40, 0.8, 0.2), (45, 1.0, 0.6)):
        pistes.append((t0, voix(d, note(n), "triangle", declin=d, soutien=0.4, relache=0.05), 0.6))
    return mixer(1.65, pistes)


def menu():
    return mixer(0.04, [(0, voix(0.035, 1400, "triangle", declin=0.012), 0.8)])


def teleport():
    f = lambda t: 300 + 1500 * t / 0.4 + 250 * math.sin(2 * math.pi * 22 * t)
    return mixer(0.42, [
        (0, voix(0.4, f, "carre", 0.25, attaque=0.02, declin=0.2), 0.55),
        (0, voix(0.4, glisse(8000, 2000, 0.4), "bruit", attaque=0.05, declin=0.15, graine=47), 0.25),
    ])


def saut():
    return mixer(0.14, [(0, voix(0.13, glisse(180, 720, 0.13, 0.6), "carre", 0.5, declin=0.07), 0.8)])


def salve():
    pistes = [(0, voix(0.22, glisse(6000, 800, 0.22), "bruit", attaque=0.005, declin=0.09, graine=53), 0.55)]
    for k in range(3):
        pistes.append((k * 0.04, voix(0.08, glisse(1100 - 100 * k, 300, 0.08), "carre", 0.5, declin=0.04), 0.4))
    return mixer(0.24, pistes)


def tir():
    return mixer(0.13, [(0, voix(0.12, glisse(1000, 260, 0.12), "carre", 0.5, declin=0.06), 0.85)])


def grondement():
    """The guardian of the treasury wakes, or flies into a rage: a low growl
    of rumbling stone under a falling moan."""
    return mixer(0.95, [
        (0, voix(0.9, glisse(95, 55, 0.9), "carre", 0.3, attaque=0.08, declin=0.5,
                 vibrato=(9, 0.12)), 0.7),
        (0, voix(0.9, glisse(1800, 300, 0.9), "bruit", attaque=0.1, declin=0.45, graine=61), 0.45),
        (0.05, voix(0.6, glisse(220, 110, 0.6), "triangle", attaque=0.05, declin=0.4,
                    vibrato=(6, 0.05)), 0.5),
    ])


def victoire():
    """The guardian falls: a bright rising fanfare."""
    pistes = []
    suite = ((67, 0.0, 0.14), (72, 0.14, 0.14), (76, 0.28, 0.14), (79, 0.42, 0.3), (76, 0.72, 0.12),
             (79, 0.84, 0.16), (84, 1.0, 0.8))
    for n, t0, d in suite:
        pistes.append((t0, voix(d, note(n), "carre", 0.25, declin=d * 0.8, soutien=0.35), 0.45))
    for n, t0, d in ((48, 0.0, 0.42), (55, 0.42, 0.42), (60, 1.0, 0.8)):
        pistes.append((t0, voix(d, note(n), "triangle", declin=d, soutien=0.5, relache=0.05), 0.6))
    return mixer(1.85, pistes)


def effets_sonores():
    """Samples of effects 0..26, each normalised."""
    liste = [
        epee(0), epee(1), epee(2), coup(), mort(), blesse(), charge(), bouclier(), barriere(), soin(),
        pas_course(), piece(83, 88), piece(88, 93), piece(93, 100), buisson(1), buisson(2), objet(), porte(),
        duel(), fin(), menu(), teleport(), saut(), salve(), tir(), grondement(), victoire(),
    ]
    return [normaliser(s) for s in liste]
