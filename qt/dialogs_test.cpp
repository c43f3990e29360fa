#include "qt/dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <fstream>
#include <functional>

#include "shared/folders.h"
#include "shared/testing/temp_folder.h"

namespace {

// Runs `answer` on the dialog once it is up (the dialogs are modal and block the test until answered).
template <class D>
void whenUp(std::function<void(D&)> answer) {
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}

TEST(MessageTextTest, CarriageReturnsBreakLinesAndCrLfIsOneBreak) {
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
    EXPECT_EQ(qtview::nameFilters(filters),
              (QStringList{"Veltrane Files (*.vlt)", "Client Files (*.vlt *.dat)", "All Files (*)"}));
}

struct MessageCase {
    ui::Buttons buttons;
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
        SCOPED_TRACE(static_cast<int>(c.buttons));
        whenUp<QMessageBox>([&c](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), "Overwrite file?");
            EXPECT_EQ(box.text(), "The file A.VLT aready exists.\n\nSure?");
            EXPECT_EQ(box.icon(), QMessageBox::Question);
            ASSERT_EQ(box.buttons().size(), static_cast<qsizetype>(c.shown.size()));
            for (QMessageBox::StandardButton b : c.shown)
                EXPECT_NE(box.button(b), nullptr);
            EXPECT_EQ(box.defaultButton(), box.button(c.expectedDefault));
            box.button(c.press)->click();
        });
        ui::Message message{"The file A.VLT aready exists.\r\n\rSure?", c.buttons, ui::Icon::Question,
                            c.defaultButton, "Overwrite file?"};
        EXPECT_EQ(dialogs.message(message), c.answer);
    }
}

TEST(QtDialogsTest, MessageBoxTitleDefaultsToTheProgramsName) {
    qtview::QtDialogs dialogs;
    whenUp<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Veltrane 2007");
        box.button(QMessageBox::Ok)->click();
    });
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
        EXPECT_EQ(QDir(dialog.directory()).canonicalPath(),
                  QDir(QString::fromStdString(folder.path().string())).canonicalPath());
        ASSERT_EQ(dialog.selectedFiles().size(), 1);
        EXPECT_TRUE(dialog.selectedFiles()[0].endsWith("smith.vlt"));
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
