// Benchmarks of an edit in split custody on the headless program's windows (the case's run, then the
// split pass with its two Reverses and its restore) and of one calculation run on the windows.
#include <benchmark/benchmark.h>

#include "app/testing/program_parts.h"
#include "calculation/credits_window.h"
#include "shared/case_record.h"
#include "shared/folders.h"
#include "shared/testing/temp_folder.h"

namespace {

using velt::Form1;

// The program writes its settings files into the current folder: a benchmark's program runs in a
// folder of its own, made before the program starts and left afterwards.
class OwnFolder {
  public:
    OwnFolder() { velt::setCurrentFolder(folder_.folder()); }
    ~OwnFolder() { velt::setCurrentFolder(previous_); }

  private:
    velt::testing::TempFolder folder_;
    std::string previous_ = velt::currentFolder();
};

// A two-parent case of two support children on a program's windows.
void enterCase(velt::Program& program) {
    Form1& main = program.form1();
    main.Text1.setText("John");
    main.Text2.setText("Mary");
    main.Text3.setText("52000.00");
    main.Text4.setText("31000.00");
    main.Text13.setText("2400.00");
    main.Text26.setText("4200.00");
    main.Combo17.setText("1");
    main.Combo5.setText("1");
    main.Combo13.setText("1");
    program.form7().Combo3.setText("Adair County - Sample District A  3%");
    program.calc();
}

// An edit in split custody: the changed amount, then the calculation and the split pass, up to the
// net amount on the screen.
void BM_SplitCustodyEdit(benchmark::State& state) {
    OwnFolder here;
    velt::testing::ProgramParts parts;
    parts.folder.seedFromData();
    enterCase(parts.program);
    Form1& main = parts.program.form1();
    parts.program.record().splitx = "1";
    parts.program.record().splity = "2";
    parts.program.record().split = 2;
    int n = 0;
    for (auto _ : state) {
        main.Text9.setText(++n % 2 ? "350.00" : "360.00");
        main.recalculate();
        benchmark::DoNotOptimize(main.Label95.caption());
    }
    if (main.Label8.caption().empty()) state.SkipWithError("the split pass named no parent");
}
BENCHMARK(BM_SplitCustodyEdit)->Unit(benchmark::kMicrosecond);

// One calculation run on the windows, its guideline table read included.
void BM_CalcRunOnWindows(benchmark::State& state) {
    OwnFolder here;
    velt::testing::ProgramParts parts;
    parts.folder.seedFromData();
    enterCase(parts.program);
    for (auto _ : state) {
        parts.program.calc();
        benchmark::DoNotOptimize(parts.program.record().msa);
    }
}
BENCHMARK(BM_CalcRunOnWindows)->Unit(benchmark::kMicrosecond);

}  // namespace
