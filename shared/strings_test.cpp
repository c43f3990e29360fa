#include "shared/strings.h"

#include <gtest/gtest.h>

namespace velt {
namespace {

TEST(UpperCase, CapitalisesEveryLetterOfTheCodePage) {
    const struct {
        const char* text;
        const char* upper;
    } cases[] = {
        {"/home/ann/müller.vlt", "/HOME/ANN/MÜLLER.VLT"},
        {"àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþ", "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ"},
        {"ÿ œ š ž", "Ÿ Œ Š Ž"},
        // No capital in the code page, or already capital: unchanged.
        {"ß µ ÷ ÀÉ Ÿ 123 -", "ß µ ÷ ÀÉ Ÿ 123 -"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(upperCase(c.text), c.upper) << c.text;
}

TEST(LowerCase, LowersTheLettersAToZOnly) {
    const struct {
        const char* text;
        const char* lower;
    } cases[] = {
        {"MAILTO:Ann@Example.COM", "mailto:ann@example.com"},
        {"Courier New", "courier new"},
        // Letters beyond A to Z, digits and signs stay as they are.
        {"MÜLLER Ÿ 123 -[]@", "mÜller Ÿ 123 -[]@"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lowerCase(c.text), c.lower) << c.text;
}

TEST(CharacterPositions, CountCodePointsAndClampOffsets) {
    const std::string text = "Müller €5";  // ü two bytes, € three
    EXPECT_EQ(characterCount(text), 9);
    EXPECT_EQ(characterCount(""), 0);
    const struct {
        int index;
        size_t offset;
    } cases[] = {{0, 0}, {1, 1}, {2, 3}, {7, 8}, {8, 11}, {9, 12}, {20, 12}};
    for (const auto& c : cases)
        EXPECT_EQ(characterOffset(text, c.index), c.offset) << c.index;
}

}  // namespace
}  // namespace velt
