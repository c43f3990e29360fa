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

}  // namespace
}  // namespace velt
