#pragma once
// The program velt07 without its front end: the screen and every window. Built from the dialogs, the
// desktop and the program folder, so tests drive the whole program headless and the front end shows
// the same windows for real.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "affidavit/affidavit_lists.h"
#include "affidavit/affidavit_window.h"
#include "calculation/credits_window.h"
#include "calculation/every_other_year_window.h"
#include "calculation/overrides_window.h"
#include "calculation/shared_custody_window.h"
#include "calculation/wage_window.h"
#include "documents/document_window.h"
#include "documents/preview_window.h"
#include "documents/printer_window.h"
#include "finance/finance_window.h"
#include "forminfo/forms_information_window.h"
#include "forminfo/lawyer_list_window.h"
#include "mainscreen/about_box.h"
#include "mainscreen/configuration_window.h"
#include "mainscreen/content_list.h"
#include "mainscreen/main_window.h"
#include "mainscreen/online_menu.h"
#include "mainscreen/order_page.h"
#include "shared/key_request.h"
#include "shared/windows.h"
#include "ui/desktop.h"
#include "ui/dialogs.h"
#include "ui/form.h"
#include "ui/screen.h"

namespace velt {

// One window of the program: built and loaded on first use; after it was unloaded the next use builds
// a fresh instance (the old one is freed at the screen's next safe point, never while one of its own
// handlers runs).
template <class F>
class Window {
  public:
    using Make = std::function<std::unique_ptr<F>()>;
    Window(ui::Screen& screen, Make make) : screen_(screen), make_(std::move(make)) {}
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The loaded instance, built and loaded (Load runs) when there is none.
    F& get() {
        if (form_ && form_->unloaded()) {
            std::unique_ptr<F> old = std::move(form_);
            form_ = make_();
            screen_.retire(std::move(old));
        }
        if (!form_) form_ = make_();
        form_->load();
        return *form_;
    }
    F& operator()() { return get(); }
    // Whether a loaded instance exists now; builds nothing.
    bool loaded() const { return form_ && form_->loaded(); }
    // The current instance if one is loaded, else nullptr; builds nothing.
    F* current() const { return loaded() ? form_.get() : nullptr; }

