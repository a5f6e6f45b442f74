#!/usr/bin/env python3
"""Rebuilds every picture and sound of the data tree.

Run from the repository root:

    python3 tools/gen/generer.py

Everything is drawn and synthesised by the code in this folder, with fixed
seeds, so two runs give the same bytes.  data/level/, data/font/ and
data/systeme are never touched.  Needs oggenc (vorbis-tools) and lame.
"""

import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, ICI)

import ennemis  # noqa: E402
import fonds  # noqa: E402
import interface  # noqa: E402
import musique  # noqa: E402
import personnages  # noqa: E402
import sons  # noqa: E402
import synthe  # noqa: E402
import tuiles  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(ICI), "monde"))
import jeu_de_tuiles  # noqa: E402  (the world map's tilesets, made from data/map)

# Folders this generator owns, with the kind of file it writes there.
DOSSIERS = {
    "background": ".bmp", "hud": ".bmp", "particle": ".bmp", "box": ".bmp", "secondaire": ".bmp",
    "weapon": ".bmp", "butin": ".bmp", "anim": ".bmp", "character": ".bmp", "projectile": ".bmp",
    "map": ".bmp", "ico": ".bmp", os.path.join("music", "sound"): ".ogg",
    os.path.join("music", "music"): ".mp3",
}

SERIE_OGG = 5471  # fixed Ogg stream serial: the files come out the same every run


def verifier_encodeurs():
    manque = [(prog, paquet) for prog, paquet in (("oggenc", "vorbis-tools"), ("oggdec", "vorbis-tools"),
                                                  ("lame", "lame"))
              if shutil.which(prog) is None]
    if manque:
        for prog, paquet in manque:
            print("generer.py: '%s' is missing; install it with: sudo apt-get install %s" % (prog, paquet),
                  file=sys.stderr)
        sys.exit(1)


class Sortie:
    def __init__(self, racine):
        self.racine = racine
        self.ecrits = set()

    def chemin(self, relatif):
        p = os.path.join(self.racine, relatif)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        self.ecrits.add(os.path.normpath(p))
        return p

    def image(self, relatif, toile):
        cible = self.chemin(relatif)
        partiel = cible + ".part.bmp"
        with open(partiel, "wb") as f:
            f.write(toile.bmp())
        os.replace(partiel, cible)

    def liste(self, dossier, images):
        for k, t in enumerate(images):
            self.image(os.path.join(dossier, "%d.bmp" % k), t)

    def dossiers(self, dossier, rangs):
        for d, images in enumerate(rangs):
            self.liste(os.path.join(dossier, str(d)), images)

    def nettoyer(self):
        """Removes files of our folders that this run did not write (left by an
        older layout), so no stale picture extends a numbered list."""
        for dossier, ext in DOSSIERS.items():
            base = os.path.join(self.racine, dossier)
            if not os.path.isdir(base):
                continue
            for haut, sous, fichiers in os.walk(base, topdown=False):
                for nom in fichiers:
                    p = os.path.normpath(os.path.join(haut, nom))
                    if nom.endswith(ext) and p not in self.ecrits:
                        os.remove(p)
                if haut != base and not os.listdir(haut):
                    os.rmdir(haut)


def jeux_de_personnages():
    """The picture sets of data/character/, in order: the players' classes and
    the enemy types of tools/ennemis/types_ennemis.csv, with no gap between."""
    jeux = ennemis.jeux_ennemis()
    pris = sorted(set(jeux) & set(personnages.JEUX))
    if pris:
        sys.exit("generer.py: the enemy types %s take picture sets of the players (%s)"
                 % (", ".join(map(str, pris)), ", ".join(map(str, sorted(personnages.JEUX)))))
    for n, classe in personnages.JEUX.items():
        jeux[n] = personnages.jeu_personnage(classe)
    trous = [k for k in range(max(jeux) + 1) if k not in jeux]
    if trous:
        sys.exit("generer.py: no picture set %s: an enemy type takes the next free number"
                 % ", ".join(map(str, trous)))
    return [jeux[k] for k in range(max(jeux) + 1)]


