"""Two small pixel alphabets of our own: 3 x 5 digits for badges, and a
7 x 9 block lettering for the title."""

CHIFFRES = {
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["##.", "..#", ".#.", "#..", "###"],
    "3": ["##.", "..#", ".#.", "..#", "##."],
    "4": ["#.#", "#.#", "###", "..#", "..#"],
    "5": ["###", "#..", "##.", "..#", "##."],
    "6": [".##", "#..", "###", "#.#", "###"],
    "7": ["###", "..#", ".#.", ".#.", ".#."],
    "8": ["###", "#.#", "###", "#.#", "###"],
    "9": ["###", "#.#", "###", "..#", "##."],
}

# Title lettering: wide strokes with a notch cut here and there, so the
# word reads as carved rather than typed.
TITRE = {
    "Z": ["#######",
          "#######",
          "....###",
          "...###.",
          "..###..",
          ".###...",
          "###....",
          "#######",
          "#######"],
    "A": ["..###..",
          ".#####.",
          "##...##",
          "##...##",
          "#######",
          "#######",
          "##...##",
          "##...##",
          "##...##"],
    "L": ["##.....",
          "##.....",
          "##.....",
          "##.....",
          "##.....",
          "##.....",
          "##.....",
          "#######",
          "#######"],
    "O": [".#####.",
          "#######",
          "##...##",
          "##...##",
          "##...##",
          "##...##",
          "##...##",
          "#######",
          ".#####."],
    "R": ["######.",
          "#######",
          "##...##",
          "##...##",
          "######.",
          "#####..",
          "##.###.",
          "##..###",
          "##...##"],
}


def chiffre(toile, texte, x, y, couleur):
    for k, ch in enumerate(texte):
        motif = CHIFFRES[ch]
        for j, ligne in enumerate(motif):
            for i, c in enumerate(ligne):
                if c == "#":
                    toile.set(x + 4 * k + i, y + j, couleur)


def masque_titre(texte, echelle, espace=2):
    """Pixels of the title word, each letter cell scaled by `echelle`."""
    pts = set()
    x = 0
    for ch in texte:
        motif = TITRE[ch]
        for j, ligne in enumerate(motif):
            for i, c in enumerate(ligne):
                if c == "#":
                    for a in range(echelle):
                        for b in range(echelle):
                            pts.add((x + i * echelle + a, j * echelle + b))
        x += (len(motif[0]) + espace) * echelle
    largeur = x - espace * echelle
    return pts, largeur, 9 * echelle
