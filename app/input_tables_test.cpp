// The input tables of the main, credits and overrides windows against the windows themselves and the
// client file: every row names a real control of its kind, the windows start at the tables' values,
// and every case input has its client-file line.
#include "shared/input_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/testing/program_parts.h"
#include "calculation/input_controls.h"
#include "clientfiles/client_file_format.h"

namespace velt {
namespace {

// The tests take the input tables as the list of what to check and look up each row's control by
// name in a freshly built window. Two helpers translate between table and window: one gives the
// control kind that a row kind calls for, the other the control's present state as startup text.
// checkWindow combines them with the client-file lines for one window at a time. The remaining
// tests compare the calculation's default inputs with those read from the windows, and follow the
// enabled state through locking and release.
ui::Kind controlKind(InputKind kind) {
    switch (kind) {
        case InputKind::Text:
            return ui::Kind::TextBox;
        case InputKind::Check:
            return ui::Kind::CheckBox;
        case InputKind::Choice:
            return ui::Kind::ComboBox;
        case InputKind::List:
            return ui::Kind::ListBox;
    }
    // Reached only by a value outside the four kinds; Label equals none of their results, so such
    // a row fails the kind comparison.
    return ui::Kind::Label;
}

// What a control shows now, in the table's terms.
std::string shown(const ui::Form& form, const char* name, InputKind kind) {
    // The name must exist in the form, because the pointer is used unchecked below; checkWindow
    // asserts on the same lookup before it calls this.
    const ui::Control* c = form.find(name);
    switch (kind) {
        case InputKind::Text:
            return static_cast<const ui::TextBox*>(c)->text();
        case InputKind::Check:
            return std::to_string(static_cast<const ui::CheckBox*>(c)->value());
        case InputKind::Choice:
            return static_cast<const ui::ComboBox*>(c)->text();
        case InputKind::List:
            // A list's contents are reduced to whether it has rows, so a startup of "rows" matches
            // any list that is not empty.
            return static_cast<const ui::ListBox*>(c)->listCount() ? "rows" : "";
    }
    return {};
}

// A template because the rows of each window hold member pointers into that window's own inputs
// struct.
template <class Inputs>
void checkWindow(const ui::Form& form, std::span<const InputRow<Inputs>> rows, clientfile::Owner owner) {
    std::set<std::string> names;
    std::set<std::string> filed;
    // Control names repeat between windows, Combo3 for one, so only the lines of this owner may
    // count.
    for (const clientfile::LineField& line : clientfile::lineTable())
        if (line.owner == owner) filed.insert(line.name);
    for (const auto& row : rows) {
        SCOPED_TRACE(form.name() + "." + row.name);
        EXPECT_TRUE(names.insert(row.name).second) << "named twice";
        const ui::Control* c = form.find(row.name);
        // A failed assertion leaves checkWindow at once, skipping the window's other rows, but the
        // calling test goes on to its next window.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->kind(), controlKind(row.kind));
        EXPECT_EQ(shown(form, row.name, row.kind), row.startup);
        // Both sides are reduced to 0 or 1 so that they can be compared whatever bit the flag
        // uses. It fails either way round: a flagged row without a member pointer, or a pointer
        // without the flag.
        EXPECT_EQ(row.flags & kCalcReads ? 1 : 0, row.text || row.check ? 1 : 0)
            << "the calculation reads exactly the rows that name its copy";
        // List2's children are kept in the list section of the file.
        if (row.flags & kCleared && row.kind != InputKind::List) {
            EXPECT_TRUE(filed.count(row.name)) << "a case input has its client-file line";
        }
    }
    // The opposite direction of the loop above: a line in the client file whose control has no row
    // would otherwise go unnoticed.
    for (const std::string& name : filed)
        EXPECT_TRUE(names.count(name)) << form.name() << "." << name << " is filed but in no input table";
}

struct InputTables : ::testing::Test, testing::ProgramParts {};

TEST_F(InputTables, NameEveryInputControlAndItsStartUpValueAndFileLine) {
    Form1& main = program.form1();
    checkWindow(main, form1Inputs(), clientfile::Owner::Main);
    checkWindow(program.form7(), form7Inputs(), clientfile::Owner::Credits);
    checkWindow(program.form11(), form11Inputs(), clientfile::Owner::Overrides);
}

TEST_F(InputTables, TheCalculationStartsFromTheWindowsStartUpValues) {
    // The engine's own copy of a fresh case equals what the fresh windows hold.
    calculation::CalcInputs fresh;
    calculation::CalcInputs read;
    calculation::readInputs(program.form1(), form1Inputs(), read.Form1);
    calculation::readInputs(program.form7(), form7Inputs(), read.Form7);
    calculation::readInputs(program.form11(), form11Inputs(), read.Form11);
    for (const auto& row : form1Inputs()) {
        // A row may have no text or check member, and applying a null member pointer is undefined,
        // so each is tested first.
        if (row.text) {
            EXPECT_EQ(fresh.Form1.*row.text, read.Form1.*row.text) << row.name;
        }
        if (row.check) {
            EXPECT_EQ(fresh.Form1.*row.check, read.Form1.*row.check) << row.name;
        }
    }
    // Fixed values complement the loop, which would still pass if the engine's default and the
    // window's changed together. The spaces around "(none selected)" are part of the text.
    EXPECT_EQ(fresh.Form7.Combo3, " (none selected) ");
    EXPECT_EQ(fresh.Form1.Combo12, "Head of House");
    EXPECT_EQ(fresh.Form1.Check9, 1);
}

TEST_F(InputTables, TheLockDisablesItsRowsAndReleasesAllButTheKeptOff) {
    Form1& main = program.form1();
    // Rows that are not locked are expected to keep their state, which need not be enabled, so it
    // is recorded before the first lock.
    std::map<std::string, bool> before;
    for (const auto& row : form1Inputs())
        before[row.name] = main.find(row.name)->enabled();
    main.lockInputs(true);
    for (const auto& row : form1Inputs())
        EXPECT_EQ(main.find(row.name)->enabled(), (row.flags & kLocked) ? false : before[row.name])
            << row.name;
    main.lockInputs(false);
    for (const auto& row : form1Inputs()) {
        // The order matters: a row flagged both kept off and locked stays disabled. A row that is
        // only locked ends enabled even if it was disabled before the lock; the earlier state
        // counts only for rows with neither flag.
        const bool expected = (row.flags & kKeptOff)  ? false
                              : (row.flags & kLocked) ? true
                                                      : before[row.name];
        EXPECT_EQ(main.find(row.name)->enabled(), expected) << row.name;
    }
    // Two controls are checked by name, so a wrong flag in the table, which the loop would simply
    // follow, still shows for them.
    EXPECT_FALSE(main.Combo3.enabled());
    EXPECT_TRUE(main.Combo14.enabled());
}

}  // namespace
}  // namespace velt
