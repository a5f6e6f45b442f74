#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

#include "display/CacheTextes.h"
#include "display/FileImages.h"

class Images;
struct Image;
class Niveau;
class Evenements;
class Personnage;
class Ennemis;
class Particules;
class Projectiles;
class Butins;
class Effets;
class Bouton;

// A short-lived number floating over the world (damage, healing).
struct NombreFlottant {
  int x = 0, y = 0, w = 0, h = 0;
  int vy = -3;
  int valeur = 0;
  int alpha = 255;
  int type = 0; // 0 red, 1 yellow, 2 magenta, anything else never drawn
};

// Slots of the colour table.
enum Couleur {
  COULEUR_NOIRE = 0,
  COULEUR_OMBRE = 1,
  COULEUR_BLANCHE = 2,
  COULEUR_ROUGE = 3,
  COULEUR_JAUNE = 4,
  COULEUR_MAGENTA = 5,
  NB_COULEURS = 6
};

SDL_Color creerCouleur(Uint8 r, Uint8 g, Uint8 b, Uint8 a);

// The window, the renderer, the fonts, the colours, text, fades, and every
// drawing of the game (scene, head-up display, menus).
class Affichage {
public:
  Affichage();
  ~Affichage();
  Affichage(const Affichage&) = delete;
  Affichage& operator=(const Affichage&) = delete;

  bool estPret() const { return pret; }
  SDL_Renderer* getRenderer() const { return renderer; }
  SDL_Window* getFenetre() const { return fenetre; }

  // --- Core (DessinBase.cpp) -------------------------------------------
  // Draws a whole texture, or one picture of the image bank; with
  // `tailleAuto` the destination takes the picture's size.
  bool dessinerTexture(SDL_Texture* texture, SDL_Rect* destination, const SDL_Point* centre,
                       int angle, int alpha, bool tailleAuto, SDL_RendererFlip retournement);
  bool dessinerTexture(const Image* image, SDL_Rect* destination, const SDL_Point* centre,
                       int angle, int alpha, bool tailleAuto, SDL_RendererFlip retournement);
  void ecrire(const std::string& texte, SDL_Rect destination, int longueurMax, SDL_Color couleur,
              TTF_Font* police, int alpha);
  void ecrireNombre(int valeur, int x, int y, int w, int h, int longueurMax, SDL_Color couleur,
                    TTF_Font* police, int alpha);
  void ecrireCentre(const std::string& texte, int y, int w, int h, int longueurMax,
                    SDL_Color couleur, TTF_Font* police, int alpha);
  // Lines ecrire would draw for this text (the wrapping rule alone).
  static std::vector<std::string> couperLignes(const std::string& texte, int longueurMax);
  // Size of a text in a font (0 x 0 when the font is missing).
  void mesurerTexte(const std::string& texte, TTF_Font* police, int* w, int* h) const;
  // Text lines keep their textures from frame to frame (on by default). Off,
  // each line is rendered and dropped within its drawing, as it always
  // looked: the check of the kept ones.
  void garderTextes(bool oui);
  const CacheTextes& getCacheTextes() const { return cacheTextes; }

  void lancerFondu(int sens, int vitesse);
  void arreterFondu();
  bool estEnFondu() const { return fonduActif; }
  int getSensFondu() const { return fonduSens; }
  int getAlphaFondu() const { return fonduAlpha; }
  bool dessinerFondu(Images* images);

  TTF_Font* getPoliceNormale() const { return policeNormale; }
  TTF_Font* getPoliceTitre() const { return policeTitre; }
  TTF_Font* getPolicePetite() const { return policePetite; }
  TTF_Font* getPolicePetiteSoulignee() const { return policePetiteSoulignee; }
  TTF_Font* getPoliceTitreBis() const { return policeTitreBis; }
  TTF_Font* getPoliceMini() const { return policeMini; }
  TTF_Font* getPoliceMiniSoulignee() const { return policeMiniSoulignee; }
  SDL_Color getCouleur(int slot) const;