def images(sortie):
    sortie.liste("background", fonds.fonds())
    sortie.liste("hud", interface.hud())
    sortie.liste("particle", interface.particules())
    sortie.dossiers("box", [interface.boites()])
    sortie.dossiers("secondaire", [[t] for t in interface.icones_objets()])
    sortie.dossiers("weapon", interface.armes())
    sortie.dossiers("butin", interface.butins())
    sortie.dossiers("anim", interface.effets())
    sortie.dossiers("projectile", interface.projectiles())
    sortie.dossiers("character", jeux_de_personnages())
    t = tuiles.toutes_les_tuiles()
    sortie.dossiers("map", [t[k] for k in range(61)])
    sortie.image(os.path.join("ico", "ico.bmp"), interface.icone_fenetre())


def crete_wav(chemin):
    with wave.open(chemin, "rb") as w:
        n = w.getnframes()
        donnees = w.readframes(n)
    ech = struct.unpack("<%dh" % n, donnees)
    return max(abs(v) for v in ech) / 32768.0


def encoder(ech, cible, tmp, nom, encode, decode):
    """Encodes, decodes to measure the peak the player will really see, and
    if the encoder moved it away from about -3 dBFS, scales and encodes again.
    The file is written beside its place and renamed once whole, so a game
    running meanwhile never reads it half written."""
    wav = os.path.join(tmp, nom + ".wav")
    retour = os.path.join(tmp, nom + "-retour.wav")
    partiel = cible + ".part" + os.path.splitext(cible)[1]
    synthe.ecrire_wav(wav, ech)
    encode(wav, partiel)
    decode(partiel, retour)
    p = crete_wav(retour)
    if p > 0 and abs(20 * math.log10(p / synthe.CRETE)) > 0.3:
        g = synthe.CRETE / p
        synthe.ecrire_wav(wav, [v * g for v in ech])
        encode(wav, partiel)
    os.replace(partiel, cible)


def encoder_son(ech, cible, tmp, k, nom=None):
    """Sound effect k, in Ogg Vorbis with its own fixed stream serial."""
    encoder(ech, cible, tmp, nom or "son%d" % k,
            lambda w, c: subprocess.run(["oggenc", "-Q", "-q", "3", "-s", str(SERIE_OGG + k), "-o", c, w],
                                        check=True),
            lambda c, w: subprocess.run(["oggdec", "-Q", "-o", w, c], check=True))


def sons_et_musique(sortie, tmp):
    for k, ech in enumerate(sons.effets_sonores()):
        encoder_son(ech, sortie.chemin(os.path.join("music", "sound", "%d.ogg" % k)), tmp, k)
    for k, ech in enumerate(musique.morceaux()):
        cible = sortie.chemin(os.path.join("music", "music", "%d.mp3" % k))
        encoder(ech, cible, tmp, "musique%d" % k,
                lambda w, c: subprocess.run(["lame", "--quiet", "-m", "m", "-b", "56", w, c], check=True),
                lambda c, w: subprocess.run(["lame", "--quiet", "--decode", c, w], check=True))


def main():
    verifier_encodeurs()
    racine = os.path.join(os.getcwd(), "data")
    if not os.path.isdir(os.path.join(os.getcwd(), "tools", "gen")):
        print("generer.py: run me from the repository root (python3 tools/gen/generer.py)", file=sys.stderr)
        sys.exit(1)
    sortie = Sortie(racine)
    print("pictures...")
    images(sortie)
    jeu_de_tuiles.main(["--donnees", racine, "--sortie", os.path.join("tools", "monde", "tuiles")])
    print("sounds and music...")
    with tempfile.TemporaryDirectory() as tmp:
        sons_et_musique(sortie, tmp)
    sortie.nettoyer()
    print("done: %d files under data/" % len(sortie.ecrits))


if __name__ == "__main__":
    main()
