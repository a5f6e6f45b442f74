"""Reader of Tiled maps (.tmx) and tilesets (.tsx), Python standard library only.

Reads what the world compiler needs: the map's geometry, its tilesets with
the properties of their tiles, its tile layers (CSV data) and its object
layers.  Anything it cannot read raises Refus with the file and, for a
document that is not well-formed XML, the line and column.
"""

import os
import xml.etree.ElementTree as ET

# High bits of a gid: the tile is flipped or turned (the game never does).
RETOURNEMENTS = 0xF0000000


class Refus(Exception):
    def __init__(self, fichier, message):
        super().__init__(message)
        self.fichier, self.message = fichier, message

    def __str__(self):
        return "%s: %s" % (self.fichier, self.message)


class Tuile:
    def __init__(self, jeu, numero, proprietes):
        self.jeu, self.numero, self.proprietes = jeu, numero, proprietes


class JeuDeTuiles:
    def __init__(self, nom, source, premier, nombre, tuiles):
        self.nom, self.source, self.premier = nom, source, premier
        self.nombre, self.tuiles = nombre, tuiles      # tuiles: {local id: Tuile}


class Calque:
    """A tile layer (gids, row by row) or an object layer (objets)."""

    def __init__(self, nom, genre, largeur=0, hauteur=0, gids=None, objets=None):
        self.nom, self.genre = nom, genre           # genre: "tuiles", "objets" or the tag
        self.largeur, self.hauteur = largeur, hauteur
        self.gids, self.objets = gids, objets


class Objet:
    def __init__(self, numero, nom, x, y, largeur, hauteur, gid, proprietes):
        self.numero, self.nom = numero, nom
        self.x, self.y, self.largeur, self.hauteur = x, y, largeur, hauteur
        self.gid, self.proprietes = gid, proprietes


class Carte:
    def __init__(self, fichier, racine):
        self.fichier = fichier
        self.orientation = racine.get("orientation")
        self.infinie = racine.get("infinite", "0") != "0"
        self.largeur = entier(racine, "width", fichier)
        self.hauteur = entier(racine, "height", fichier)
        self.largeur_case = entier(racine, "tilewidth", fichier)
        self.hauteur_case = entier(racine, "tileheight", fichier)
        self.jeux = []
        self.calques = []

    def tuile(self, gid):
        """The tile of a gid (flip bits cleared), or None when no tileset has it."""
        gid &= ~RETOURNEMENTS
        jeu = None
        for j in self.jeux:
            if j.premier <= gid:
                jeu = j
        if jeu is None or gid - jeu.premier >= jeu.nombre:
            return None
        numero = gid - jeu.premier
        return jeu.tuiles.get(numero) or Tuile(jeu, numero, {})

    def proprietes(self, objet):
        """An object's properties as Tiled shows them: its tile's, then its own."""
        p = {}
        if objet.gid:
            t = self.tuile(objet.gid)
            if t is not None:
                p.update(t.proprietes)
        p.update(objet.proprietes)
        return p


def entier(element, attribut, fichier, defaut=None):
    v = element.get(attribut)
    if v is None and defaut is not None:
        return defaut
    try:
        return int(v)
    except (TypeError, ValueError):
        raise Refus(fichier, "l'attribut %s de <%s> doit être un nombre entier, lu %r"
                    % (attribut, element.tag, v))


def nombre(element, attribut, fichier, defaut=0.0):
    v = element.get(attribut)
    if v is None:
        return defaut
    try:
        return float(v)
    except ValueError:
        raise Refus(fichier, "l'attribut %s de <%s> doit être un nombre, lu %r"
                    % (attribut, element.tag, v))


# What expat's error codes mean, for the messages.
FAUTES_XML = {3: "le fichier s'arrête avant la fin", 4: "caractère ou jeton invalide",
              5: "balise non fermée", 7: "balises mal imbriquées", 8: "attribut répété",
              9: "du texte après la fin du document"}


def lire_xml(chemin, nom):
    try:
        return ET.parse(chemin).getroot()
    except ET.ParseError as e:
        ligne, colonne = e.position
        raise Refus("%s:%d:%d" % (nom, ligne, colonne + 1), "ce n'est pas un XML bien formé (%s)"
                    % FAUTES_XML.get(e.code, "erreur de syntaxe"))
    except FileNotFoundError:
        raise Refus(nom, "fichier introuvable")
    except OSError as e:
        raise Refus(nom, "fichier illisible (erreur système %d)" % e.errno)


