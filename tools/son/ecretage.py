#!/usr/bin/env python3
"""Measures how much of a recording of the game's sound sits at full scale.

    python3 tools/son/ecretage.py SORTIE.raw

SORTIE.raw holds what the mixer played, as SDL's disk audio driver writes it:
raw signed 16-bit little-endian samples, two interleaved channels at
44100 Hz (the format src/audio/Son.cpp opens the mixer with). To record the
shop replay, from a folder whose `data` holds symlinks to the shipped
data/* but `systeme` (as tests/replays/rejouer.sh builds it):

    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/tmp/sortie.raw \\
    SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software \\
        build/r/zalor --rejouer tests/replays/achat.zrec

(no --rapide: the disk driver plays in real time). Prints the length, the
share of samples at full scale (32767 or -32768, where the mix was clipped),
the peak in sample units and dBFS, and the RMS level. Exits 1 when any
sample sits at full scale, 0 otherwise.
"""

import array
import math
import sys

PLEINE_ECHELLE = 32767
CANAUX = 2
FREQUENCE = 44100


def mesurer(octets):
    echantillons = array.array("h")
    echantillons.frombytes(octets[: len(octets) - len(octets) % 2])
    if sys.byteorder != "little":
        echantillons.byteswap()
    total = len(echantillons)
    pleins = 0
    crete = 0
    energie = 0.0
    for v in echantillons:
        a = -v if v < 0 else v
        if a >= PLEINE_ECHELLE:
            pleins += 1
        if a > crete:
            crete = a
        energie += v * v
    return total, pleins, crete, energie


def decibels(valeur):
    if valeur <= 0:
        return float("-inf")
    return 20 * math.log10(valeur / 32768)


def main(arguments):
    if len(arguments) != 1:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    with open(arguments[0], "rb") as f:
        octets = f.read()
    total, pleins, crete, energie = mesurer(octets)
    if total == 0:
        print("aucun echantillon")
        return 2
    rms = math.sqrt(energie / total)
    print(f"duree : {total / CANAUX / FREQUENCE:.1f} s ({total} echantillons)")
    print(f"pleine echelle : {pleins} echantillons, {100 * pleins / total:.3f} %")
    print(f"crete : {crete} ({decibels(crete):.2f} dBFS)")
    print(f"RMS : {decibels(rms):.2f} dBFS")
    return 1 if pleins else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
