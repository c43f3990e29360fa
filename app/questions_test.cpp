// Every question of velt07 that erases, overwrites or ends has the answer that does none of it as
// its default button; and the case knows whether it changed since it was last saved or opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/testing/program_parts.h"
#include "calculation/credits_window.h"
#include "clientfiles/client_files.h"
#include "documents/preview_window.h"
#include "mainscreen/exit_steps.h"
#include "mainscreen/main_window.h"
#include "mainscreen/online_menu.h"
#include "shared/folders.h"
#include "shared/key_request.h"
#include "shared/settings.h"
#include "shared/text_file.h"
#include "ui/user.h"

namespace velt {
namespace {

namespace fs = std::filesystem;
namespace user = ui::user;
using ui::Answer;

// A started velt07 with the supplied files, working in its own current folder.
struct Velt07 : testing::ProgramParts {
    // Taken as the object is built, before the constructor body moves the process into the
    // temporary folder, so the destructor has the old path to go back to.
    std::string previous = currentFolder();
    Form1* main = nullptr;
    // The order matters: the supplied files and the current folder are in place before form1() is
    // first called, because that call builds and loads the main window. A window loaded earlier
    // would start up without them.
    Velt07() {
        folder.seedFromData();
        setCurrentFolder(folder.folder());
        program.screen().setSize(20000, 15000);
        main = &program.form1();
        main->show();
    }
    // The current folder belongs to the whole process, so it is put back for the next test. This
    // body runs before the base class and its temporary folders are destroyed, so the process has
    // already left the folder by then.
    ~Velt07() { setCurrentFolder(previous); }
    // A failed ASSERT in this helper or in typeName returns from the helper alone; the calling
    // test carries on with the failure recorded.
    void menuRow(int row) {
        user::mouseMove(main->Command5, 10, 10);
        ASSERT_TRUE(user::selectRow(main->List4, row));
    }
    void typeName(const std::string& name) {
        ASSERT_TRUE(user::selectRow(main->List1, 1));
        ASSERT_TRUE(user::type(main->Text1, name));
    }
};

// Each row starts its own program, brings up one question and then looks the question up in the
// dialog records by a part of its text. The default button is compared with the recorded message,
// not with the answer given, so a row may answer as it needs to in order to get further.
TEST(Questions, EachQuestionHasTheDefaultButtonOfWhatItDoes) {
    struct Row {
        const char* question;  // a part of its text
        int defaultButton;     // 0 Yes, 1 No, 2 Cancel of Yes/No/Cancel
        // Scripts the answers first and acts afterwards, since the boxes come up while the action
        // is still running. Several answers are queued in the order in which the questions appear.
        std::function<void(Velt07&)> reach;
        bool ends = false;  // the program ends all the same (the exit goes on after the advice)
    };
    const Row rows[] = {
        {"You are about to exit the program", 1,
         [](Velt07& v) {
             v.dialogs.expectMessage(Answer::No);
             user::key(*v.main, ui::key::Escape);
         }},
        {"An online check for free, possibly important program updates was not preformed", 1,
         [](Velt07& v) {
             // With this setting written, leaving takes two questions: Yes to the exit itself,
             // then No to the advice about the online check. The second No does not stop the exit,
             // which is why this row sets ends.
             ASSERT_TRUE(writeSetting(v.folder / "vlt-autoupdateconfig.txt", {"1"}));
             v.dialogs.expectMessage(Answer::Yes).withTextContaining("Are you sure you want to exit?");
             v.dialogs.expectMessage(Answer::No);
             user::key(*v.main, ui::key::Escape);
         },
         true},
        {"All information will be erased!", 1,
         [](Velt07& v) {
             v.dialogs.expectMessage(Answer::No);
             ASSERT_TRUE(user::click(v.main->Command3));
         }},
        {"This option will reverse the Noncustodial and Custodial information.", 1,
         [](Velt07& v) {
             v.dialogs.expectMessage(Answer::No);
             ASSERT_TRUE(user::click(v.main->Command17));
         }},
        {"aready exists.\r\rAre you absolutely sure you want to overwrite it?", 1,
         [](Velt07& v) {
             const std::string file = (v.folder / "jensen.vlt").string();
             // The file must exist before the save, or there would be nothing to overwrite. The
             // save dialog then returns this same path, and the question follows it.
             ASSERT_TRUE(writeLines(file, {"VELT07"}));
             ASSERT_TRUE(user::click(v.main->Command4));
             v.dialogs.expectSaveFile(file);
             v.dialogs.expectMessage(Answer::No);
             ASSERT_TRUE(user::click(v.main->Command11));
         }},
        {"Do you wish to delete the file... \rsmith.vlt?", 1,
         [](Velt07& v) {
             ASSERT_TRUE(writeLines(v.folder / "smith.vlt", {"VELT07"}));
             ASSERT_TRUE(user::click(v.main->Command4));
             v.main->File1.refresh();
             // While File1 is not shown, the first click on Command12 brings just the request to
             // highlight a file. The question itself comes from the later click, once a row is
             // selected.
             if (!v.main->File1.shown()) {
                 v.dialogs.expectMessage().withTextContaining("Highlight the file you wish to delete");
                 ASSERT_TRUE(user::click(v.main->Command12));
             }
             const std::vector<std::string> files = v.main->File1.items();
             // The row is found by name because the folder may list other files too. If smith.vlt
             // were the third item, the difference of the iterators would give row 2, as rows
             // count from zero.
             const auto smith = std::find(files.begin(), files.end(), "smith.vlt");
             ASSERT_NE(smith, files.end());
             ASSERT_TRUE(user::selectRow(v.main->File1, static_cast<int>(smith - files.begin())));
             v.dialogs.expectMessage(Answer::No);
             ASSERT_TRUE(user::click(v.main->Command12));
             // Answering No must leave the file on disk, beyond the default button being right.
             EXPECT_TRUE(fs::exists(v.folder / "smith.vlt"));
         }},
        {"Do you want to set NONCUSTODIAL income to 20% of gross?", 1,
         [](Velt07& v) {
             v.menuRow(1);  // Worksheet Form #2 in the preview
             v.dialogs.expectMessage(Answer::Yes).withTextContaining("This will set the overrides to 20%");
             v.dialogs.expectMessage(Answer::No).withTextContaining("NONCUSTODIAL");
             v.dialogs.expectMessage(Answer::No).withTextContaining("CUSTODIAL income");
             v.dialogs.expectMessage().withTextContaining("20 percent removed");
             ASSERT_TRUE(user::click(v.program.form8().twenty));
         }},
        {"This will set the overrides to 20% of gross income", 1,
         [](Velt07& v) {
             v.menuRow(1);
             v.dialogs.expectMessage(Answer::No);
             ASSERT_TRUE(user::click(v.program.form8().twenty));
         }},
        {"Do you want to set CUSTODIAL income to 20% of gross?", 1,
         [](Velt07& v) {
             v.menuRow(1);
             v.dialogs.expectMessage(Answer::Yes).withTextContaining("This will set the overrides to 20%");
             v.dialogs.expectMessage(Answer::No).withTextContaining("NONCUSTODIAL");
             // The text "CUSTODIAL income" also occurs inside "NONCUSTODIAL income", so it is the
             // order of the script that tells the two questions apart. The row's own text has "set
             // CUSTODIAL" with a space before it and matches this one alone.
             v.dialogs.expectMessage(Answer::No).withTextContaining("CUSTODIAL income");
             v.dialogs.expectMessage().withTextContaining("20 percent removed");
             ASSERT_TRUE(user::click(v.program.form8().twenty));
         }},
        {"If you continue, Extrodinary Visitation will be removed", 1,
         [](Velt07& v) {
             ASSERT_TRUE(user::selectRow(v.main->List1, 7));
             // This choice sets up the condition for the question; the answer is scripted after it
             // because the question is expected from menu row 7, not from the choice.
             ASSERT_TRUE(user::pick(v.main->Combo14, "148 to 166"));
             v.dialogs.expectMessage(Answer::No);
             v.menuRow(7);
         }},
        {"Mandatory Pension amount for IPERS employees", 1,
         [](Velt07& v) {
             ASSERT_TRUE(user::selectRow(v.main->List1, 6));
             v.dialogs.expectMessage(Answer::No);
             ASSERT_TRUE(user::click(v.main->Command18));
         }},
        {"Any unsaved information that you have entered will be lost!", 1,
         [](Velt07& v) {
             ASSERT_TRUE(user::click(v.main->Label44));
             v.dialogs.expectMessage(Answer::No);
             ASSERT_TRUE(user::click(v.program.form14().Command1));
         }},
        {"Automatic detection of important, free updates has been turned off.", 1,
         [](Velt07& v) {
             ASSERT_TRUE(user::click(v.main->Label44));
             v.dialogs.expectMessage(Answer::No);
             ASSERT_TRUE(user::click(v.program.form14().Check2));
         }},
        {"The open case has changed since it was last saved or opened.", 2,
         [](Velt07& v) {
             // The end request asks about saving when the case has changed, so a name is typed
             // first. Cancel is button 2 of Yes, No, Cancel; choosing it keeps the program
             // running, and the request reports Kept.
             v.typeName("Jensen");
             v.dialogs.expectMessage(Answer::Cancel);
             EXPECT_EQ(v.program.keyRequest({"VELTRANE", kUpdateEndKeys}), KeyHandled::Kept);
         }},
        // Questions that neither erase, overwrite nor end keep Yes as their default.
        {"Do you want to VIEW or CHANGE the School Surtax list (sorted by county)?", 0,
         [](Velt07& v) {
             ASSERT_TRUE(user::selectRow(v.main->List1, 5));
             ASSERT_TRUE(user::click(v.main->Command23));
             v.dialogs.expectMessage(Answer::No);
             ASSERT_TRUE(user::click(v.program.form7().Label15));
         }},
        {"This will print a draft copy to your printer.", 0,
         [](Velt07& v) {
             v.menuRow(0);  // Worksheet Form #1 in the preview
             v.dialogs.expectMessage(Answer::No);
             ASSERT_TRUE(user::click(v.program.form8().menuprint));
         }},
        {"Would you like the Federal IRS English version of the Child Tax Credit?", 1,
         [](Velt07& v) {
             ASSERT_TRUE(user::selectRow(v.main->List1, 5));
             ASSERT_TRUE(user::click(v.main->Command23));
             v.dialogs.expectMessage(Answer::No);
             ASSERT_TRUE(user::click(v.program.form7().Command1));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.question);
        // A fresh program for each row, so neither an edited case, a written setting nor an ended
        // program carries over to the next.
        Velt07 v;
        row.reach(v);
        v.dialogs.checkDone();
        // Counts the matching boxes. Without the count, a question that never came up would pass,
        // because the loop below would have compared nothing.
        int asked = 0;
        for (const auto& record : v.dialogs.records()) {
            if (record.message.text.find(row.question) == std::string::npos) continue;
            ++asked;
            EXPECT_EQ(record.message.defaultButton, row.defaultButton);
            // Rules out a plain notice with a lone OK button, which the default button alone might
            // not tell from a question in the rows that expect 0.
            EXPECT_NE(record.message.buttons, ui::Buttons::OK);
        }
        EXPECT_GE(asked, 1) << "the question was asked";
        EXPECT_EQ(v.program.ended(), row.ends);
    }
}

// Follows one case through its whole life: untouched, edited, saved, edited on another window,
// erased and opened again. The steps build on each other, so moving one changes what the later
// checks mean.
TEST(CaseChanges, OnlyAChangeOfTheCaseCountsAndSavingOpeningAndStartOverSettleIt) {
    Velt07 v;
    EXPECT_FALSE(caseChanged(v.program));
    // Looking around changes nothing: the panels, the credits window, the client files.
    for (int row : {1, 2, 4, 5, 6, 7})
        ASSERT_TRUE(user::selectRow(v.main->List1, row));
    // The loop above ended on row 7; the credits window is reached from row 5.
    ASSERT_TRUE(user::selectRow(v.main->List1, 5));
    ASSERT_TRUE(user::click(v.main->Command23));
    ASSERT_TRUE(user::click(v.program.form7().Command2));
    ASSERT_TRUE(user::click(v.main->Command4));
    EXPECT_FALSE(caseChanged(v.program));

    v.typeName("Jensen");
    EXPECT_TRUE(caseChanged(v.program));
    // Kept for the end of the test, where the file saved here is opened again.
    const std::string file = (v.folder / "jensen.vlt").string();
    ASSERT_TRUE(user::click(v.main->Command4));
    v.dialogs.expectSaveFile(file);
    v.dialogs.expectMessage().withTitle("File Saved Successfully");
    ASSERT_TRUE(user::click(v.main->Command11));
    EXPECT_FALSE(caseChanged(v.program));

    // A change on the credits window counts too.
    ASSERT_TRUE(user::selectRow(v.main->List1, 5));
    ASSERT_TRUE(user::click(v.main->Command23));
    ASSERT_TRUE(user::type(v.program.form7().Text1, "200"));
    ASSERT_TRUE(user::click(v.program.form7().Command2));
    EXPECT_TRUE(caseChanged(v.program));

    v.dialogs.expectMessage(Answer::Yes).withTextContaining("All information will be erased!");
    ASSERT_TRUE(user::click(v.main->Command3));
    EXPECT_FALSE(caseChanged(v.program));

    ASSERT_TRUE(user::click(v.main->Command4));
    v.dialogs.expectOpenFile(file);
    v.dialogs.expectMessage().withTextContaining("You represent:");
    ASSERT_TRUE(user::click(v.main->Command10));
    v.dialogs.checkDone();
    // The case was erased after the save, so the name can come back only from the file. Opening
    // fills the controls, yet the case counts as unchanged because the opened state is the new
    // point of comparison.
    EXPECT_EQ(v.main->Text1.text(), "Jensen");
    EXPECT_FALSE(caseChanged(v.program));
}

}  // namespace
}  // namespace velt