def proprietes(element, fichier):
    p = {}
    bloc = element.find("properties")
    if bloc is None:
        return p
    for prop in bloc.findall("property"):
        nom, genre = prop.get("name"), prop.get("type", "string")
        texte = prop.get("value")
        if texte is None:
            texte = prop.text or ""
        if genre == "int":
            try:
                p[nom] = int(texte)
            except ValueError:
                raise Refus(fichier, "la propriété %s vaut %r, pas un nombre entier" % (nom, texte))
        elif genre == "bool":
            p[nom] = texte == "true"
        else:
            p[nom] = texte
    return p


def lire_jeu(element, dossier, nom_carte):
    premier = entier(element, "firstgid", nom_carte)
    source = element.get("source")
    fichier = nom_carte
    if source is not None:
        fichier = os.path.join(os.path.dirname(nom_carte), source)
        element = lire_xml(os.path.join(dossier, source), fichier)
        if element.tag != "tileset":
            raise Refus(fichier, "ce n'est pas un jeu de tuiles de Tiled (<tileset>)")
    tuiles = {}
    for t in element.findall("tile"):
        n = entier(t, "id", fichier)
        tuiles[n] = Tuile(None, n, proprietes(t, fichier))
    nb = entier(element, "tilecount", fichier, defaut=-1)
    if nb < 0:
        nb = max(tuiles, default=-1) + 1
    jeu = JeuDeTuiles(element.get("name", source or "?"), fichier, premier, nb, tuiles)
    for t in tuiles.values():
        t.jeu = jeu
    return jeu


def lire_donnees(calque, carte, fichier):
    nom = calque.get("name", "")
    donnees = calque.find("data")
    if donnees is None or donnees.find("chunk") is not None:
        raise Refus(fichier, "le calque « %s » n'a pas de données de taille fixe" % nom)
    if donnees.get("encoding") != "csv" or donnees.get("compression"):
        raise Refus(fichier, "le calque « %s » n'est pas enregistré en CSV : dans Tiled, "
                    "Carte > Propriétés de la carte, « Format des calques de tuiles » "
                    "(Tile Layer Format) : CSV" % nom)
    largeur = entier(calque, "width", fichier)
    hauteur = entier(calque, "height", fichier)
    champs = [v.strip() for v in (donnees.text or "").split(",")]
    if champs and champs[-1] == "":
        champs.pop()
    try:
        gids = [int(v) for v in champs]
    except ValueError:
        raise Refus(fichier, "le calque « %s » contient autre chose que des nombres" % nom)
    if len(gids) != largeur * hauteur or any(g < 0 or g > 0xFFFFFFFF for g in gids):
        raise Refus(fichier, "le calque « %s » a %d cases, %d x %d en attendu"
                    % (nom, len(gids), largeur, hauteur))
    return Calque(nom, "tuiles", largeur, hauteur, gids=gids)


def lire_objets(calque, fichier):
    objets = []
    for o in calque.findall("object"):
        if o.get("template") is not None:
            raise Refus(fichier, "l'objet %s du calque « %s » vient d'un modèle : détachez-le "
                        "dans Tiled (clic droit > Détacher, Detach)" % (o.get("id"), calque.get("name")))
        objets.append(Objet(entier(o, "id", fichier), o.get("name", ""),
                            nombre(o, "x", fichier), nombre(o, "y", fichier),
                            nombre(o, "width", fichier), nombre(o, "height", fichier),
                            entier(o, "gid", fichier, defaut=0), proprietes(o, fichier)))
    return Calque(calque.get("name", ""), "objets", objets=objets)


def lire(chemin, nom=None):
    """Read the map at chemin; nom is how messages name it (default: chemin)."""
    nom = nom or chemin
    racine = lire_xml(chemin, nom)
    if racine.tag != "map":
        raise Refus(nom, "ce n'est pas une carte de Tiled (<map>)")
    carte = Carte(nom, racine)
    dossier = os.path.dirname(chemin)
    for element in racine:
        if element.tag == "tileset":
            carte.jeux.append(lire_jeu(element, dossier, nom))
        elif element.tag == "layer":
            carte.calques.append(lire_donnees(element, carte, nom))
        elif element.tag == "objectgroup":
            carte.calques.append(lire_objets(element, nom))
        elif element.tag in ("imagelayer", "group"):
            carte.calques.append(Calque(element.get("name", ""), element.tag))
    carte.jeux.sort(key=lambda j: j.premier)
    return carte
