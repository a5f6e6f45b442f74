#!/usr/bin/env python3
"""Makes the Debian package of a build tree, takes it apart and checks it.

    python3 tools/paquet/verifier.py --cpack CPACK --construction BUILD \\
        --version 1.0.0 --id ID --police PAQUET --lien-police CHEMIN --tailles 32,48

CPack writes into BUILD/paquet-essai only, so the check can run beside the
other tests. The package must hold the game, its data, the desktop entry,
the AppStream entry, the icons and the manual at their Debian places, depend
on the SDL2 libraries and on the font, pass desktop-file-validate and
appstreamcli, and run unpacked anywhere: a replay played by the unpacked
game gives its recorded digest, keeps its settings in the player's folder
and writes nothing into the unpacked tree. Exits 77 (skipped) when a tool
is missing.
"""

import argparse
import gzip
import os
import re
import shutil
import struct
import subprocess
import sys

OUTILS = ("dpkg-deb", "dpkg-shlibdeps", "file", "desktop-file-validate", "appstreamcli")
BIBLIOTHEQUES = ("libsdl2-2.0-0", "libsdl2-ttf-2.0-0", "libsdl2-image-2.0-0",
                 "libsdl2-mixer-2.0-0")
DONNEES = "usr/share/games/zalor/data"
REJEU = "court"

fautes = []


def faute(texte):
    fautes.append(texte)
    print("FAUTE : " + texte)


def lancer(commande, **options):
    return subprocess.run(commande, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          text=True, **options)


