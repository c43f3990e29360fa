/*
 * Drives the real Qt message, input and file boxes and compares what they show and return with the
 * requests and answers of the ui layer. A box blocks its caller, so a test first queues a callback
 * through whenUp and then calls the QtDialogs method; the callback runs inside the box's own event
 * loop, checks the box and closes it. The two text helpers are checked without a window. Tests
 * that change the application font or the current folder put the old value back at their end.
 */
#include "qt/dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <fstream>
#include <functional>

#include "shared/folders.h"
#include "shared/testing/temp_folder.h"

namespace {

// Runs `answer` on the dialog once it is up (the dialogs are modal and block the test until answered).
template <class D>
void whenUp(std::function<void(D&)> answer) {
    // The timer fires once an event loop runs, which here is the modal dialog's own, so whenUp has
    // to be called before the dialog is opened. `answer` is copied into the lambda because whenUp
    // has returned by then.
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        // A dialog of another type gives null from the cast; the assertion leaves the callback
        // before `answer` can use it.
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}

TEST(MessageTextTest, CarriageReturnsBreakLinesAndCrLfIsOneBreak) {
    // In the last case the two CR LF pairs give two breaks and the closing carriage return a
    // third, so "b" is followed by "\n".
    struct Case {
        std::string text;
        QString shown;
    } cases[] = {
        {"one line", "one line"}, {"first\rsecond", "first\nsecond"}, {"first\r\nsecond", "first\nsecond"},
        {"a\r\rb", "a\n\nb"},     {"a\r\n\r\nb\r", "a\n\nb\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qtview::messageText(c.text), c.shown) << c.text;
}

TEST(NameFiltersTest, PatternsAreTheFiltersAndStarDotStarIsEveryFile) {
    std::vector<ui::FileFilter> filters = {
        {"Veltrane Files (*.vlt)", "*.vlt"}, {"Client Files", "*.vlt;*.dat"}, {"All Files (*.*)", "*.*"}};
    // A name that already ends in its pattern gets no second one, and the semicolon between
    // patterns becomes a space. "*.*" turns into "*", which also covers names without a dot.
    EXPECT_EQ(qtview::nameFilters(filters),
              (QStringList{"Veltrane Files (*.vlt)", "Client Files (*.vlt *.dat)", "All Files (*)"}));
}

// One row of the table: the button set and default index go into the request, the shown buttons
// and the default are checked in the box, and pressing `press` must give `answer`. In the two
// Yes/No rows the pressed button is not the default, so an answer taken from the default would
// fail.
struct MessageCase {
    ui::Buttons buttons;
    // Counted from zero in the order the buttons are shown: 2 in Yes, No, Cancel is Cancel.
    int defaultButton;
    std::vector<QMessageBox::StandardButton> shown;
    QMessageBox::StandardButton expectedDefault;
    QMessageBox::StandardButton press;
    ui::Answer answer;
};

TEST(QtDialogsTest, MessageBoxShowsTheModelsButtonsDefaultIconAndTitle) {
    const MessageCase cases[] = {
        {ui::Buttons::OK, 0, {QMessageBox::Ok}, QMessageBox::Ok, QMessageBox::Ok, ui::Answer::OK},
        {ui::Buttons::OKCancel,
         1,
         {QMessageBox::Ok, QMessageBox::Cancel},
         QMessageBox::Cancel,
         QMessageBox::Cancel,
         ui::Answer::Cancel},
        {ui::Buttons::YesNo,
         1,
         {QMessageBox::Yes, QMessageBox::No},
         QMessageBox::No,
         QMessageBox::Yes,
         ui::Answer::Yes},
        {ui::Buttons::YesNoCancel,
         2,
         {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
         QMessageBox::Cancel,
         QMessageBox::No,
         ui::Answer::No},
    };
    qtview::QtDialogs dialogs;
    for (const MessageCase& c : cases) {
        // Adds the button set's number to failures inside the callback too, since the callback
        // runs while this scope is open.
        SCOPED_TRACE(static_cast<int>(c.buttons));
        whenUp<QMessageBox>([&c](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), "Overwrite file?");
            EXPECT_EQ(box.text(), "The file A.VLT aready exists.\n\nSure?");
            EXPECT_EQ(box.icon(), QMessageBox::Question);
            // The count catches a button too many; the loop below would notice only a missing one.
            ASSERT_EQ(box.buttons().size(), static_cast<qsizetype>(c.shown.size()));
            for (QMessageBox::StandardButton b : c.shown)
                EXPECT_NE(box.button(b), nullptr);
            EXPECT_EQ(box.defaultButton(), box.button(c.expectedDefault));
            box.button(c.press)->click();
        });
        // CR LF is one break and the lone CR another, which makes the blank line the callback
        // expects.
        ui::Message message{"The file A.VLT aready exists.\r\n\rSure?", c.buttons, ui::Icon::Question,
                            c.defaultButton, "Overwrite file?"};
        EXPECT_EQ(dialogs.message(message), c.answer);
    }
}

// The finance calculator's payment summary: label, tabs, value.
const char* const kSummary =
    "Amount of Debt or Loan\t10,000.00\rAnnual interest rate\t\t12%\rNumber of monthly payments\t12\r"
    "Payment type\t\tEnding Period\r\rRESULTS\r\rThe monthly payment is \t888.49 \rTotal interest on debt is "
    "\t661.85 \rThe total of all payments is \t10,661.85 \r\rWould you like a breakdown of the principal and "
    "interest per period?";

// Where the text after the last tab of each line begins, in pixels.
std::vector<qreal> valueColumns(QTextDocument& document) {
    // Lines without a tab are skipped, so the summary gives seven columns: four inputs, then three
    // results.
    std::vector<qreal> columns;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // "Annual interest rate" is followed by two tabs; its value begins after the second.
        const int tab = block.text().lastIndexOf('\t');
        if (tab < 0) continue;
        // A long paragraph may wrap, and cursorToX works within one laid-out line, so the line
        // holding the value is looked up first.
        QTextLine line = block.layout()->lineForTextPosition(tab + 1);
        columns.push_back(line.cursorToX(tab + 1));
    }
    return columns;
}

TEST(QtDialogsTest, MessageTabsStopEveryEightAverageCharacterWidthsOfTheArialFace) {
    // The application font is shared by all tests of the process, so it is kept here for the end.
    const QFont before = QApplication::font();
    for (int points : {8, 9, 10, 11}) {
        QFont font = before;
        font.setPointSize(points);
        QApplication::setFont(font);
        std::vector<qreal> columns;
        qreal distance = 0;
        QString family;
        // The callback writes into the locals above; they are read after message() has returned,
        // when it has run.
        whenUp<QMessageBox>([&](QMessageBox& box) {
            auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            // QFontInfo tells the face really used after font matching, where QFont would repeat
            // the one asked for.
            family = QFontInfo(label->font()).family();
            auto* document = label->findChild<QTextDocument*>();
            ASSERT_NE(document, nullptr);
            distance = document->defaultTextOption().tabStopDistance();
            columns = valueColumns(*document);
            box.button(QMessageBox::No)->click();
        });
        qtview::QtDialogs dialogs;
        EXPECT_EQ(dialogs.message({kSummary, ui::Buttons::YesNo}), ui::Answer::No);
        EXPECT_EQ(family, "Liberation Sans");
        QFont arial("Liberation Sans");
        arial.setPointSize(points);
        // With an average width of 6.5 pixels, for example, the stops must lie 52 pixels apart.
        EXPECT_DOUBLE_EQ(distance, 8 * QFontMetricsF(arial).averageCharWidth()) << points;
        // The checks below index up to columns[6], so a shorter list has to end the test here.
        ASSERT_EQ(columns.size(), 7u) << points;
        // The amounts of the first four lines stand in one column, the three results in another.
        for (int k : {1, 2, 3})
            EXPECT_EQ(columns[k], columns[0]) << points << " pt, line " << k;
        for (int k : {5, 6})
            EXPECT_EQ(columns[k], columns[4]) << points << " pt, line " << k;
    }
    QApplication::setFont(before);
}

TEST(QtDialogsTest, MessageBoxTitleDefaultsToTheProgramsName) {
    qtview::QtDialogs dialogs;
    whenUp<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Veltrane 2007");
        box.button(QMessageBox::Ok)->click();
    });
    // msgBox gets the text alone, so the title and the OK button checked above are its defaults.
    EXPECT_EQ(dialogs.msgBox("Hello"), ui::Answer::OK);
}

