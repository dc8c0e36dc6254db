#pragma once
// The ranks of the recruit table after a season's setup.
#include <gtest/gtest.h>

#include <string>

#include "people/RecruitClass.h"
#include "platform/Game.h"
#include "platform/db/Database.h"

// Fifty national places, each once; at most fifteen places a position, each once; and
// every ranked recruit one of this season's class, so nobody keeps a rank from another.
inline void CheckRecruitRanks(Game& game) {
    Database& db = game.Db();
    const auto count = [&](const std::string& sql, const Params& params = {}) {
        return db.Scalar(sql, params).AsInt();
    };
    EXPECT_EQ(count("SELECT count(*) FROM Recruit WHERE Top50Rank <> 0"), 50);
    EXPECT_EQ(count("SELECT count(DISTINCT Top50Rank) FROM Recruit WHERE Top50Rank BETWEEN 1 AND "
                    "50"),
              50);
    EXPECT_EQ(count("SELECT count(*) FROM (SELECT p.PlayerPosition FROM Recruit r JOIN Player p "
                    "ON p.Id = r.Id WHERE r.PosRank <> 0 GROUP BY p.PlayerPosition HAVING "
                    "count(*) > 15 OR count(DISTINCT r.PosRank) < count(*) OR min(r.PosRank) < 1 "
                    "OR max(r.PosRank) > 15)"),
              0);
    EXPECT_EQ(count("SELECT count(*) FROM Recruit WHERE (PosRank <> 0 OR Top50Rank <> 0) AND NOT " +
                        std::string(kInThisClass),
                    {RecruitSigningYear(game)}),
              0);
}
