#include "platform/ui/Progress.h"

#include <gtest/gtest.h>

#include "support/TestGame.h"

namespace {

// A long job keeps the game responsive only through the yield of each step: the bar
// climbs to one short of its maximum, one yield per step, and the steps after that
// neither move it nor yield.
TEST(Progress, EachStepYieldsUntilTheBarStandsOneShortOfItsMaximum) {
    struct Case {
        ProgressWindow window;
        int maximum;
        int steps;
        int yielding;  // steps that moved the bar and yielded
    } cases[] = {
        {ProgressWindow::Message, 1, 5, 0},
        {ProgressWindow::Message, 2, 3, 1},
        {ProgressWindow::Message, 100, 98, 98},
        {ProgressWindow::Message, 100, 150, 99},
        {ProgressWindow::Games, 1, 5, 0},
        {ProgressWindow::Games, 100, 150, 99},
        {ProgressWindow::Message, 1700, 1700, 1699},
    };
    for (const Case& c : cases) {
        TestGame t(12345, false);
        StartProgress(*t.game, c.window, "Loading Game", c.maximum);
        // Counted after the start's own yield, which lets the window paint.
        const int startYields = t.ui.yields;
        int yielding = 0;
        for (int step = 1; step <= c.steps; ++step) {
            const int yields = t.ui.yields;
            const int value = t.ui.Progress(c.window).value;
            if (c.window == ProgressWindow::Message)
                StepProgress(*t.game);
            else
                StepGamesProgress(*t.game);
            const int yielded = t.ui.yields - yields;
            const int moved = t.ui.Progress(c.window).value - value;
            ASSERT_LE(yielded, 1) << "Max " << c.maximum << ", step " << step;
            EXPECT_EQ(moved, yielded) << "Max " << c.maximum << ", step " << step
                                      << ": a step moves the bar exactly when it yields";
            yielding += yielded;
        }
        EXPECT_EQ(yielding, c.yielding) << "Max " << c.maximum << ", " << c.steps << " steps";
        EXPECT_EQ(t.ui.yields - startYields, c.yielding);
        EXPECT_EQ(t.ui.Progress(c.window).value, c.yielding) << "Max " << c.maximum;
        EXPECT_EQ(t.game->ProgressCount, c.yielding);
    }
}

}  // namespace
