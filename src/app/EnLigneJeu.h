#pragma once
// What the EN LIGNE screen asks of the program, served: the player's name
// kept in a small file beside the settings file, the state of the game
// across machines (SessionReseau), the games of the local network
// (net/Decouverte), and the game asked for, which main opens once the
// title is left.
#include <cstdint>
#include <string>
#include <vector>

#include "menus/EnLigne.h"
#include "net/Decouverte.h"

class Affichage;
class Images;

class EnLigneJeu : public EnLigne {
public:
  // The name is read now, from nomFichier(); a host listens on `port`.
  explicit EnLigneJeu(std::uint16_t port);

  std::string nomJoueur() const override { return nom; }
  bool garderNom(const std::string& nouveau) override;
  bool enSession() const override;
  std::vector<std::string> etatSession() const override;
  std::uint16_t portHote() const override { return port; }
  std::vector<std::string> adressesMachine() const override;
  void chercher() override;
  std::vector<PartieVue> parties() override;
  void demander(const DemandeEnLigne& demande) override { demandee = demande; }

  // The game asked for, once (AUCUNE when none); the search stops.
  DemandeEnLigne prendreDemande();

  // The file of the player's name: beside the settings file ("" when the
  // settings are not kept).
  static std::string nomFichier();

private:
  std::uint16_t port;
  std::string nom;
  DemandeEnLigne demandee;
  Reseau::Chercheur chercheur;
};

// The window while a game across machines opens: the title's backdrop and
// one line.
void afficherAttente(Affichage& affichage, Images& images, const std::string& texte);
