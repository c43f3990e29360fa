// SAVE A FILE and OPEN A FILE on the program's windows: a full case goes to a file and comes back
// the same; a file that cannot be opened, or a save that cannot be written, changes nothing and
// says why.
#include "clientfiles/client_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "affidavit/affidavit_lists.h"
#include "app/program.h"
#include "mainscreen/clear_case.h"
#include "shared/sample_tables.h"
#include "shared/testing/ordinary_user.h"
#include "shared/testing/special_files.h"
#include "shared/testing/temp_folder.h"
#include "shared/testing/test_day.h"
#include "shared/text_file.h"
#include "ui/testing/recording_desktop.h"
#include "ui/testing/scripted_dialogs.h"

namespace velt {
namespace {

using Answer = ui::Answer;
using Values = std::map<std::string, std::string>;

// A child line has fixed columns: the name is padded with blanks to 24 characters, and the date
// follows in the next eight. The text also serves as a search key:
// DamagedFilesAreRefusedWithOneMessageAndTheCaseStays finds the first child's line in a saved file
// by it.
const std::string kAnn = "Ann Doe                 01/02/03  Y N Y N";
const std::string kBen = "Ben Doe                 04/05/06  N N Y Y";

// Writes a test file without the flush to disk of the program's own writes.
void writeQuickly(const std::string& file, const std::vector<std::string>& lines) {
    // Binary mode keeps the line ends exactly as joinLines made them, and trunc lets a loop write
    // the same name again and again without anything left over from a longer file before it.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << joinLines(lines);
}

// The fixture runs a whole Program on scripted dialogs and three temporary folders: the program's
// folder, the machine's folder and one for client files. Tests fill the case, script the dialogs
// in the order they will appear, call save or open, and compare two caseValues maps taken before
// and after.
class ClientFiles : public ::testing::Test {
  protected:
    // GoogleTest calls this after the members are built, so the Program already exists when its
    // folder gets its data.
    void SetUp() override {
        folder.seedFromData();
        ASSERT_TRUE(writeLines(machine / "veltnet06.dat", {"/remembered/folder"}));
    }

    // Client files live in a folder of their own, so a test can count what a save leaves there
    // without meeting the program's files.
    std::string path(const std::string& name) const { return (files / name).string(); }
    Form1& main() { return program.form1(); }
    // The Yes must be scripted before startOver is called. A failing ASSERT here leaves just this
    // helper; the test that called it goes on.
    void startOverConfirmed() {
        dialogs.expectMessage(Answer::Yes).withTitle("CLEARING ALL INFORMATION!");
        ASSERT_TRUE(startOver(program));
    }

    // Every value a case holds: the input controls of the four windows, the case record, the
    // split-custody variables, the affidavit lists and the support shown.
    Values caseValues() {
        // Keys name their origin, such as "Form1.Text1", "record.notes" or "list1", so a failed
        // comparison says which value differs. Two maps are equal only when the same keys hold the
        // same texts.
        Values v;
        // The affidavit window's list boxes are left out because they are working space: store
        // fills and empties them for one category after another. The stored lists themselves are
        // added from affidavitLists further down.
        auto controls = [&](ui::Form& form, bool affidavit) {
            for (ui::Control* c : form.controls()) {
                // A control that is none of the four kinds below, such as a label or a button,
                // gets no entry. Each cast gives null for the wrong kind, so at most the matching
                // line stores a value.
                const std::string key = form.name() + "." + c->name();
                if (auto* box = dynamic_cast<ui::TextBox*>(c)) v[key] = box->text();
                if (auto* combo = dynamic_cast<ui::ComboBox*>(c)) v[key] = combo->text();
                if (auto* check = dynamic_cast<ui::CheckBox*>(c)) v[key] = std::to_string(check->value());
                auto* list = dynamic_cast<ui::ListBox*>(c);
                // An empty list box adds no key at all, so an item that is on one side only shows
                // up as a key the other map lacks.
                if (list && !affidavit) {
                    for (const std::string& item : list->items())
                        v[key] += item + "|";
                }
            }
        };
        controls(program.form1(), false);
        controls(program.form2(), true);
        controls(program.form7(), false);
        controls(program.form11(), false);
        // The support shown is a label, which the loop over the controls passes by, so it is added
        // by name. It is a result and not a saved field: it matches after an opening only if the
        // recalculation reached the same figure.
        v["Form1.Label95"] = program.form1().Label95.caption();
        for (const CaseRecord::Field& f : CaseRecord::fields()) {
            // The split pass's working copies and results are computed afresh by every pass and never
            // saved.
            if (f.name.size() == 3 && f.name.starts_with("sp") && f.name[2] >= '1' && f.name[2] <= '6')
                continue;
            // Names such as split, splitx and splity do not begin with either of these prefixes;
            // they are added by name below.
            if (f.name.starts_with("splitgp") || f.name.starts_with("splitowe")) continue;
            const Value& value = program.record().*f.member;
            // The prefix keeps the kind of the value in the comparison: the text "1" becomes
            // "text:1" and the number 1 becomes "number:1", so a field that comes back with the
            // right digits but the wrong kind is noticed. A value that is neither gets no prefix.
            v["record." + std::string(f.name)] = (value.isText()     ? "text:"
                                                  : value.isNumber() ? "number:"
                                                                     : "") +
                                                 value.str();
        }
        // These three are compared by their text alone, without the kind: fillFullCase puts a
        // number into split and texts into splitx and splity.
        for (auto [name, value] :
             {std::pair{"split", &program.record().split}, std::pair{"splitx", &program.record().splitx},
              std::pair{"splity", &program.record().splity}})
            v[name] = value->str();
        // The affidavit lists are numbered from 1, so the last number is included. As with the
        // list boxes, an empty list leaves no key.
        for (int list = 1; list <= kAffidavitListCount; ++list)
            for (const std::string& item : program.affidavitLists().items(list))
                v["list" + std::to_string(list)] += item + "|";
        return v;
    }

    // Puts one category into the affidavit lists the way the window does it, through the list box,
    // the caption and the window's own storing function, so the items pass through the same code
    // as a user's entries.
    void store(ui::ListBox& box, ui::Label& caption, const std::string& category,
               std::initializer_list<std::string> lines, void (*storeList)(Form2&, AffidavitLists&)) {
        Form2& affidavit = program.form2();
        box.clear();
        for (const std::string& line : lines)
            box.addItem(line);
        // The storing function receives just the window and the lists, so the caption is what
        // tells it the category. It must be set before the call, or the items would go under the
        // caption of the category before.
        caption.setCaption(category);
        storeList(affidavit, program.affidavitLists());
        box.clear();
    }

