/*
 * Feeds text to app::ParseScript and checks what comes back: a script with its list of actions, or
 * no script and an error that names the line. No World is needed, since nothing is played. The
 * cases cover the fields each action fills, the wording of the errors, and the limits on numbers
 * from both sides.
 */
#include <gtest/gtest.h>

#include "app/script.h"

namespace {
using app::ScriptAction;
using Kind = ScriptAction::Kind;

TEST(ScriptParseTest, ReadsEveryActionAndSkipsComments) {
    auto parsed = app::ParseScript(
        "# a whole-line comment\n"
        "wait 0.5\n"
        "frames 3   # trailing comment\n"
        "tap PlayButton\n"
        "press 360 900\nmove 360 1000\nrelease\n"
        "drag 360 900 360 1100 0.5\n"
        "type NameField  Ana  Lu \n"
        "background\nforeground\ntimescale 0\n"
        "screenshot shots/menu.png\n"
        "expect-active MenuPanel\nexpect-inactive WinPanel\n"
        "expect-text LevelLabel Level 1\n"
        "expect-store level 2\n"
        "expect-scene MainScene\n");
    ASSERT_TRUE(parsed.script) << parsed.error;
    const auto& a = parsed.script->actions;
    // One action for each line or escaped newline that holds one; the comment line adds none. The
    // indexes below follow the script's order, so a line put in the middle shifts those after it.
    ASSERT_EQ(a.size(), 17u);
    EXPECT_EQ(a[0].kind, Kind::Wait);
    EXPECT_DOUBLE_EQ(a[0].seconds, 0.5);
    EXPECT_EQ(a[0].line, 2);
    EXPECT_EQ(a[1].frames, 3);
    EXPECT_EQ(a[2].name, "PlayButton");
    // A move keeps its single point in the first pair of coordinates; the second pair holds the
    // end of a drag.
    EXPECT_FLOAT_EQ(a[4].y1, 1000);
    EXPECT_EQ(a[6].kind, Kind::Drag);
    EXPECT_FLOAT_EQ(a[6].y2, 1100);
    EXPECT_DOUBLE_EQ(a[6].seconds, 0.5);
    EXPECT_EQ(a[7].name, "NameField");
    // The text is the rest of the line with its outer spaces cut off, while the two spaces inside
    // it stay.
    EXPECT_EQ(a[7].text, "Ana  Lu");
    EXPECT_FLOAT_EQ(a[10].scale, 0);
    EXPECT_EQ(a[11].name, "shots/menu.png");
    EXPECT_EQ(a[14].text, "Level 1");
    // The expected store value is kept as text, not turned into a number.
    EXPECT_EQ(a[15].text, "2");
    EXPECT_EQ(a[16].kind, Kind::ExpectScene);
    EXPECT_EQ(a[16].name, "MainScene");
}

TEST(ScriptParseTest, NamesTheLineOfAMistake) {
    struct Case {
        const char* text;
        const char* says;
    };
    // The sign is checked before the range: -inf is reported as negative, while nan and inf get
    // the range message.
    for (const Case& c :
         {Case{"wait 1\njump 3", "line 2: unknown action 'jump'"},
          Case{"wait", "line 1: wait needs seconds"},
          Case{"wait -1", "line 1: wait seconds must not be negative"},
          Case{"frames 2.5", "line 1: frames needs a whole number"},
          Case{"press 10", "line 1: press needs y"},
          Case{"release now", "line 1: release has extra words: now"},
          Case{"tap", "line 1: tap needs an object name"},
          Case{"expect-scene", "line 1: expect-scene needs a scene name"},
          Case{"drag 1 2 3 4 x", "line 1: drag seconds must be a number: x"},
          // Numbers past the documented bounds, and ones that are no number.
          Case{"wait nan", "line 1: wait seconds must lie within 0 to 1000000"},
          Case{"wait inf", "line 1: wait seconds must lie within 0 to 1000000"},
          Case{"wait 1e300", "line 1: wait seconds must lie within 0 to 1000000"},
          Case{"wait 4e7", "line 1: wait seconds must lie within 0 to 1000000"},
          Case{"frames 1e10", "line 1: frames a frame count must lie within 0 to 60000000"},
          Case{"timescale nan", "line 1: timescale a time scale must lie within 0 to 100"},
          Case{"timescale 1e30", "line 1: timescale a time scale must lie within 0 to 100"},
          Case{"press 1e300 5", "line 1: press x must lie within -100000 to 100000"},
          Case{"drag 1 2 3 4 -inf", "line 1: drag seconds must not be negative"},
          // Bytes from a binary file reach the terminal escaped.
          Case{"\x1b[2J\x07 now", "line 1: unknown action '\\x1b[2J\\x07'"}}) {
        auto parsed = app::ParseScript(c.text);
        // One mistake costs the whole script, even when good lines come before it, as wait 1 does
        // before jump 3.
        EXPECT_FALSE(parsed.script) << c.text;
        EXPECT_EQ(parsed.error, c.says);
    }
}

TEST(ScriptParseTest, TakesTheLargestDocumentedValues) {
    auto parsed = app::ParseScript("wait 1000000\nframes 60000000\ntimescale 100\n");
    ASSERT_TRUE(parsed.script) << parsed.error;
    // The limits themselves are allowed. At 60 frames a second, 60000000 frames last as long as
    // the longest wait, 1000000 seconds.
    EXPECT_EQ(parsed.script->actions[1].frames, 60000000);
    EXPECT_FLOAT_EQ(parsed.script->actions[2].scale, 100);
}

}  // namespace
