/*
 * Checks that bracket labels built from the ACTTourney table put each school in its region under a
 * slot key and fill the three finals slots by seed, not by row order. It also checks that an empty
 * table gives empty regions, blank finals and the same finals caption.
 */
#include <gtest/gtest.h>

#include "season/ActBracketView.h"
#include "platform/db/Database.h"
#include "support/SeasonFixture.h"

namespace {

TEST(ActBracketView, NamesAsStoredAndFinalsBySlot) {
    SeasonGame s;
    s.db().Execute("DELETE FROM ACTTourney");
    // Stored out of slot order: the champion before the finalists.
    s.db().Execute(
        "INSERT INTO ACTTourney (SchoolName, Seed, Conference) VALUES "
        "('Alpha', 3, 'East'), ('Beta', 42, 'ACTWest'), ('Alpha', 71, 'ACTFinals'), "
        "('Gamma', 62, 'ACTFinals'), ('Alpha', 61, 'ACTFinals'), ('Delta', 1, 'midwest')");
    // The rows spell their regions three ways ('East', 'ACTWest', 'midwest'), and each still
    // reaches its region.
    const ActLabels labels = MakeActLabels(LoadActBracket(*s.game));
    const auto east = static_cast<std::size_t>(RegionIndex(Region::East));
    const auto west = static_cast<std::size_t>(RegionIndex(Region::West));
    const auto mid = static_cast<std::size_t>(RegionIndex(Region::Midwest));
    // Keys come from the seed: East's seed 3 is read at 23 and Midwest's seed 1 at 21, while
    // West's seed 42 stays at 42. East holds one entry, so the finals rows do not leak into a
    // region.
    EXPECT_EQ(labels.regions[east].at(23), "Alpha");
    EXPECT_EQ(labels.regions[east].size(), 1u);
    EXPECT_EQ(labels.regions[west].at(42), "Beta");
    EXPECT_EQ(labels.regions[mid].at(21), "Delta");
    // Seed 61 fills slot 1, 62 slot 2 and 71 slot 3, although 71 was inserted first.
    EXPECT_EQ(labels.finals[1], "Alpha");
    EXPECT_EQ(labels.finals[2], "Gamma");
    EXPECT_EQ(labels.finals[3], "Alpha");
    EXPECT_EQ(labels.finalSite, " FINALS - NEW YORK CITY");

    s.db().Execute("DELETE FROM ACTTourney");
    // With no rows every region map is empty and each finals slot is an empty string.
    const ActLabels empty = MakeActLabels(LoadActBracket(*s.game));
    for (const auto& region : empty.regions) EXPECT_TRUE(region.empty());
    EXPECT_EQ(empty.finals[3], "");
    EXPECT_EQ(empty.finalSite, " FINALS - NEW YORK CITY");
}

}  // namespace
