// The financial affidavit of the worked case produced as View-Print produces it: the support
// calculation, the snapshot, the document, the temporary file written and loaded into the preview.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "affidavit/affidavit_documents.h"
#include "affidavit/affidavit_lists.h"
#include "affidavit/affidavit_window.h"
#include "app/program.h"
#include "documents/document_window.h"
#include "mainscreen/main_window.h"
#include "shared/testing/temp_folder.h"
#include "shared/testing/test_day.h"
#include "ui/testing/recording_desktop.h"

namespace {

using namespace velt;

// Every message would be a failure of the run.
class NoDialogs : public ui::Dialogs {
  public:
    // Nobody is there to answer during a benchmark, so a box stops the process at once instead of
    // letting a run that took another path be timed.
    ui::Answer message(const ui::Message&) override { std::abort(); }
    std::optional<std::string> input(const ui::InputRequest&) override { std::abort(); }
    std::optional<std::string> openFile(const ui::FileRequest&) override { std::abort(); }
    std::optional<std::string> saveFile(const ui::FileRequest&) override { std::abort(); }
};

// The folders, dialogs and desktop are declared before the program because it is constructed from
// them; members are destroyed in reverse order, so they also outlive it.
struct WorkedCase {
    testing::TempFolder folder, machine;
    NoDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    Program program{dialogs, desktop, folder.folder(), machine.folder(), testing::midYear2007};

    // Most of the case goes into the windows' controls, where the program takes its inputs from;
    // the county is set directly in the record and the itemized lines go into the numbered
    // affidavit lists.
    WorkedCase() {
        folder.seedFromData();
        Form1& main = program.form1();
        main.Text1.setText("John Doe");
        main.Text2.setText("Jane Doe");
        main.Text3.setText("60000");
        main.Text4.setText("36000");
        main.Text33.setText("Bonus");
        main.Text34.setText("1200");
        program.record().county = "Polk";
        Form2& form = program.form2();
        form.Text6.setText("1500");
        form.Text7.setText("750.5");
        form.Text8.setText("25.00");
        form.Text21.setText("Loan");
        form.Text22.setText("40.00");
        AffidavitLists& lists = program.affidavitLists();
        lists.store(1, {assetLine("Family home", "Joint", "185000.00", "92500.50")});
        lists.store(2, {assetLine("1999 Camry", "Wife", "3200.00", "Unknown"),
                        assetLine("2004 Ford Taurus", "Husband", "6500.00", "2250.75")});
        lists.store(5, {assetLine("Checking", "Joint", "1234.56", "")});
        lists.store(8, {assetLine("IPERS", "Husband", "20000.00", "")});
        lists.store(9, {assetLine("Credit card", "Joint", "", "5000.00"),
                        assetLine("Medical bill", "Joint", "800.00", "")});
        std::vector<std::string> household;
        // Every tip gets a line, so the list has its full length, but two of them carry an amount:
        // 875.00 and 142.35, together 1017.35.
        for (const std::string& tip : expenseTips(1))
            household.push_back(expenseLine(tip, tip == "House Payment or Rent"   ? "875.00"
                                                 : tip == "Electricity, Oil, Gas" ? "142.35"
                                                                                  : "0.00"));
        lists.store(10, household);
        lists.store(13, {expenseLine("Dental and Orthodontia", "60.00")});
        lists.store(16, {expenseLine("Day Care", "433.33")});
        lists.store(21, {expenseLine("Storage unit", "45.50")});
        lists.store(
            22, {debtLine("Car loan", "325.00", "8400.00"), debtLine("Furniture store", "50.00", "612.40")});
    }
};

// The case is built once, outside the timed loop, so the timing covers producing the affidavit and
// not the set-up. Each pass works on the same program and record.
void FinancialAffidavitOfTheWorkedCase(benchmark::State& state) {
    WorkedCase c;
    for (auto _ : state) {
        dofinancialaffidavit(c.program);
        benchmark::DoNotOptimize(c.program.record().fhh);
    }
    // Checks the total left by the last pass: 1017.35 from list 10, 60.00 from list 13, 433.33
    // from list 16 and 45.50 from list 21 make 1556.18. The debt payments in list 22 are not part
    // of it. Changing an expense above means changing this figure too.
    if (c.program.record().totalex.str() != "$1,556.18") state.SkipWithError("the wrong expense total");
}
BENCHMARK(FinancialAffidavitOfTheWorkedCase)->Unit(benchmark::kMicrosecond);

}  // namespace
