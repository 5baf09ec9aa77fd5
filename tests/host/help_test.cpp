// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "hosts/headless/Options.h"

namespace {

std::set<std::string> optionsIn(const std::string& text, const std::regex& pattern) {
    std::set<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
        found.insert((*it)[1]);
    }
    return found;
}

// The synopsis, the option list and the parser name the same options.
TEST(Help, EveryOptionOfTheSynopsisIsDescribedAndAccepted) {
    const std::string help = host::help(), usage = host::usage();
    ASSERT_EQ(help.rfind(usage, 0), 0u) << "the synopsis opens the help text";
    const auto inSynopsis = optionsIn(usage, std::regex(R"(\[(--[a-z-]+))"));
    const auto described = optionsIn(help, std::regex(R"(\n  (--[a-z-]+))"));
    EXPECT_EQ(inSynopsis, described);
    EXPECT_GE(inSynopsis.size(), 18u);
    for (const std::string& option : inSynopsis) {
        host::ParseResult r = host::parseOptions({option});
        EXPECT_EQ(r.error.find("unknown argument"), std::string::npos) << option;
    }
}

}  // namespace