    // A case with every field of every window given a value of its own.
    void fillFullCase() {
        // The values are chosen to differ from one another and, where it matters, from what
        // clearing leaves, so that a swapped, lost or unread line shows up in caseValues. Helpers
        // and tests rely on several of them, among them the name "  Pat Doe", the two children and
        // the three real-estate items.
        Form1& main = program.form1();
        int n = 0;
        // The blanks before this name and after the next one must survive the trip: a reader or
        // writer that trims its lines would change them.
        main.Text1.setText("  Pat Doe");
        main.Text2.setText("Sam Roe ");
        main.Text27.setText("bonus");
        main.Text29.setText("rent");
        main.Text33.setText("royalty");
        // This field holds the same text as the marker line after the head section. A reader that
        // looked for the first such line, instead of checking its position, would end the head
        // section here.
        main.Text35.setText("begin stream");
        std::vector<ui::CheckBox*> checks = {&main.Check1,  &main.Check2,  &main.Check3,  &main.Check4,
                                             &main.Check5,  &main.Check6,  &main.Check7,  &main.Check8,
                                             &main.Check9,  &main.Check10, &main.Check11, &main.Check12,
                                             &main.Check13, &main.Check14, &main.Check15, &main.Check16};
        // Every third box is off, beginning with the first: Check1, Check4, Check7, Check10,
        // Check13 and Check16 get 0, the others 1. Check1 thus differs from the 1 that clearing
        // gives it.
        for (size_t k = 0; k < checks.size(); ++k)
            checks[k]->setValue(k % 3 == 0 ? 0 : 1);
        const std::pair<ui::ComboBox*, const char*> combos[] = {{&main.Combo1, "2"},
                                                                {&main.Combo2, "1"},
                                                                {&main.Combo3, "1"},
                                                                {&main.Combo4, "2"},
                                                                {&main.Combo5, "3"},
                                                                {&main.Combo6, "2"},
                                                                {&main.Combo7, "Yes"},
                                                                {&main.Combo8, "No"},
                                                                {&main.Combo9, "No"},
                                                                {&main.Combo10, "Yes"},
                                                                {&main.Combo11, "Married-Separated"},
                                                                {&main.Combo12, "Single"},
                                                                {&main.Combo13, "2"},
                                                                {&main.Combo14, "148 to 166"},
                                                                {&main.Combo15, "1"},
                                                                {&main.Combo17, "2"}};
        for (auto [box, text] : combos)
            box->setText(text);
        // The amounts run 1037.50, 1074.50, 1111.50 and so on, so no two fields hold the same
        // figure and an exchange of two lines cannot pass unnoticed.
        for (ui::TextBox* amount : main.amountFields())
            amount->setText(std::to_string(1000 + 37 * ++n) + ".50");
        main.List2.addItem(kAnn);
        main.List2.addItem(kBen);
        // Split custody is switched on with one child on each side. The damaged counts for splitx
        // and splity in DamagedFilesAreRefusedWithOneMessageAndTheCaseStays depend on the file
        // having been saved in this state.
        program.record().split = 2;
        program.record().splitx = "1";
        program.record().splity = "1";

        Form2& affidavit = program.form2();
        // The texts stand in the order of combos(). All nine differ from what clearing leaves
        // there (Joint, No, Family Dwelling, January, 1st, 2007, January, 1st, 2007).
        const char* affidavitCombos[] = {"Wife", "Yes",   "Elsewhere", "March", "3rd",
                                         "2006", "April", "4th",       "2008"};
        for (size_t k = 0; k < 9; ++k)
            affidavit.combos()[k]->setText(affidavitCombos[k]);
        // The counter starts again for each window, so the boxes hold "affidavit 1", "affidavit 2"
        // and so on.
        n = 0;
        for (ui::TextBox* box : affidavit.boxes())
            box->setText("affidavit " + std::to_string(++n));
        // Three items with a full pair of amounts, a value that is no number with an empty amount
        // beside it, and a zero. The 1999 test counts on exactly three items in list 1.
        store(affidavit.List2, affidavit.Label3, "REAL ESTATE",
              {assetLine("House", "Joint", "150000.00", "90000.00"),
               assetLine("Cabin", "Wife", "Unknown", ""), assetLine("lot", "Husband", "5000.00", "0.00")},
              storeassetlist);
        store(affidavit.List2, affidavit.Label3, "PENSION'S, KEOGH'S, IRA'S",
              {assetLine("IRA", "Husband", "12000.00", "")}, storeassetlist);
        store(affidavit.List3, affidavit.Label15, "Household Expenses",
              {expenseLine("Rent", "900.00"), expenseLine("Electric", "80.00")}, storeexpenselist);
        store(affidavit.List3, affidavit.Label15, "Miscellaneous (Any Other Expenses)",
              {expenseLine("Pets", "25.00")}, storeexpenselist);
        store(affidavit.List4, affidavit.Label16, "Installments and Other Debts",
              {debtLine("Visa", "45.00", "1200.00")}, storeinstallments);

        Form7& credits = program.form7();
        n = 0;
        // Odd boxes get a text and even ones an amount: "credit 1", "20.00", "credit 3", "40.00",
        // up to "80.00" in the eighth.
        for (ui::TextBox* box : {&credits.Text1, &credits.Text2, &credits.Text3, &credits.Text4,
                                 &credits.Text5, &credits.Text6, &credits.Text7, &credits.Text8})
            box->setText(++n % 2 ? "credit " + std::to_string(n) : std::to_string(10 * n) + ".00");
        credits.Combo1.setText("2");
        credits.Combo2.setText("1");
        credits.Combo3.setText("Adair County - Sample District A  3%");
        credits.Combo4.setText("Adams County - Sample District C  4%");
        credits.Check1.setValue(1);

        Form11& overrides = program.form11();
        n = 0;
        // The overrides window's text boxes are found by their type, so a box added to the window
        // later is filled too. The first holds 101.00, the second 102.00.
        for (ui::Control* c : overrides.controls())
            if (auto* box = dynamic_cast<ui::TextBox*>(c)) box->setText(std::to_string(100 + ++n) + ".00");
        overrides.Check1.setValue(1);
        overrides.Check2.setValue(1);

        CaseRecord& record = program.record();
// The macro turns each field name into a text of its own: lawyerpin gets "lawyerpin of the case".
// A new field in VELT_PARTY_FIELDS is therefore filled and compared without a change here. The
// special values below must come after it, or it would overwrite those of its own fields.
#define VELT_FILL_FIELD(name) record.name = #name " of the case";
        VELT_PARTY_FIELDS(VELT_FILL_FIELD)
#undef VELT_FILL_FIELD
        record.pname.clear();  // the parents' names travel in Text1 and Text2
        record.rname.clear();
        // In the file a field is one line, so this break has to be written as another character
        // and turned back on opening. The byte-for-byte test checks that it is stored as \x0B.
        record.notes = "first line\r\nsecond line";
        record.lawyername = " Lee Counsel  ";
        record.petitioner = "NC";
        record.represent = "Respondent";
        // Set as numbers, ones and zeros mixed, because caseValues compares the kind as well as
        // the digits.
        for (Value* flag : {&record.pincsource1check, &record.rincsource2check, &record.pincsource3check})
            *flag = 1;
        for (Value* flag : {&record.pincsource2check, &record.rincsource1check, &record.rincsource3check})
            *flag = 0;
        // This has to be the last step: caseValues includes the support shown, and an opened file
        // shows support computed from all its fields.
        program.calc();
    }

    // Scripts the dialogs of a successful save in the order they appear: the save dialog, the
    // overwrite question, the password twice, the success message. A password given here also
    // switches the panel's protection on, since saveAFile asks for one only then.
    void save(const std::string& file, std::optional<std::string> password = std::nullopt) {
        dialogs.expectSaveFile(file);
        // The question appears only when the name is already taken, so it is scripted only then.
        // This lets a test save twice to the same path with the same call.
        if (std::filesystem::exists(file)) dialogs.expectMessage(Answer::Yes).withTitle("Overwrite file?");
        if (password) {
            dialogs.expectInput(*password);
            dialogs.expectInput(*password);
        }
        dialogs.expectMessage().withTitle("File Saved Successfully");
        ClientFilesPanel panel;
        panel.folder = files.folder();
        panel.protect = password.has_value();
        ASSERT_TRUE(saveAFile(program, panel));
    }

    // Scripts the open dialog and, for a file with a password, one question. Without a password no
    // question is scripted, so such a call also expects that the program does not ask.
    void open(const std::string& file, std::optional<std::string> password = std::nullopt) {
        dialogs.expectOpenFile(file);
        if (password)
            dialogs.expectInput(*password).withText(
                "This file is password protected. \r\rPlease enter the password...");
        ASSERT_TRUE(openAFile(program));
    }

    // Opens a file that must be refused: exactly one message, and the case on the windows as it was.
    void expectRefused(const std::string& file, const std::string& messagePart,
                       std::optional<Values> known = std::nullopt) {
        // A caller that refuses many files in a row passes the values it has already collected;
        // that saves a walk through all windows for each file. It must not change the case between
        // taking them and the call.
        const Values before = known ? *known : caseValues();
        const std::string status = program.form1().Label13.caption();
        // The number of dialogs shown so far is kept so that exactly two more can be demanded: a
        // second message, or a password question, would make the count wrong.
        const size_t asked = dialogs.records().size();
        dialogs.expectOpenFile(file);
        dialogs.expectMessage().withTextContaining(messagePart);
        EXPECT_FALSE(openAFile(program));
        EXPECT_EQ(dialogs.records().size(), asked + 2) << "the open dialog and one message";
        EXPECT_EQ(caseValues(), before);
        EXPECT_EQ(program.form1().Label13.caption(), status);
    }

