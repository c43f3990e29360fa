// Benchmark of Worksheet Form #1 on a full two-parent case: the calculation, the worksheet, the
// temporary file written and loaded into the preview, as the forms menu's first row runs it.
#include <benchmark/benchmark.h>

#include "app/testing/program_parts.h"
#include "calculation/credits_window.h"
#include "documents/document_window.h"
#include "mainscreen/main_window.h"
#include "shared/folders.h"

namespace {

// Entering the case is setup and stays outside the timed loop. The same program serves all
// iterations, so each later one starts from the record and windows the one before it left.
void BM_Form1TwoParentCase(benchmark::State& state) {
    velt::testing::ProgramParts parts;
    parts.folder.seedFromData();
    velt::Form1& main = parts.program.form1();
    velt::Form5& documents = parts.program.form5();
    velt::CaseRecord& record = parts.program.record();
    main.Text1.setText("Alex Sample");
    main.Text2.setText("Blair Sample");
    main.Text3.setText("52000.00");
    main.Text4.setText("31000.00");
    main.Text5.setText("6000.00");
    main.Text12.setText("1800.00");
    main.Text13.setText("2400.00");
    main.Text16.setText("2400");
    main.Text26.setText("4200.00");
    main.Combo17.setText("2");
    main.Combo5.setText("2");
    main.Combo13.setText("2");
    main.Combo14.setText("128 to 147");
    // These texts go straight into the record, without passing through a window's boxes.
    record.pemp1name = "Sample Tool Works";
    record.pemp1gyi = "52000";
    record.remp1name = "Sample County Schools";
    record.remp1gyi = "31000";
    record.county = "Sample";
    record.lawyername = "Dana Sample";
    record.lawyerpin = "AT0000000";
    record.firmname = "Sample & Sample, P.C.";
    documents.Check1.setValue(1);
    documents.Check2.setValue(1);
    for (auto _ : state) {
        documents.doform1();
        // Marks the record's text as used, so the optimizer cannot drop the work that produces it.
        benchmark::DoNotOptimize(record.fhh);
    }
    // Looks once, after the timing, at the text of the last iteration. Without it, a document that
    // stopped early would be reported as a fast run.
    if (record.fhh.str().find("Prepared by") == std::string::npos)
        state.SkipWithError("the worksheet was not built");
}
BENCHMARK(BM_Form1TwoParentCase)->Unit(benchmark::kMicrosecond);

}  // namespace
