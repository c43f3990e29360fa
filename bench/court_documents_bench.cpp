// Benchmarks of Worksheet Form #2, the cover page, the analysis and the missing-information report
// on the headless program: every calculation run the document makes, the RTF and the temporary file
// written and loaded into the preview. The analysis also with 15 + 15 exemptions (31 passes).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "affidavit/affidavit_documents.h"
#include "app/program.h"
#include "documents/document_window.h"
#include "mainscreen/main_window.h"
#include "shared/testing/temp_folder.h"
#include "shared/testing/test_day.h"
#include "ui/testing/recording_desktop.h"

namespace {

// Every box is answered with OK, silently.
class QuietDialogs : public ui::Dialogs {
  public:
    // Answering in code keeps the loops running without waiting for a person.
    ui::Answer message(const ui::Message&) override { return ui::Answer::OK; }
    // Returns the offered text unchanged, so an input box counts as accepted with its default.
    std::optional<std::string> input(const ui::InputRequest& request) override { return request.defaultText; }
    std::optional<std::string> openFile(const ui::FileRequest&) override { return std::nullopt; }
    std::optional<std::string> saveFile(const ui::FileRequest&) override { return std::nullopt; }
};

// The program is declared last because its initializer uses the folders, dialogs and desktop above
// it. Members are built in this order and destroyed in reverse, so those objects outlive the
// program.
struct Case {
    velt::testing::TempFolder folder, machine;
    QuietDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    velt::Program program{dialogs, desktop, folder.folder(), machine.folder(), velt::testing::midYear2007};
    Case() {
        folder.seedFromData();
        velt::Form1& main = program.form1();
        main.Text1.setText("John Doe");
        main.Text2.setText("Jane Doe");
        main.Text3.setText("52000.00");
        main.Text4.setText("31000.00");
        main.Text13.setText("2400.00");
        main.Combo13.setText("3");
        main.Combo14.setText("148 to 166");
        program.form5().Check1.setValue(1);
    }
};

// The case is built once, outside the timed loop; later iterations start from the record the
// previous one left.
void Form2ThreeChildren(benchmark::State& state) {
    Case c;
    for (auto _ : state)
        c.program.form5().doform2();
    // Read after the loop, so taking the size is not timed.
    benchmark::DoNotOptimize(c.program.record().fhh.str().size());
}
BENCHMARK(Form2ThreeChildren)->Unit(benchmark::kMicrosecond);

void CoverPage(benchmark::State& state) {
    Case c;
    for (auto _ : state)
        c.program.form5().docoverpage();
}
BENCHMARK(CoverPage)->Unit(benchmark::kMicrosecond);

void Analysis(benchmark::State& state) {
    Case c;
    velt::Form1& main = c.program.form1();
    main.Combo14.setText("0 to 127");
    // The same number goes into both boxes, which is why the pass count below has twice the
    // argument.
    main.Combo4.setText(std::to_string(state.range(0)));
    main.Combo5.setText(std::to_string(state.range(0)));
    for (auto _ : state)
        c.program.form5().analysis();
    // Worked out from the argument, not counted in the program: 0 gives 1 and 15 gives 2 * 15 + 1
    // = 31.
    state.counters["passes"] = 2 * state.range(0) + 1;
}
// The run with 0 is the baseline; the difference between the two times, divided by 30, is about
// the cost of one more pass.
BENCHMARK(Analysis)->Arg(0)->Arg(15)->Unit(benchmark::kMicrosecond);

void MissingInformation(benchmark::State& state) {
    Case c;
    for (auto _ : state)
        velt::missinginfo(c.program);
}
BENCHMARK(MissingInformation)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