def taille_png(chemin):
    with open(chemin, "rb") as f:
        tete = f.read(24)
    if tete[:8] != b"\x89PNG\r\n\x1a\n" or tete[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", tete[16:24])


def arbre(racine):
    """Every path under racine with its size, links as their target."""
    vu = {}
    for base, dossiers, fichiers in os.walk(racine):
        for nom in dossiers + fichiers:
            chemin = os.path.join(base, nom)
            cle = os.path.relpath(chemin, racine)
            vu[cle] = os.readlink(chemin) if os.path.islink(chemin) else (
                os.path.getsize(chemin) if os.path.isfile(chemin) else "dossier")
    return vu


def verifier_controle(deb, a):
    champs = {}
    for nom in ("Package", "Version", "Architecture", "Section", "Depends", "Maintainer"):
        champs[nom] = lancer(["dpkg-deb", "-f", deb, nom]).stdout.strip()
    print("Depends: " + champs["Depends"])
    attendus = {"Package": "zalor", "Version": a.version, "Section": "games"}
    for nom, valeur in attendus.items():
        if champs[nom] != valeur:
            faute("champ %s « %s », attendu « %s »" % (nom, champs[nom], valeur))
    if not champs["Maintainer"]:
        faute("pas de champ Maintainer")
    noms = {re.split(r"[\s(]", d.strip(), maxsplit=1)[0]
            for d in champs["Depends"].split(",") if d.strip()}
    for besoin in BIBLIOTHEQUES + (a.police,):
        if besoin not in noms:
            faute("Depends sans %s : %s" % (besoin, champs["Depends"]))


def verifier_fichiers(racine, a):
    for chemin in arbre(racine):
        if not chemin.startswith("usr"):
            faute("fichier hors de /usr : /" + chemin)
    jeu = os.path.join(racine, "usr/games/zalor")
    if not os.path.isfile(jeu) or (os.stat(jeu).st_mode & 0o111) != 0o111:
        faute("/usr/games/zalor absent ou non exécutable")
    donnees = os.path.join(racine, DONNEES)
    for present in ("level/0", "level/0M", "level/0O", "ico/ico.bmp", "hud", "music", "character"):
        if not os.path.exists(os.path.join(donnees, present)):
            faute("données sans %s" % present)
    for chemin in arbre(donnees):
        nom = os.path.basename(chemin)
        if nom in ("systeme", "difficulte") or nom.startswith("systeme.") or nom.endswith(".tmp"):
            faute("fichier d'un joueur dans les données : " + chemin)
    police = os.path.join(donnees, "font/0.ttf")
    if not os.path.islink(police) or os.readlink(police) != a.lien_police:
        faute("font/0.ttf n'est pas un lien vers " + a.lien_police)
    for taille in a.tailles.split(","):
        icone = os.path.join(racine, "usr/share/icons/hicolor/%sx%s/apps/zalor.png" % (taille, taille))
        if not os.path.isfile(icone) or taille_png(icone) != (int(taille), int(taille)):
            faute("icône %s x %s absente ou d'une autre taille" % (taille, taille))


def verifier_entrees(racine, a):
    bureau = os.path.join(racine, "usr/share/applications/zalor.desktop")
    meta = os.path.join(racine, "usr/share/metainfo/%s.metainfo.xml" % a.id)
    for fichier, commande in ((bureau, ["desktop-file-validate", bureau]),
                              (meta, ["appstreamcli", "validate", "--no-net", meta])):
        if not os.path.isfile(fichier):
            faute("absent : /" + os.path.relpath(fichier, racine))
            continue
        r = lancer(commande)
        print("$ %s\n%s" % (" ".join(commande[:-1] + [os.path.basename(fichier)]),
                            r.stdout.rstrip()))
        if r.returncode != 0:
            faute("%s refuse %s" % (commande[0], os.path.basename(fichier)))
    if os.path.isfile(bureau):
        with open(bureau, encoding="utf-8") as f:
            texte = f.read()
        execution = re.search(r"^Exec=(\S+)", texte, re.M)
        if not execution or not os.path.isfile(os.path.join(racine, execution.group(1).lstrip("/"))):
            faute("Exec de zalor.desktop ne nomme pas le jeu du paquet")
        if not re.search(r"^Icon=zalor$", texte, re.M):
            faute("zalor.desktop sans Icon=zalor")
    if os.path.isfile(meta):
        with open(meta, encoding="utf-8") as f:
            texte = f.read()
        if '<release version="%s"' % a.version not in texte:
            faute("l'entrée AppStream ne donne pas la version %s" % a.version)
        if texte.count("<screenshot") < 2 or "<caption>" not in texte:
            faute("l'entrée AppStream sans ses captures décrites")


def verifier_manuel(racine, a, aide):
    page = os.path.join(racine, "usr/share/man/man6/zalor.6.gz")
    try:
        with gzip.open(page, "rt", encoding="utf-8") as f:
            texte = f.read()
    except OSError as e:
        faute("manuel illisible : %s" % e)
        return
    if not re.search(r'^\.TH ZALOR 6 .*"ZALOR %s"' % re.escape(a.version), texte, re.M):
        faute("le manuel ne porte pas .TH ZALOR 6 et la version %s" % a.version)
    lisible = texte.replace("\\-", "-")
    options = sorted(set(re.findall(r"--[a-z][a-z-]*", aide)))
    if not options:
        faute("--aide ne liste aucune option : " + aide)
    for option in options:
        if option not in lisible:
            faute("le manuel ne dit rien de %s" % option)
    for section in ("OPTIONS", "TOUCHES", "FICHIERS"):
        if not re.search(r"^\.SH %s$" % section, texte, re.M):
            faute("le manuel sans section %s" % section)


def jouer_deballe(racine, dehors, a, source):
    """The unpacked game, started from an empty folder, with its own home."""
    maison = os.path.join(dehors, "maison")
    ailleurs = os.path.join(dehors, "ailleurs")
    os.makedirs(maison)
    os.makedirs(ailleurs)
    env = dict(os.environ, HOME=maison, XDG_DATA_HOME=os.path.join(maison, ".local/share"),
               SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", SDL_RENDER_DRIVER="software")
    jeu = os.path.join(racine, "usr/games/zalor")
    version = lancer([jeu, "--version"], cwd=ailleurs, env=env).stdout.strip()
    if version != "ZALOR " + a.version:
        faute("--version dit « %s », le paquet %s" % (version, a.version))
    aide = lancer([jeu, "--aide"], cwd=ailleurs, env=env).stdout
    avant = arbre(racine)
    r = lancer([jeu, "--rejouer", os.path.join(source, "tests/replays/%s.zrec" % REJEU), "--rapide"],
               cwd=ailleurs, env=env, timeout=120)
    sortie = r.stdout
    reglages = os.path.join(maison, ".local/share/ZALOR/zalor/systeme")
    with open(os.path.join(source, "tests/replays/%s.empreinte" % REJEU)) as f:
        empreinte = f.read().strip()
    attendus = ("Données lues dans %s\n" % os.path.join(racine, DONNEES),
                "Jeu installé : réglages enregistrés dans %s\n" % reglages,
                empreinte + "\n", "Fin du jeu\n")
    if r.returncode != 0:
        faute("le jeu déballé a fini avec le statut %d" % r.returncode)
    for ligne in attendus:
        if ligne not in sortie:
            faute("le jeu déballé n'a pas dit « %s »" % ligne.strip())
    if not os.path.isfile(reglages):
        faute("pas de réglages dans le dossier du joueur : " + reglages)
    if arbre(racine) != avant:
        faute("le jeu a écrit dans l'arbre déballé")
    if os.listdir(ailleurs):
        faute("le jeu a écrit dans le dossier courant : %s" % os.listdir(ailleurs))
    if fautes:
        print(sortie[-3000:])
    return aide


def main():
    p = argparse.ArgumentParser()
    for nom in ("--cpack", "--construction", "--version", "--id", "--police", "--lien-police",
                "--tailles"):
        p.add_argument(nom, required=True)
    a = p.parse_args()
    a.construction = os.path.abspath(a.construction)
    manquants = [o for o in OUTILS if shutil.which(o) is None]
    if manquants:
        print("Outils absents (%s) : paquet non vérifié" % ", ".join(manquants))
        return 77
    source = os.getcwd()
    dehors = os.path.realpath(os.path.join(a.construction, "paquet-essai"))
    shutil.rmtree(dehors, ignore_errors=True)
    os.makedirs(dehors)
    r = lancer([a.cpack, "--config", os.path.join(a.construction, "CPackConfig.cmake"),
                "-B", dehors], cwd=dehors, timeout=240)
    architecture = lancer(["dpkg", "--print-architecture"]).stdout.strip()
    deb = os.path.join(dehors, "zalor_%s_%s.deb" % (a.version, architecture))
    if r.returncode != 0 or not os.path.isfile(deb):
        print(r.stdout)
        faute("CPack n'a pas fait %s" % os.path.basename(deb))
        return 1
    print("Paquet : " + deb)
    racine = os.path.join(dehors, "racine")
    r = lancer(["dpkg-deb", "-x", deb, racine])
    if r.returncode != 0:
        faute("dpkg-deb -x : " + r.stdout)
        return 1
    verifier_controle(deb, a)
    verifier_fichiers(racine, a)
    verifier_entrees(racine, a)
    aide = jouer_deballe(racine, dehors, a, source)
    verifier_manuel(racine, a, aide)
    if fautes:
        print("%d faute(s)" % len(fautes))
        return 1
    print("Paquet conforme")
    return 0


if __name__ == "__main__":
    sys.exit(main())
