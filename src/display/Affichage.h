#pragma once
#include "base/Annonces.h"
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
class Monde;
class NombresFlottants;
class Evenements;
class Personnage;
class Ennemis;
class Particules;
class Projectiles;
class Butins;
class Effets;
class Bouton;
struct FicheClasse;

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
  void ecrireNombre(int valeur, SDL_Rect destination, int longueurMax, SDL_Color couleur,
                    TTF_Font *police, int alpha);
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
  // The play screen copies its opaque pictures (the background, cells of a
  // cell's size) without blending, and the background only where no opaque
  // cell hides it (on by default). Off, it clears and blends every copy, as
  // it always looked: the check of the other.
  void couvrirSansMelange(bool oui) { sansMelange = oui; }

  // A translucent dark panel over the canvas, so that a text laid on it
  // stands out from a busy or pale backdrop.
  void voiler(SDL_Rect zone, Uint8 alpha);
  // A picture of the bank at its own size with a dark outline of one pixel
  // (the players' markers, readable on any ground).
  void dessinerDetoure(const Image* image, SDL_Rect destination);

  void lancerFondu(int sens, int vitesse);
  void arreterFondu();
  bool estEnFondu() const { return fonduActif; }
  int getSensFondu() const { return fonduSens; }
  int getAlphaFondu() const { return fonduAlpha; }
  // Once a frame: the fade moves on by its speed; true on the frame it ends
  // (a fade to black ends once fully black). The picture of the frame shows
  // the fade as it stood before this step.
  bool avancerFondu();
  // The fade over the canvas, as avancerFondu left it to be shown.
  void dessinerFondu(Images* images);

  TTF_Font* getPoliceNormale() const { return policeNormale; }
  TTF_Font* getPoliceTitre() const { return policeTitre; }
  TTF_Font* getPolicePetite() const { return policePetite; }
  TTF_Font* getPolicePetiteSoulignee() const { return policePetiteSoulignee; }
  TTF_Font* getPoliceTitreBis() const { return policeTitreBis; }
  TTF_Font* getPoliceMini() const { return policeMini; }
  TTF_Font* getPoliceMiniSoulignee() const { return policeMiniSoulignee; }
  SDL_Color getCouleur(int slot) const;

  // --- Scene (DessinScene.cpp) -----------------------------------------
  // The world as it stands (it is only read); without `avecJoueurs` the
  // characters and their panels are left out (the screens that choose them).
  void dessinerScene(const Monde& monde, Images* images, bool avecJoueurs);
  void dessinerPersonnage(const Personnage& personnage, Images* images);
  void dessinerArme(const Personnage& personnage, Images* images);
  void dessinerEnnemi(const Ennemis* ennemis, int i, Images* images, const Niveau* niveau);
  void dessinerButin(int i, const Butins* butins, Images* images, const Niveau* niveau);
  void dessinerProjectile(int i, const Projectiles* projectiles, Images* images,
                          const Niveau* niveau);
  void dessinerParticule(int i, const Particules* particules, Images* images,
                         const Niveau* niveau);
  void dessinerParticules(const Particules* particules, Images* images);
  void dessinerEffets(const Effets& effets, Images* images, const Niveau* niveau);
  // The name, price and use of the item a player stands on in the shop.
  void dessinerArticleEnVente(const Monde& monde);

  // --- Head-up display (DessinHud.cpp) ---------------------------------
  // The lines said to the players (base/Annonces), over whatever screen is
  // in front: one a band at the top of the canvas, the newest lowest, each
  // fading out over its last second. It only draws.
  void dessinerAnnonces(const std::vector<Annonces::Annonce>& lignes, std::uint32_t maintenantMs);
  void dessinerHud(Images* images, const std::vector<Personnage>* joueurs, const Niveau* niveau,
                   const NombresFlottants* nombres);
  // The screen's edge, red for a moment after a player in play was hurt
  // (fading out as the world's clock goes on).
  void dessinerAlerteBlessure(const std::vector<Personnage>& joueurs);
  // The guardian's health bar at the bottom of the screen, with its name,
  // while it fights on the screen shown (nothing otherwise).
  void dessinerBarreGardien(const Ennemis& ennemis, const Niveau& niveau);
  // "Victoire !" over the still play, `depuis` ms after the guardian fell.
  void dessinerVictoire(float depuis);

  // --- Cards of the menus (DessinFiches.cpp) ----------------------------
  // Under the game-over screen's entries: what felled the last player (none
  // when empty), then the figures of the run, a line each.
  void dessinerBilan(const std::string& vaincuPar, const std::vector<std::string>& chiffres);
  // Under the class screen's entries: the card of the class in view.
  void dessinerFicheClasse(Images* images, const FicheClasse& fiche);

  // --- The world map and the objective (DessinCarte.cpp) ---------------
  // The 16 x 16 screens of the world, small: the visited ones (the run's
  // account) in the colours of their cells, the others dark; the party's
  // screen framed, the keys lying there, the closed doors and the shop
  // marked; a legend under it.
  void dessinerCarteMonde(const Monde& monde);
  // Where screen `indiceCarte` (0-255) lies on the map.
  static SDL_Rect caseCarteMonde(int indiceCarte);
  static constexpr int X_CARTE_MONDE = 80, Y_CARTE_MONDE = 34;
  static constexpr int PAS_X_CARTE_MONDE = 30, PAS_Y_CARTE_MONDE = 21;
  static constexpr Uint32 COULEUR_ICI_CARTE = 0xffffff, COULEUR_CLE_CARTE = 0xfbf236,
                          COULEUR_PORTE_CARTE = 0xdf7126, COULEUR_BOUTIQUE_CARTE = 0xd77bba;
  // "Objectif : " and the text, centred on a dark strip whose text starts
  // at `y` (the strip 5 px above), wrapped; nothing for an empty text.
  void dessinerObjectif(const std::string& texte, int y, Uint8 alpha);
  // The height of that strip (0 for an empty text).
  static int hauteurObjectif(const std::string& texte);

  // --- Menus (DessinMenu.cpp) ------------------------------------------
  // `dessous`: the picture the screen has already laid over the whole canvas
  // at full opacity, if any. The menus' backdrop (the title picture at half
  // opacity) over that same picture changes no pixel on OpenGL, and is
  // skipped there (the software renderer's blending rounds it one shade
  // darker, so it is kept).
  void dessinerMenu(Images* images, const std::string& titre, const std::vector<Bouton>& boutons,
                    int ecran, const Image* dessous = nullptr);
  void dessinerBouton(const Bouton& bouton, Images* images);

  // --- Window and presenting (Presentation.cpp) ------------------------
  // Shows the frame drawn; when F12 asked for it, saves it first, and then
  // for a second says "Capture enregistrée" over the frames shown (never in
  // the picture saved).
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
  // A picture blended over itself is unchanged (not on the software renderer).
  bool melangeExact = false;
  // Vertical sync: the screen's refresh rate when the driver offers it (0
  // without), and whether presents wait for it now (only while the window
  // shows: a server may hold a hidden window's presents to one a second).
  int hertzEcran = 0;
  bool synchroActive = false;
  // The tick count until which the frames shown say a screenshot was saved.
  bool avisCapture = false;
  Uint32 finAvisCapture = 0;
  void dessinerAvisCapture();

  bool fonduActif = false;
  int fonduAlpha = 0;
  int fonduSens = 0;
  int fonduVitesse = 0;
  bool fonduVisible = false; // what avancerFondu left to show
  int fonduAlphaVisible = 0;
  SDL_Texture* pixelNoir = nullptr; // the fade's picture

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
  bool sansMelange = true;
  // Draws one line of ecrire at (x, y): its shadow, then its text.
  void ecrireLigne(const std::string& ligne, int x, int y, SDL_Color couleur, TTF_Font* police,
                   int alpha);
  // Draws listeAffichage in its order (steps after the sort of dessinerScene).
  void dessinerElements(const Niveau* niveau, Images* images,
                        const std::vector<Personnage>* joueurs, const Ennemis* ennemis,
                        const Projectiles* projectiles, const Butins* butins);
  void dessinerJoueur(int n, const Personnage& personnage, Images* images);
  // The game time of the world last drawn: what its characters show (the
  // charge's glow, the seconds before standing up) is read at that time.
  float tempsScene = 0;
  friend struct AccesAffichage; // tests
};
