// Benchmarks of SAVE A FILE and OPEN A FILE with a full case: every field of the four windows and
// the case record, every affidavit list, two children; the file is written to and read from the
// disk in each run. The password's hashing is left out (the case is saved without one); its cost
// is the fixed cost of the hashing function, whatever the case holds.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "affidavit/affidavit_lists.h"
#include "affidavit/affidavit_window.h"
#include "app/program.h"
#include "calculation/credits_window.h"
#include "calculation/overrides_window.h"
#include "clientfiles/client_file_format.h"
#include "clientfiles/client_files.h"
#include "documents/document_window.h"
#include "mainscreen/main_window.h"
#include "shared/testing/temp_folder.h"
#include "shared/testing/test_day.h"
#include "shared/text_file.h"
#include "ui/testing/recording_desktop.h"

namespace {

using namespace velt;

// The user picks `file` in every dialog and answers Yes to the overwrite question.
class PickTheFile : public ui::Dialogs {
  public:
    std::string file;
    ui::Answer message(const ui::Message&) override { return ui::Answer::Yes; }
    std::optional<std::string> input(const ui::InputRequest&) override { std::abort(); }
    std::optional<std::string> openFile(const ui::FileRequest&) override { return file; }
    std::optional<std::string> saveFile(const ui::FileRequest&) override { return file; }
};

struct FullCase {
    testing::TempFolder folder, machine, files;
    PickTheFile dialogs;
    ui::testing::RecordingDesktop desktop;
    Program program{dialogs, desktop, folder.folder(), machine.folder(), testing::midYear2007};

    FullCase() {
        folder.seedFromData();
        dialogs.file = (files / "full.vlt").string();
        Form1& main = program.form1();
        int n = 0;
        for (ui::Form* form :
             {static_cast<ui::Form*>(&program.form1()), static_cast<ui::Form*>(&program.form2()),
              static_cast<ui::Form*>(&program.form7()), static_cast<ui::Form*>(&program.form11())})
            for (ui::Control* c : form->controls())
                if (auto* box = dynamic_cast<ui::TextBox*>(c))
                    box->setText(std::to_string(1000 + 37 * ++n) + ".50");
        main.Text1.setText("Pat Doe");
        main.Text2.setText("Sam Roe");
        main.Combo13.setText("2");
        main.Combo11.setText("Married-Separated");
        main.List2.addItem("Ann Doe                 01/02/03  Y N Y N");
        main.List2.addItem("Ben Doe                 04/05/06  N N Y Y");
        CaseRecord& record = program.record();
#define VELT_FILL_FIELD(name) record.name = #name " of the case";
        VELT_PARTY_FIELDS(VELT_FILL_FIELD)
#undef VELT_FILL_FIELD
        record.notes = "first line\r\nsecond line";
        AffidavitLists& lists = program.affidavitLists();
        for (int list = 1; list <= kAffidavitListCount; ++list) {
            std::vector<std::string> items;
            for (int k = 0; k < 5; ++k) {
                const std::string name = "Item " + std::to_string(k) + " of list " + std::to_string(list);
                items.push_back(list < kFirstExpenseList ? assetLine(name, "Joint", "15000.00", "900.00")
                                : list < kDebtList       ? expenseLine(name, "90.00")
                                                         : debtLine(name, "45.00", "1200.00"));
            }
            lists.store(list, items);
        }
        program.calc();
    }
};

void BM_SaveFullCase(benchmark::State& state) {
    FullCase c;
    for (auto _ : state)
        if (!saveAFile(c.program, {c.files.folder(), "", false})) state.SkipWithError("not saved");
    state.counters["bytes"] = static_cast<double>(readBytes(c.dialogs.file)->size());
}
BENCHMARK(BM_SaveFullCase)->Unit(benchmark::kMicrosecond);

void BM_OpenFullCase(benchmark::State& state) {
    FullCase c;
    saveAFile(c.program, {c.files.folder(), "", false});
    for (auto _ : state)
        if (!openAFile(c.program, {c.files.folder(), "", false})) state.SkipWithError("not opened");
}
BENCHMARK(BM_OpenFullCase)->Unit(benchmark::kMicrosecond);

// Where a save's time goes: the file built in memory, and the bytes put on the disk (written,
// flushed to the device, renamed over the old file).
void BM_BuildFullCaseFile(benchmark::State& state) {
    FullCase c;
    for (auto _ : state) {
        std::vector<std::string> lines;
        if (!clientfile::buildClientFile(captureCase(c.program), c.program.affidavitLists(),
                                         c.program.form1().List2.items(), lines))
            state.SkipWithError("not built");
        benchmark::DoNotOptimize(toWindows1252(joinLines(lines)));
    }
}
BENCHMARK(BM_BuildFullCaseFile)->Unit(benchmark::kMicrosecond);

void BM_ReplaceFullCaseFile(benchmark::State& state) {
    FullCase c;
    saveAFile(c.program, {c.files.folder(), "", false});
    const std::string bytes = *readBytes(c.dialogs.file);
    for (auto _ : state)
        if (!replaceFile(c.dialogs.file, bytes)) state.SkipWithError("not replaced");
}
BENCHMARK(BM_ReplaceFullCaseFile)->Unit(benchmark::kMicrosecond);

}  // namespace
