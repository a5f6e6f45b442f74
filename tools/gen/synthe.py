"""A tiny chip synthesiser: square, triangle and noise voices with quick
envelopes, mixed into float buffers and written as 16-bit mono WAV."""

import math
import struct
import wave

TAUX = 22050
CRETE = 10 ** (-3.1 / 20.0)  # peaks at about -3 dBFS


def _blep(t, dt):
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


class Bruit:
    """15-bit shift register noise, as in the old consoles; `periode` in
    samples between register steps sets its colour."""

    def __init__(self, graine=1, court=False):
        self.reg = graine & 0x7FFF or 1
        self.court = court

    def pas(self):
        bit = (self.reg ^ (self.reg >> (6 if self.court else 1))) & 1
        self.reg = (self.reg >> 1) | (bit << 14)
        return 1.0 if self.reg & 1 else -1.0


def enveloppe(n, attaque, declin, soutien=0.0, relache=None, courbe=3.0):
    """Per-sample gain: linear attack, then an exponential-ish decay toward
    `soutien`, and an optional linear release over the last samples."""
    a = max(1, int(attaque * TAUX))
    env = []
    for i in range(n):
        if i < a:
            g = i / float(a)
        else:
            u = (i - a) / max(1.0, declin * TAUX)
            g = soutien + (1.0 - soutien) * math.exp(-courbe * u)
        env.append(g)
    r = int((relache if relache is not None else 0.004) * TAUX)
    r = min(r, n)
    for k in range(r):
        env[n - 1 - k] *= k / float(r)
    return env


def voix(duree, freq, forme="carre", rapport=0.5, attaque=0.002, declin=0.1, soutien=0.0,
         relache=None, vibrato=(0.0, 0.0), graine=1, court=False, courbe=3.0):
    """One voice.  `freq` is a number or a function of time in seconds (for
    noise it sets the register clock)."""
    n = int(duree * TAUX)
    env = enveloppe(n, attaque, declin, soutien, relache, courbe)
    out = [0.0] * n
    phase = 0.0
    bruit = Bruit(graine, court)
    valeur = bruit.pas()
    vf, va = vibrato
    for i in range(n):
        t = i / float(TAUX)
        f = freq(t) if callable(freq) else freq
        if va:
            f *= 1.0 + va * math.sin(2 * math.pi * vf * t)
        dt = f / TAUX
        if forme == "carre":
            s = 1.0 if phase < rapport else -1.0
            s += _blep(phase, dt) - _blep((phase - rapport) % 1.0, dt)
        elif forme == "triangle":
            s = 4.0 * abs(phase - 0.5) - 1.0
        else:
            s = valeur
        phase += dt
        if phase >= 1.0:
            phase -= int(phase)
            if forme == "bruit":
                valeur = bruit.pas()
        out[i] = s * env[i]
    return out


def glisse(f0, f1, duree, courbe=1.0):
    """Frequency sliding from f0 to f1 over `duree` seconds (geometric)."""
    def f(t):
        u = min(1.0, t / duree) ** courbe
        return f0 * (f1 / f0) ** u
    return f


def mixer(longueur, pistes):
    """pistes: list of (start time in s, samples, gain)."""
    n = int(longueur * TAUX)
    out = [0.0] * n
    for debut, ech, gain in pistes:
        d = int(debut * TAUX)
        for i, v in enumerate(ech):
            if 0 <= d + i < n:
                out[d + i] += v * gain
    return out


def passe_bas(ech, coef):
    """One-pole low-pass; coef (0..1) may be a function of the sample index."""
    y = 0.0
    out = []
    for i, x in enumerate(ech):
        c = coef(i) if callable(coef) else coef
        c = min(1.0, max(0.0, c))
        y += c * (x - y)
        out.append(y)
    return out


def normaliser(ech, crete=CRETE, fondu=0.003):
    """Scales to the target peak and fades the very ends so nothing clicks."""
    f = int(fondu * TAUX)
    n = len(ech)
    # the level is taken away from the faded ends, which the fade lowers anyway
    corps = ech[f:n - f] if n > 4 * f else ech
    m = max(1e-9, max(abs(v) for v in corps))
    g = crete / m
    out = [max(-crete, min(crete, v * g)) for v in ech]
    for k in range(min(f, n)):
        out[k] *= k / float(f)
        out[n - 1 - k] *= k / float(f)
    return out


def ecrire_wav(chemin, ech, taux=TAUX):
    with wave.open(chemin, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(taux)
        donnees = bytearray()
        for v in ech:
            v = max(-1.0, min(1.0, v))
            donnees += struct.pack("<h", int(round(v * 32767)))
        w.writeframes(bytes(donnees))
