/*
 * Tests for the postseason bracket windows: the NCT and ACT national brackets in their large and
 * 800 layouts, the conference bracket and the preseason bracket. Each test starts the main window
 * on its own copy of the season through BracketWindows. It then either writes the tournament
 * tables directly and calls ui.BracketsChanged, or plays postseason days through the ScriptedDays
 * helpers. Content checks compare the boxes with BuildConfBracketView and BuildPreBracketView, or
 * with the tournament rows. Layout checks require names shown whole, inside their parents and
 * never overlapping. Shot saves pictures only when its folder variable is set.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <cstdlib>
#include <filesystem>

#include "ShellFixture.h"
#include "career/GameState.h"
#include "gui/season/ActBracketForm.h"
#include "gui/season/BracketDrawing.h"
#include "gui/season/NctBracketForm.h"
#include "gui/season/frmConfBracket.h"
#include "gui/season/frmPreBracket.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Screen.h"
#include "platform/db/Recordset.h"
#include "season/ConfBracketView.h"
#include "season/PreBracketView.h"
#include "support/ScriptedDays.h"
#include "support/SeasonFixture.h"

namespace {

// The main window on a copy of the started season, as a load leaves it.
struct BracketWindows : WindowGame {
    // The season file is copied into the test's folder before Start, so each test reads and writes
    // its own copy.
    BracketWindows() {
        std::filesystem::copy_file(SharedSeasonFile(), folder.path() / "hoopvale.dat",
                                   std::filesystem::copy_options::overwrite_existing);
        mdi->Start();
        RefreshGameState(*game);
    }
};

// The four national brackets, each made and shown.
struct NationalWindows {
    // Makes all four national windows and shows each one, so a played day or BracketsChanged
    // redraws every layout at once.
    explicit NationalWindows(frmMDI& mdi)
        : nct(mdi.Form<frmNCTBracket>()),
          nct800(mdi.Form<frmNCTBracket800>()),
          act(mdi.Form<frmACTBracket>()),
          act800(mdi.Form<frmACTBracket800>()) {
        // The casts give the initializer list one element type, QWidget*.
        for (QWidget* window : {static_cast<QWidget*>(nct), static_cast<QWidget*>(nct800),
                                static_cast<QWidget*>(act), static_cast<QWidget*>(act800)})
            mdi.ShowForm(window);
    }
    frmNCTBracket* nct;
    frmNCTBracket800* nct800;
    frmACTBracket* act;
    frmACTBracket800* act800;
};

// Samples every third pixel across and down, and reports true at the first sample that differs
// from the top-left pixel. A null image, or a grab of one flat colour, counts as blank.
bool NotBlank(const QImage& image) {
    if (image.isNull()) return false;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            if (image.pixel(x, y) != image.pixel(0, 0)) return true;
    return false;
}

// Keeps a picture of the window when KORVANE_SHOTS names a folder, to look at.
void Shot(QWidget* w, const char* name) {
    if (const char* folder = std::getenv("KORVANE_SHOTS"))
        w->grab().save(QString::fromUtf8(folder) + "/" + name);
}

// Turns a Region into an index into a window's regionLabels.
std::size_t At(Region r) {
    return static_cast<std::size_t>(RegionIndex(r));
}

// Both ACT layouts are drawn from the same ACTTourney rows. Rows whose Conference is ACTFinals
// fill lblFinal by seed: 61 goes to lblFinal[1], 62 to lblFinal[2], and 63 has no row, so
// lblFinal[3] stays empty.
TEST(ActBracketWindow, BothLayoutsFollowTheTables) {
    BracketWindows w;
    w.mdi->Registry().Find("mnuPostseasonACT")->run(*w.mdi);
    // The menu may open either layout, so both are made and shown below.
    EXPECT_TRUE(w.mdi->Loaded<frmACTBracket>() || w.mdi->Loaded<frmACTBracket800>());
    auto* large = w.mdi->Form<frmACTBracket>();
    auto* small = w.mdi->Form<frmACTBracket800>();
    w.mdi->ShowForm(large);
    w.mdi->ShowForm(small);
    w.db().Execute("DELETE FROM ACTTourney");
    w.db().Execute(
        "INSERT INTO ACTTourney (SchoolName, Seed, Conference) VALUES "
        "('Alpha', 3, 'East'), ('Beta', 42, 'ACTWest'), ('Gamma', 62, 'ACTFinals'), "
        "('Alpha', 61, 'ACTFinals')");
    // Redraws the open windows from the rows just written.
    w.ui.BracketsChanged();
    for (ActBracketForm* window :
         {static_cast<ActBracketForm*>(large), static_cast<ActBracketForm*>(small)}) {
        EXPECT_EQ(window->windowTitle(), "ACT Field of 32");
        // The test expects the East row with seed 3 under key 23 of the East labels, and West's
        // seed 42 under key 42.
        EXPECT_EQ(window->regionLabels[At(Region::East)].at(23)->text(), "Alpha");
        EXPECT_EQ(window->regionLabels[At(Region::West)].at(42)->text(), "Beta");
        EXPECT_EQ(window->lblFinal[1]->text(), "Alpha");
        EXPECT_EQ(window->lblFinal[2]->text(), "Gamma");
        EXPECT_EQ(window->lblFinal[3]->text(), "");
        EXPECT_EQ(window->lblFinalR->text(), " FINALS - NEW YORK CITY");
        // Each region holds 15 labels in both layouts, though Midwest has no rows here.
        EXPECT_EQ(window->regionLabels[At(Region::Midwest)].size(), 15u);
        EXPECT_TRUE(NotBlank(window->grab().toImage()));
    }
    // Only the large layout has Image1.
    EXPECT_NE(large->Image1, nullptr);
    EXPECT_EQ(small->Image1, nullptr);
    // Emptied tables: no name of the earlier draw stays.
    w.db().Execute("DELETE FROM ACTTourney");
    w.ui.BracketsChanged();
    EXPECT_EQ(small->regionLabels[At(Region::East)].at(23)->text(), "");
    EXPECT_EQ(large->lblFinal[1]->text(), "");
}

// Plays week 17 through Monday, then one day at a time. Each round's winner is read from the
// labels after its days.
TEST(NationalBracketWindows, EveryLayoutShowsARoundsWinnersAfterItsDay) {
    BracketWindows w;
    PlayPostseasonThrough(*w.game, 17, "Monday", HomeWins());
    const auto [nct, nct800, act, act800] = NationalWindows(*w.mdi);
    nct->ShowNCTBracket();
    nct800->ShowNCTBracket();
    act->ShowACTBracket();
    act800->ShowACTBracket();
    // The seeds stand; no winner yet.
    const auto east = At(Region::East);
    // A long name keeps its whole text as the label's tip.
    ASSERT_FALSE(act800->regionLabels[east].at(21)->toolTip().isEmpty());
    // Slot 31 is empty until the ACT's first round is played, and slot 21 until the NCT's. Tips
    // are compared rather than texts because the tip keeps the whole name.
    EXPECT_TRUE(act800->regionLabels[east].at(31)->text().isEmpty());
    ASSERT_FALSE(nct800->regionLabels[east].at(1)->text().isEmpty());
    EXPECT_TRUE(nct800->regionLabels[east].at(21)->text().isEmpty());

    // The ACT's first round (Tuesday and Wednesday): the home sides, the higher seeds, win.
    PlayPostseasonDay(*w.game, 17, "Tuesday", HomeWins());
    PlayPostseasonDay(*w.game, 17, "Wednesday", HomeWins());
    for (ActBracketForm* window :
         {static_cast<ActBracketForm*>(act), static_cast<ActBracketForm*>(act800)})
        EXPECT_EQ(window->regionLabels[east].at(31)->toolTip(),
                  window->regionLabels[east].at(21)->toolTip());
    // The NCT's first round (Thursday and Friday): seed 1 goes on as "1. " + name.
    PlayPostseasonDay(*w.game, 17, "Thursday", HomeWins());
    PlayPostseasonDay(*w.game, 17, "Friday", HomeWins());
    for (NctBracketForm* window :
         {static_cast<NctBracketForm*>(nct), static_cast<NctBracketForm*>(nct800)})
        EXPECT_EQ(window->regionLabels[east].at(21)->toolTip(),
                  window->regionLabels[east].at(1)->toolTip());
    Shot(nct, "NCTBracket.png");
    Shot(nct800, "NCTBracket800.png");
    Shot(act, "ACTBracket.png");
    Shot(act800, "ACTBracket800.png");
}

// The longest school's name of the league.
std::string LongestSchool(Database& db) {
    // Longest name first, ties broken alphabetically. The query assumes the league has at least
    // one team.
    return db.Query("SELECT SchoolName FROM Team ORDER BY LENGTH(SchoolName) DESC, SchoolName")[0]
        .AsText();
}

// Every name label of a national bracket: shown whole (no ellipsis, the whole text its
// tip) in the game's grid type or larger, inside the label, and no two labels share a
// pixel.
void ExpectEveryNameWhole(const std::vector<QLabel*>& labels, const std::string& window) {
    // Traces name the window and the label, so a failure shows which label in which layout.
    SCOPED_TRACE(window);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const QLabel* label = labels[i];
        SCOPED_TRACE(label->objectName().toStdString());
        ASSERT_FALSE(label->toolTip().isEmpty());
        EXPECT_EQ(label->text(), label->toolTip());
        // No label may drop below the grid point size to make its name fit.
        EXPECT_GE(label->font().pointSizeF(), kGridPointSize);
        EXPECT_TRUE(TextFitsLabel(*label, label->text()));
        // The label's rectangle must lie inside its parent's.
        EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry()));
        // Starting j at i + 1 checks each pair once.
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(label->geometry().intersects(labels[j]->geometry()))
                << "on " << labels[j]->objectName().toStdString();
    }
}

TEST(NationalBracketWindows, EveryNameStandsWholeInTheGridTypeClearOfTheOthers) {
    BracketWindows w;
    const std::string longest = LongestSchool(w.db());
    // The test writes later-round slots with a seed prefix and the longest name. "16. " is the
    // longest such prefix.
    const std::string seeded = "16. " + longest;
    // Every slot of both tournaments filled with the longest name, as a seed would be
    // written in each round.
    w.db().Execute("DELETE FROM NCTTourney");
    w.db().Execute("DELETE FROM ACTTourney");
    // Per region the NCT gets seeds 1 to 16 plus the later slots, and the ACT gets seeds 1 to 8
    // plus slots 31 to 51 under the region name prefixed with ACT.
    for (Region region : kRegionOrder) {
        const std::string name(RegionName(region));
        for (int seed = 1; seed <= 16; ++seed)
            w.db().Execute("INSERT INTO NCTTourney (SchoolName, Seed, Conference) VALUES (?, ?, ?)",
                           {longest, seed, name});
        for (int slot : kNctLaterSlots)
            w.db().Execute("INSERT INTO NCTTourney (SchoolName, Seed, Conference) VALUES (?, ?, ?)",
                           {seeded, slot, name});
        for (int seed = 1; seed <= 8; ++seed)
            w.db().Execute("INSERT INTO ACTTourney (SchoolName, Seed, Conference) VALUES (?, ?, ?)",
                           {longest, seed, name});
        for (int slot : {31, 32, 33, 34, 41, 42, 51})
            w.db().Execute("INSERT INTO ACTTourney (SchoolName, Seed, Conference) VALUES (?, ?, ?)",
                           {longest, slot, "ACT" + name});
    }
    // Slots 61, 62 and 71 fill the finals rows of both tournaments under Conference F.
    for (int slot : {61, 62, 71}) {
        w.db().Execute("INSERT INTO NCTTourney (SchoolName, Seed, Conference) VALUES (?, ?, 'F')",
                       {seeded, slot});
        w.db().Execute("INSERT INTO ACTTourney (SchoolName, Seed, Conference) VALUES (?, ?, 'F')",
                       {longest, slot});
    }
    const auto [nct, nct800, act, act800] = NationalWindows(*w.mdi);
    w.ui.BracketsChanged();
    for (NctBracketForm* window :
         {static_cast<NctBracketForm*>(nct), static_cast<NctBracketForm*>(nct800)}) {
        std::vector<QLabel*> names;
        for (const auto& region : window->regionLabels)
            for (const auto& [slot, label] : region) names.push_back(label);
        // Seeds are shown with their number in front, so the first NCT label reads "1. " and the
        // name.
        EXPECT_EQ(names.front()->text().toStdString(), "1. " + longest);
        for (int i = 1; i <= 3; ++i) names.push_back(window->lblFinal[static_cast<std::size_t>(i)]);
        ExpectEveryNameWhole(names, window->windowTitle().toStdString());
    }
    for (ActBracketForm* window :
         {static_cast<ActBracketForm*>(act), static_cast<ActBracketForm*>(act800)}) {
        std::vector<QLabel*> names;
        for (const auto& region : window->regionLabels)
            for (const auto& [slot, label] : region) names.push_back(label);
        for (int i = 1; i <= 3; ++i) names.push_back(window->lblFinal[static_cast<std::size_t>(i)]);
        // Both ACT layouts share one title, so the trace names them by pointer.
        ExpectEveryNameWhole(names, window == act ? "ACT" : "ACT 800");
    }
    // The small screen's windows fit it: the NCT's scrolls across.
    for (QWidget* window : {static_cast<QWidget*>(nct800), static_cast<QWidget*>(act800)})
        EXPECT_LE(window->width(), 780);
    Shot(nct, "NCTBracket-long.png");
    Shot(nct800, "NCTBracket800-long.png");
    Shot(act, "ACTBracket-long.png");
    Shot(act800, "ACTBracket800-long.png");
}

// In the main window's normal size, 1,024 x 768, the large NCT opens whole on the
// board, its title bar and close box in view, 860 pixels wide: the bracket scrolls
// across inside it, and its far right seeds come into view by its own scroll bar.
TEST(NationalBracketWindows, TheLargeNctOpensWholeOnTheNormalBoardAndScrollsWithin) {
    // The normal size is set and events are processed so the layout settles before anything is
    // measured. The assert keeps the test on the large-screen path.
    BracketWindows w;
    w.mdi->showNormal();
    w.mdi->resize(1024, 768);
    QCoreApplication::processEvents();
    ASSERT_FALSE(IsSmallScreen(w.mdi->Area()->viewport()->height()));
    auto* nct = w.mdi->Form<frmNCTBracket>();
    w.mdi->ShowForm(nct);
    QCoreApplication::processEvents();
    EXPECT_EQ(nct->width(), 860);
    EXPECT_TRUE(FitsTheBoard(*w.mdi, *nct));
    // The board is the scroll area's content widget, so the scroll area is two parents up.
    auto* view = qobject_cast<QScrollArea*>(nct->board->parentWidget()->parentWidget());
    ASSERT_NE(view, nullptr);
    QScrollBar* across = view->horizontalScrollBar();
    EXPECT_TRUE(across->isVisible());
    // Scrolled fully right, the seed in slot 1 of East and of West must lie wholly inside the
    // viewport.
    across->setValue(across->maximum());
    for (Region region : {Region::East, Region::West}) {
        const QLabel* seed = nct->regionLabels[At(region)].at(1);
        EXPECT_TRUE(view->viewport()->rect().contains(
            QRect(seed->mapTo(view->viewport(), QPoint(0, 0)), seed->size())))
            << RegionText(region).toStdString();
    }
}

TEST(ConfBracketWindow, ADayOfWeekSixteenRedrawsTheLeagueTheListShows) {
    BracketWindows w;
    // Through week 15 the conference boxes hold seeds only, so the scores checked below come from
    // the Thursday of week 16.
    PlayPostseasonThrough(*w.game, 15, "Sunday", HomeWins());  // seeds only
    w.mdi->Registry().Find("mnuPostseasonConf")->run(*w.mdi);
    auto* window = w.mdi->Loaded<frmConfBracket>();
    ASSERT_NE(window, nullptr);
    // Shows a league other than the user's: SEC, unless the user is in SEC.
    const std::string other = w.game->UserConference == "SEC" ? "ACC" : "SEC";
    window->cmbLeagues->setCurrentText(QString::fromStdString(other));
    PlayPostseasonDay(*w.game, 16, "Thursday", HomeWins());
    // The played day redraws the league in the list and keeps the choice.
    EXPECT_EQ(window->cmbLeagues->currentText().toStdString(), other);
    const ConfBracketView view = BuildConfBracketView(*w.game, other);
    int scored = 0;
    // Boxes 1 to kConfBoxes - 1 have both a name box and a score box. Each one must match the
    // built view.
    for (int k = 1; k < kConfBoxes; ++k) {
        EXPECT_EQ(window->txtSeed[k]->text().toStdString(), view.Boxes[k].Name) << k;
        EXPECT_EQ(window->txt[k]->text().toStdString(), view.Boxes[k].Score) << k;
        EXPECT_EQ(window->txtSeed[k]->font().bold(), view.Boxes[k].Bold) << k;
        scored += !view.Boxes[k].Score.empty();
    }
    // At least one score guards against a day that left the view empty.
    EXPECT_GT(scored, 0);
    Shot(window, "ConfBracket.png");
}

// The twelve schools' bracket with every box holding the longest name in bold, as a
// winner's: each name whole in the grid type on at most two lines, clear of the other
// boxes and of the seed numbers, which show their two figures whole.
TEST(ConfBracketWindow, LongNamesStandWholeClearOfTheSeedNumbers) {
    BracketWindows w;
    PlayPostseasonThrough(*w.game, 16, "Thursday", HomeWins());
    // Every SEC row gets the longest name in bold, the widest a winner's name can be.
    w.db().Execute("UPDATE ConfTourney SET SchoolName = ?, BoldFlag = 1 WHERE Conference = 'SEC'",
                   {LongestSchool(w.db())});
    w.ui.OpenConfBracket("SEC");
    auto* window = w.mdi->Loaded<frmConfBracket>();
    ASSERT_NE(window, nullptr);
    // The layout checked is the one for a league of twelve.
    ASSERT_EQ(window->View().LeagueSize, 12);
    std::vector<const QWidget*> parts;
    int names = 0;
    for (int k = 1; k <= kConfBoxes; ++k) {
        const QLineEdit* box = window->txtSeed[k];
        // Hidden boxes are skipped. Empty visible boxes still count for overlap, but not as names.
        if (!box->isVisibleTo(window)) continue;
        parts.push_back(box);
        if (box->text().isEmpty()) continue;
        ++names;
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_GE(box->font().pointSizeF(), kGridPointSize);
        // The text room is the box less 3 pixels at each side and 1 at top and bottom. The
        // champion box instead uses its own name rectangle, flags and font.
        QRect room = box->rect().adjusted(3, 1, -3, -1);
        int flags = BracketNameBox::kNameFlags;
        QFont f = box->font();
        if (const auto* champion = dynamic_cast<const BracketChampionBox*>(box)) {
            room = champion->NameRect();
            flags = champion->NameFlags();
            f = champion->NameFont();
        }
        // The rectangle the name needs must fit inside the room.
        const QRect need = QFontMetrics(f).boundingRect(room, flags, box->text());
        EXPECT_TRUE(room.contains(need)) << box->text().toStdString();
    }
    EXPECT_GE(names, 12);
    for (int k = 1; k < kConfBoxes; ++k)
        if (window->txt[k]->isVisibleTo(window)) parts.push_back(window->txt[k]);
    // lblH, lblL and lblS hold the seed-number labels. Null and hidden entries are skipped, and
    // each shown number must fit its label's width.
    for (const auto& labels : {window->lblH, window->lblL, window->lblS})
        for (const QLabel* label : labels)
            if (label && label->isVisibleTo(window)) {
                parts.push_back(label);
                const QFontMetrics metrics(label->font());
                EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width())
                    << label->text().toStdString();
            }
    // Every box and label must lie inside the window, and no two may share a pixel.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(window->rect().contains(parts[i]->geometry()))
            << parts[i]->objectName().toStdString();
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(parts[i]->geometry().intersects(parts[j]->geometry()))
                << parts[i]->objectName().toStdString() << " on "
                << parts[j]->objectName().toStdString();
    }
    Shot(window, "ConfBracket-long.png");
}

// The champion's box holds a long name whole, two words on two lines, in type larger
// and bolder than the other boxes'.
TEST(PreBracketWindow, TheChampionBoxShowsALongNameWholeInLargeBoldType) {
    BracketWindows w;
    w.mdi->Registry().Find("mnuSeasonHawaii")->run(*w.mdi);
    auto* window = w.mdi->Loaded<frmPreBracket>();
    ASSERT_NE(window, nullptr);
    auto* box = dynamic_cast<BracketChampionBox*>(window->txtSeed[kPreChampionBox]);
    ASSERT_NE(box, nullptr);
    // Box 1's size is the ordinary type that the champion's font must exceed.
    const double others = window->txtSeed[1]->font().pointSizeF();
    // Each case gives a name, the least point size allowed for it, and the most lines it may take.
    const struct {
        const char* name;
        double leastPt;
        int lines;
    } cases[] = {{"Larkford", 14, 1},
                 {"Bramblestead College", 9, 2},
                 {"Halvardhaven Tech", 9, 2},
                 {"Saint Corvin Agricultural College", 8, 3},
                 {"Bramblesteadforthingtonshire", 8, 3}};
    for (const auto& c : cases) {
        box->setText(c.name);
        const QFont f = box->NameFont();
        EXPECT_TRUE(f.bold()) << c.name;
        EXPECT_GE(f.pointSizeF(), c.leastPt) << c.name;
        EXPECT_GT(f.pointSizeF(), others) << c.name;
        const QFontMetrics metrics(f);
        const QRect need = metrics.boundingRect(box->NameRect(), box->NameFlags(), c.name);
        EXPECT_TRUE(box->NameRect().contains(need)) << c.name;
        // A height under lines + 1 line spacings means at most that many lines. For 2 lines, the
        // height must be under 3 spacings.
        EXPECT_LT(need.height(), (c.lines + 1) * metrics.lineSpacing()) << c.name;
    }
    // A two-word name is put back for the picture.
    box->setText("Bramblestead College");
    Shot(window, "PreBracketChampion.png");
}

TEST(PreBracketWindow, EachCommandDrawsItsTournamentAndFollowsTheWeek) {
    BracketWindows w;
    struct Case {
        const char* entry;
        const char* tournament;
    };
    const Case cases[] = {{"mnuSeasonHawaii", "Hawaii Classic"},
                          {"mnuSeasonAlaska", "Alaska Challenge"},
                          {"mnuSeasonPreACT", "Preseason ACT"}};
    // Each command sets PreseasonTourneyName and draws that tournament's boxes from
    // BuildPreBracketView, up to the champion box.
    for (const Case& c : cases) {
        w.mdi->Registry().Find(c.entry)->run(*w.mdi);
        auto* window = w.mdi->Loaded<frmPreBracket>();
        ASSERT_NE(window, nullptr) << c.entry;
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(w.game->PreseasonTourneyName, c.tournament);
        EXPECT_EQ(window->windowTitle().toStdString(),
                  std::string(c.tournament) + " Preseason Tournament");
        const PreBracketView view = BuildPreBracketView(*w.game, c.tournament);
        for (int k = 1; k <= kPreChampionBox; ++k)
            EXPECT_EQ(window->txtSeed[k]->text().toStdString(), view.Boxes[k].Name) << k;
        EXPECT_FALSE(window->txtSeed[1]->text().isEmpty());
    }

    // The week's games played: the open window shows the Preseason ACT's winners.
    auto* window = w.mdi->Loaded<frmPreBracket>();
    // Every Preseason ACT game gets a score of 81 to 64, a home win.
    w.db().Execute(
        "UPDATE NonConfSchedule SET HomeScore = 81, AwayScore = 64 WHERE GameType = "
        "'Preseason ACT'");
    w.ui.BracketsChanged();
    const PreBracketView played = BuildPreBracketView(*w.game, "Preseason ACT");
    // Checks that box 9 of the built view holds a name after the update, before the window is
    // compared with it.
    ASSERT_FALSE(played.Boxes[9].Name.empty());
    for (int k = 1; k <= kPreScoredBoxes; ++k) {
        EXPECT_EQ(window->txtSeed[k]->text().toStdString(), played.Boxes[k].Name) << k;
        EXPECT_EQ(window->txt[k]->text().toStdString(), played.Boxes[k].Score) << k;
        // A score box shows only when it has a score.
        EXPECT_EQ(window->txt[k]->isVisibleTo(window), !played.Boxes[k].Score.empty()) << k;
        EXPECT_EQ(window->txtSeed[k]->font().bold(), played.Boxes[k].Bold) << k;
    }
    EXPECT_TRUE(window->txtSeed[1]->font().bold());
    EXPECT_TRUE(NotBlank(window->grab().toImage()));
    Shot(window, "PreBracket.png");

    // The Hawaii Classic again: nothing of the Preseason ACT's results stays.
    w.mdi->Registry().Find("mnuSeasonHawaii")->run(*w.mdi);
    // Switching back reuses the same window. Boxes 9 through the champion's are emptied, score
    // boxes are hidden and the bold is cleared.
    for (int k = 9; k <= kPreChampionBox; ++k) EXPECT_EQ(window->txtSeed[k]->text(), "") << k;
    EXPECT_FALSE(window->txt[1]->isVisibleTo(window));
    EXPECT_FALSE(window->txtSeed[1]->font().bold());

    window->cmdExit->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.mdi->Loaded<frmPreBracket>(), nullptr);
    w.ui.BracketsChanged();  // a closed window is not made again
    EXPECT_EQ(w.mdi->Loaded<frmPreBracket>(), nullptr);
}

}  // namespace
