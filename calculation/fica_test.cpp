#include "calculation/fica.h"

#include <gtest/gtest.h>

namespace velt::calculation {
namespace {

struct SelfEmploymentCase {
    double selfEmployment;
    double ficaWages;
    double tax;
};

TEST(SelfEmploymentTax, SharesTheWageBaseWithWagesOnly) {
    const SelfEmploymentCase cases[] = {
        {0, 50000, 0},
        {400, 0, 0},  // net earnings 369.40: below 400
        {434, 0, 0.153 * 0.9235 * 434},
        {20000, 0, 0.153 * 18470},
        {20000, 90000, 1465.63},  // 12.4 % of the 7,500 left, plus 2.9 % of 18,470
        {20000, 80000, 2705.63},  // interest is no FICA wage: 17,500 of the base is left
        {20000, 120000, 535.63},  // no base left: medicare only
        {400, 120000, 0},         // below 400 is never taxed
        {120000, 0, 0.124 * 97500 + 0.029 * 110820},
    };
    for (const SelfEmploymentCase& c : cases)
        EXPECT_NEAR(selfEmploymentTax(c.selfEmployment, c.ficaWages), c.tax, 0.005)
            << c.selfEmployment << " " << c.ficaWages;
    EXPECT_NEAR(selfEmploymentTax(20000, 90000) / 2, 732.815, 1e-9);
}

TEST(WageTax, SocialSecurityStopsAtTheWageBase) {
    EXPECT_NEAR(wageTax(40000), 3060, 1e-9);
    EXPECT_NEAR(wageTax(97500), 7458.75, 1e-9);
    EXPECT_NEAR(wageTax(120000), 7785, 1e-9);
    EXPECT_EQ(wageTax(0), 0);
}

}  // namespace
}  // namespace velt::calculation
