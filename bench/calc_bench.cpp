// Benchmark of the support calculation: one run after an edit, guideline table read included, and
// side by side in the same run the floor under it: a bare open, read and close of the table file
// that run reads.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "calculation/calc.h"
#include "calculation/guideline_table.h"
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

// The table of two support children, the one the run above reads, opened, read whole and closed.
void BM_OpenReadCloseTable(benchmark::State& state) {
    const std::string path = velt::programFolder() + guidelineTableName(2);
    char buffer[16384];
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        ::close(fd);
        if (n <= 0) {
            state.SkipWithError("the guideline table is missing beside the benchmark");
            break;
        }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_OpenReadCloseTable);

}  // namespace
