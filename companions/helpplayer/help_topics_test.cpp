#include "companions/helpplayer/help_topics.h"

#include <gtest/gtest.h>

namespace velt {
namespace {

TEST(HelpSearch, KeepsTheTopicsHoldingEveryWordInTitleOrTextWhateverTheCase) {
    const std::vector<HelpTopic> topics = {
        {1, "Parent Names", {"Enter the name of each parent."}},
        {2, "Income", {"Choose a pay period: Yearly, Monthly,", "Biweekly or Weekly."}},
        {7, "Number of Children", {"Visitation days of the noncustodial parent."}},
    };
    struct Case {
        const char* search;
        std::vector<size_t> found;
    };
    const Case cases[] = {
        {"", {0, 1, 2}},
        {"   ", {0, 1, 2}},
        {"parent", {0, 2}},
        {"PARENT names", {0}},       // title and text together
        {"income weekly", {1}},      // the title and the second line
        {"monthly, BIWEEKLY", {1}},  // each word anywhere in the topic, across its lines
        {"visitation  noncustodial", {2}},
        {"Visitation Income", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(searchTopics(topics, c.search), c.found) << "\"" << c.search << "\"";
    EXPECT_EQ(topicText(topics[1]), "Choose a pay period: Yearly, Monthly,\r\nBiweekly or Weekly.\r\n");
}

}  // namespace
}  // namespace velt
