#include "companions/formsbrowser/links.h"

#include <gtest/gtest.h>

namespace velt {
namespace {

TEST(FormsLinks, PagesOfTheServerStayHereEverythingElseGoesOutOrNowhere) {
    const std::string server = "https://www.veltrane.example";
    const std::string page = "https://www.veltrane.example/2007lexfold/freeform.htm";
    struct Case {
        const char* link;
        LinkAction action;
    } cases[] = {
        {"https://www.veltrane.example/2007lexfold/custody.htm", LinkAction::ShowHere},
        {"https://WWW.veltrane.example/2007lexfold/Custody.HTML", LinkAction::ShowHere},
        {"https://www.veltrane.example/2007lexfold/", LinkAction::ShowHere},
        {"https://www.veltrane.example/2007lexfold/freeform.htm#divorce", LinkAction::SamePage},
        {"https://www.veltrane.example/2007lexfold/petition.pdf", LinkAction::OpenOutside},
        {"http://www.veltrane.example/2007lexfold/custody.htm", LinkAction::OpenOutside},
        {"https://www.veltrane.example:8443/x.htm", LinkAction::OpenOutside},
        {"https://www.iowacourts.example/forms.htm", LinkAction::OpenOutside},
        {"mailto:forms@veltrane.example", LinkAction::OpenOutside},
        {"file:///etc/passwd", LinkAction::Ignore},
        {"javascript:alert(1)", LinkAction::Ignore},
        {"ftp://www.veltrane.example/a.htm", LinkAction::Ignore},
    };
    for (const Case& c : cases)
        EXPECT_EQ(classifyLink(c.link, page, server), c.action) << c.link;
}

TEST(FormsLinks, PageBytesAreReadAsUtf8OrWindows1252) {
    EXPECT_EQ(pageText("Caf\xc3\xa9"), "Caf\xc3\xa9");
    EXPECT_EQ(pageText("Caf\xe9 \x93q\x94"), "Caf\xc3\xa9 \xe2\x80\x9cq\xe2\x80\x9d");
    EXPECT_EQ(pageText("cut \xe2\x80"), "cut \xc3\xa2\xe2\x82\xac");
    EXPECT_EQ(noticePage("a < b & c"), "<html><body><p>a &lt; b &amp; c</p></body></html>");
}

}  // namespace
}  // namespace velt
