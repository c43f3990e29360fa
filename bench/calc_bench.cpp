// Benchmark of the support calculation: one run after an edit, guideline table read included.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "calculation/calc.h"
#include "shared/folders.h"

namespace {

using namespace velt::calculation;

// No box comes up in a run that succeeds.
class NoDialogs : public ui::Dialogs {
  public:
    ui::Answer message(const ui::Message&) override { std::abort(); }
    std::optional<std::string> input(const ui::InputRequest&) override { std::abort(); }
    std::optional<std::string> openFile(const ui::FileRequest&) override { std::abort(); }
    std::optional<std::string> saveFile(const ui::FileRequest&) override { std::abort(); }
};

// Two working parents, two support children; the custodial parent claims both and pays child care.
void BM_CalcTwoParentCase(benchmark::State& state) {
    CalcInputs in;
    in.Form1.Text3 = "52000.00";
    in.Form1.Text4 = "31000.00";
    in.Form1.Text9 = "350.00";
    in.Form1.Text12 = "1800.00";
    in.Form1.Text13 = "2400.00";
    in.Form1.Text26 = "4200.00";
    in.Form1.Combo17 = "2";
    in.Form1.Combo5 = "2";
    in.Form1.Combo13 = "2";
    in.Form1.Combo14 = "128 to 147";
    in.Form7.Combo3 = "Adair County - Sample District A  3%";
    velt::CaseRecord record;
    NoDialogs dialogs;
    const CalcFolders folders{velt::programFolder(), velt::machineFolder()};
    for (auto _ : state) {
        CalcEffects effects;
        calc(in, record, effects, dialogs, folders);
        if (effects.failed) {
            state.SkipWithError("the guideline table is missing beside the benchmark");
            break;
        }
        benchmark::DoNotOptimize(effects.Label95);
    }
}
BENCHMARK(BM_CalcTwoParentCase);

}  // namespace