  // --- Scene (DessinScene.cpp) -----------------------------------------
  void dessinerScene(Niveau* niveau, Images* images, Evenements* evenements,
                     std::vector<Personnage>* joueurs, Ennemis* ennemis, Particules* particules,
                     Projectiles* projectiles, Butins* butins, Effets* effets);
  void dessinerPersonnage(Personnage* personnage, Images* images, Niveau* niveau,
                          Evenements* evenements);
  void dessinerArme(Personnage* personnage, Images* images);
  void dessinerEnnemi(Ennemis* ennemis, int i, Images* images, Niveau* niveau);
  void dessinerButin(int i, Butins* butins, Images* images, Niveau* niveau);
  void dessinerProjectile(int i, Projectiles* projectiles, Images* images, Niveau* niveau);
  void dessinerParticule(int i, Particules* particules, Images* images, Niveau* niveau);
  void dessinerParticules(Particules* particules, Images* images);
  void dessinerEffets(Effets* effets, Images* images, Niveau* niveau);

  // --- Head-up display (DessinHud.cpp) ---------------------------------
  void dessinerHud(Images* images, std::vector<Personnage>* joueurs, Niveau* niveau);
  void ajouterNombreFlottant(int x, int y, int w, int h, int valeur, int type);
  const std::vector<NombreFlottant>& getNombresFlottants() const { return nombresFlottants; }
  void viderNombresFlottants() { nombresFlottants.clear(); }

  // --- Menus (DessinMenu.cpp) ------------------------------------------
  void dessinerMenu(Images* images, const std::string& titre, const std::vector<Bouton>& boutons,
                    int ecran);
  void dessinerBouton(const Bouton& bouton, Images* images);

  // --- Window and presenting (Presentation.cpp) ------------------------
  // Shows the frame drawn; when F12 asked for it, saves it first.
  void presenter(Evenements* evenements);
  // Saves the canvas as drawn so far in captures/ (a PNG named after the
  // date and time) and prints its path; the path, "" when it failed.
  std::string capturerEcran();
  // Scales the canvas to the window by whole factors only.
  void reglerEchelleEntiere(bool entiere);

private:
  SDL_Renderer* renderer = nullptr;
  SDL_Window* fenetre = nullptr;
  // At most one frame waiting in the driver behind the one being built.
  std::unique_ptr<FileImages> fileImages;
  bool pret = false;
  bool ttfDemarre = false;

  bool fonduActif = false;
  int fonduAlpha = 0;
  int fonduSens = 0;
  int fonduVitesse = 0;

  std::vector<NombreFlottant> nombresFlottants;

  TTF_Font* policeNormale = nullptr;
  TTF_Font* policeTitre = nullptr;
  TTF_Font* policePetite = nullptr;
  TTF_Font* policePetiteSoulignee = nullptr;
  TTF_Font* policeTitreBis = nullptr;
  TTF_Font* policeMini = nullptr;
  TTF_Font* policeMiniSoulignee = nullptr;
  SDL_Color couleurs[NB_COULEURS] = {};

  // Reused every frame by dessinerScene (no allocation per frame).
  struct ElementAffichage {
    int type = 0;
    int indice = 0;
    int indice2 = 0;
    SDL_Rect rectangle{0, 0, 0, 0};
  };
  std::vector<ElementAffichage> listeAffichage;
  // Textures of the text lines drawn lately (ecrire).
  CacheTextes cacheTextes;
  bool textesGardes = true;
  // Draws one line of ecrire at (x, y): its shadow, then its text.
  void ecrireLigne(const std::string& ligne, int x, int y, SDL_Color couleur, TTF_Font* police,
                   int alpha);
  // Draws listeAffichage in its order (steps after the sort of dessinerScene).
  void dessinerElements(Niveau* niveau, Images* images, Evenements* evenements,
                        std::vector<Personnage>* joueurs, Ennemis* ennemis,
                        Projectiles* projectiles, Butins* butins);
  void dessinerJoueur(int n, Personnage* personnage, Images* images, Niveau* niveau,
                      Evenements* evenements);
  friend struct AccesAffichage; // tests
};
