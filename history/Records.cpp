#include "history/Records.h"

#include "platform/Game.h"

void InitRecords(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    db.Execute(
        "INSERT INTO Records (Type) SELECT SchoolName FROM Team t "
        "WHERE NOT EXISTS (SELECT 1 FROM Records r WHERE r.Type = t.SchoolName) ORDER BY t.rowid");
    db.Execute(
        "INSERT INTO Records (Type) SELECT Conference FROM League l "
        "WHERE NOT EXISTS (SELECT 1 FROM Records r WHERE r.Type = l.Conference) ORDER BY l.rowid");
    db.Execute(
        "INSERT INTO Records (Type) SELECT ?1 "
        "WHERE NOT EXISTS (SELECT 1 FROM Records WHERE Type = ?1)",
        {kNationalRecords});
    tx.Commit();
}
