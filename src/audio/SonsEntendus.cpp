#include "audio/SonsEntendus.h"

#include <array>

#include "audio/Son.h"

namespace {

// Each effect of a list with its rank among the effects of its sound.
std::vector<std::pair<std::uint8_t, std::uint8_t>> ranger(const std::vector<std::uint8_t>& effets) {
  std::array<std::uint8_t, NB_SONS> vus{};
  std::vector<std::pair<std::uint8_t, std::uint8_t>> r;
  r.reserve(effets.size());
  for (std::uint8_t n : effets) {
    if (n >= NB_SONS)
      continue;
    r.emplace_back(n, vus[n]);
    ++vus[n];
  }
  return r;
}

} // namespace

SonsEntendus::Voix SonsEntendus::jouer(std::uint8_t n, std::uint8_t rang) {
  const long long numero = ++joues;
  const int canal = son != nullptr ? son->jouerSurCanal(n) : -1;
  if (canal >= 0) {
    if (static_cast<std::size_t>(canal) >= derniereVoix.size())
      derniereVoix.resize(static_cast<std::size_t>(canal) + 1, 0);
    derniereVoix[static_cast<std::size_t>(canal)] = numero;
  }
  return Voix{n, rang, canal, numero};
}

void SonsEntendus::couper(const Voix& v) {
  ++coupes;
  if (son == nullptr || v.canal < 0 || static_cast<std::size_t>(v.canal) >= derniereVoix.size() ||
      derniereVoix[static_cast<std::size_t>(v.canal)] != v.numero)
    return;
  son->couperSon(v.canal, v.son);
}

void SonsEntendus::entendre(long long trame, const SonsTrame& sons) {
  if (trame > derniere()) {
    Entendue e{trame, {}, sons.effets};
    for (const auto& [n, rang] : ranger(sons.effets))
      e.voix.push_back(jouer(n, rang));
    if (son != nullptr)
      for (std::uint8_t o : sons.ordres)
        son->ordonnerMusique(static_cast<OrdreMusique>(o));
    entendues.push_back(std::move(e));
    while (static_cast<int>(entendues.size()) > TRAMES_GARDEES)
      entendues.pop_front();
    return;
  }
  for (Entendue& e : entendues)
    if (e.trame == trame) {
      if (e.effets == sons.effets)
        ++silencieuses;
      else
        corriger(e, sons, derniere() - trame <= RETARD_MAX);
      return;
    }
  // Older than the frames kept: too late to change what was heard.
  ++silencieuses;
}

void SonsEntendus::corriger(Entendue& e, const SonsTrame& sons, bool recente) {
  const auto nouveaux = ranger(sons.effets);
  std::vector<Voix> gardees;
  // What was heard and is still asked for stays as it sounds; the rest is
  // cut short.
  for (const Voix& v : e.voix) {
    bool encore = false;
    for (const auto& [n, rang] : nouveaux)
      encore = encore || (n == v.son && rang == v.rang);
    if (encore) {
      gardees.push_back(v);
    } else {
      couper(v);
    }
  }
  // What is asked for anew starts, while it can still be heard with its cause.
  for (const auto& [n, rang] : nouveaux) {
    bool entendu = false;
    for (const Voix& v : e.voix)
      entendu = entendu || (n == v.son && rang == v.rang);
    if (!entendu)
      gardees.push_back(recente ? jouer(n, rang) : Voix{n, rang, -1, 0});
  }
  e.voix = std::move(gardees);
  e.effets = sons.effets;
}

void SonsEntendus::oublier() { entendues.clear(); }
