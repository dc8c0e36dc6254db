#pragma once

class Game;
class OpenDateLists;

// Gives every league school left free on a date one non-conference game there:
// first schools of two different leagues meet (not in weeks 1 and 3), then the rest
// meet background schools that are free that day. A date with a single free school
// is left alone. Writes through InsertNonConfGame; throws ScheduleError when a
// school needs a background opponent and there are no background schools.
void FillOpenDates(Game& game, const OpenDateLists& openDates);
