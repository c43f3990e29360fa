/*
 * Holds the link rules, the decoding of page bytes and the page bounds to fixed examples. Links
 * and bounds run through tables of cases, each naming itself when it fails. The expected messages
 * are compared word for word, so changing a limit or its wording in the code means changing them
 * here too.
 */
#include "companions/formsbrowser/links.h"

#include <gtest/gtest.h>

namespace velt {
namespace {

// Most links differ from a page of the server in one part, such as scheme, port, host or file
// ending, so a failure points to the comparison that broke.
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
    // 0xE9 asks for two continuation bytes but a space follows, so all of it is read as
    // Windows-1252, where 0x93 and 0x94 are curly quotes.
    EXPECT_EQ(pageText("Caf\xe9 \x93q\x94"), "Caf\xc3\xa9 \xe2\x80\x9cq\xe2\x80\x9d");
    // The last character lacks its third byte, so 0xE2 and 0x80 each become a character of their
    // own.
    EXPECT_EQ(pageText("cut \xe2\x80"), "cut \xc3\xa2\xe2\x82\xac");
    EXPECT_EQ(noticePage("a < b & c"), "<html><body><p>a &lt; b &amp; c</p></body></html>");
}

TEST(FormsLinks, APageIsMeasuredByItsTagsAsWritten) {
    auto repeat = [](const std::string& piece, int times) {
        std::string out;
        for (int i = 0; i < times; ++i)
            out += piece;
        return out;
    };
    // The page that froze the window: 25 tables nested, 855 bytes.
    const std::string frozen = "<html><body>" + repeat("<table><tr><td>", 25) + "x" +
                               repeat("</td></tr></table>", 25) + "</body></html>";
    // Several cases sit right beside a limit. In the quoted case four real tables are allowed, and
    // counting the one inside href would make five. In the outer block case, 20 quotes left open
    // under 20 new divs would pass 32. In the cells case the outer cell weighs 1 and the inner
    // ones 2 each, so the 500th inner cell brings the sum to 1001.
    const struct {
        const char* what;
        std::string page;
        const char* beyond;  // nullptr: within the bounds
    } cases[] = {
        {"25 tables nested", frozen, "its tables nest more than 4 deep"},
        {"4 tables nested", repeat("<table><tr><td>", 4) + repeat("</td></tr></table>", 4), nullptr},
        {"tables closed again do not nest", repeat("<TABLE><tr><td>x</td></tr></TABLE>", 30), nullptr},
        {"a table never closed stays open", repeat("<table><tr><td>x", 5),
         "its tables nest more than 4 deep"},
        {"closing an outer block closes the ones inside",
         "<div>" + repeat("<blockquote>", 20) + "</div>" + repeat("<div>", 20), nullptr},
        {"blocks nested 33 deep", repeat("<div>", 33), "its blocks nest more than 32 deep"},
        {"tags in a comment do not count", "<!--" + repeat("<table>", 10) + "--><p>x</p>", nullptr},
        {"a \">\" in a quoted value ends no tag",
         "<a title=\"a > b\" href='<table>'>x</a>" + repeat("<table>", 4), nullptr},
        {"a \"<\" that starts no tag", "1 < 2 <= 3 < <", nullptr},
        {"cells of nested tables weigh more", "<table><tr><td><table>" + repeat("<td>", 501),
         "its tables have more cells than 1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<std::string> beyond = pageBeyondBounds(c.page);
        // Stops the test when a message is missing, since the text is dereferenced next; an
        // unexpected message is printed.
        ASSERT_EQ(beyond.has_value(), c.beyond != nullptr) << beyond.value_or("");
        if (c.beyond) {
            EXPECT_EQ(*beyond, c.beyond);
        }
    }
}

}  // namespace
}  // namespace velt