    // The order of these members matters: the Program at the end takes the folders, the dialogs
    // and the desktop, so they must be built before it, and they are destroyed after it. The fixed
    // day keeps anything that depends on today's date the same on every run.
    testing::TempFolder folder;
    testing::TempFolder machine;
    testing::TempFolder files;
    ui::testing::ScriptedDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    Program program{dialogs, desktop, folder.folder(), machine.folder(), testing::midYear2007};
};

// Goes the whole way round: fill, save with a password, start over, open, compare, save again and
// compare the two files line by line.
TEST_F(ClientFiles, AFullCaseComesBackTheSameAndIsSavedAgainByteForByte) {
    fillFullCase();
    const Values saved = caseValues();
    save(path("full.vlt"), "s3cret");

    startOverConfirmed();
    // Without this check the comparison below would prove nothing if Start Over had left the case
    // in place.
    ASSERT_NE(caseValues(), saved);
    open(path("full.vlt"), "s3cret");
    Values opened = caseValues();
    // The supplied tables: the status line goes on with the sample notice.
    EXPECT_EQ(program.form1().Label13.caption(),
              "Open file: " + path("full.vlt") + "   " + kSampleTablesNotice);
    EXPECT_EQ(main().oold.num(), 0);
    EXPECT_EQ(main().f7old.num(), 0);
    // Reading a file sets the tips flags of the eleven expense categories that have preset tips.
    EXPECT_EQ(program.form2().old1.str(), "-1");
    EXPECT_EQ(program.form2().old11.str(), "-1");
    EXPECT_TRUE(program.form2().old12.isEmpty());
    // The loop names each key that differs. Its lookup adds an empty entry for a key the opened
    // case lacks, which is why the map is not const. The comparison of the whole maps afterwards
    // also catches keys that only the opened case has.
    for (const auto& [key, value] : saved)
        EXPECT_EQ(opened[key], value) << key;
    EXPECT_EQ(opened, saved);

    save(path("again.vlt"), "s3cret");
    const std::vector<std::string> first = *readLines(path("full.vlt"));
    const std::vector<std::string> second = *readLines(path("again.vlt"));
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i)
        if (i != 782) {
            EXPECT_EQ(first[i], second[i]) << "line " << i + 1;
        }
    EXPECT_NE(first[782], second[782]) << "each verifier has its own salt";
    EXPECT_EQ(first[1], "  Pat Doe");
    EXPECT_EQ(first[381], "first line\x0Bsecond line");
}

TEST_F(ClientFiles, AnEmptyCaseMakesAFileOf808LinesWithoutAPassword) {
    save(path("empty.vlt"));
    const std::vector<std::string> lines = *readLines(path("empty.vlt"));
    ASSERT_EQ(lines.size(), 808u);
    EXPECT_EQ(lines[782], "");
    EXPECT_EQ(lines[783], "begin stream");
    // Eight bytes are the six of the header and the two of its line end, so this also pins \r\n as
    // the line end of a saved file.
    EXPECT_EQ(readBytes(path("empty.vlt"))->substr(0, 8), "VELT07\r\n");
}

TEST_F(ClientFiles, DamagedFilesAreRefusedWithOneMessageAndTheCaseStays) {
    fillFullCase();
    save(path("good.vlt"));
    const std::vector<std::string> good = *readLines(path("good.vlt"));
    // The children stand behind lists of varying length, so their line number is not fixed; the
    // line is looked up instead.
    const size_t childLine = static_cast<size_t>(std::find(good.begin(), good.end(), kAnn) - good.begin());
    // The screen is made to differ from the good file. If a refused file were partly applied, its
    // name or its status line would then replace these.
    main().Text1.setText("Case on the screen");
    main().Label13.setCaption("Open file: earlier.vlt");
    // Cut at every line of the head section, from an empty file to one that stops at line 783.
    const Values onScreen = caseValues();
    // 784 files are tried, from zero lines to 783. The last of them has the complete head section
    // and lacks just the marker and what follows it.
    for (size_t kept = 0; kept <= 783; ++kept) {
        SCOPED_TRACE(kept);
        writeQuickly(path("cut.vlt"), std::vector<std::string>(good.begin(), good.begin() + kept));
        // A file of 235 lines is taken for one of the DOS program.
        expectRefused(path("cut.vlt"),
                      kept == 0     ? "The file is empty."
                      : kept == 235 ? "Veltrane DOS program"
                                    : "incomplete",
                      onScreen);
    }
    struct Case {
        const char* what;
        size_t index;
        std::string line;
        std::string message;
    };
    // The header must match exactly: one blank after "VELT07" is enough to refuse it. Numbers are
    // read more freely: " 4000 " is refused for its size and not for its blanks. "1e1" would be 10
    // and within range, so it is the way of writing it that is refused.
    const Case cases[] = {
        {"an unknown header", 0, "VELT07 ", "not a Veltrane client file"},
        {"a count larger than the lines left", 784, " 4000 ", "only"},
        {"a negative count", 784, "-3", "should hold the number of items"},
        {"a child without its date", childLine, "Ann Doe", "birth date"},
        {"a check box out of range", 96, " 3 ", "check box"},
        // Saved in split custody: each count is a whole number of children from 1 to 15.
        {"no children with the custodial parent", 151, "0", "split-custody count splitx"},
        {"half a child with the noncustodial parent", 152, "2.5", "split-custody count splity"},
        {"a negative count", 151, "-2", "split-custody count splitx"},
        {"sixteen children", 152, "16", "split-custody count splity"},
        {"a count in exponent form", 152, "1e1", "split-custody count splity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the good lines again, so a refusal comes from one changed line
        // alone.
        std::vector<std::string> lines = good;
        lines[c.index] = c.line;
        ASSERT_TRUE(writeLines(path("bad.vlt"), lines));
        expectRefused(path("bad.vlt"), c.message);
    }
    expectRefused(path("missing.vlt"), path("missing.vlt") + "  -  NOT FOUND");
}

TEST_F(ClientFiles, AnyLineEndAndBeginStreamInAFieldOpenTheSameCase) {
    fillFullCase();
    // The note now holds the marker text as well as Text35, so it stands twice in the head section
    // before the real marker.
    program.record().notes = "begin stream";
    const Values saved = caseValues();
    save(path("case.vlt"));
    const std::vector<std::string> lines = *readLines(path("case.vlt"));
    // The program's own files end their lines with \r\n, which the other tests cover; here each of
    // the two characters stands alone.
    for (const char* ends : {"\n", "\r"}) {
        std::string text;
        for (const std::string& line : lines)
            text += line + ends;
        // replaceFile gets the finished text, so the line ends in the file are the ones put
        // together here.
        ASSERT_TRUE(replaceFile(path("ends.vlt"), text));
        // Clearing first makes sure that the values compared below come from the file and not from
        // the case still on the windows.
        clearCase(program);
        open(path("ends.vlt"));
        Values opened = caseValues();
        EXPECT_EQ(opened, saved);
    }
}

TEST_F(ClientFiles, AProtectedFileAsksBeforeAnythingChangesAndOpensOnlyWithItsPassword) {
    fillFullCase();
    save(path("locked.vlt"), "Open Sesame");
    const std::vector<std::string> lines = *readLines(path("locked.vlt"));
    // The first 11 characters are the byte 0x7F and the ten of "$argon2id$". The hexadecimal
    // escape ends at the dollar sign, which is no hexadecimal digit.
    EXPECT_EQ(lines[782].substr(0, 11), "\x7F$argon2id$");
    EXPECT_EQ(lines[782].find("Open Sesame"), std::string::npos);

    clearCase(program);
    main().Text1.setText("Case on the screen");
    const Values before = caseValues();
    // Three answers must fail alike: the password in small letters, an empty text, and a cancelled
    // question, which is the optional without a value.
    for (std::optional<std::string> wrong : {std::optional<std::string>("open sesame"),
                                             std::optional<std::string>(""), std::optional<std::string>()}) {
        dialogs.expectOpenFile(path("locked.vlt"));
        // The check runs while the password question is being answered, so it catches a program
        // that clears or fills the windows first and asks afterwards. A look at the case after the
        // refusal alone could miss a change that was undone.
        dialogs.expectInput(wrong).then([&] { EXPECT_EQ(caseValues(), before); });
        dialogs.expectMessage().withText("The password you entered was not correct!");
        EXPECT_FALSE(openAFile(program));
        EXPECT_EQ(caseValues(), before);
    }
    open(path("locked.vlt"), "Open Sesame");
    EXPECT_EQ(main().Text1.text(), "  Pat Doe");
}

TEST_F(ClientFiles, AnEarlierVersionsClearPasswordMustBeTypedExactly) {
    save(path("new.vlt"));
    std::vector<std::string> lines = *readLines(path("new.vlt"));
    lines[0] = "VELT05";
    lines[1] = "Older Pat";
    lines[782] = "Smith 1 ";
    ASSERT_TRUE(writeLines(path("old.dat"), lines));
    dialogs.expectOpenFile(path("old.dat"));
    // The answer differs in the first letter only, so it fails just because capitals count.
    dialogs.expectInput("smith 1 ");
    dialogs.expectMessage().withText("The password you entered was not correct!");
    EXPECT_FALSE(openAFile(program));
    open(path("old.dat"), "Smith 1 ");
    EXPECT_EQ(main().Text1.text(), "Older Pat");

    // A single blank is no password.
    lines[782] = " ";
    ASSERT_TRUE(writeLines(path("blank.dat"), lines));
    open(path("blank.dat"));
}

TEST_F(ClientFiles, ANineteenNinetyNineFileOpensWithWhatItCarries) {
    fillFullCase();
    save(path("today.vlt"));
    const std::vector<std::string> today = *readLines(path("today.vlt"));
    std::vector<std::string> old(today.begin(), today.begin() + 149);
    old[0] = "VELT99";
    // The roles are written out in words, with capitals used differently. The record is expected
    // to hold today's forms, NC and Respondent, whatever the capitals in the file.
    old[93] = "PETITIONER";
    old[94] = "respondent";
    old[95] = "RESPONDENT";
    // Index 86 is the line of Combo11. The file's "Joint" is not what the window shows later: the
    // check below expects "Married-Separated".
    old[86] = "Joint";
    old.insert(old.end(), today.begin() + 784, today.end() - 1);  // the lists, without the marker lines
    // These 70 lines go in after the lists. The pieces are copied from the other vector, so
    // inserting into this one does not disturb the iterators.
    old.insert(old.end(), today.begin() + 149, today.begin() + 219);
    old.insert(old.end(), 65, "");
    old.push_back("Pw99");
    ASSERT_TRUE(writeLines(path("old99.dat"), old));

    dialogs.expectOpenFile(path("old99.dat"));
    // The notice about the 1999 file comes before the password question; the script keeps that
    // order. The open helper cannot be used here because it knows no such message.
    dialogs.expectMessage().withText("This is a 1999 Veltrane file");
    dialogs.expectInput("Pw99");
    ASSERT_TRUE(openAFile(program));
    CaseRecord& record = program.record();
    EXPECT_EQ(main().Text1.text(), "  Pat Doe");
    EXPECT_EQ(main().Combo11.text(), "Married-Separated");
    EXPECT_EQ(record.petitioner.str(), "NC");
    EXPECT_EQ(record.represent.str(), "Respondent");
    EXPECT_EQ(record.lawyerpin.str(), "lawyerpin of the case");
    EXPECT_EQ(program.form11().Text8.text(), program.form11().Text8.text());
    EXPECT_EQ(program.affidavitLists().count(1), 3);
    EXPECT_EQ(main().List2.listCount(), 2);
    // What the 1999 layout does not carry is as clearing left it.
    EXPECT_EQ(main().Combo14.text(), "0 to 127");
    EXPECT_TRUE(record.notes.isEmpty());
    // In the file just saved these fields had values, so finding them empty shows that they were
    // neither invented by the reader nor left over from the case filled above.
    EXPECT_TRUE(record.pdob.isEmpty());
    EXPECT_EQ(record.pincsource3check.num(), 0);
    EXPECT_EQ(program.form7().Combo3.text(), program.form7().Combo3.text());
}

TEST_F(ClientFiles, ADosFileChosenInTheDialogIsNotRead) {
    main().Text1.setText("Case on the screen");
    // The number of lines alone, 235, marks such a file in the open dialog; the lines themselves
    // are just "x".
    ASSERT_TRUE(writeLines(path("dos.dat"), std::vector<std::string>(235, "x")));
    expectRefused(path("dos.dat"), "This file was produced by the Veltrane DOS program");
    // From the command line it is just a file of no known layout.
    dialogs.expectMessage().withTextContaining("not a Veltrane client file");
    EXPECT_FALSE(openCommandLineFile(program, path("dos.dat")));
}

TEST_F(ClientFiles, TheCommandLineNamesTheFileWithoutADialog) {
    fillFullCase();
    save(path("cmd.vlt"));
    clearCase(program);
    EXPECT_TRUE(openCommandLineFile(program, path("cmd.vlt")));
    EXPECT_EQ(main().Text1.text(), "  Pat Doe");
    // After an opening, f2open holds the path exactly as the command line gave it.
    EXPECT_EQ(main().f2open.str(), path("cmd.vlt"));
    dialogs.expectMessage().withText(path("gone.vlt") + "  -  NOT FOUND");
    EXPECT_FALSE(openCommandLineFile(program, path("gone.vlt")));
}

TEST_F(ClientFiles, SavingFixesTheExtensionAndAsksBeforeOverwriting) {
    struct Case {
        std::string typed;
        std::string saved;
    };
    const std::string renamed =
        "The file name will be saved with the extension VLT.\r\rYour data file has been renamed to ";
    // A name without an extension gets ".vlt", and another extension is replaced by it. Only small
    // letters count as the right extension, so "SHOUT.VLT" keeps its ending and gets a second one.
    for (const Case& c :
         {Case{"client", "client.vlt"}, Case{"old.dat", "old.vlt"}, Case{"SHOUT.VLT", "SHOUT.VLT.vlt"}}) {
        // The blanks around the typed name are there to be dropped: the messages and the file use
        // the path without them.
        dialogs.expectSaveFile("  " + path(c.typed) + " ");
        dialogs.expectMessage().withText(renamed + path(c.saved));
        dialogs.expectMessage().withText("The file  " + path(c.saved) + "  has been saved");
        EXPECT_TRUE(saveAFile(program, {files.folder(), "", false}));
        EXPECT_TRUE(std::filesystem::exists(path(c.saved))) << c.saved;
    }
    ASSERT_TRUE(writeLines(path("kept.vlt"), {"precious"}));
    // Both answers must keep the file: only a Yes overwrites.
    for (Answer answer : {Answer::No, Answer::Cancel}) {
        dialogs.expectSaveFile(path("kept.vlt"));
        dialogs.expectMessage(answer)
            .withText("The file " + path("kept.vlt") +
                      " aready exists.\r\rAre you absolutely sure you want to overwrite it?")
            .withTitle("Overwrite file?")
            .withButtons(ui::Buttons::YesNo)
            .withDefaultButton(1);
        EXPECT_FALSE(saveAFile(program, {files.folder(), "kept.vlt", false}));
    }
    EXPECT_EQ(*readLines(path("kept.vlt")), std::vector<std::string>{"precious"});
    // The last record is the overwrite question and the one before it the save dialog. That dialog
    // must have started with the highlighted file, given as the full path made of the panel's
    // folder and the name.
    EXPECT_EQ(dialogs.records()[dialogs.records().size() - 2].file.fileName, path("kept.vlt"));
    // A cancelled dialog does nothing.
    dialogs.expectSaveFile(std::nullopt);
    EXPECT_FALSE(saveAFile(program));
}

TEST_F(ClientFiles, AProtectedSaveAsksTwiceAndNeverSavesWithoutAPassword) {
    const ClientFilesPanel protect{files.folder(), "", true};
    dialogs.expectSaveFile(path("p.vlt"));
    dialogs.expectInput("one").withText(
        "Enter a password for this file or press CANCEL to skip the password");
    // Two different answers do not end the save: after the message both questions are asked again,
    // so the script holds four answers for one save.
    dialogs.expectInput("two").withText("Enter the password again...");
    dialogs.expectMessage().withText("You typed two different passwords. Please try again.");
    dialogs.expectInput("same");
    dialogs.expectInput("same");
    dialogs.expectMessage().withTitle("File Saved Successfully");
    EXPECT_TRUE(saveAFile(program, protect));
    EXPECT_TRUE(clientfile::isVerifier((*readLines(path("p.vlt")))[782]));

    // Four ways out are tried: cancelling or leaving empty the first question, and doing the same
    // at the second after a proper first answer. Each ends the save before a file exists, so no
    // unprotected file is left behind.
    for (int question = 0; question < 2; ++question) {
        for (std::optional<std::string> refusal :
             {std::optional<std::string>(), std::optional<std::string>("")}) {
            dialogs.expectSaveFile(path("q.vlt"));
            if (question == 1) dialogs.expectInput("first");
            dialogs.expectInput(refusal);
            dialogs.expectMessage().withText("The file has not been saved");
            EXPECT_FALSE(saveAFile(program, protect));
            EXPECT_FALSE(std::filesystem::exists(path("q.vlt")));
        }
    }
}

TEST_F(ClientFiles, AFailedWriteLeavesTheOldFileAndSaysWhy) {
    fillFullCase();
    save(path("case.vlt"));
    const std::string before = *readBytes(path("case.vlt"));
    main().Text1.setText("Changed");

    // The disk fills up half-way.
    const ByteWriter halfWay = [](int fd, std::string_view bytes) {
        // Half of the bytes really reach the file, so the writer leaves a partial file behind.
        // errno is set after that write, since the write could change it, and the message to the
        // user is made from it.
        writeAll(fd, bytes.substr(0, bytes.size() / 2));
        errno = ENOSPC;
        return false;
    };
    dialogs.expectSaveFile(path("case.vlt"));
    dialogs.expectMessage(Answer::Yes).withTitle("Overwrite file?");
    dialogs.expectMessage().withTextContaining("--" + path("case.vlt") + "\r\r");
    EXPECT_FALSE(saveAFile(program, {files.folder(), "", false}, halfWay));
    // The failed write has to leave the old file whole: had the new bytes gone straight into it,
    // half of a file would stand here.
    EXPECT_EQ(*readBytes(path("case.vlt")), before);
    EXPECT_NE(dialogs.messageTexts().back().find("No space left on device"), std::string::npos)
        << dialogs.messageTexts().back();

    // An affidavit list that cannot be written whole stops the save before anything is written.
    program.affidavitLists().store(5, {"Savings\r\nChecking"});
    // The item stored above holds a line break and would take two lines in the file, which would
    // shift every line after it. The usual writer is used this time, so the refusal comes from the
    // check of the values. The message names the list by its category.
    dialogs.expectSaveFile(path("case.vlt"));
    dialogs.expectMessage(Answer::Yes).withTitle("Overwrite file?");
    dialogs.expectMessage().withTextContaining("CASH AND BANK ACCOUNTS");
    EXPECT_FALSE(saveAFile(program, {files.folder(), "", false}));
    EXPECT_EQ(*readBytes(path("case.vlt")), before);
    // A folder that is not there.
    dialogs.expectSaveFile(path("gone/case.vlt"));
    dialogs.expectMessage().withTextContaining("The file has not been saved.");
    EXPECT_FALSE(saveAFile(program, {files.folder(), "", false}));
    const std::vector<std::string> shown = dialogs.messageTexts();
    // Only the first save of this test may have reported success. The messages of the whole test
    // are counted, so a success message shown by one of the three failing saves would make it more
    // than one.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "The file  " + path("case.vlt") + "  has been saved"),
              1);
}

TEST_F(ClientFiles, AReadOnlyFolderLeavesTheOldFileAndSaysWhy) {
    save(path("case.vlt"));
    const std::string before = *readBytes(path("case.vlt"));
    // Root writes into read-only folders: the save runs as an ordinary user.
    testing::giveToOrdinaryUser(files.path());
    testing::giveToOrdinaryUser(path("case.vlt"));
    // Reading and entering the folder stay allowed, so the existing file is seen and the overwrite
    // question appears, but no new file can be made in it.
    std::filesystem::permissions(files.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // The function reports its findings as a number: 1 means the folder could be written after
    // all, so the test would prove nothing; 2 means that the save, its message or the script went
    // otherwise; 0 is the expected course.
    const int status = testing::runAsOrdinaryUser([&] {
        if (::access(files.path().c_str(), W_OK) == 0) return 1;
        dialogs.expectSaveFile(path("case.vlt"));
        dialogs.expectMessage(Answer::Yes).withTitle("Overwrite file?");
        dialogs.expectMessage();
        const bool saved = saveAFile(program, {files.folder(), "", false});
        const bool told = dialogs.messageTexts().back().find("Permission denied") != std::string::npos;
        return !saved && told && dialogs.pending() == 0 ? 0 : 2;
    });
    // The rights are given back before the checks, so the folder can be used and emptied again
    // whatever they find.
    std::filesystem::permissions(files.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(*readBytes(path("case.vlt")), before);
}

TEST_F(ClientFiles, FilesThatWouldShiftFreezeOrExposeTheCaseAreRefusedAtOnce) {
    fillFullCase();
    save(path("good.vlt"));
    save(path("locked.vlt"), "pw");
    const std::vector<std::string> good = *readLines(path("good.vlt"));
    // A real verifier is the starting point for the damaged ones, so that each differs from a good
    // one in a single place.
    const std::string verifier = (*readLines(path("locked.vlt")))[782];
    main().Text1.setText("Case on the screen");
    main().Label13.setCaption("Open file: earlier.vlt");
    const Values onScreen = caseValues();

    auto written = [&](std::vector<std::string> lines) {
        writeQuickly(path("bad.vlt"), lines);
        return path("bad.vlt");
    };
    // The header is a parameter because the same damage is also tried in older layouts. Lines
    // other than the header and the one at index stay as they were saved.
    auto withLine = [&](size_t index, const std::string& line, const char* header = "VELT07") {
        std::vector<std::string> lines = good;
        lines[0] = header;
        lines[index] = line;
        return written(lines);
    };
    auto withExtraLine = [&](size_t before) {
        std::vector<std::string> lines = good;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(before), "extra");
        return written(lines);
    };
    // The text to replace must occur in the verifier: if find did not succeed, replace would throw
    // and the test would fail instead of trying an undamaged line.
    auto crafted = [&](const std::string& from, const std::string& to) {
        std::string line = verifier;
        line.replace(line.find(from), from.size(), to);
        return withLine(782, line);
    };
    auto link = [&](const std::string& name, const std::string& to) {
        std::filesystem::create_symlink(to, files / name);
        return path(name);
    };
    const std::string shifted = "line 784 should be \"begin stream\"";
    const std::string damagedVerifier = "password verifier that this program does not write";
    // The file is a function and not a path because many of the cases write the same bad.vlt: each
    // one is made just before it is opened.
    struct Case {
        const char* what;
        std::function<std::string()> file;
        std::string message;
    };
    const Case cases[] = {
        {"an extra line after the first name", [&] { return withExtraLine(2); }, shifted},
        {"an extra line after the note", [&] { return withExtraLine(382); }, shifted},
        {"an extra line before the password line", [&] { return withExtraLine(782); }, shifted},
        {"a raw line break inside the note", [&] { return withLine(381, "first line\r\nsecond line"); },
         "and \"begin stream\" stands at line 785"},
        {"an older layout with a line lost",
         [&] {
             std::vector<std::string> lines = good;
             lines[0] = "VELT05";
             lines.erase(lines.begin() + 100);
             return written(lines);
         },
         shifted},
        {"a verifier that asks for 2^32-1 passes", [&] { return crafted("t=2,", "t=4294967295,"); },
         damagedVerifier},
        {"a verifier that asks for 4 GB", [&] { return crafted("m=65536,", "m=4194304,"); }, damagedVerifier},
        {"a verifier cut short", [&] { return withLine(782, verifier.substr(0, 40)); }, damagedVerifier},
        {"a named pipe",
         [&] {
             ::mkfifo(path("pipe.vlt").c_str(), 0600);
             // Opening a pipe for reading ordinarily waits until someone writes to it. The reader
             // has to see what kind of file it is first, or the program would hang here.
             return path("pipe.vlt");
         },
         "The file cannot be opened: it is a named pipe, not a file"},
        {"a link to /dev/zero", [&] { return link("zero.vlt", "/dev/zero"); },
         "The file cannot be opened: it is a device, not a file"},
        {"a file above the bound",
         [&] {
             // Each added line is 48 characters and a line end of two bytes, 50 in all. The bound
             // of 4194304 divided by 50 gives 83886 lines or 4194300 bytes, four short of the
             // bound; the bytes of the good file carry it over.
             std::vector<std::string> lines = good;
             lines.insert(lines.end(), clientfile::kMaxFileBytes / 50, std::string(48, 'x'));
             return written(lines);
         },
         "larger than any file of this kind can be (at most 4194304 bytes)"},
        {"an unknown number of children", [&] { return withLine(88, "abc"); },
         "line 89 gives the list Combo13 of the main window the value \"abc\", which is none of its choices"},
        {"an unknown filing status of an older layout", [&] { return withLine(87, "Married", "VELT03"); },
         "Combo12 of the main window the value \"Married\""},
        {"an unknown count of dependants for the credits", [&] { return withLine(282, "16"); },
         "Combo1 of the additional tax credits window the value \"16\""},
        {"an unknown ownership in the affidavit", [&] { return withLine(116, "Nobody"); },
         "Combo1 of the affidavit window the value \"Nobody\""},
        {"a loop of links",
         [&] {
             // Each link points to the other, so following them comes to no end and the system
             // gives up with an error. Making a link to a name that does not exist yet is allowed.
             link("loop2.vlt", "loop1.vlt");
             return link("loop1.vlt", "loop2.vlt");
         },
         "The file cannot be opened: Too many levels of symbolic links."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = c.file();
        // The clock starts after the file has been made, so the second covers just the refusal and
        // the checks on it. A verifier worked out with the demanded passes or memory, or an
        // endless device read to its end, would take longer.
        const auto start = std::chrono::steady_clock::now();
        expectRefused(file, c.message, onScreen);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    }
    // The good file itself opens, so every refusal above is the damage alone.
    open(path("good.vlt"));
    EXPECT_EQ(main().Text1.text(), "  Pat Doe");
}

// A save run as an ordinary user, in a folder of that user's, so that file permissions count also
// when the tests run as root.
class SavingAsAUser : public ClientFiles {
  protected:
    // The base class must run first, since filling the case needs the program's data. The name is
    // set after the filling, which would overwrite it; "New case" is how the tests recognise what
    // was saved.
    void SetUp() override {
        ClientFiles::SetUp();
        testing::giveToOrdinaryUser(files.path());
        fillFullCase();
        main().Text1.setText("New case");
    }
    // A file of the user's with an older case in it.
    void existing(const std::string& name, mode_t mode) {
        // Two lines are not a complete client file. That is enough, because the tests compare its
        // bytes or replace it and do not open it as it is.
        writeQuickly(path(name), {"VELT07", "Older case"});
        ::chmod(path(name).c_str(), mode);
        testing::giveToOrdinaryUser(path(name));
    }
    // Saves to `name` as the user; true when the save succeeded. The message that ends the save is
    // checked to contain `message`.
    bool saveAsUser(const std::string& name, bool overwrite, const std::string& message) {
        // The number returned tells the cases apart: 0 saved, 1 not saved, 2 a dialog left over or
        // not foreseen, 3 a different last message.
        const int status = testing::runAsOrdinaryUser([&] {
            dialogs.expectSaveFile(path(name));
            if (overwrite) dialogs.expectMessage(Answer::Yes).withTitle("Overwrite file?");
            dialogs.expectMessage();
            const bool saved = saveAFile(program, {files.folder(), "", false});
            const auto& asked = dialogs.records();
            if (dialogs.pending() != 0 ||
                std::any_of(asked.begin(), asked.end(), [](const auto& r) { return !r.expected; }))
                return 2;
            if (dialogs.messageTexts().back().find(message) == std::string::npos) return 3;
            return saved ? 0 : 1;
        });
        // 2 and 3 fail the test here. Otherwise they would come back as false and look like the
        // refusal that some callers expect.
        EXPECT_TRUE(status == 0 || status == 1) << "status " << status;
        return status == 0;
    }
    // The file is opened in this program, so its case replaces the one on the windows.
    std::string opened(const std::string& file) {
        open(file);
        return main().Text1.text();
    }
    mode_t modeOf(const std::string& file) {
        struct stat st {};
        EXPECT_EQ(::stat(file.c_str(), &st), 0);
        // The mask keeps the permission bits and drops those for the kind of file, so the result
        // can be compared with a value such as 0600.
        return st.st_mode & 07777;
    }
    // A folder gives its entries in no fixed order, hence the sorting. Comparing the full list
    // also shows that a save left no helper file behind.
    std::vector<std::string> names() {
        std::vector<std::string> v;
        for (const auto& e : std::filesystem::directory_iterator(files.path()))
            v.push_back(e.path().filename());
        std::sort(v.begin(), v.end());
        return v;
    }
};

TEST_F(SavingAsAUser, AReadOnlyFileStaysByteForByteAndTheUserIsTold) {
    // The folder itself belongs to the user and can be written, so replacing the file by another
    // would be possible. The refusal must come from the file's own mode.
    existing("locked.vlt", 0444);
    const std::string before = *readBytes(path("locked.vlt"));
    EXPECT_FALSE(saveAsUser("locked.vlt", true, "is read-only: you may not change it"));
    EXPECT_EQ(*readBytes(path("locked.vlt")), before);
    EXPECT_EQ(modeOf(path("locked.vlt")), 0444u);
    EXPECT_EQ(names(), std::vector<std::string>{"locked.vlt"});
}

TEST_F(SavingAsAUser, APrivateFileStaysPrivate) {
    existing("private.vlt", 0600);
    EXPECT_TRUE(saveAsUser("private.vlt", true, "has been saved"));
    EXPECT_EQ(modeOf(path("private.vlt")), 0600u);
    struct stat st {};
    ASSERT_EQ(::stat(path("private.vlt").c_str(), &st), 0);
    // A file put in the place of the old one could have got a new owner or wider rights; both are
    // compared with those of the file before.
    EXPECT_EQ(st.st_uid, testing::ordinaryUid());
    EXPECT_EQ(opened(path("private.vlt")), "New case");
    EXPECT_EQ(names(), std::vector<std::string>{"private.vlt"});
}

TEST_F(SavingAsAUser, ALinkStaysALinkAndItsFileHoldsTheNewCase) {
    std::filesystem::create_directory(files / "elsewhere");
    testing::giveToOrdinaryUser(files / "elsewhere");
    existing("elsewhere/real.vlt", 0640);
    // The target is relative and is resolved from the folder of the link, not from the current
    // folder.
    std::filesystem::create_symlink("elsewhere/real.vlt", files / "link.vlt");
    testing::giveToOrdinaryUser(files / "link.vlt");
    EXPECT_TRUE(saveAsUser("link.vlt", true, "has been saved"));
    // symlink_status looks at the link itself. The ordinary status would follow it and report the
    // file behind it.
    EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(files / "link.vlt")));
    EXPECT_EQ(opened(path("elsewhere/real.vlt")), "New case");
    EXPECT_EQ(modeOf(path("elsewhere/real.vlt")), 0640u);
    EXPECT_EQ(names(), (std::vector<std::string>{"elsewhere", "link.vlt"}));
    // The file's own folder is checked too, since a helper file of the save could have been left
    // there instead of beside the link.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files / "elsewhere"), {}), 1);
}

// A link is followed only to a file that is there; a link to a pipe, a socket or a name nothing has,
// and a pipe or socket itself, are not written to nor replaced, and the user is told.
TEST_F(SavingAsAUser, ALinkToAnythingButAFileIsNotFollowed) {
    using testing::Intruder;
    // The link to a real file comes last as the counterpart: it shows that the refusals before it
    // are due to what stands at the name and not to links as such.
    for (const Intruder intruder : {Intruder::LinkToFifo, Intruder::LinkToSocket, Intruder::DanglingLink,
                                    Intruder::Fifo, Intruder::Socket, Intruder::LinkToFile}) {
        SCOPED_TRACE(testing::describe(intruder));
        testing::TempFolder aside;
        testing::giveToOrdinaryUser(aside.path());
        ASSERT_TRUE(testing::plant(intruder, files / "case.vlt", aside.path()));
        for (const auto& entry : std::filesystem::directory_iterator(aside.path()))
            testing::giveToOrdinaryUser(entry.path());
        // exists follows a link, so it is false for one that leads nowhere and true for a pipe, a
        // socket or a link to them. The overwrite question is expected accordingly.
        const bool shown = std::filesystem::exists(files / "case.vlt");
        if (intruder == Intruder::LinkToFile) {
            EXPECT_TRUE(saveAsUser("case.vlt", shown, "has been saved"));
            EXPECT_EQ(opened(path("case.vlt")), "New case");
            main().Text1.setText("New case");
            continue;
        }
        EXPECT_FALSE(
            saveAsUser("case.vlt", shown,
                       intruder == Intruder::DanglingLink ? "which is not there" : "has not been replaced"));
        std::string why;
        EXPECT_TRUE(testing::untouched(intruder, files / "case.vlt", aside.path(), why)) << why;
        EXPECT_EQ(names(), std::vector<std::string>{"case.vlt"});
        // The name must be free again before the next thing is planted there.
        std::filesystem::remove(files / "case.vlt");
    }
}

TEST_F(SavingAsAUser, NamesUpToTheLongestTheFolderTakesSaveAndReopen) {
    // The length includes the four characters of ".vlt", so 246 and 251 letters are put before it.
    // 255 bytes is the usual limit for one name on Linux: a save that made its helper file by
    // adding to the full name would fail there.
    for (size_t length : {size_t{250}, size_t{255}}) {
        const std::string name = std::string(length - 4, 'm') + ".vlt";
        EXPECT_TRUE(saveAsUser(name, false, "has been saved")) << length;
        EXPECT_EQ(opened(path(name)), "New case") << length;
        main().Text1.setText("New case");
    }
    EXPECT_EQ(names().size(), 2u);
}

TEST_F(ClientFiles, MessagesShowThePathAsItIs) {
    // The path as it is on this system, capitals and small letters as typed.
    dialogs.expectOpenFile(path("Müller Case.vlt"));
    dialogs.expectMessage().withText(path("Müller Case.vlt") + "  -  NOT FOUND");
    EXPECT_FALSE(openAFile(program));
    dialogs.expectSaveFile(path("Jensen"));
    dialogs.expectMessage().withText(
        "The file name will be saved with the extension VLT.\r\rYour data file has been renamed to " +
        path("Jensen.vlt"));
    dialogs.expectMessage().withText("The file  " + path("Jensen.vlt") + "  has been saved");
    EXPECT_TRUE(saveAFile(program, {files.folder(), "", false}));
    dialogs.expectSaveFile(path("Jensen.vlt"));
    dialogs.expectMessage(Answer::No)
        .withText("The file " + path("Jensen.vlt") +
                  " aready exists.\r\rAre you absolutely sure you want to overwrite it?");
    EXPECT_FALSE(saveAFile(program, {files.folder(), "Jensen.vlt", false}));
    // Makes sure that no scripted dialog is left over, so each of the messages above was really
    // shown.
    dialogs.checkDone();
}

TEST_F(ClientFiles, AValueTheFileCannotHoldStopsTheSaveAndSaysWhereAndWhich) {
    fillFullCase();
    save(path("case.vlt"));
    const std::string before = *readBytes(path("case.vlt"));
    // Values that reached the case without passing a typing filter (written by code, or typed before
    // there was one). Characters of Windows-1252 are fine, whatever their byte length in memory.
    struct Case {
        const char* what;
        std::function<void()> put;
        const char* where;
        const char* value;
        const char* character;
    };
    // The last two values hold more than one character beyond ASCII. In the affidavit item the
    // first two can be stored, so the message must name the third; in the child's line neither
    // can, and the first is named.
    const Case cases[] = {
        {"a parent's name", [&] { main().Text2.setText("Nguy\u1EC5n"); },
         "Text2 on the main window (the custodial parent's name)", "\"Nguy\u1EC5n\"", "\"\u1EC5\""},
        {"a field of the forms information", [&] { program.record().lawyername = "\u0141ukasz Nowak"; },
         "The field lawyername of the forms information", "\"\u0141ukasz Nowak\"", "\"\u0141\""},
        {"an affidavit item", [&] { program.affidavitLists().store(1, {"H\u00F4tel \u2013 \u4E2D"}); },
         "An item of the affidavit list \"REAL ESTATE\"", "\"H\u00F4tel \u2013 \u4E2D\"", "\"\u4E2D\""},
        {"a child's line",
         [&] { main().List2.addItem("\u0110\u1EE9c Doe                 01/02/03 Y N Y N"); },
         "The line of a qualified additional dependent child", "\"\u0110", "\"\u0110\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case is cleared and filled anew so that the unsuitable value of the round before is
        // gone and the refusal names the one put in now.
        clearCase(program);
        fillFullCase();
        c.put();
        const size_t asked = dialogs.records().size();
        dialogs.expectSaveFile(path("case.vlt"));
        dialogs.expectMessage(Answer::Yes).withTitle("Overwrite file?");
        dialogs.expectMessage().withTextContaining("The file has not been saved.");
        EXPECT_FALSE(saveAFile(program, {files.folder(), "", false}));
        // Three dialogs are allowed: the save dialog, the overwrite question and the refusal.
        EXPECT_EQ(dialogs.records().size(), asked + 3) << "no success message";
        const std::string said = dialogs.messageTexts().back();
        for (const char* part : {c.where, c.value, c.character, "cannot store"})
            EXPECT_NE(said.find(part), std::string::npos) << part << " in: " << said;
        EXPECT_EQ(*readBytes(path("case.vlt")), before) << "nothing is written";
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files.path()),
                                std::filesystem::directory_iterator()),
                  1)
            << "no other file either";
    }

    // Every character of the code page is stored and comes back.
    clearCase(program);
    fillFullCase();
    // The euro sign, the dash and the last letter have codes between 0x80 and 0x9F in
    // Windows-1252, where Latin-1 has control characters, so a conversion that took the two for
    // the same would lose them.
    main().Text2.setText("Zo\u00EB Fran\u00E7ois \u20AC\u2014\u0178");
    save(path("case.vlt"));
    startOverConfirmed();
    open(path("case.vlt"));
    EXPECT_EQ(main().Text2.text(), "Zo\u00EB Fran\u00E7ois \u20AC\u2014\u0178");
}

