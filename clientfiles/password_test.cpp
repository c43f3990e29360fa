// The password line: no password, a verifier of a typed password, an earlier version's clear one.
#include "clientfiles/password.h"

#include <gtest/gtest.h>

#include "clientfiles/client_file_format.h"

namespace velt::clientfile {
namespace {

// By these cases an empty line, a single blank or a line starting with byte 1 means no password,
// while two blanks or a blank before other text is a real one. The last case has the marker and
// the algorithm name but no costs, salt or digest, and isVerifier still accepts it: telling a
// usable verifier from a damaged one is left to isSoundVerifier.
TEST(PasswordLine, TellsNoPasswordAVerifierAndAClearPasswordApart) {
    struct Case {
        std::string line;
        bool protectedFile;
        bool verifier;
    };
    const Case cases[] = {
        {"", false, false},      {" ", false, false}, {"\x01secret", false, false},  {"  ", true, false},
        {"secret", true, false}, {" x", true, false}, {"\x7F$argon2id$", true, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(hasPassword(c.line), c.protectedFile) << "\"" << c.line << "\"";
        EXPECT_EQ(isVerifier(c.line), c.verifier) << "\"" << c.line << "\"";
    }
}

TEST(PasswordLine, AVerifierOpensWithThePasswordOnlyAndWipesWhatWasTyped) {
    std::string typed = "Tr0ub4dor & 3";
    const std::optional<std::string> line = passwordVerifier(typed);
    ASSERT_TRUE(line);
    EXPECT_TRUE(typed.empty());
    EXPECT_TRUE(isVerifier(*line));
    // Position 0 holds the marker byte, so the Argon2 string starts at 1; its first ten characters
    // are the algorithm name between two dollar signs.
    EXPECT_EQ(line->substr(1, 10), "$argon2id$");
    EXPECT_EQ(line->find("Tr0ub4dor"), std::string::npos);
    // The first call emptied typed, so the second needs a fresh copy of the same password.
    std::string again = "Tr0ub4dor & 3";
    EXPECT_NE(passwordVerifier(again), line) << "every verifier has its own salt";

    // The wrong answers cover nothing typed, a changed case, a trailing blank and a password cut
    // short.
    for (const char* wrong : {"", "tr0ub4dor & 3", "Tr0ub4dor & 3 ", "Tr0ub4dor"}) {
        std::string answer = wrong;
        EXPECT_FALSE(passwordMatches(answer, *line)) << "\"" << wrong << "\"";
    }
    std::string right = "Tr0ub4dor & 3";
    EXPECT_TRUE(passwordMatches(right, *line));
    EXPECT_TRUE(right.empty());
}

TEST(PasswordLine, AClearPasswordOfAnEarlierVersionMustBeTypedExactly) {
    // The stored line is eight characters long and ends in a blank. The seven-character answer
    // without it fails, so neither side may be trimmed.
    for (const auto& [answer, matches] : std::vector<std::pair<std::string, bool>>{
             {"Smith 1 ", true}, {"Smith 1", false}, {"smith 1 ", false}, {"", false}}) {
        std::string typed = answer;
        EXPECT_EQ(passwordMatches(typed, "Smith 1 "), matches) << "\"" << answer << "\"";
    }
    // A line that begins with the marker but holds no verifier opens with nothing.
    std::string typed = "anything";
    // The literal is in two pieces because a hex escape takes in every hex digit after it, and the
    // "a" of "anything" is one.
    EXPECT_FALSE(passwordMatches(typed,
                                 "\x7F"
                                 "anything"));
}

TEST(PasswordLine, OnlyAVerifierWithTheWritersOwnCostsIsSound) {
    std::string password = "pw";
    const std::string line = *passwordVerifier(password);
    EXPECT_TRUE(isSoundVerifier(line));
    // Changes the first occurrence of a text in a copy of the genuine line. If the writer's costs
    // change, the texts searched for below are no longer found and must change with them.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string crafted = line;
        const size_t at = crafted.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return crafted.replace(at, from.size(), to);
    };
    // Argon2 counts memory in KiB, so m=65536 is 64 MiB and m=4194304 is 4 GiB. The cost entries
    // leave the salt and digest as they were, so the costs alone must cause the refusal.
    const std::string crafted[] = {
        with("t=2,", "t=4294967295,"),   // passes that never end
        with("m=65536,", "m=4194304,"),  // 4 GB a try
        with("t=2,", "t=1,"),            // cheaper than the writer's: not ours either
        with("$argon2id$", "$argon2i$"),
        with("$v=19$", "$v=16$"),
        line.substr(0, line.size() - 5),
        line + "=",
        with("$argon2id$", std::string("$argon2id\0$")),
        line.substr(1),  // without the marker it is a clear password, not a verifier
        "\x7F",
    };
    for (const std::string& c : crafted) {
        EXPECT_FALSE(isSoundVerifier(c)) << c.substr(1);
        // This is the password the line was made from, so a refusal can only come from the line.
        std::string typed = "pw";
        EXPECT_FALSE(passwordMatches(typed, c)) << c.substr(1);
    }
}

}  // namespace
}  // namespace velt::clientfile
