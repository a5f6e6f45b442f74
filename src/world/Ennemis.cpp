#include "world/Ennemis.h"

void MinuteurPeriodique::avancer() {}
void MinuteurPeriodique::relancer() {}

Ennemis::Ennemis() {}
void Ennemis::ajouterEnnemi(int, int, int, int) {}
void Ennemis::mettreAJourEnnemis(Niveau*, std::vector<Personnage>*, Projectiles*, Particules*,
                                 Son*, Affichage*) {}
bool Ennemis::toucherEnnemi(int, int, int, int, Particules*, Affichage*, Butins*, Personnage*,
                            Niveau*, Son*) {
  return false;
}
void Ennemis::retirerEnnemi(int) {}
SDL_Rect Ennemis::getRect(int) const { return SDL_Rect{0, 0, 0, 0}; }
int Ennemis::getImage(int) const { return 0; }
void Ennemis::agir(Ennemi&, Niveau*, std::vector<Personnage>*, Projectiles*, Particules*, Son*) {}
void Ennemis::errer(Ennemi&, std::vector<Personnage>*) {}
void Ennemis::deplacerEnnemi(Ennemi&, Niveau*) {}
void orienterSelonVitesse(Ennemi&) {}
