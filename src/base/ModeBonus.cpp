/*
 * Defines the program-wide bonus flag, which is off at start.
 */
#include "base/ModeBonus.h"

bool modeBonus = false;
