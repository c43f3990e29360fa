/*
 * Shows the topics of a chosen help book, narrowed by a search. Choosing a book reads it into
 * topics_ and runs the search; the search fills listed_ and the list, then selects the first row,
 * which shows that topic. Row n of the list stands for topics_[listed_[n]], so the list, listed_
 * and topics_ must change together.
 */
#include "companions/helpplayer/help_window.h"

#include "shared/folders.h"

namespace velt {

HelpForm::HelpForm(ui::Screen& screen, std::string programFolder)
    : ui::Form(screen, "Form1"), programFolder_(withSeparator(programFolder)) {
    setCaption("Veltrane 2007 - Help");
    setBorderStyle(3);
    setButtons(false, false, true);
    move(1200, 1200, 9090, 6150);
    applyControlLayout(*this, kHelpLayout);
    Combo1.setStyle(ui::ComboBox::DropDownList);
    for (const HelpBook& book : kHelpBooks)
        Combo1.addItem(book.title);
    Label3.setFontBold(true);
    Text2.setMultiLine(true);
    Text2.setScrollBars(2);
    Text2.setLocked(true);

    // Selecting the first book while loading sets off Combo1.onClick, which fills the window.
    onLoad = [this] { Combo1.setListIndex(0); };
    Combo1.onClick = [this] { openBook(); };
    Text1.onChange = [this] { find(); };
    List1.onClick = [this] { showTopic(); };
    Command1.onClick = [this] {
        // Keeps a form that is already unloaded from being unloaded again.
        if (!unloaded()) unload();
    };
    onUnload = [this](int&) { ended_ = true; };
}

void HelpForm::openBook() {
    const int book = Combo1.listIndex();
    if (book < 0) return;
    const std::string file = kHelpBooks[book].file;
    const std::optional<std::vector<HelpTopic>> topics = readHelpTopics(programFolder_ + file);
    // A book that cannot be read leaves no topics, so those of the previous book do not linger.
    topics_ = topics ? *topics : std::vector<HelpTopic>{};
    // Must run before the error text is set: with no topics it empties Text2 and would wipe the
    // message. The words in Text1 are kept, so a new book opens already narrowed by them.
    find();
    if (!topics) {
        Label3.setCaption("");
        Text2.setText("The help file " + file + " could not be read from the program folder " +
                      programFolder_ + ".");
    }
}

void HelpForm::find() {
    listed_ = searchTopics(topics_, Text1.text());
    List1.clear();
    for (const size_t topic : listed_)
        List1.addItem(topics_[topic].title);
    // Without any topics the caption stays blank, as no search words are to blame. Otherwise it
    // gives the count, such as "3 of 8 topics" when three match.
    if (listed_.empty())
        Label4.setCaption(topics_.empty() ? "" : "No topic holds these words.");
    else if (listed_.size() == topics_.size())
        Label4.setCaption(std::to_string(topics_.size()) + " topics");
    else
        Label4.setCaption(std::to_string(listed_.size()) + " of " + std::to_string(topics_.size()) +
                          " topics");
    // The first topic found is shown at once.
    if (!listed_.empty()) {
        List1.setListIndex(0);
    } else {
        Label3.setCaption("");
        Text2.setText("");
    }
}

void HelpForm::showTopic() {
    const int row = List1.listIndex();
    // Covers no selection and a row that listed_ does not hold.
    if (row < 0 || static_cast<size_t>(row) >= listed_.size()) return;
    const HelpTopic& topic = topics_[listed_[static_cast<size_t>(row)]];
    Label3.setCaption(topic.title);
    Text2.setText(topicText(topic));
    // Puts the caret at the start, so that a long topic is read from its top.
    Text2.setSelStart(0);
}

}  // namespace velt
