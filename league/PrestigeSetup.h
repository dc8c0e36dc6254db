#pragma once

class Game;

// The school window's two ways to set every school's starting prestige before a
// career begins. Each asks the player first and returns whether it ran.

// Every school's InitialPrestige back to its template value (a fixed league's or a
// selectable league's); a school in neither keeps its value.
bool ResetDefaultPrestige(Game& game);

// Rotates the starting prestige values among the schools in name order: a random k
// from 1 to n is drawn, and the school k places after school i (counting on from
// the last to the first) takes school i's old value. The set of values is kept.
bool RandomizePrestige(Game& game);
