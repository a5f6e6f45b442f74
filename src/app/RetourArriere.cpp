#include "app/RetourArriere.h"

#include <algorithm>
#include <climits>

#include "app/EtatTexte.h"
#include "base/Temps.h"

namespace {

// The digested worlds kept for their text: a machine compares a frame's
// digest once the other's comes, a second or two later.
constexpr std::size_t CONFIRMES_GARDES = 3;

} // namespace

RetourArriere::RetourArriere(const Monde& depart, const ReglagesRetour& reglages)
    : regl(reglages), present(depart) {
  regl.joueurs = std::clamp(regl.joueurs, 1, MAX_JOUEURS);
  regl.local = std::clamp(regl.local, -1, regl.joueurs - 1);
  regl.delai = std::clamp(regl.delai, 0, MAX_DELAI);
  regl.fenetre = std::clamp(regl.fenetre, 1, MAX_FENETRE);
  for (int j = 0; j < MAX_JOUEURS; ++j) {
    cases[j].assign(ANNEAU, Case{});
    // A player out of play holds nothing, for ever.
    if (j >= regl.joueurs)
      confirme[j] = LLONG_MAX;
  }
  resultats.assign(ANNEAU, Resultat{});
  copies.assign(static_cast<std::size_t>(regl.fenetre), Copie{-1, depart});
  regl.localDepuis = std::max(0LL, regl.localDepuis);
  prochaineLocale = regl.localDepuis;
}

void RetourArriere::prendrePlace(int joueur, long long depuis) {
  if (joueur < -1 || joueur >= regl.joueurs)
    return;
  regl.local = joueur;
  regl.localDepuis = std::max(depuis, 0LL);
  prochaineLocale = regl.localDepuis;
}

long long RetourArriere::trameConfirmee() const {
  long long c = LLONG_MAX;
  for (int j = 0; j < regl.joueurs; ++j)
    c = std::min(c, confirme[j]);
  return c;
}

bool RetourArriere::etat(int joueur, long long trame, Etats& etats) const {
  if (joueur < 0 || joueur >= MAX_JOUEURS || trame < 0)
    return false;
  if (joueur >= regl.joueurs) {
    etats = 0;
    return true;
  }
  const Case& c = caseDe(joueur, trame);
  if (c.trame != trame || !c.connu)
    return false;
  etats = c.etats;
  return true;
}

void RetourArriere::noterConnu(int joueur, long long trame, Etats etats) {
  Case& c = caseDe(joueur, trame);
  if (c.trame != trame)
    c = Case{trame};
  c.connu = true;
  c.etats = etats;
  recues[joueur] = std::max(recues[joueur], trame);
  // Played with a guess that was wrong: that frame and the ones after it
  // are played again.
  if (c.joue && c.utilise != etats && trame < prochaine)
    rejouerDepuis = rejouerDepuis < 0 ? trame : std::min(rejouerDepuis, trame);
  while (true) {
    const Case& suivante = caseDe(joueur, confirme[joueur] + 1);
    if (suivante.trame != confirme[joueur] + 1 || !suivante.connu)
      break;
    ++confirme[joueur];
  }
}

void RetourArriere::noterLocal(long long trame, Etats etats) {
  if (!regl.echo) {
    noterConnu(regl.local, trame, etats);
  } else {
    Case& c = caseDe(regl.local, trame);
    if (c.trame != trame)
      c = Case{trame};
    c.local = true;
    c.etatsLocaux = etats;
    // Played already with another guess (it made no state for this frame
    // when it was played): played again.
    if (c.joue && !c.connu && c.utilise != etats && trame < prochaine)
      rejouerDepuis = rejouerDepuis < 0 ? trame : std::min(rejouerDepuis, trame);
  }
  prochaineLocale = trame + 1;
}

void RetourArriere::entreeLocale(Etats etats) {
  if (regl.local < 0)
    return;
  const long long t = prochaine + regl.delai;
  if (t < prochaineLocale)
    return; // this frame's states are made already
  // The frames before, from the seat's first (the delay's first frames, a
  // frame skipped to keep with the others), hold nothing.
  for (long long avant = prochaineLocale; avant < t; ++avant)
    noterLocal(avant, 0);
  noterLocal(t, etats);
}

