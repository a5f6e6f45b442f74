#pragma once
// Switched on by the hidden menu sequence, for the rest of the run; the
// enemies then drop no hearts.
extern bool modeBonus;
