#pragma once
// The support calculation run on the program's windows: reads the case's inputs from the main,
// credits and overrides windows, runs the calculation into the case record and puts what the run
// writes back onto the windows.

namespace velt {

class Windows;

void runCalc(Windows& windows);

}  // namespace velt