TEST(QtDialogsTest, InputBoxMasksPasswordsAndTellsCancelFromAnEmptyAnswer) {
    qtview::QtDialogs dialogs;
    whenUp<QInputDialog>([](QInputDialog& box) {
        EXPECT_EQ(box.windowTitle(), "Password");
        EXPECT_EQ(box.labelText(), "Enter the\npassword");
        EXPECT_EQ(box.textEchoMode(), QLineEdit::Password);
        box.setTextValue("s3cret");
        box.accept();
    });
    EXPECT_EQ(dialogs.inputBox("Enter the\rpassword", "Password", "", "*"), "s3cret");

    whenUp<QInputDialog>([](QInputDialog& box) {
        EXPECT_EQ(box.textEchoMode(), QLineEdit::Normal);
        EXPECT_EQ(box.textValue(), "Smith");
        box.setTextValue("");
        box.accept();
    });
    // An accepted empty line is an optional that holds an empty string, while the rejected box
    // below gives no value at all.
    EXPECT_EQ(dialogs.inputBox("Name?", "Lawyer", "Smith"), std::optional<std::string>(""));

    whenUp<QInputDialog>([](QInputDialog& box) { box.reject(); });
    EXPECT_EQ(dialogs.inputBox("Name?"), std::nullopt);
}