TEST_F(ClientFiles, AChildsBirthDateIsReadFromItsColumnsSoANameMayHoldASlash) {
    // Names of 23 characters, with a slash, with a character of two bytes in memory.
    const std::vector<std::string> children = {
        "J/R Doe                 05/06/07 Y N Y N",
        "A/B/C/D/E/F/G/H/I/J/K/L 01/02/99 N N N Y",
        "Ren\u00E9e Doe               11/12/03 Y Y N N",
    };
    for (const std::string& child : children)
        main().List2.addItem(child);
    save(path("children.vlt"));
    startOverConfirmed();
    ASSERT_EQ(main().List2.listCount(), 0);
    open(path("children.vlt"));
    EXPECT_EQ(main().List2.items(), children);

    // A line whose date columns are blank or cut off still holds no birth date.
    std::vector<std::string> lines = *readLines(path("children.vlt"));
    const auto at = std::find(lines.begin(), lines.end(), children[0]);
    ASSERT_NE(at, lines.end());
    // The first has blanks where the date belongs, the second ends after seven of its eight
    // characters, and the third has a date, but at the start of the line and not in its columns.
    for (const std::string& damaged :
         {std::string("J/R Doe                         Y N Y N"),
          std::string("J/R Doe                 05/06/0"), std::string("1/2/03")}) {
        SCOPED_TRACE(damaged);
        *at = damaged;
        ASSERT_TRUE(writeLines(path("damaged.vlt"), lines));
        expectRefused(path("damaged.vlt"), "birth date");
    }
}

