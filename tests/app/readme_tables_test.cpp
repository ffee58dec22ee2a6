#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/frames/script.h"
#include "app/tools/sim_options.h"

namespace {

std::string Readme() {
    const auto file = std::filesystem::path(SWIVEL_ASSET_DIR).parent_path() / "README.md";
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The README's tables of the script lines and the sim's options are the tables the parsers read,
// row for row; a failure prints the table the README should hold.
TEST(ReadmeTables, TheScriptLinesAreTheParsersTable) {
    const std::string table = app::ScriptVerbsMarkdown();
    EXPECT_NE(Readme().find(table), std::string::npos) << "README.md should hold:\n" << table;
}

TEST(ReadmeTables, TheSimOptionsAreTheParsersTable) {
    const std::string table = app::FlagMarkdown(tools::SimOptionTable());
    EXPECT_NE(Readme().find(table), std::string::npos) << "README.md should hold:\n" << table;
}

// Every verb is read by the parser under its own name, and is an action or a start line.
TEST(ScriptVerbs, EachVerbIsOneKindAndTheParserKnowsIt) {
    for (const app::ScriptVerb& verb : app::ScriptVerbs()) {
        EXPECT_NE(static_cast<bool>(verb.start), static_cast<bool>(verb.run)) << verb.name;
        EXPECT_FALSE(verb.help.empty()) << verb.name;
        const auto parsed = app::ParseScript(verb.name + " ");
        if (!parsed.script) {
            EXPECT_EQ(parsed.error.find("unknown"), std::string::npos) << parsed.error;
        } else if (verb.run) {
            EXPECT_EQ(parsed.script->actions.at(0).verb, &verb);
        }
    }
}

}  // namespace
