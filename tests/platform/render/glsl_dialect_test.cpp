/*
 * Checks the conversion of a desktop GLSL 3.30 source to GLSL ES 3.00: the version line is
 * swapped, a float precision is added and the body stays as written.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/render/glsl_dialect.h"

namespace {
using engine::ToGlslEs300;

TEST(GlslDialect, SwapsTheVersionLineAndKeepsTheBody) {
    const std::string body =
        "in vec4 vColor;\nout vec4 fragColor;\nvoid main() { fragColor = vColor; }\n";
    const std::string es = ToGlslEs300("#version 330 core\n" + body);
    EXPECT_TRUE(es.starts_with("#version 300 es\n")) << es;
    EXPECT_NE(es.find("precision highp float;"), std::string::npos) << es;
    EXPECT_TRUE(es.ends_with(body)) << es;
    EXPECT_EQ(es.find("330"), std::string::npos) << es;
}

TEST(GlslDialect, RefusesASourceWrittenForAnotherVersion) {
    // The last source has the right version, but a comment comes before it: the directive must
    // open the text.
    for (const char* source : {"", "void main() {}", "#version 410 core\nvoid main() {}",
                               "// note\n#version 330 core\nvoid main() {}"}) {
        EXPECT_THROW(ToGlslEs300(source), std::logic_error) << source;
    }
}

}  // namespace
