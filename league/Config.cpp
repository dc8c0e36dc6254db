#include "league/Config.h"

#include <cstdint>

#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/db/Recordset.h"

void LoadConfig(Game& game) {
    Recordset rs = game.Db().Query("SELECT NextId, NumRecruits, Stage, CurrYear FROM Config");
    if (!rs.Eof()) {
        game.NextPlayerId = CInt(rs["NextId"].AsDouble());
        game.RecruitCounter = CInt(rs["NumRecruits"].AsDouble());
        game.CurrentStage = rs["Stage"].AsText();
    }
    if (game.RecruitCounter > kMaxRecruitCounter) game.RecruitCounter = 1;
}

void SaveConfigIds(Game& game) {
    game.Db().Execute("UPDATE Config SET NextId = ?, NumRecruits = ? WHERE IdConfig = 0",
                      {static_cast<int>(game.NextPlayerId), static_cast<int>(game.RecruitCounter)});
}

int TakeNextPlayerId(Game& game) {
    Database& db = game.Db();
    for (int tries = 0; tries <= INT16_MAX; ++tries) {
        if (game.NextPlayerId < 1) game.NextPlayerId = 1;
        const int id = game.NextPlayerId;
        game.NextPlayerId = id >= INT16_MAX ? 1 : static_cast<std::int16_t>(id + 1);
        const bool inUse =
            db.Scalar(
                  "SELECT EXISTS(SELECT 1 FROM Player WHERE Id = ?1) "
                  "OR EXISTS(SELECT 1 FROM ScrubPlayer WHERE Id = ?1) "
                  "OR EXISTS(SELECT 1 FROM Recruit WHERE Id = ?1) "
                  "OR EXISTS(SELECT 1 FROM PlayerStats WHERE Id = ?1) "
                  "OR EXISTS(SELECT 1 FROM CareerPlayerStats WHERE Id = ?1) "
                  "OR EXISTS(SELECT 1 FROM PlayerYearStats WHERE PlayerId = CAST(?1 AS TEXT))",
                  {id})
                .AsInt() != 0;
        if (!inUse) return id;
    }
    throw std::overflow_error("No free player id");
}