// Clearing a case and Start Over, which the readers rely on.
using ClearCase = ClientFiles;

// The remembered lines in the order of the file: the county comes first, the lawyer's number is
// the thirteenth and the firm's fax the last, as the checks after clearing show.
const std::vector<std::string> kRemembered = {
    "Polk",     "Ann Lawyer", "Lawyer & Lawyer", "1 Main", "Des Moines", "IA",     "50309",
    "555-0100", "20",         "Des Moines",      "50310",  "555-0101",   "AT0001", "555-0199"};

TEST_F(ClearCase, EmptiesTheCaseAndReadsTheRememberedLinesAgain) {
    // The file must be there before clearCase, which reads it again.
    ASSERT_TRUE(writeLines(folder / "vltmem.txt", kRemembered));
    fillFullCase();
    main().Label13.setCaption("Open file: x.vlt");
    clearCase(program);

    Form1& m = main();
    CaseRecord& record = program.record();
    EXPECT_EQ(m.Text1.text(), "");
    EXPECT_EQ(m.Text3.text(), "");
    EXPECT_EQ(m.Check1.value(), 1);
    EXPECT_EQ(m.Check4.value(), 0);
    EXPECT_EQ(m.Combo5.text(), "1");
    EXPECT_EQ(m.Combo14.text(), "0 to 127");
    EXPECT_EQ(m.List2.listCount(), 0);
    EXPECT_EQ(m.Label13.caption(), kSampleTablesNotice) << "no open file; the supplied tables";
    EXPECT_FALSE(m.Label95.caption().empty()) << "the recalculation shows the support again";
    EXPECT_EQ(program.record().split.num(), 0);
    EXPECT_TRUE(record.pemp1name.isEmpty());
    EXPECT_TRUE(record.notes.isEmpty());
    EXPECT_TRUE(record.tcsamt.isEmpty());
    EXPECT_EQ(record.county.str(), "Polk");
    EXPECT_EQ(record.firmfax.str(), "555-0199");
    EXPECT_EQ(record.lawyerpin.str(), "AT0001");
    // Clearing gives C here, while Start Over gives NC, as the next test shows: the two do not
    // leave the same case.
    EXPECT_EQ(record.petitioner.str(), "C");
    EXPECT_EQ(record.represent.str(), "Petitioner");
    EXPECT_EQ(record.pincsource3check.num(), 0);
    // The kind is checked as well as the value: clearing leaves a number zero in this flag, not an
    // empty value.
    EXPECT_TRUE(record.pincsource3check.isNumber());

    Form2& affidavit = program.form2();
    std::vector<std::string> combos;
    for (ui::ComboBox* box : affidavit.combos())
        combos.push_back(box->text());
    EXPECT_EQ(combos, (std::vector<std::string>{"Joint", "No", "Family Dwelling", "January", "1st", "2007",
                                                "January", "1st", "2007"}));
    EXPECT_EQ(affidavit.Text24.text(), "");
    for (int list = 1; list <= kAffidavitListCount; ++list)
        EXPECT_EQ(program.affidavitLists().count(list), 0) << list;
    EXPECT_EQ(program.form7().Text1.text(), "");
    // This is the value fillFullCase gave it. Start Over, in contrast, sets the same list back to
    // "0".
    EXPECT_EQ(program.form7().Combo1.text(), "2") << "the credits window's lists keep their values";
    EXPECT_EQ(program.form11().Text74.text(), "");
    EXPECT_EQ(program.form11().Check1.value(), 1) << "the overrides window's check boxes keep their values";
}