  private:
    ui::Screen& screen_;
    Make make_;
    std::unique_ptr<F> form_;
};

class Program : public Windows {
  public:
    // `machineFolder` empty: the machine-settings folder of the user (see shared/folders.h).
    // `clock` empty: the computer's clock.
    Program(ui::Dialogs& dialogs, ui::Desktop& desktop, std::string programFolder,
            std::string machineFolder = {}, std::function<Date()> clock = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    ui::Screen& screen() override { return screen_; }
    ui::Dialogs& dialogs() { return screen_.dialogs(); }
    ui::Desktop& desktop() { return screen_.desktop(); }
    // The program folder, with a trailing separator.
    const std::string& folder() const override { return folder_; }
    const std::string& machineFolder() const override { return machineFolder_; }

    // The windows.
    Form1& form1() override { return form1_.get(); }
    Form2& form2() override { return form2_.get(); }
    Form4& form4() override { return form4_.get(); }
    Form5& form5() override { return form5_.get(); }
    Form6& form6() override { return form6_.get(); }
    Form7& form7() override { return form7_.get(); }
    Form8& form8() override { return form8_.get(); }
    Form9& form9() override { return form9_.get(); }
    Form10& form10() override { return form10_.get(); }
    Form11& form11() override { return form11_.get(); }
    Form13& form13() override { return form13_.get(); }
    Form15& form15() override { return form15_.get(); }
    Form16& form16() override { return form16_.get(); }
    void doform1(Form1Scenario& scenario) override { form5().doform1(scenario); }
    void doform1(Form1Scenario& scenario, CaseInputs inputs, CaseRecord record) override {
        form5().doform1(scenario, std::move(inputs), std::move(record));
    }
    Form13* loadedForm13() override { return form13_.current(); }
    std::string makerSite() const override;
    Finance& finance() override { return finance_.get(); }
    void desktopCalculator() override;
    Form12& form12() override { return form12_.get(); }
    Form14& form14() override { return form14_.get(); }
    Form17& form17() override { return form17_.get(); }
    Form18& form18() override { return form18_.get(); }
    AffidavitLists& affidavitLists() override { return affidavitLists_; }
    CaseRecord& record() override { return record_; }
    CaseInputs caseInputs() override;
    void calc() override;
    void calcWith(CaseInputs& inputs, CaseRecord& record) override;
    ui::Form& mainWindow() override;
    ui::ListBox& navigationList() override;
    void showClientFiles() override;
    void showContentList() override { form6().show(); }
    void enterMainInput(std::string_view control, const std::string& text) override;
    void setChildrenLines(const std::vector<std::string>& lines) override;
    std::string shownSupport() override;
    bool readingClientFile() override;
    void setReadingClientFile(bool reading) override;
    void setOpenFileStatus(const std::string& text) override;
    void setPresetStatus(bool on) override;
    void setFormsMenuRow(int row, const std::string& text) override;
    void setLastOpenedFile(const std::string& path) override;
    CaseSnapshot& savedCase() override { return savedCase_; }
    void split() override { form1().runSplit(); }
    void ident() override { form1().ident(); }
    void clearCase() override;
    void unloadForm4() override;
    void remember() override;
    void dofinancialaffidavit() override;
    void deb() override;

    const std::string& commandLine() const override { return commandLine_; }
    // The command line's words after the program's name; a path in quotes is taken without them.
    void setCommandLine(const std::vector<std::string>& arguments);
    Date today() const override { return clock_(); }
    void setClock(std::function<Date()> clock) { clock_ = std::move(clock); }
    int timeOfDay() const override { return timeOfDay_(); }
    void setTimeOfDay(std::function<int()> clock) { timeOfDay_ = std::move(clock); }
    void endProgram() override;
    // A key request from another program of the user (shared/key_request.h): the update check's
    // Alt+F9 on the main window ends the program through its exit steps for the update (asking to
    // save a changed case first); any other keys are pressed on the window named.
    KeyHandled keyRequest(const KeyRequest& request);
    // After every action: when no window of the program is visible (the program not ending, its
    // main window shown once), the main window is shown, so the user is never left with none.
    void keepAWindowShown();
    bool ended() const override { return ended_; }
    // Told once when the program ends (the front end leaves its event loop).
    std::function<void()> onEnded;
    Window<Form1>& form1Window() { return form1_; }
    Window<Form2>& form2Window() { return form2_; }
    Window<Form4>& form4Window() { return form4_; }
    Window<Form5>& form5Window() { return form5_; }
    Window<Form6>& form6Window() { return form6_; }
    Window<Form7>& form7Window() { return form7_; }
    Window<Form8>& form8Window() { return form8_; }
    Window<Form9>& form9Window() { return form9_; }
    Window<Form10>& form10Window() { return form10_; }
    Window<Form11>& form11Window() { return form11_; }
    Window<Form13>& form13Window() { return form13_; }
    Window<Form15>& form15Window() { return form15_; }
    Window<Form16>& form16Window() { return form16_; }
    Window<Finance>& financeWindow() { return finance_; }
    Window<Form12>& form12Window() { return form12_; }
    Window<Form14>& form14Window() { return form14_; }
    Window<Form17>& form17Window() { return form17_; }
    Window<Form18>& form18Window() { return form18_; }

  private:
    ui::Screen screen_;
    std::string folder_;
    std::string machineFolder_;
    // The case: its record, and the case as it was last saved or opened. (Its inputs are the
    // windows' controls.)
    CaseRecord record_;
    CaseSnapshot savedCase_;
    Window<Form1> form1_;
    Window<Form2> form2_;
    Window<Form4> form4_;
    Window<Form5> form5_;
    Window<Form6> form6_;
    Window<Form7> form7_;
    Window<Form8> form8_;
    Window<Form9> form9_;
    Window<Form10> form10_;
    Window<Form11> form11_;
    Window<Form13> form13_;
    Window<Form15> form15_;
    Window<Form16> form16_;
    Window<Finance> finance_;
    Window<Form12> form12_;
    Window<Form14> form14_;
    Window<Form17> form17_;
    Window<Form18> form18_;
    AffidavitLists affidavitLists_;
    std::string commandLine_;
    std::function<Date()> clock_ = Date::today;
    std::function<int()> timeOfDay_ = secondsOfDay;
    bool ended_ = false;
    bool mainShown_ = false;
};

}  // namespace velt