TEST(QtDialogsTest, FileDialogsStartWhereAskedAndMoveTheCurrentFolder) {
    velt::testing::TempFolder folder;
    std::ofstream(folder.folder() + "smith.vlt") << "VELT07\r\n";
    std::string before = velt::currentFolder();
    qtview::QtDialogs dialogs;
    ui::FileRequest request{"Open Client File",
                            {{"Veltrane Files (*.vlt)", "*.vlt"}, {"All Files (*.*)", "*.*"}},
                            folder.path().string(),
                            folder.folder() + "smith.vlt"};
    whenUp<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Open Client File");
        EXPECT_EQ(dialog.nameFilters(), (QStringList{"Veltrane Files (*.vlt)", "All Files (*)"}));
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
        // Canonical paths are compared because the temporary folder may be reached through a
        // symbolic link.
        EXPECT_EQ(QDir(dialog.directory()).canonicalPath(),
                  QDir(QString::fromStdString(folder.path().string())).canonicalPath());
        ASSERT_EQ(dialog.selectedFiles().size(), 1);
        EXPECT_TRUE(dialog.selectedFiles()[0].endsWith("smith.vlt"));
        // QFileDialog declares accept as protected, so it is called through the base class; being
        // virtual, QFileDialog's own version still runs.
        static_cast<QDialog&>(dialog).accept();
    });
    std::optional<std::string> chosen = dialogs.openFile(request);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(std::filesystem::canonical(*chosen), std::filesystem::canonical(folder / "smith.vlt"));
    EXPECT_EQ(std::filesystem::canonical(velt::currentFolder()), std::filesystem::canonical(folder.path()));

    request.title = "Save File";
    whenUp<QFileDialog>([](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Save File");
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        dialog.reject();
    });
    EXPECT_EQ(dialogs.saveFile(request), std::nullopt);
    velt::setCurrentFolder(before);
}

}  // namespace