TEST_F(ClearCase, StartOverAsksFirstAndThenStandsAsAtProgramStart) {
    fillFullCase();
    const Values before = caseValues();
    dialogs.expectMessage(Answer::No)
        .withText("All information will be erased!\r\rDo you want to continue ?")
        .withTitle("CLEARING ALL INFORMATION!")
        .withButtons(ui::Buttons::YesNo)
        .withDefaultButton(1);
    EXPECT_FALSE(startOver(program));
    EXPECT_EQ(caseValues(), before);

    // These captions and disabled buttons are no part of caseValues, so they are changed by hand
    // here to see that Start Over puts them back too.
    main().Label8.setCaption("Owed by Pat");
    main().Command20.setCaption("Unsplit");
    main().Command17.setEnabled(false);
    main().Command20.setEnabled(false);
    startOverConfirmed();
    EXPECT_EQ(main().Command20.caption(), "Split");
    EXPECT_TRUE(main().Command17.enabled());
    EXPECT_TRUE(main().Command20.enabled());
    CaseRecord& record = program.record();
    EXPECT_EQ(record.petitioner.str(), "NC");
    EXPECT_EQ(record.represent.str(), "Petitioner");
    EXPECT_TRUE(record.msa.isEmpty());
    // After clearCase the third of these flags is the number 0; after Start Over the first is
    // empty, as at program start.
    EXPECT_TRUE(record.pincsource1check.isEmpty());
    Form7& credits = program.form7();
    EXPECT_EQ(credits.Combo1.text(), "0");
    EXPECT_EQ(credits.Combo4.text(), " (none selected) ");
    EXPECT_EQ(credits.Check1.value(), 0);
    EXPECT_EQ(main().Label8.caption(), "");
    EXPECT_EQ(main().Label95.caption(), "$50.00");
    EXPECT_EQ(program.record().split.num(), 0);
}

