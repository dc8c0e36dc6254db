/*
 * Turns a phrase kind, a shot distance in feet and a draw r into one of the fixed play-by-play
 * phrases. Band splits r into four ranges, and those ranges index most of the four-phrase tables.
 * The three shot kinds first choose a table by distance, and Miss also has its own five-way split
 * of r inside ten feet. Pass2 is indexed by r itself. IsChargeDraw reuses Band, so it agrees with
 * the phrase PlayTextFor picks for Travel.
 */
#include "engine/PlayTexts.h"

#include <array>

namespace {

// Four bands of the draw r: A for 10 to 12, B for 7 to 9, C for 4 to 6, D for 1 to 3.
using FourPhrases = std::array<std::string_view, 4>;

// Maps r to a table index: 10 and above gives 0, 7 to 9 gives 1, 4 to 6 gives 2, and anything
// lower gives 3. There is no upper bound, so 13 also gives 0, and 0 or a negative r gives 3; for
// example, r = 8 gives 1.
int Band(int r) {
    if (r >= 10) return 0;
    if (r >= 7) return 1;
    if (r >= 4) return 2;
    return 3;
}

// A made shot on which the shooter was fouled. Ten feet already counts as mid-range.
constexpr FourPhrases kHitsFoulThree = {
    "still hits the three! (", "still nails it from downtown! (",
    "cans the three despite the contact! (", "hits the three while falling down! ("};
// HitsFoul uses this table for 10 to 19 feet, while Hits and Miss keep exactly 10 feet in their
// inside ranges.
constexpr FourPhrases kHitsFoulMid = {
    "shakes off the contact and rattles it home! (", "hits the fade away despite the shove! (",
    "still hits the mid-range jumper! (", "still hits the 12-footer while falling down! ("};
constexpr FourPhrases kHitsFoulInside = {"double pumps and banks it in from the block! (",
                                         "fights through the contact and two-hand slams it down! (",
                                         "still muscles it in from down low! (",
                                         "does the one-handed jam over the defender ("};

// The miss tables cover only beyond 19 feet and 11 to 19 feet; closer misses are literal phrases
// in Miss.
constexpr FourPhrases kMissThree = {"clanks the three off the rim", "misses the three badly",
                                    "doesn't get the roll from downtown",
                                    "can't connect on the long three"};
constexpr FourPhrases kMissMid = {"rattles it in and out from about 15 feet",
                                  "is a little short on the fade away", "shoots but hits only iron",
                                  "pump fakes but misses the open jumper"};

constexpr FourPhrases kHitsThree = {"cashes in from downtown (", "rattles home the three (",
                                    "hits nothing but net from NBA range (",
                                    "nails the three-pointer ("};
constexpr FourPhrases kHitsMid = {"hits a tough fade away (", "spots up and hits from about 15 (",
                                  "cans the midrange jumper (",
                                  "goes over the defender for a quick 2 ("};
// Hits picks kHitsInside for 6 to 10 feet and kHitsDunk for 5 feet or less.
constexpr FourPhrases kHitsInside = {"banks home the inside shot (", "floats in a soft jumper (",
                                     "connects from baseline for 2 (",
                                     "hits a one-hander from the post ("};
constexpr FourPhrases kHitsDunk = {"muscles it in for 2 (", "rises up for the dunk! (",
                                   "shows some flair with a two-handed jam! (",
                                   "gets behind the D for a one-handed dunk! ("};

constexpr FourPhrases kShootFoul = {"is hammered on the shot By ", "is pushed while shooting By ",
                                    "goes up for the shot and was Fouled By ",
                                    "takes a hard Foul from "};
constexpr FourPhrases kBlock = {"shoots and gets swatted by ",
                                "throws up a prayer that gets blocked by ",
                                "goes in for the easy two. No, he's blocked by ",
                                "has his shot blocked from across the court by "};
constexpr FourPhrases kNonShootFoul = {
    "is grabbed and Fouled By ", "needs his wallet back as he was Mugged By ",
    "gets shoved to the ground and Fouled By ", "beats his man but gets Fouled By "};
constexpr FourPhrases kPass = {"gets the pass from ", "receives the no look pass from ",
                               "shakes his defender and gets the pass from ",
                               "gets the bounce pass from "};
// The fourth phrase opens the charge line, and IsChargeDraw is true for exactly the draws that
// select it.
constexpr FourPhrases kTravel = {
    "traveled with the ball", "tries to hit a cutter but loses it out of bounds",
    "loses control and has it knocked off him out of bounds", "knocks over the defender. "};

// The passer's sentence, chosen by r itself (index r; 1 to 3 share one phrase).
constexpr std::array<std::string_view, 13> kPass2 = {"",
                                                     " draws the defense and tosses it to",
                                                     " draws the defense and tosses it to",
                                                     " draws the defense and tosses it to",
                                                     " forces the ball to",
                                                     " fires a hard pass to",
                                                     " tosses it to a wide open",
                                                     " throws it to a well-guarded",
                                                     " passes it over the defense to",
                                                     " throws a skip pass over to",
                                                     " draws the defense and tosses it to",
                                                     " dishes a no look pass to",
                                                     " makes a nice crosscourt pass to"};

// Distance bands are beyond 19 feet, 11 to 19, and 10 and under, which has its own split of r. For
// 8 feet, r = 5 gives the missed dunk, r = 7 the five-footer and r = 2 the backboard phrase.
std::string_view Miss(int distance, int r) {
    if (distance > 19) return kMissThree[Band(r)];
    if (distance > 10) return kMissMid[Band(r)];
    // Inside ten feet the misses come in five bands.
    if (r >= 10) return "makes a great move but misses the shot";
    if (r >= 6) return "misses the five-footer";
    if (r == 5) return "misses the dunk! Oh, my!";
    if (r == 4) return "blows the layup! What a costly miss!";
    return "shoots it too hard off the backboard";
}

// Four distance bands, each a four-phrase table indexed by Band(r); for 12 feet and r = 11 the
// result is "hits a tough fade away (".
std::string_view Hits(int distance, int r) {
    if (distance > 19) return kHitsThree[Band(r)];
    if (distance > 10) return kHitsMid[Band(r)];
    if (distance > 5) return kHitsInside[Band(r)];
    return kHitsDunk[Band(r)];
}

// Only three distance bands: a fouled make from 5 feet or closer draws from the inside table,
// since there is no fouled dunk table.
std::string_view HitsFoul(int distance, int r) {
    if (distance > 19) return kHitsFoulThree[Band(r)];
    if (distance >= 10) return kHitsFoulMid[Band(r)];
    return kHitsFoulInside[Band(r)];
}

}  // namespace