bool RetourArriere::etatLocal(long long trame, Etats& etats) const {
  if (regl.local < 0 || trame < regl.localDepuis || trame >= prochaineLocale)
    return false;
  const Case& c = caseDe(regl.local, trame);
  if (c.trame != trame)
    return false;
  if (c.local) {
    etats = c.etatsLocaux;
    return true;
  }
  if (c.connu) {
    etats = c.etats;
    return true;
  }
  return false;
}

bool RetourArriere::recevoir(int joueur, long long trame, Etats etats) {
  if (joueur < 0 || joueur >= regl.joueurs || trame < 0)
    return false;
  // The local player's states come in only from the host, which decides.
  if (joueur == regl.local && !regl.echo && trame >= regl.localDepuis)
    return false;
  if (trame <= confirme[joueur])
    return false;
  // The oldest frame of this player still needed: its last confirmed state
  // (the guesses start from it), every frame a rollback may play again, and
  // every frame not played yet (a machine far behind the others).
  const long long plusAncienne =
      std::min({confirme[joueur], trameConfirmee() + 1, prochaine});
  if (trame >= std::max(plusAncienne, 0LL) + static_cast<long long>(ANNEAU))
    return false;
  const Case& c = caseDe(joueur, trame);
  if (c.trame == trame && c.connu)
    return false;
  noterConnu(joueur, trame, etats);
  return true;
}

RetourArriere::Etats RetourArriere::deviner(int joueur, long long trame) const {
  // This machine's own states: as it made them, till the host's word.
  if (joueur == regl.local && trame >= regl.localDepuis) {
    const Case& c = caseDe(joueur, trame);
    if (c.trame == trame && c.local)
      return c.etatsLocaux;
  }
  // Held as last known: the latest real state at or before the frame.
  Etats dernier = 0;
  for (long long t = trame; t >= 0 && t >= confirme[joueur]; --t) {
    const Case& c = caseDe(joueur, t);
    if (c.trame == t && c.connu) {
      dernier = c.etats;
      break;
    }
  }
  dernier = static_cast<Etats>(dernier & ~EtatsJeu::APPUIS);
  if (regl.malPredire)
    return static_cast<Etats>(~dernier & EtatsJeu::TOUS & ~EtatsJeu::APPUIS);
  return dernier;
}

EntreesJeu RetourArriere::entrees(long long trame) const {
  EntreesJeu e;
  e.ticks = ticksTrame(trame, regl.ticksDepart);
  e.pas = PAS_MS / 1000.0f;
  for (int j = 0; j < regl.joueurs; ++j) {
    Etats etats = 0;
    if (!etat(j, trame, etats))
      etats = deviner(j, trame);
    for (int a = 0; a < ActionJeu::NOMBRE; ++a)
      e.actions[j][a] = (etats >> a) & 1;
    // The host's screen: what it chose over the pause.
    if (j == 0) {
      e.reprendre = (etats & EtatsJeu::REPRENDRE) != 0;
      e.fermeture = (etats & EtatsJeu::FERMETURE) != 0;
      e.pageOuverte = (etats & EtatsJeu::PAGE) != 0;
    }
  }
  return e;
}

long long RetourArriere::trameSure() const {
  long long s = std::min(trameConfirmee(), prochaine - 1);
  if (rejouerDepuis >= 0)
    s = std::min(s, rejouerDepuis - 1);
  return s;
}

const Monde* RetourArriere::mondeApres(long long trame) const {
  if (trame + 1 == prochaine)
    return &present;
  if (trame < -1 || trame + 1 > prochaine)
    return nullptr;
  const Copie& copie = copies[static_cast<std::size_t>((trame + 1) % regl.fenetre)];
  return copie.trame == trame + 1 ? &copie.monde : nullptr;
}

ResultatTrame RetourArriere::resultat(long long trame) const {
  if (trame < 0)
    return {};
  const Resultat& r = resultats[indice(trame)];
  return r.trame == trame ? r.r : ResultatTrame{};
}

