#pragma once
// The frame loop of the program: the one place that paces the frames and
// shows them. Every screen runs in it, one after the other.
#include "menus/Ecran.h"

// Runs `ecran` frame after frame until it is over; its result.
int executerEcran(Ecran& ecran, const Services& services);
