/*
 * Checks how app::ParseScript turns script text into a list of actions, a start state for
 * recordings, or an error naming the line. Hand-written scripts and recordings share one parser:
 * lines such as seed and scene fill script->start, and the other lines become actions in order. A
 * parse gives either a script or an error, so the tests assert on the script before they index its
 * actions.
 */
#include <gtest/gtest.h>

#include "app/frames/script.h"

namespace {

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
        "expect-scene MainScene\n"
        "wait-for PlayButton 2.5\n");
    ASSERT_TRUE(parsed.script) << parsed.error;
    const auto& a = parsed.script->actions;
    // Stops the test if the count is off, since the checks below index the list directly. The
    // whole-line comment adds no action, so 19 lines give 18 actions.
    ASSERT_EQ(a.size(), 18u);
    EXPECT_EQ(a[0].verb->name, "wait");
    EXPECT_DOUBLE_EQ(a[0].seconds, 0.5);
    EXPECT_EQ(a[0].line, 2);
    // The trailing comment has to be cut off before the arguments are read, or its words would
    // count as extra ones.
    EXPECT_EQ(a[1].frames, 3);
    EXPECT_EQ(a[2].name, "PlayButton");
    EXPECT_FLOAT_EQ(a[4].y1, 1000);
    EXPECT_EQ(a[6].verb->name, "drag");
    EXPECT_FLOAT_EQ(a[6].y2, 1100);
    EXPECT_DOUBLE_EQ(a[6].seconds, 0.5);
    EXPECT_EQ(a[7].name, "NameField");
    // The text runs to the end of the line. Spaces around it are dropped but the two inside it are
    // kept, so it is not rebuilt from separate words.
    EXPECT_EQ(a[7].text, "Ana  Lu");
    EXPECT_FLOAT_EQ(a[10].scale, 0);
    EXPECT_EQ(a[11].name, "shots/menu.png");
    EXPECT_EQ(a[14].text, "Level 1");
    // The expected store value stays text even when it looks like a number.
    EXPECT_EQ(a[15].text, "2");
    EXPECT_EQ(a[16].verb->name, "expect-scene");
    EXPECT_EQ(a[16].name, "MainScene");
    EXPECT_EQ(a[17].verb->name, "wait-for");
    EXPECT_EQ(a[17].name, "PlayButton");
    EXPECT_DOUBLE_EQ(a[17].seconds, 2.5);
}