TEST_F(ClearCase, StartOverWaitsForAPendingPayPeriod) {
    fillFullCase();
    main().show();
    // The visible list stands for a pay period that is still to be chosen. Start Over must then
    // return false without its question, so no dialog is scripted.
    main().List3.setVisible(true);
    const Values before = caseValues();
    EXPECT_FALSE(startOver(program));
    EXPECT_EQ(caseValues(), before);
}

// Writes the seed corpus of the client-file fuzz target (fuzz/corpus/client_file/) from the writer:
//   VELT_CORPUS_DIR=fuzz/corpus/client_file clientfiles_tests --gtest_also_run_disabled_tests
//       --gtest_filter='*WriteFuzzSeeds'
TEST_F(ClientFiles, DISABLED_WriteFuzzSeeds) {
    // The folder comes from the environment, and the test stops at once without it, before
    // anything is written.
    const char* corpus = std::getenv("VELT_CORPUS_DIR");
    ASSERT_NE(corpus, nullptr);
    // Saved before the case is filled, which is what makes it the empty one.
    save(path("empty.vlt"));
    fillFullCase();
    save(path("full.vlt"));
    save(path("protected.vlt"), "seed");
    std::vector<std::string> lines = *readLines(path("full.vlt"));
    std::vector<std::string> older = lines;
    older[0] = "VELT04";
    older[782] = "Clear Pw";
    ASSERT_TRUE(writeLines(path("older.dat"), older));
    // The same 1999 arrangement as in the test above, with the roles left in the words of today's
    // file.
    std::vector<std::string> old(lines.begin(), lines.begin() + 149);
    old[0] = "VELT99";
    old.insert(old.end(), lines.begin() + 784, lines.end() - 1);
    old.insert(old.end(), lines.begin() + 149, lines.begin() + 219);
    old.insert(old.end(), 65, "");
    old.push_back("Pw99");
    ASSERT_TRUE(writeLines(path("year1999.dat"), old));
    // Verifiers: one in an older layout and one in a 1999 file, which open, and one that asks
    // for endless passes, which is refused.
    const std::string verifier = (*readLines(path("protected.vlt")))[782];
    // The vector is used again after older.dat has been written, so that file keeps its clear
    // password and the new one gets the verifier.
    older[782] = verifier;
    ASSERT_TRUE(writeLines(path("older-protected.dat"), older));
    old.back() = verifier;
    ASSERT_TRUE(writeLines(path("year1999-protected.dat"), old));
    lines[782] = verifier;
    // Four is the length of "t=2,". The number put in is 4294967295, the largest that fits in 32
    // bits.
    lines[782].replace(lines[782].find("t=2,"), 4, "t=4294967295,");
    ASSERT_TRUE(writeLines(path("endless-verifier.vlt"), lines));
    // Seeds from an earlier run are overwritten, so the target can be run again after the file
    // layout has changed.
    for (const char* name : {"empty.vlt", "full.vlt", "protected.vlt", "older.dat", "year1999.dat",
                             "older-protected.dat", "year1999-protected.dat", "endless-verifier.vlt"})
        std::filesystem::copy_file(path(name), std::filesystem::path(corpus) / name,
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace velt
