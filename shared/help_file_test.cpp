/*
 * Checks the two readers of help files against each other and against a small file written for the
 * purpose. readHelpTopics lists whole records, while findhelp looks up one number, so both must
 * give the same title and body for each topic listed.
 */
#include "shared/help_file.h"

#include <gtest/gtest.h>

#include "shared/testing/temp_folder.h"
#include "shared/text_file.h"

namespace velt {
namespace {

TEST(HelpTopics, EveryRecordInFileOrderWithItsTitleAndBody) {
    testing::TempFolder folder;
    ASSERT_TRUE(writeLines(folder / "help.txt",
                           {"Help texts of the main window.", "", "1  - Names", "Names", "-",
                            "Enter each name.", "", "2007 is the tax year.", "@", "", "  12 - Empty",
                            "Nothing here", "@", "3", "Cut short", "-", "no closing line"}));
    const std::optional<std::vector<HelpTopic>> topics = readHelpTopics(folder / "help.txt");
    ASSERT_TRUE(topics);
    // Two records, not four: "2007 is the tax year." lies inside the first body and is passed over
    // with it, and topic 3 has no closing line.
    ASSERT_EQ(topics->size(), 2u);
    EXPECT_EQ((*topics)[0].number, 1);
    EXPECT_EQ((*topics)[0].title, "Names");
    EXPECT_EQ((*topics)[0].lines,
              (std::vector<std::string>{"Enter each name.", "", "2007 is the tax year."}));
    EXPECT_EQ((*topics)[1].number, 12);
    EXPECT_EQ((*topics)[1].title, "Nothing here");
    // The "@" straight after the title stands in the place of the line not shown, so record 12
    // ends there without a body.
    EXPECT_TRUE((*topics)[1].lines.empty());
    EXPECT_FALSE(readHelpTopics(folder / "missing.txt"));
}

TEST(HelpTopics, TheSuppliedHelpFilesAgreeWithTheLookup) {
    for (const char* name : {"vlthelp.txt", "affhelp.txt"}) {
        SCOPED_TRACE(name);
        const std::optional<std::vector<HelpTopic>> topics = readHelpTopics(testing::dataFolder() / name);
        ASSERT_TRUE(topics);
        // An empty list would let the loop below pass without comparing anything.
        ASSERT_FALSE(topics->empty());
        for (const HelpTopic& topic : *topics) {
            // findhelp stops at the first line with that leading number, even a body line. A
            // repeated number or such an earlier line would bring back a different record and fail
            // here.
            const HelpLookup found = findhelp(testing::dataFolder().string(), name, topic.number);
            ASSERT_EQ(found.status, HelpLookup::Found) << topic.number;
            EXPECT_EQ(found.title, topic.title);
            std::string body;
            // findhelp ends each body line with a carriage return, the last one too, so the list
            // is joined the same way.
            for (const std::string& line : topic.lines)
                body += line + "\r";
            EXPECT_EQ(found.body, body);
        }
    }
}

}  // namespace
}  // namespace velt