std::vector<RetourArriere::SonsJoues> RetourArriere::prendreSons() {
  std::vector<SonsJoues> sortie;
  sortie.swap(sonsJoues);
  return sortie;
}

void RetourArriere::jouer(long long trame) {
  Copie& copie = copies[static_cast<std::size_t>(trame % regl.fenetre)];
  if (copie.trame != trame || trame != rejouerDepuis) {
    copie.trame = trame;
    copie.monde = present;
  }
  EntreesJeu e = entrees(trame);
  // As on one machine: a PAUSE opens the pause, except during a screen's
  // scroll, and always closes it; both read the world alone.
  e.permissionPause = present.enPause || !present.niveau.enTransition();
  for (int j = 0; j < regl.joueurs; ++j) {
    Case& c = caseDe(j, trame);
    if (c.trame != trame)
      c = Case{trame};
    c.joue = true;
    Etats etats = 0;
    if (!etat(j, trame, etats))
      etats = deviner(j, trame);
    c.utilise = etats;
  }
  Resultat& r = resultats[indice(trame)];
  r.trame = trame;
  r.r = present.jouerTrame(e);
  // Kept for the sound only while someone takes them.
  if (sonsJoues.size() < 4 * static_cast<std::size_t>(MAX_FENETRE))
    sonsJoues.push_back(SonsJoues{trame, present.sons});
}

void RetourArriere::corriger() {
  if (rejouerDepuis < 0)
    return;
  const Copie& copie = copies[static_cast<std::size_t>(rejouerDepuis % regl.fenetre)];
  // The window keeps the copy of every frame past the confirmed one, and a
  // real state only proves wrong a frame past it.
  if (copie.trame != rejouerDepuis) {
    rejouerDepuis = -1;
    return;
  }
  const Uint32 debut = Temps::ticks();
  present = copie.monde;
  const long long longueur = prochaine - rejouerDepuis;
  for (long long t = rejouerDepuis; t < prochaine; ++t)
    jouer(t);
  rejouerDepuis = -1;
  comptes.msRejeu += Temps::ticks() - debut;
  ++comptes.retours;
  comptes.tramesRejouees += longueur;
  comptes.plusLongRetour = std::max(comptes.plusLongRetour, longueur);
  ++comptes.parLongueur[std::min<long long>(longueur, MAX_FENETRE)];
}

bool RetourArriere::avancer() {
  corriger();
  if (prochaine - trameConfirmee() > regl.fenetre) {
    // Beyond the window: no guessing further, the frame waits for the
    // others' real states.
    attente = true;
    ++comptes.attentes;
    empreintesConfirmees();
    return false;
  }
  attente = false;
  jouer(prochaine);
  ++prochaine;
  ++comptes.tramesJouees;
  empreintesConfirmees();
  return true;
}

void RetourArriere::empreintesConfirmees() {
  const long long c = trameConfirmee();
  while (prochaineEmpreinte <= c && prochaineEmpreinte < prochaine && rejouerDepuis < 0) {
    const long long t = prochaineEmpreinte;
    prochaineEmpreinte += PERIODE_EMPREINTE;
    // The world after frame t: the present, or the copy before frame t + 1.
    const Monde* monde = nullptr;
    if (t + 1 == prochaine) {
      monde = &present;
    } else {
      const Copie& copie = copies[static_cast<std::size_t>((t + 1) % regl.fenetre)];
      if (copie.trame == t + 1)
        monde = &copie.monde;
    }
    if (monde == nullptr)
      continue;
    empreintes.push_back(EmpreinteTrame{t, monde->empreinteComplete().valeur()});
    if (confirmes.size() >= CONFIRMES_GARDES)
      confirmes.erase(confirmes.begin());
    confirmes.push_back(Confirme{t, *monde});
  }
}

std::vector<EmpreinteTrame> RetourArriere::prendreEmpreintes() {
  std::vector<EmpreinteTrame> sortie;
  sortie.swap(empreintes);
  return sortie;
}

std::string RetourArriere::etatTexte(long long trame) const {
  for (const Confirme& c : confirmes)
    if (c.trame == trame)
      return EtatTexte::ecrire(c.monde);
  return {};
}
