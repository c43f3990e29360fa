/*
 * Checks the addresses read from the supplied settings file and from files written by the test,
 * including the fallback for an empty line.
 */
#include "shared/web_address.h"

#include <gtest/gtest.h>

#include "shared/testing/temp_folder.h"
#include "shared/text_file.h"

namespace velt {
namespace {

using testing::TempFolder;

TEST(WebAddresses, TheSuppliedFileHoldsThePlaceholders) {
    TempFolder folder;
    folder.seedFromData();
    // The expected addresses equal the built-in defaults, so the checks below would pass without a
    // file; this one makes sure that it is there.
    ASSERT_TRUE(readBytes(folder / kWebSettingsFile)) << "the program folder gets vlt-website.txt";
    const WebAddresses supplied = webAddresses(folder.folder());
    EXPECT_EQ(supplied.site, "https://www.veltrane.example");
    EXPECT_EQ(supplied.statusServer, "https://secure.veltrane.example");
    EXPECT_EQ(siteName(supplied), "www.veltrane.example");
}

TEST(WebAddresses, EachLineIsReadAndAMissingOneIsTheSuppliedAddress) {
    TempFolder folder;
    ASSERT_TRUE(writeLines(folder / kWebSettingsFile, {"http://127.0.0.1:8080/", ""}));
    WebAddresses read = webAddresses(folder.folder());
    EXPECT_EQ(read.site, "http://127.0.0.1:8080");
    EXPECT_EQ(read.statusServer, "https://secure.veltrane.example");
    // The reverse of the first case: now the first line is empty and the second set, which shows
    // that the lines fall back independently.
    ASSERT_TRUE(writeLines(folder / kWebSettingsFile, {"", "https://orders.example"}));
    read = webAddresses(folder.folder());
    EXPECT_EQ(read.site, "https://www.veltrane.example");
    EXPECT_EQ(read.statusServer, "https://orders.example");
}

}  // namespace
}  // namespace velt