TEST(ScriptParseTest, NamesTheLineOfAMistake) {
    struct Case {
        const char* text;
        const char* says;
    };
    // The rows also fix the order of the checks. "-inf" is reported as negative, not as out of
    // range, so the sign is tested first; "nan" is not negative and has to fail the range test.
    // "frames 2.5" fails as not whole, while "frames 1e10" is whole and fails on its size. In the
    // last row only the first word is quoted, so "now" does not appear.
    for (const Case& c :
         {Case{"wait 1\njump 3", "line 2: unknown action 'jump'"},
          Case{"wait", "line 1: wait needs seconds"},
          Case{"wait -1", "line 1: wait seconds must not be negative"},
          Case{"frames 2.5", "line 1: frames needs a whole number"},
          Case{"press 10", "line 1: press needs y"},
          Case{"release now", "line 1: release has extra words: now"},
          Case{"tap", "line 1: tap needs an object name"},
          Case{"expect-scene", "line 1: expect-scene needs a scene name"},
          Case{"wait-for", "line 1: wait-for needs an object name"},
          Case{"wait-for PlayButton", "line 1: wait-for needs seconds"},
          Case{"wait-for PlayButton -2", "line 1: wait-for seconds must not be negative"},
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
        EXPECT_FALSE(parsed.script) << c.text;
        // Compares the full sentence, so a change in wording or line number fails here.
        EXPECT_EQ(parsed.error, c.says);
    }
}

// A recording starts with what the run began from, then gives each frame's input and length.
TEST(ScriptParseTest, ReadsARecordingsStartInputAndFrameLengths) {
    // QuotedText writes the strings as a recorder would. Both contain a '#', which must not start
    // a comment inside quotes, and one also has quotes of its own that have to survive the round
    // trip.
    auto parsed = app::ParseScript(
        "seed 42\nscene MainScene\ndev\nfresh-store\nset level 5\n"
        "set-str name " +
        app::QuotedText("Ana #1 \"Lu\"") +
        "\nads-closed-by-viewer\n"
        "frames 2 0.0125\ninput press 1.5 2.25\ninput text " +
        app::QuotedText("h#i") +
        "\ninput key Backspace\ninput background\ninput foreground\ninput screen 360 640\n"
        "frames 1\ninput cancel 7 8\n");
    ASSERT_TRUE(parsed.script) << parsed.error;
    const app::ScriptStart& start = parsed.script->start;
    EXPECT_EQ(start.seed, 42u);
    EXPECT_EQ(start.scene, "MainScene");
    EXPECT_TRUE(start.developmentRun);
    EXPECT_TRUE(start.freshStore);
    EXPECT_TRUE(start.adsClosedByViewer);
    EXPECT_EQ(start.setInts, (std::vector<std::pair<std::string, int>>{{"level", 5}}));
    EXPECT_EQ(start.setStrings,
              (std::vector<std::pair<std::string, std::string>>{{"name", "Ana #1 \"Lu\""}}));
    const auto& a = parsed.script->actions;
    // The seven lines that describe the start add nothing here; only the two frames lines and the
    // seven input lines count.
    ASSERT_EQ(a.size(), 9u);
    EXPECT_EQ(a[0].frames, 2);
    EXPECT_DOUBLE_EQ(a[0].frameSeconds, 0.0125);
    // For input lines the verb's name is made of both words, which keeps "input press" apart from
    // the plain "press" action.
    EXPECT_EQ(a[1].verb->name, "input press");
    // Exact comparison works because 1.5 and 2.25 have exact binary forms.
    EXPECT_EQ(a[1].x1, 1.5f);
    EXPECT_EQ(a[1].y1, 2.25f);
    EXPECT_EQ(a[2].text, "h#i");
    EXPECT_EQ(a[3].name, "Backspace");
    EXPECT_EQ(a[4].verb->name, "input background");
    EXPECT_EQ(a[5].verb->name, "input foreground");
    EXPECT_EQ(a[6].width, 360);
    EXPECT_EQ(a[6].height, 640);
    // A frames line without a length falls back to a sixtieth of a second per frame.
    EXPECT_DOUBLE_EQ(a[7].frameSeconds, 1.0 / 60.0);
    EXPECT_EQ(a[8].verb->name, "input cancel");
    EXPECT_EQ(a[8].x1, 7.0f);
    EXPECT_EQ(a[8].y1, 8.0f);
}

TEST(ScriptParseTest, NamesTheLineOfAMistakeInARecording) {
    struct Case {
        const char* text;
        const char* says;
    };
    // The first row guards the order of a recording: a start line after an action is refused,
    // because by then the run would already have begun. The other rows show that errors quote the
    // offending word or list the accepted ones, and that a missing argument is named by its role,
    // such as "a height in pixels".
    for (const Case& c :
         {Case{"wait 1\nseed 3", "line 2: seed must come before the first action"},
          Case{"seed -3", "line 1: seed needs a whole number, not -3"},
          Case{"set level high", "line 1: set needs a 32-bit integer, not high"},
          Case{"set-str name Ana", "line 1: set-str needs the text in double quotes, not Ana"},
          Case{"input jump 1 2", "line 1: unknown input 'jump'"},
          Case{"input key Tab",
               "line 1: input key needs one of Backspace, Delete, Left, Right, Home, End, "
               "Return or Escape, not Tab"},
          Case{"input",
               "line 1: input needs an input: press, move, release, cancel, text, key, "
               "background, foreground or screen"},
          Case{"input press 1", "line 1: input press needs y"},
          Case{"input screen 360", "line 1: input screen needs a height in pixels"},
          Case{"frames 2 fast", "line 1: frames frame seconds must be a number: fast"}}) {
        auto parsed = app::ParseScript(c.text);
        EXPECT_FALSE(parsed.script) << c.text;
        EXPECT_EQ(parsed.error, c.says);
    }
}

TEST(ScriptParseTest, TakesTheLargestDocumentedValues) {
    // The limits themselves are allowed; the refusals above start just beyond them. The two
    // largest values agree with each other: 1000000 seconds at the default 1/60 second a frame are
    // 60000000 frames.
    auto parsed = app::ParseScript("wait 1000000\nframes 60000000\ntimescale 100\n");
    ASSERT_TRUE(parsed.script) << parsed.error;
    EXPECT_EQ(parsed.script->actions[1].frames, 60000000);
    EXPECT_FLOAT_EQ(parsed.script->actions[2].scale, 100);
}

}  // namespace
