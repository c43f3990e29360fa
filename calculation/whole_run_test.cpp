// Whole calculation runs the way a user makes them: amounts typed into the main window and qualified
// by their pay period, the support read from the main window and the case record.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/program.h"
#include "app/testing/program_parts.h"
#include "calculation/testing/fixture_table.h"
#include "shared/folders.h"
#include "shared/testing/temp_folder.h"
#include "shared/testing/test_day.h"
#include "shared/text_file.h"
#include "ui/testing/recording_desktop.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/user.h"

namespace velt {
namespace {

namespace user = ui::user;

class WholeRun : public ::testing::Test, protected testing::ProgramParts {
  protected:
    WholeRun() {
        folder.seedFromData();
        setCurrentFolder(folder.folder());
        // Cells that tell where the search stopped: row r, column c holds 20 + c + r / 100 percent,
        // well above the minimum support.
        EXPECT_TRUE(replaceFile(folder / "vltnoc1", calculation::testing::fixtureTable(64, [](int r, int c) {
                                    return 20 + c + r / 100.0;
                                })));
        EXPECT_TRUE(writeLines(machine / "veltnet06.dat", {"/remembered/folder"}));
    }
    ~WholeRun() override { setCurrentFolder(previousFolder); }

    void SetUp() override { form.show(); }

    // Types an amount, leaves the field and, when its value changed, picks its period (0 yearly).
    void enter(ui::TextBox& box, const std::string& amount, int period = 0) {
        if (!form.Frame2.visible()) {
            ASSERT_TRUE(user::selectRow(form.List1, 2));  // "- Income"
        }
        // The user selects what the box holds and types over it.
        ASSERT_TRUE(user::focus(box));
        user::select(box, 0, static_cast<int>(box.text().size()));
        ASSERT_TRUE(user::type(box, amount));
        user::key(form, ui::key::Tab);
        if (form.List3.visible()) {
            ASSERT_TRUE(user::selectRow(form.List3, period));
        }
        ASSERT_FALSE(form.List3.visible());
    }
    // No tax for either parent, so the net monthly income is the income divided by 12.
    void untaxed() {
        Form11& overrides = program.form11();
        for (ui::TextBox* box : {&overrides.Text31, &overrides.Text32, &overrides.Text37, &overrides.Text40,
                                 &overrides.Text41, &overrides.Text42})
            box->setText("0.00");
    }

    std::string previousFolder = currentFolder();
    Form1& form = program.form1();
};

TEST_F(WholeRun, AnEmptyCaseWithOneChildShowsTheMinimum) {
    ASSERT_TRUE(user::selectRow(form.List1, 7));  // "- Number of Children for Support"
    ASSERT_TRUE(user::pick(form.Combo13, "1"));
    EXPECT_EQ(form.Label95.caption(), "$50.00");
    EXPECT_EQ(program.record().msa.num(), 50);
    EXPECT_EQ(program.record().nmi1.num(), 0);
}

TEST_F(WholeRun, TheTableSearchStopsWhereTheIncomesSay) {
    untaxed();
    const struct {
        const char* payerYearly;
        const char* custodialYearly;  // "" leaves the custodial income as it is
        double gp;                    // (20 + column + row / 100) percent, as a fraction
    } cases[] = {
        {"7200", "", 0.2101},       // 600 a month: the first column
        {"7212", "", 0.2201},       // 601 a month: the column up to 700
        {"8400", "", 0.2201},       // 700 a month
        {"8400.12", "", 0.2301},    // 700.01 is counted as 701: the next column
        {"8400", "1200", 0.2201},   // custodial 100 a month: still the first row
        {"8400", "1212", 0.2202},   // custodial 101 a month: the second row
        {"8400", "76812", 0.2264},  // custodial above the last row: the last row
    };
    for (const auto& c : cases) {
        enter(form.Text3, c.payerYearly);
        if (*c.custodialYearly) enter(form.Text4, c.custodialYearly);
        EXPECT_NEAR(program.record().gp.num(), c.gp, 1e-12)
            << c.payerYearly << " / " << c.custodialYearly << ": " << program.record().nmi1.num() << " / "
            << program.record().nmi2.num();
    }
    // Above 10,000 a month the support is taken on 10,000, with the note.
    enter(form.Text4, "0");
    enter(form.Text3, "130000");
    EXPECT_NEAR(program.record().gp.num(), 0.3401, 1e-12);
    EXPECT_EQ(form.Label95.caption(), "$3,401.00");
    EXPECT_TRUE(form.Label40.visible());
}

TEST_F(WholeRun, AMissingOrShortTableEndsTheRunAndRecovers) {
    std::filesystem::remove(folder / "vltnoc1");
    enter(form.Text3, "40000");
    EXPECT_EQ(form.Label95.caption(), "") << "the amount stays empty";
    EXPECT_EQ(form.initdir.str(), "/remembered/folder");

    // Ten rows, and a custodial income of 2,000 a month that the search looks for in row 20.
    ASSERT_TRUE(replaceFile(folder / "vltnoc1", calculation::testing::fixtureTable(10)));
    form.initdir = "";
    enter(form.Text4, "24000");
    EXPECT_EQ(form.Label95.caption(), "");
    EXPECT_EQ(form.initdir.str(), "/remembered/folder");
}

}  // namespace
}  // namespace velt
