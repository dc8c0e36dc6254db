/*
 * Tests the one window that serves three menu commands: the NCT and ACT year-by-year histories and
 * the NCT bubble watch. Each command refills the same frmNCTHistory with its own title, header and
 * rows. Expected rows come from BuildTourneyHistory and BuildBubbleWatch, and ExpectRows compares
 * them cell by cell from grid row 1, below the header. HistoryWindows copies the shared
 * finished-season file before starting, so a played season and a full bubble list exist. The
 * second test acts from a zero-delay timer while the bubble fill runs, and checks that closing or
 * switching view takes effect only after the fill.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "ShellFixture.h"
#include "career/GameState.h"
#include "gui/history/frmNCTHistory.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Screen.h"
#include "history/BubbleWatch.h"
#include "history/TourneyHistory.h"
#include "support/SeasonFixture.h"

namespace {

// The main window on a copy of the finished season.
struct HistoryWindows : WindowGame {
    HistoryWindows() {
        std::filesystem::copy_file(SharedSeasonOverFile(), folder.path() / "hoopvale.dat",
                                   std::filesystem::copy_options::overwrite_existing);
        mdi->Start();
        RefreshGameState(*game);
    }
};

void Shot(QWidget* w, const char* name) {
    // Unlike the other shot helpers, this one grabs the widget itself, not its parent frame.
    if (const char* folder = std::getenv("KORVANE_SHOTS"))
        w->grab().save(QString::fromUtf8(folder) + "/" + name);
}

template <class Row>
void ExpectRows(const FlexGrid& grid, const std::vector<Row>& rows) {
    // Only as many rows and columns as the expected data holds are compared. Grid row i + 1
    // matches data row i because row 0 is the header.
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (int c = 0; c < static_cast<int>(rows[i].size()); ++c)
            EXPECT_EQ(grid.TextMatrix(static_cast<int>(i) + 1, c).toStdString(), rows[i][c])
                << i + 1 << "," << c;
}

TEST(HistoryWindow, TheThreeViewsInOneWindow) {
    HistoryWindows w;
    w.mdi->Choose("mnuHistoryNCT");
    auto* window = w.mdi->Loaded<frmNCTHistory>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "NCT Year By Year History");
    const HistoryGrid nct = BuildTourneyHistory(*w.game, HistoryTourney::NCT);
    // The finished season gives exactly one history row.
    ASSERT_EQ(nct.Rows.size(), 1u);  // the season played
    EXPECT_FALSE(nct.Rows[0][1].empty());
    EXPECT_EQ(window->MSFlexNCT->Rows(), nct.RowCount);
    EXPECT_EQ(window->MSFlexNCT->TextMatrix(0, 5), "Last Four In");
    ExpectRows(*window->MSFlexNCT, nct.Rows);
    EXPECT_EQ(window->MSFlexNCT->CellAlignment(1, 1), Qt::AlignCenter);
    // The grid's width is the model's designed width converted from twips.
    EXPECT_EQ(window->MSFlexNCT->width(), Twips(nct.GridWidth));
    Shot(window, "NCTHistory.png");

    w.mdi->Choose("mnuHistoryACT");
    // The ACT command reuses the same window instead of opening a second one.
    ASSERT_EQ(w.mdi->Loaded<frmNCTHistory>(), window);
    EXPECT_EQ(window->windowTitle(), "ACT Year By Year History");
    ExpectRows(*window->MSFlexNCT, BuildTourneyHistory(*w.game, HistoryTourney::ACT).Rows);

    w.mdi->Choose("mnuHeadlineBubble");
    EXPECT_EQ(window->windowTitle(), "NCT Bubble Watch");
    const BubbleGrid bubble = BuildBubbleWatch(*w.game);
    ASSERT_EQ(bubble.Rows.size(), 20u);
    // The 20 bubble rows plus the header make 21 grid rows.
    EXPECT_EQ(window->MSFlexNCT->Rows(), 21);
    EXPECT_EQ(window->MSFlexNCT->TextMatrix(0, 6), "Vs. top 50 CRI");
    ExpectRows(*window->MSFlexNCT, bubble.Rows);
    EXPECT_EQ(window->MSFlexNCT->CellAlignment(2, 0), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(window->MSFlexNCT->CellAlignment(2, 1), Qt::AlignCenter);
    // At least its designed width; wider where the names need it.
    EXPECT_GE(window->MSFlexNCT->width(), Twips(8480));
    Shot(window, "BubbleWatch.png");

    // Back to a history: nothing of the bubble watch stays.
    w.mdi->Choose("mnuHistoryNCT");
    // The header and row count return to the history's values, and row 5, which the bubble watch
    // filled, must be blank.
    EXPECT_EQ(window->MSFlexNCT->TextMatrix(0, 6), "First Four Out");
    EXPECT_EQ(window->MSFlexNCT->Rows(), nct.RowCount);
    EXPECT_EQ(window->MSFlexNCT->TextMatrix(5, 0), "");

    window->cmdClose->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.mdi->Loaded<frmNCTHistory>(), nullptr);
}

TEST(HistoryWindow, CloseOrAnotherViewDuringTheBubbleFillActsAfterIt) {
    struct Case {
        bool close;
    };
    // Each case builds a fresh HistoryWindows, so closing in the first case cannot affect the
    // second.
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.close ? "close" : "another view");
        HistoryWindows w;
        w.mdi->Choose("mnuHistoryNCT");
        auto* window = w.mdi->Loaded<frmNCTHistory>();
        ASSERT_NE(window, nullptr);
        // The player acts while the fill yields at its progress window; a view reaches
        // the window as a menu command would, which the main window holds back itself.
        bool acted = false;
        // A zero-delay timer fires only when the event loop runs, which happens while Choose is
        // filling the bubble watch. The title check inside the callback shows that the action has
        // not yet taken effect.
        QTimer::singleShot(0, [&] {
            acted = true;
            if (c.close)
                window->cmdClose->click();
            else
                w.mdi->Registry().Find("mnuHistoryACT")->run(*w.mdi);
            EXPECT_EQ(window->windowTitle(), "NCT Bubble Watch");
        });
        w.mdi->Choose("mnuHeadlineBubble");
        // acted can only be true if the callback ran during Choose, since no other event
        // processing happens between them.
        ASSERT_TRUE(acted);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (c.close) {
            EXPECT_EQ(w.mdi->Loaded<frmNCTHistory>(), nullptr);
        } else {
            ASSERT_EQ(w.mdi->Loaded<frmNCTHistory>(), window);
            EXPECT_EQ(window->windowTitle(), "ACT Year By Year History");
            // "Champion" in header column 1 shows the grid was refilled as a history after the
            // fill ended.
            EXPECT_EQ(window->MSFlexNCT->TextMatrix(0, 1), "Champion");
        }
    }
}

}  // namespace
