/*
 * Runs each case in order on one reused LineText, clearing it first, so text left over from an
 * earlier case or parts lost while a long case grows the buffer show up as a mismatch against the
 * expected string.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/LineText.h"

// Lines composed one after another in the same buffer: literals, names, numbers, and
// lines longer than the buffer first holds, with the parts composed before it grows
// kept whole.
TEST(LineText, ComposesEachLineFromItsPartsAlone) {
    const std::string longName(300, 'n');
    const std::string longerName(1000, 'm');
    const std::string name = "J. Smith";
    LineText text;
    struct Case {
        std::function<void(LineText&)> compose;
        std::string expected;
    };
    // The order matters: the short case after the empty one checks that clearing and composing
    // nothing leaves no trace.
    const Case cases[] = {
        {[&](LineText& t) { t.Add("moves the ball upcourt"); }, "moves the ball upcourt"},
        {[&](LineText& t) {
             t.Add(std::string_view("hits it! ("));
             t.Add(7);
             t.Add(")");
         },
         "hits it! (7)"},
        {[&](LineText& t) {
             t.Add("(");
             t.Add(0);
             t.Add(") (");
             // A negative number must keep its minus sign.
             t.Add(-12);
             t.Add(") (");
             // This is INT_MAX, so the conversion must write all ten digits.
             t.Add(2147483647);
             t.Add(")");
         },
         "(0) (-12) (2147483647)"},
        {[&](LineText& t) {
             t.Add(name);
             t.Add(" left the game with an injury!");
         },
         "J. Smith left the game with an injury!"},
        {[&](LineText& t) {
             t.Add("passes the ball to ");
             t.Add(longName);
             t.Add(" and ");
             t.Add(longerName);
         },
         "passes the ball to " + longName + " and " + longerName},
        {[&](LineText& t) { t.Add(""); }, ""},
        {[&](LineText& t) { t.Add("stole the ball!"); }, "stole the ball!"},
    };
    for (const Case& c : cases) {
        // Without this Clear, every expected text would carry the earlier cases' text in front of
        // it.
        text.Clear();
        c.compose(text);
        EXPECT_EQ(text.View(), c.expected);
    }
}
