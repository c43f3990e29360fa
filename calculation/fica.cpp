/*
 * Stateless formulas cap social security at kWageBase and leave medicare uncapped.
 */
#include "calculation/fica.h"

#include <algorithm>

namespace velt::calculation {

double selfEmploymentTax(double selfEmployment, double ficaWages) {
    if (selfEmployment == 0) return 0;
    const double net = 0.9235 * selfEmployment;
    if (net < 400) return 0;
    // Without the clamp, wages above the base would make the social security part negative.
    const double baseLeft = std::max(0.0, kWageBase - ficaWages);
    return 0.124 * std::min(net, baseLeft) + 0.029 * net;
}

double wageTax(double ficaWages) {
    return 0.062 * std::min(ficaWages, kWageBase) + 0.0145 * ficaWages;
}

}  // namespace velt::calculation
