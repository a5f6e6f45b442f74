/*
 * Turns the packet structures into bytes and back. Each writer starts an Ecrivain with the kind
 * byte and appends its fields; lirePaquet switches on that byte and reads the same fields in the
 * same order through a Lecteur. Nothing in the bytes names a field, so a change to a writer needs
 * the matching change in its reader. The packet is built in a local Paquet and handed to the
 * caller only once its checks have passed. A frame's events are the exception to the binary form:
 * they travel as recording text.
 */
#include "net/Paquets.h"

#include <type_traits>

#include <algorithm>
#include <cstring>

namespace Reseau {

namespace {

const char MAGIE[4] = {'Z', 'A', 'L', 'R'};

// Builds a packet in memory. The constructor puts the kind byte first, so even a packet with no
// fields holds one byte. Integers are split by shifts, which gives little-endian order whatever
// the machine's own order is.
class Ecrivain {
public:
  explicit Ecrivain(Genre g) { octets.push_back(static_cast<std::uint8_t>(g)); }
  void u8(std::uint8_t v) { octets.push_back(v); }
  void u16(std::uint16_t v) {
    for (int k = 0; k < 2; ++k)
      octets.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
  }
  void u32(std::uint32_t v) {
    for (int k = 0; k < 4; ++k)
      octets.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
  }
  void u64(std::uint64_t v) {
    for (int k = 0; k < 8; ++k)
      octets.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
  }
  void brut(const void* p, std::size_t n) {
    const auto* o = static_cast<const std::uint8_t*>(p);
    octets.insert(octets.end(), o, o + n);
  }
  // Seven bits a byte, the low ones first; the high bit says more follow.
  void varie(std::uint32_t v) {
    // For example 300 goes as 0xAC 0x02: its low seven bits, 0x2C, with the high bit set, then 300
    // >> 7 = 2. Values under 128 skip the loop and take one byte.
    while (v >= 0x80) {
      octets.push_back(static_cast<std::uint8_t>(v | 0x80));
      v >>= 7;
    }
    octets.push_back(static_cast<std::uint8_t>(v));
  }
  std::vector<std::uint8_t> octets;
};

// Reads fields one after the other; once a read falls short, every later
// one fails too.
class Lecteur {
public:
  // Keeps the pointer without copying the bytes, so they must outlive the reader.
  Lecteur(const std::uint8_t* o, std::size_t n) : octets(o), taille(n) {}
  bool u8(std::uint8_t* v) {
    if (!reste(1))
      return false;
    *v = octets[position++];
    return true;
  }
  bool u16(std::uint16_t* v) {
    std::uint64_t x = 0;
    if (!entier(2, &x))
      return false;
    *v = static_cast<std::uint16_t>(x);
    return true;
  }
  bool u32(std::uint32_t* v) {
    std::uint64_t x = 0;
    if (!entier(4, &x))
      return false;
    *v = static_cast<std::uint32_t>(x);
    return true;
  }
  bool u64(std::uint64_t* v) { return entier(8, v); }
  bool brut(void* p, std::size_t n) {
    if (!reste(n))
      return false;
    std::memcpy(p, octets + position, n);
    position += n;
    return true;
  }
  bool fini() const { return position == taille; }
  // At most five bytes, and the fifth holds only the top four bits.
  bool varie(std::uint32_t* v) {
    std::uint32_t x = 0;
    for (int k = 0; k < 5; ++k) {
      std::uint8_t o = 0;
      // Four bytes already give 28 bits, so a fifth above 0x0F would overflow 32. A zero byte
      // after the first adds nothing: 0x85 0x00 would be a second way to write 5, and refusing it
      // leaves each value a single encoding.
      if (!u8(&o) || (k == 4 && o > 0x0F) || (k > 0 && o == 0))
        return false;
      x |= static_cast<std::uint32_t>(o & 0x7F) << (7 * k);
      if ((o & 0x80) == 0) {
        *v = x;
        return true;
      }
    }
    return false;
  }

private:
  // The position moves only after this check, so it stays at or below the size and the subtraction
  // cannot wrap. Adding n to the position instead could overflow for a huge n.
  bool reste(std::size_t n) const { return n <= taille - position; }
  bool entier(int n, std::uint64_t* v) {
    if (!reste(static_cast<std::size_t>(n)))
      return false;
    std::uint64_t x = 0;
    for (int k = 0; k < n; ++k)
      x |= static_cast<std::uint64_t>(octets[position + static_cast<std::size_t>(k)]) << (8 * k);
    position += static_cast<std::size_t>(n);
    *v = x;
    return true;
  }
  const std::uint8_t* octets;
  std::size_t taille;
  std::size_t position = 0;
};

// Always returns false, so a reader can give its reason and fail in one statement. A caller that
// wants no reason passes null.
bool refuser(std::string* raison, const char* texte) {
  if (raison)
    *raison = std::string("Paquet refuse : ") + texte;
  return false;
}

// A frame's answers go as the recording's own lines, and come back through
// the recording's reader, which checks every kind and every value.
std::string lignes(const std::vector<EvenementEnregistre>& evenements) {
  std::string texte;
  for (const EvenementEnregistre& e : evenements)
    texte += texteEvenement(e) + "\n";
  return texte;
}

// Wraps the text in a made-up recording of a single frame, with a head and an end line, since the
// recording's reader takes only whole recordings. Text that yields a second frame, or another
// number of events than announced, fails the size checks, and the output is then left alone.
bool relireEvenements(const std::string& texte, std::size_t nombre,
                      std::vector<EvenementEnregistre>* sortie) {
  const std::string enregistrement = texteEntete(Partie(0), 0) + "T 0 0 " + std::to_string(nombre) +
                                     "\n" + texte + "FIN 1\n";
  Enregistrement lu;
  std::string erreur;
  if (!lireEnregistrement(enregistrement, &lu, &erreur) || lu.trames.size() != 1 ||
      lu.evenements.size() != nombre)
    return false;
  *sortie = std::move(lu.evenements);
  return true;
}

// The seed, then the number of knobs of the rules and each one's value.
void ecrirePartie(Ecrivain& e, const Partie& p) {
  e.u32(p.graine);
  int nombre = 0;
  // This first visit only counts, because the count goes ahead of the values.
  p.regles.visiter([&](const char*, const auto&, int, int) { ++nombre; });
  e.u8(static_cast<std::uint8_t>(nombre));
  p.regles.visiter([&](const char*, const auto& champ, int, int) {
    // Whatever the knob's own type, it takes 32 bits; a negative value goes as two's complement,
    // and the reader's cast to a signed integer brings it back.
    e.u32(static_cast<std::uint32_t>(static_cast<std::int32_t>(champ)));
  });
}

// The knobs carry no names: the order of visiter alone matches a value to its field. A different
// count means the two sides do not have the same rules, so it is refused before any value is read.
bool lirePartie(Lecteur& l, Partie* p, std::string* raison) {
  std::uint32_t graine = 0;
  std::uint8_t nombre = 0;
  if (!l.u32(&graine) || !l.u8(&nombre))
    return refuser(raison, "accueil coupe");
  Regles regles;
  int attendu = 0;
  regles.visiter([&](const char*, const auto&, int, int) { ++attendu; });
  if (nombre != attendu)
    return refuser(raison, "regles du jeu inconnues");
  // Two flags, because a short packet and a value out of range give different reasons. The
  // callback returns nothing that could end the visit, so once a read falls short the remaining
  // calls just return; after a value out of range, reading goes on.
  bool valides = true, entieres = true;
  regles.visiter([&](const char*, auto& champ, int min, int max) {
    std::uint32_t brut = 0;
    if (!entieres || !l.u32(&brut)) {
      entieres = false;
      return;
    }
    const auto v = static_cast<std::int32_t>(brut);
    if (v < min || v > max)
      valides = false;
    else
      champ = static_cast<std::remove_reference_t<decltype(champ)>>(v);
  });
  if (!entieres)
    return refuser(raison, "accueil coupe");
  if (!valides)
    return refuser(raison, "tete du jeu hors limites");
  *p = Partie(graine, regles);
  return true;
}

} // namespace

// A name that is empty or not allowed is left out entirely, length byte included. The reader
// understands a packet that ends after the identity as one without a name.
std::vector<std::uint8_t> ecrireBonjour(const Bonjour& b) {
  Ecrivain e(Genre::BONJOUR);
  e.brut(MAGIE, sizeof MAGIE);
  e.u16(b.version);
  e.u64(b.donnees);
  e.u64(b.identite);
  // The name only when there is one (and one that may travel).
  if (!b.nom.empty() && nomValide(b.nom)) {
    e.u8(static_cast<std::uint8_t>(b.nom.size()));
    e.brut(b.nom.data(), b.nom.size());
  }
  return e.octets;
}

bool nomValide(const std::string& nom) {
  if (nom.size() > MAX_NOM)
    return false;
  for (const char c : nom) {
    // Bytes of 0x80 and above, as in accented UTF-8 letters, must pass. Where char is signed they
    // would be negative without this cast, and the test against a space would refuse them.
    const auto o = static_cast<unsigned char>(c);
    if (o < 0x20 || o == 0x7F)
      return false;
  }
  return true;
}

std::vector<std::uint8_t> ecrireBienvenue(const Bienvenue& b) {
  Ecrivain e(Genre::BIENVENUE);
  e.u16(b.version);
  e.u8(b.joueur);
  e.u32(b.trames);
  e.u32(b.horloge);
  ecrirePartie(e, b.partie);
  // Bit 0 says whether the settings are known, bit 1 whether they are present. The reader takes 0,
  // 1 or 3.
  e.u8(static_cast<std::uint8_t>((b.reglages.connus ? 1 : 0) | (b.reglages.presents ? 2 : 0)));
  const std::size_t n = std::min(b.reglages.octets.size(), MAX_TAILLE_REGLAGES);
  e.u32(static_cast<std::uint32_t>(n));
  e.brut(b.reglages.octets.data(), n);
  e.u8(b.retour ? 1 : 0);
  return e.octets;
}

std::vector<std::uint8_t> ecrireRefus(Refus r) {
  Ecrivain e(Genre::REFUS);
  e.u8(static_cast<std::uint8_t>(r));
  return e.octets;
}

// Fixed size: the kind, four bytes of frame count and eight of states, 13 bytes in all.
std::vector<std::uint8_t> ecrireActions(const Actions& a) {
  Ecrivain e(Genre::ACTIONS);
  e.u32(a.trame);
  e.brut(a.etats, sizeof a.etats);
  return e.octets;
}

// One frame: its first tick count, its length, a byte telling which of the
// four remote words follow (most are zero), its answers' count and text.
void ecrireTrame(Ecrivain& e, const TrameReseau& trame, const std::string& texte) {
  e.varie(trame.debut);
  // The end goes as a distance from the start, which is usually the shorter number: 1000 to 1016
  // sends 1000 in two bytes and 16 in one. An end before the start would wrap around, so
  // ecrireTrames refuses it beforehand.
  e.varie(trame.fin - trame.debut);
  std::uint8_t presents = 0;
  // Bit j stands for player j. With words for players 1 and 3 only, the byte is 2 + 8 = 10 and two
  // words follow. A word is masked before the test, since the reader refuses a flagged word that
  // is zero.
  for (int j = 0; j < MAX_JOUEURS; ++j)
    if ((trame.distants[j] & MOT_MAX) != 0)
      presents = static_cast<std::uint8_t>(presents | (1u << j));
  e.u8(presents);
  for (int j = 0; j < MAX_JOUEURS; ++j)
    if ((presents >> j) & 1u)
      e.varie(trame.distants[j] & MOT_MAX);
  e.varie(static_cast<std::uint32_t>(trame.evenements.size()));
  e.varie(static_cast<std::uint32_t>(texte.size()));
  e.brut(texte.data(), texte.size());
}

// Writes the frame into a scratch packet and takes off the kind byte. A caller filling a packet
// must also count its 7-byte head: kind, first frame and number of frames.
std::size_t tailleTrame(const TrameReseau& t) {
  Ecrivain e(Genre::TRAMES);
  ecrireTrame(e, t, lignes(t.evenements));
  return e.octets.size() - 1;
}

// The size is checked after each frame, so an oversized batch stops early. On failure the caller's
// vector is untouched, and the caller can try again with fewer frames.
bool ecrireTrames(const Trames& t, std::vector<std::uint8_t>* octets) {
  if (t.trames.empty() || t.trames.size() > MAX_TRAMES_PAQUET)
    return false;
  Ecrivain e(Genre::TRAMES);
  e.u32(t.premiere);
  e.u16(static_cast<std::uint16_t>(t.trames.size()));
  for (const TrameReseau& trame : t.trames) {
    if (trame.evenements.size() > static_cast<std::size_t>(MAX_EVENEMENTS_TRAME) ||
        trame.fin < trame.debut)
      return false;
    ecrireTrame(e, trame, lignes(trame.evenements));
    if (e.octets.size() > TAILLE_MAX_PAQUET)
      return false;
  }
  *octets = std::move(e.octets);
  return true;
}

std::vector<std::uint8_t> ecrireEmpreinte(const EmpreinteTrame& em) {
  Ecrivain e(Genre::EMPREINTE);
  e.u32(em.trame);
  e.u64(em.valeur);
  return e.octets;
}

std::vector<std::uint8_t> ecrireAuRevoir() { return Ecrivain(Genre::AU_REVOIR).octets; }

namespace {

// A run of states: its first frame, then how many stretches of one state
// follow, each its length and its state (a player holds the same keys for
// many frames: what waits to be confirmed goes again and again, small).
void ecrireSuite(Ecrivain& e, std::uint32_t premiere, const std::vector<std::uint16_t>& etats) {
  // Past the limit the later states are dropped, not the earlier ones, so the run still begins at
  // its first frame.
  const std::size_t n = std::min(etats.size(), MAX_ETATS_PAQUET);
  e.varie(premiere);
  std::vector<std::pair<std::uint8_t, std::uint16_t>> troncons;
  for (std::size_t k = 0; k < n; ++k) {
    // Bits above the twelve are cleared before comparing, so they neither split a stretch nor make
    // the reader refuse the run.
    const auto v = static_cast<std::uint16_t>(etats[k] & MAX_ETATS);
    if (!troncons.empty() && troncons.back().second == v)
      ++troncons.back().first;
    else
      troncons.emplace_back(1, v);
  }
  // States 5, 5, 5, 0 from frame 100 go as 100, 2, then 3 5 and 1 0: six bytes. At most 64 states
  // are kept, so both the number of stretches and each length fit a byte.
  e.u8(static_cast<std::uint8_t>(troncons.size()));
  for (const auto& [longueur, etat] : troncons) {
    e.u8(longueur);
    e.varie(etat);
  }
}

bool lireSuite(Lecteur& l, std::uint32_t* premiere, std::vector<std::uint16_t>* etats) {
  std::uint8_t n = 0;
  // Every stretch holds at least one state, so there cannot be more stretches than states allowed.
  // The bound on the first frame leaves room for a full run after it without wrapping 32 bits.
  if (!l.varie(premiere) || !l.u8(&n) || n > MAX_ETATS_PAQUET ||
      *premiere > 0xFFFFFFFFu - MAX_ETATS_PAQUET)
    return false;
  etats->clear();
  for (std::uint8_t k = 0; k < n; ++k) {
    std::uint8_t longueur = 0;
    std::uint32_t etat = 0;
    // The total is checked before the insertion, so the vector never grows past the limit however
    // long the stretches claim to be.
    if (!l.u8(&longueur) || !l.varie(&etat) || longueur == 0 || etat > MAX_ETATS ||
        etats->size() + longueur > MAX_ETATS_PAQUET)
      return false;
    etats->insert(etats->end(), longueur, static_cast<std::uint16_t>(etat));
  }
  return true;
}

} // namespace

// Anything below -1 is sent as -1, the lowest value the reader accepts. It travels as 0xFFFFFFFF
// and becomes -1 again when cast back.
std::vector<std::uint8_t> ecrireEtats(const Etats& et) {
  Ecrivain e(Genre::ETATS);
  ecrireSuite(e, et.premiere, et.etats);
  for (const std::int32_t c : et.connus)
    e.u32(static_cast<std::uint32_t>(std::max<std::int32_t>(c, -1)));
  return e.octets;
}

// All four runs are written, even the empty ones, because a run's place in the packet is what
// tells whose it is. An empty run still costs its first frame and a zero count.
std::vector<std::uint8_t> ecrireRelais(const Relais& r) {
  Ecrivain e(Genre::RELAIS);
  for (int j = 0; j < MAX_JOUEURS; ++j)
    ecrireSuite(e, r.premieres[j], r.etats[j]);
  return e.octets;
}

std::vector<std::uint8_t> ecrireSiege(const Siege& s) {
  Ecrivain e(Genre::SIEGE);
  e.u8(s.joueur);
  e.u32(s.depuis);
  return e.octets;
}

// Same fields as ecrireEmpreinte, and the reader puts both in the same member of Paquet; only the
// kind tells them apart.
std::vector<std::uint8_t> ecrireEmpreinteJeu(const EmpreinteTrame& em) {
  Ecrivain e(Genre::EMPREINTE_JEU);
  e.u32(em.trame);
  e.u64(em.valeur);
  return e.octets;
}

namespace {

bool lireBienvenue(Lecteur& l, Bienvenue* b, std::string* raison) {
  std::uint8_t reglages = 0;
  std::uint32_t taille = 0;
  if (!l.u16(&b->version) || !l.u8(&b->joueur) || !l.u32(&b->trames) || !l.u32(&b->horloge))
    return refuser(raison, "accueil coupe");
  if (!lirePartie(l, &b->partie, raison))
    return false;
  if (!l.u8(&reglages) || !l.u32(&taille))
    return refuser(raison, "accueil coupe");
  // Players are numbered from 1 here, unlike in a Siege, where they start at 0. A joining machine
  // is 0 when it watches and otherwise 2 to 4, so 1 is refused.
  if (b->joueur == 1 || b->joueur > MAX_JOUEURS)
    return refuser(raison, "numero de joueur hors limites");
  // Settings cannot be present yet unknown, which rules out 2, and only 3 may come with bytes. The
  // size is bounded here, before the string below is allocated.
  if (reglages > 3 || reglages == 2 || taille > MAX_TAILLE_REGLAGES ||
      (reglages != 3 && taille != 0))
    return refuser(raison, "tete du jeu hors limites");
  b->reglages.connus = (reglages & 1) != 0;
  b->reglages.presents = (reglages & 2) != 0;
  b->reglages.octets.assign(taille, '\0');
  if (!l.brut(b->reglages.octets.data(), taille))
    return refuser(raison, "accueil coupe");
  std::uint8_t retour = 0;
  if (!l.u8(&retour))
    return refuser(raison, "accueil coupe");
  if (retour > 1)
    return refuser(raison, "mode de jeu inconnu");
  b->retour = retour == 1;
  return true;
}

bool lireTrames(Lecteur& l, Trames* t, std::string* raison) {
  std::uint16_t nombreTrames = 0;
  if (!l.u32(&t->premiere) || !l.u16(&nombreTrames))
    return refuser(raison, "trames coupees");
  if (nombreTrames == 0 || nombreTrames > MAX_TRAMES_PAQUET)
    return refuser(raison, "nombre de trames hors limites");
  for (std::uint16_t k = 0; k < nombreTrames; ++k) {
    TrameReseau trame;
    std::uint32_t duree = 0, nombre = 0, longueur = 0;
    std::uint8_t presents = 0;
    if (!l.varie(&trame.debut) || !l.varie(&duree) || !l.u8(&presents))
      return refuser(raison, "trame coupee");
    // Checked before the addition: a start of 0xFFFFFFF0 leaves room for 15 ticks at most, and a
    // longer frame would end before it began.
    if (duree > 0xFFFFFFFFu - trame.debut)
      return refuser(raison, "l'horloge de la trame deborde");
    trame.fin = trame.debut + duree;
    // One bit per player, and there are four; a higher bit would announce a word that the loop
    // below never reads.
    if (presents > 0x0F)
      return refuser(raison, "joueur distant hors limites");
    for (int j = 0; j < MAX_JOUEURS; ++j)
      if (((presents >> j) & 1u) &&
          (!l.varie(&trame.distants[j]) || trame.distants[j] == 0 || trame.distants[j] > MOT_MAX))
        return refuser(raison, "joueur distant hors limites");
    if (!l.varie(&nombre) || !l.varie(&longueur))
      return refuser(raison, "trame coupee");
    // Both numbers come from the packet, so they are bounded before the text is allocated and
    // parsed.
    if (nombre > static_cast<std::uint32_t>(MAX_EVENEMENTS_TRAME) ||
        longueur > TAILLE_MAX_PAQUET)
      return refuser(raison, "trame trop longue");
    std::string texte(longueur, '\0');
    if (!l.brut(texte.data(), longueur))
      return refuser(raison, "trame coupee");
    if (!relireEvenements(texte, nombre, &trame.evenements))
      return refuser(raison, "evenements de la trame illisibles");
    t->trames.push_back(std::move(trame));
  }
  return true;
}

} // namespace

// Each case fills its own record and sets the kind, then leaves the switch for the common check at
// the end. A new kind needs a case here, or it falls to the default and is refused.
bool lirePaquet(const std::uint8_t* octets, std::size_t taille, Paquet* sortie,
                std::string* raison) {
  if (octets == nullptr || taille == 0)
    return refuser(raison, "vide");
  if (taille > TAILLE_MAX_PAQUET)
    return refuser(raison, "trop gros");
  Lecteur l(octets + 1, taille - 1);
  Paquet p;
  switch (octets[0]) {
  case static_cast<std::uint8_t>(Genre::BONJOUR): {
    char magie[4] = {};
    if (!l.brut(magie, sizeof magie) || std::memcmp(magie, MAGIE, sizeof MAGIE) != 0)
      return refuser(raison, "ce n'est pas ZALOR");
    if (!l.u16(&p.bonjour.version))
      return refuser(raison, "salut coupe");
    p.genre = Genre::BONJOUR;
    // The version is compared before the later fields are read, since their layout may differ in
    // another version. The caller gets the version with the other fields at their defaults, and
    // this path skips the check for leftover bytes.
    if (p.bonjour.version != VERSION_PROTOCOLE) {
      // Another version says what it likes after its number: it is read
      // only to be refused.
      *sortie = std::move(p);
      return true;
    }
    if (!l.u64(&p.bonjour.donnees) || !l.u64(&p.bonjour.identite))
      return refuser(raison, "salut coupe");
    // Bytes after the identity can only be a name. A length of zero is refused, as the writer
    // leaves out an empty name altogether.
    if (!l.fini()) {
      std::uint8_t longueur = 0;
      if (!l.u8(&longueur) || longueur == 0 || longueur > MAX_NOM)
        return refuser(raison, "nom du joueur hors limites");
      std::string nom(longueur, '\0');
      if (!l.brut(nom.data(), longueur))
        return refuser(raison, "nom du joueur coupe");
      if (!nomValide(nom))
        return refuser(raison, "nom du joueur illisible");
      p.bonjour.nom = std::move(nom);
    }
    break;
  }
  case static_cast<std::uint8_t>(Genre::BIENVENUE):
    if (!lireBienvenue(l, &p.bienvenue, raison))
      return false;
    p.genre = Genre::BIENVENUE;
    break;
  case static_cast<std::uint8_t>(Genre::REFUS): {
    std::uint8_t r = 0;
    // The range is checked on the raw byte, so the cast below gives only a listed reason.
    if (!l.u8(&r) || r < static_cast<std::uint8_t>(Refus::VERSION) ||
        r > static_cast<std::uint8_t>(Refus::DONNEES))
      return refuser(raison, "refus inconnu");
    p.refus = static_cast<Refus>(r);
    p.genre = Genre::REFUS;
    break;
  }
  case static_cast<std::uint8_t>(Genre::ACTIONS):
    if (!l.u32(&p.actions.trame) || !l.brut(p.actions.etats, sizeof p.actions.etats))
      return refuser(raison, "actions coupees");
    p.genre = Genre::ACTIONS;
    break;
  case static_cast<std::uint8_t>(Genre::TRAMES):
    if (!lireTrames(l, &p.trames, raison))
      return false;
    p.genre = Genre::TRAMES;
    break;
  case static_cast<std::uint8_t>(Genre::EMPREINTE):
    if (!l.u32(&p.empreinte.trame) || !l.u64(&p.empreinte.valeur))
      return refuser(raison, "empreinte coupee");
    p.genre = Genre::EMPREINTE;
    break;
  case static_cast<std::uint8_t>(Genre::AU_REVOIR):
    p.genre = Genre::AU_REVOIR;
    break;
  case static_cast<std::uint8_t>(Genre::ETATS): {
    if (!lireSuite(l, &p.etats.premiere, &p.etats.etats))
      return refuser(raison, "etats coupes ou hors limites");
    for (std::int32_t& c : p.etats.connus) {
      std::uint32_t brut = 0;
      if (!l.u32(&brut))
        return refuser(raison, "etats coupes");
      c = static_cast<std::int32_t>(brut);
      // Numbers of 0x80000000 and above turn negative in the cast; of those only 0xFFFFFFFF, which
      // is -1, has a meaning here.
      if (c < -1)
        return refuser(raison, "trame connue hors limites");
    }
    p.genre = Genre::ETATS;
    break;
  }
  case static_cast<std::uint8_t>(Genre::RELAIS):
    for (int j = 0; j < MAX_JOUEURS; ++j)
      if (!lireSuite(l, &p.relais.premieres[j], &p.relais.etats[j]))
        return refuser(raison, "relais coupe ou hors limites");
    p.genre = Genre::RELAIS;
    break;
  case static_cast<std::uint8_t>(Genre::SIEGE):
    if (!l.u8(&p.siege.joueur) || !l.u32(&p.siege.depuis))
      return refuser(raison, "siege coupe");
    if (p.siege.joueur >= MAX_JOUEURS)
      return refuser(raison, "numero de joueur hors limites");
    p.genre = Genre::SIEGE;
    break;
  case static_cast<std::uint8_t>(Genre::EMPREINTE_JEU):
    if (!l.u32(&p.empreinte.trame) || !l.u64(&p.empreinte.valeur))
      return refuser(raison, "empreinte coupee");
    p.genre = Genre::EMPREINTE_JEU;
    break;
  default:
    return refuser(raison, "genre inconnu");
  }
  // A packet must be used up exactly. This also makes a goodbye, which reads no field, a single
  // byte.
  if (!l.fini())
    return refuser(raison, "octets en trop");
  *sortie = std::move(p);
  return true;
}

} // namespace Reseau