// Dispatches on kind; distance is read only for HitsFoul, Miss and Hits, and every other kind
// depends on r alone.
std::string_view PlayTextFor(PlayTextKind kind, int distance, int r) {
    switch (kind) {
        case PlayTextKind::HitsFoul:
            return HitsFoul(distance, r);
        case PlayTextKind::Miss:
            return Miss(distance, r);
        case PlayTextKind::Hits:
            return Hits(distance, r);
        case PlayTextKind::ShootFoul:
            return kShootFoul[Band(r)];
        case PlayTextKind::Block:
            return kBlock[Band(r)];
        case PlayTextKind::NonShootFoul:
            return kNonShootFoul[Band(r)];
        case PlayTextKind::Pass:
            return kPass[Band(r)];
        case PlayTextKind::Pass2:
            // An r outside 1 to 12 falls back to index 1, so r = 0 or r = 13 yields the same
            // phrase as r = 1.
            return kPass2[r >= 1 && r <= 12 ? r : 1];
        case PlayTextKind::Travel:
            return kTravel[Band(r)];
    }
    // Reached only for a value that is none of the listed enumerators, such as an integer cast to
    // PlayTextKind; the caller then gets an empty view.
    return {};
}

// True for r of 3 or less, including 0 and negatives, which is exactly when Band picks the fourth
// Travel phrase.
bool IsChargeDraw(int r) {
    return Band(r) == 3;
}
