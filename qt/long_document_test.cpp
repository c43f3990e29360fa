// A long document in the preview and in draft printing: after a moment its layout and its printing
// show their progress, and Cancel stops them at once, leaving no pages half laid out on screen and
// no PDF file behind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>

#include "qt/rich_text_binder.h"
#include "qt/rich_text_pages.h"
#include "qt/testing/long_document.h"
#include "shared/testing/temp_folder.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/screen.h"
#include "ui/testing/recording_desktop.h"
#include "ui/testing/scripted_dialogs.h"

namespace qtview {
namespace {

namespace fs = std::filesystem;

using qtview::testing::longDocument;

class Viewer : public ui::Form {
  public:
    explicit Viewer(ui::Screen& screen) : ui::Form(screen, "Viewer") {}
    ui::RichTextView Rich{*this, "Rich"};
};

// Watches for the progress dialog while the code under test runs; when `wanted` says so, the user
// clicks its Cancel button. It records every label seen and when the click was.
class UserAtTheDialog {
  public:
    explicit UserAtTheDialog(std::function<bool(const QString&)> wanted) : wanted_(std::move(wanted)) {
        clock_.start();
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start();
    }
    QStringList labels;
    qint64 shownAt = -1, clickedAt = -1;
    qint64 elapsed() const { return clock_.elapsed(); }

  private:
    void look() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QProgressDialog*>(widget);
            if (!dialog || !dialog->isVisible()) continue;
            if (shownAt < 0) shownAt = clock_.elapsed();
            if (!labels.contains(dialog->labelText())) labels << dialog->labelText();
            if (clickedAt < 0 && wanted_(dialog->labelText())) {
                EXPECT_TRUE(dialog->isModal());
                EXPECT_EQ(dialog->windowTitle(), "Veltrane 2007");
                QPushButton* cancel = dialog->findChild<QPushButton*>();
                ASSERT_TRUE(cancel);
                EXPECT_EQ(cancel->text(), "Cancel");
                clickedAt = clock_.elapsed();
                QTest::mouseClick(cancel, Qt::LeftButton);
            }
        }
    }

    std::function<bool(const QString&)> wanted_;
    QElapsedTimer clock_;
    QTimer timer_;
};

bool anyProgressShown() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QProgressDialog*>(widget) && widget->isVisible()) return true;
    return false;
}

struct Desk {
    ui::testing::ScriptedDialogs dialogs;
    ui::testing::RecordingDesktop desktop;
    ui::Screen screen{dialogs, desktop};
    Viewer viewer{screen};
};

TEST(LongDocument, ItsLayoutShowsProgressAndCancelLeavesThePreviewEmpty) {
    Desk desk;
    PageView view(nullptr);
    view.resize(600, 400);
    view.QWidget::show();
    desk.viewer.Rich.setRtf(longDocument(1500));
    UserAtTheDialog user([](const QString&) { return true; });
    view.show(desk.viewer.Rich);
    const qint64 returned = user.elapsed();

    ASSERT_GE(user.clickedAt, 0) << "no progress dialog was shown";
    EXPECT_EQ(user.labels, QStringList{QString::fromUtf8("Laying out the document\u2026")});
    // Not before the first moment is over; stopped within a step of the click.
    EXPECT_GE(user.shownAt, 500);
    EXPECT_LT(returned - user.clickedAt, 2000);
    EXPECT_FALSE(anyProgressShown());
    // The preview shows no pages, not the part laid out, and the same document shown again (a zoom)
    // is not laid out again.
    EXPECT_TRUE(view.cancelled());
    EXPECT_EQ(view.layout(), nullptr);
    desk.viewer.Rich.setZoom(130);
    QElapsedTimer again;
    again.start();
    view.show(desk.viewer.Rich);
    EXPECT_LT(again.elapsed(), 400);
    EXPECT_EQ(view.layout(), nullptr);
    EXPECT_EQ(view.zoom(), 130);

    // Another document loaded is laid out afresh; a short one shows no progress at all.
    desk.viewer.Rich.setRtf(longDocument(3));
    UserAtTheDialog nobody([](const QString&) { return false; });
    view.show(desk.viewer.Rich);
    EXPECT_TRUE(nobody.labels.isEmpty());
    EXPECT_FALSE(view.cancelled());
    ASSERT_NE(view.layout(), nullptr);
    EXPECT_EQ(view.layout()->pageCount(), 3);
}

TEST(LongDocument, ItsPrintingShowsThePageAndCancelLeavesNoPdf) {
    // Long enough that printing it takes more than the moment; its layout is let finish.
    Desk desk;
    desk.viewer.Rich.setRtf(longDocument(1000));
    velt::testing::TempFolder out;
    const std::string pdf = (out / "long.pdf").string();
    QtRichTextPages pages;
    UserAtTheDialog user([](const QString& label) { return label.startsWith("Printing page"); });
    const int count = pages.pageCount(desk.viewer.Rich);
    ASSERT_EQ(count, 1000);
    int error = 0;
    std::unique_ptr<ui::PrintJob> job = pages.startJob(desk.viewer.Rich, ui::kPdfPrinter, pdf, error);
    ASSERT_TRUE(job);
    int printed = 0;
    for (int page = 1; page <= count; ++page) {
        if ((page > 1 && !job->newPage()) || !job->printPage(page)) break;
        printed = page;
    }
    ASSERT_GE(user.clickedAt, 0) << "no progress dialog was shown";
    EXPECT_TRUE(job->cancelled());
    EXPECT_GT(printed, 0);
    EXPECT_LT(printed, count);
    EXPECT_TRUE(user.labels.last().startsWith("Printing page ")) << user.labels.join("|").toStdString();
    EXPECT_TRUE(user.labels.last().endsWith(" of 1000")) << user.labels.last().toStdString();
    // Stopped: no more pages print, and the job let go leaves no file, finished or not.
    EXPECT_FALSE(job->printPage(printed + 1));
    job.reset();
    EXPECT_FALSE(anyProgressShown());
    EXPECT_TRUE(fs::is_empty(out.path())) << "a file was left behind";

    // A job that runs to its end puts the PDF file in place of an older one, and nothing beside it.
    desk.viewer.Rich.setRtf(longDocument(2));
    {
        std::ofstream older(pdf);
        older << "older";
    }
    job = pages.startJob(desk.viewer.Rich, ui::kPdfPrinter, pdf, error);
    ASSERT_TRUE(job);
    ASSERT_TRUE(job->printPage(1) && job->newPage() && job->printPage(2));
    ASSERT_TRUE(job->end());
    job.reset();
    EXPECT_GT(fs::file_size(pdf), 1000u);
    EXPECT_EQ(std::distance(fs::directory_iterator(out.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace qtview
