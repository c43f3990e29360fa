// The calculation on the program's windows: the inputs come from the controls, the results land on
// the case record, the main window and the credits window.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/program.h"
#include "app/testing/program_parts.h"
#include "shared/numbers.h"
#include "shared/testing/temp_folder.h"
#include "shared/testing/test_day.h"
#include "shared/text_file.h"
#include "ui/testing/recording_desktop.h"
#include "ui/testing/scripted_dialogs.h"

namespace velt {
namespace {

class CalcOnWindows : public ::testing::Test, protected testing::ProgramParts {
  protected:
    void SetUp() override {
        folder.seedFromData();
        ASSERT_TRUE(writeLines(machine / "veltnet06.dat", {"/remembered/folder"}));
    }
};

TEST_F(CalcOnWindows, ReadsTheControlsAndShowsTheSupport) {
    Form1& main = program.form1();
    EXPECT_FALSE(program.form11Window().loaded());
    program.form5().calc();
    // The first run builds the overrides window, hidden.
    ASSERT_TRUE(program.form11Window().loaded());
    EXPECT_FALSE(program.form11().visible());
    EXPECT_EQ(main.Label95.caption(), "$50.00");  // the minimum for one child
    EXPECT_EQ(program.record().msa.num(), 50);

    main.Text3.setText("52000.00");
    main.Text4.setText("31000.00");
    main.Combo5.setText("2");
    main.Combo13.setText("2");
    program.form5().calc();
    CaseRecord& record = program.record();
    EXPECT_EQ(record.fyr1.num(), 52000);
    EXPECT_EQ(record.fyr2.num(), 31000);
    EXPECT_EQ(record.pe2.num(), 3);
    EXPECT_GT(record.msa.num(), 50);
    EXPECT_EQ(main.Label95.caption(), formatNumber(record.msa.num(), "$##,##0.00"));
    // The credits window's amounts follow the run while automatic updating is on.
    Form7& credits = program.form7();
    EXPECT_EQ(credits.Text6.text(), formatNumber(record.ctc2.num() + record.temp2f.num(), "##0.00"));
}

TEST_F(CalcOnWindows, AnOverrideBoxReplacesTheComputedTax) {
    Form1& main = program.form1();
    main.Text3.setText("40000");
    program.form5().calc();
    const double computed = program.record().ftl1.num();
    const double net = program.record().nmi1.num();
    EXPECT_GT(computed, 0);
    program.form11().Text31.setText("0.00");
    program.form5().calc();
    EXPECT_EQ(program.record().ftl1.num(), 0);
    // Less federal tax leaves more net income (some of it goes back to Iowa, which deducts the federal tax).
    EXPECT_GT(program.record().nmi1.num(), net);
    EXPECT_LT(program.record().nmi1.num(), net + computed / 12);
}

TEST_F(CalcOnWindows, AMissingTableLeavesTheAmountEmptyAndRecovers) {
    Form1& main = program.form1();
    main.Text3.setText("40000");
    program.form5().calc();
    ASSERT_NE(main.Label95.caption(), "");
    std::filesystem::remove(folder / "vltnoc1");
    program.form5().calc();
    EXPECT_EQ(main.Label95.caption(), "");
    EXPECT_EQ(main.initdir.str(), "/remembered/folder");
}

TEST_F(CalcOnWindows, TheRunHidesThePeriodListAndForgetsThePeriod) {
    Form1& main = program.form1();
    main.List3.setVisible(true);
    main.m2 = "m";
    program.form5().calc();
    EXPECT_FALSE(main.List3.visible());
    EXPECT_EQ(main.m2.str(), "");
}

}  // namespace
}  // namespace velt
