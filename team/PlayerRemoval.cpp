#include "team/PlayerRemoval.h"

#include <string>

void RemovePlayers(Database& db, std::string_view idsSql, const Params& params) {
    const std::string ids(idsSql);
    db.Execute("DELETE FROM PlayerStats WHERE Id IN (" + ids + ")", params);
    db.Execute("DELETE FROM CareerPlayerStats WHERE Id IN (" + ids + ")", params);
    // The year rows name their player in text.
    db.Execute("DELETE FROM PlayerYearStats WHERE PlayerId IN (SELECT CAST(Id AS TEXT) FROM (" +
                   ids + "))",
               params);
    db.Execute("DELETE FROM TrainPlayer WHERE PlayerId IN (" + ids + ")", params);
    db.Execute("DELETE FROM Development WHERE PlayerId IN (" + ids + ")", params);
    // This week's figures; the award history (AwardWinners) keeps its winners.
    db.Execute("DELETE FROM WeekAward WHERE id IN (" + ids + ")", params);
    db.Execute("DELETE FROM Player WHERE Id IN (" + ids + ")", params);
}
