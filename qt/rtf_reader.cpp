#include "qt/rtf_reader.h"

#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace qtview {

namespace {

// Windows-1252 bytes 0x80..0x9F; the five the code page leaves undefined keep their own number.
constexpr char16_t kHigh1252[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QChar fromByte(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return QChar(kHigh1252[byte - 0x80]);
    return QChar(byte);
}

// Qt measures tab stops in pixels of a 96-dpi screen and scales them to the page device: on our
// 1440-dpi device one such unit is 15 twips.
constexpr double kTabUnit = 1440.0 / 96.0;

// Properties carried by a group.
struct State {
    bool bold = false, italic = false, underline = false;
    int halfPoints = 24;
    int font = 0;
    int unicodeSkip = 1;
    enum class Dest { Text, FontTable, FontEntry, Skip } dest = Dest::Text;
};

// Properties of the paragraph being read (\pard resets them).
struct Paragraph {
    Qt::Alignment alignment = Qt::AlignLeft;
    QList<QTextOption::Tab> tabs;
    QTextOption::TabType nextTab = QTextOption::LeftTab;
    int spaceBefore = 0, spaceAfter = 0;  // twips
    int leftIndent = 0, rightIndent = 0, firstIndent = 0;
    int lineSpacing = 0;  // \sl: above 0 at least, below 0 exactly, in twips; a multiple of 240 with \slmult1
    bool lineMultiple = false;
};

class Reader {
  public:
    Reader(std::string_view rtf, QTextDocument& document, const QString& viewFont, int unit,
           const ReadProgress& progress)
        : rtf_(rtf),
          document_(document),
          cursor_(&document),
          viewFont_(viewFont),
          unit_(unit),
          progress_(progress) {}

    RtfPage run() {
        document_.clear();
        document_.setDocumentMargin(0);
        QTextOption option = document_.defaultTextOption();
        option.setTabStopDistance(720 / kTabUnit);
        // A word longer than the line is broken where the line ends, as word processors do.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        document_.setDefaultTextOption(option);
        cursor_ = QTextCursor(&document_);
        cursor_.beginEditBlock();
        stack_.push_back(State{});
        constexpr size_t kStep = 16384;  // bytes read between two reports of the progress
        size_t report = kStep;
        while (at_ < rtf_.size() && !ended_) {
            if (progress_ && at_ >= report) {
                report = at_ + kStep;
                if (!progress_(at_, rtf_.size())) break;
            }
            const char ch = rtf_[at_];
            if (ch == '{') {
                ++at_;
                endChunk();
                flushText();
                State inner = stack_.back();
                stack_.push_back(inner);
            } else if (ch == '}') {
                ++at_;
                endChunk();
                closeGroup();
            } else if (ch == '\\') {
                ++at_;
                controlWord();
            } else if (ch == '\r' || ch == '\n') {
                ++at_;
            } else {
                ++at_;
                textCharacter(fromByte(static_cast<unsigned char>(ch)));
            }
        }
        endChunk();
        flushText();
        // The paragraph mark of the last paragraph closes the document: nothing follows it.
        if (!blockHasText_ && document_.blockCount() > 1)
            cursor_.deletePreviousChar();
        else
            applyParagraph();
        cursor_.endEditBlock();
        return page_;
    }

  private:
    State& state() { return stack_.back(); }

    void closeGroup() {
        flushText();
        if (state().dest == State::Dest::FontEntry) finishFontEntry();
        if (stack_.size() < 2) return;  // a stray closing brace
        stack_.pop_back();
        skipFallback_ = 0;  // a fallback never reaches past its group
        // The document is its outermost group: what follows its closing brace is not read.
        if (stack_.size() == 1) ended_ = true;
    }

    void character(QChar ch) {
        if (skipFallback_ > 0) {
            --skipFallback_;
            return;
        }
        switch (state().dest) {
            case State::Dest::Text:
                lastText_ = ch;
                // Qt takes time out of all measure to break a word of many thousand letters into
                // lines; such a word gets a place to break every 32 letters after its first 200.
                if (ch == ' ' || ch == '\t' || ch == QChar::LineSeparator)
                    wordLength_ = 0;
                else if (++wordLength_ > 200 && wordLength_ % 32 == 0)
                    text_ += QChar(0x200B);
                text_ += ch;
                break;
            case State::Dest::FontEntry:
            case State::Dest::FontTable:
                if (ch == ';')
                    finishFontEntry();
                else
                    fontName_ += ch;
                break;
            case State::Dest::Skip:
                break;
        }
    }

    // A character of the running text between two control words (the chunk). Word processors show a
    // run of two or more blanks in one chunk wider than single blanks: each blank of such a run is
    // followed by a six-per-em space, so it takes a sixth of the font size more.
    //
    // A chunk that starts with a single blank right after a blank (as in "a \\b0  b") loses it.
    void textCharacter(QChar ch) {
        if (skipFallback_ > 0 || state().dest != State::Dest::Text) return character(ch);
        if (atChunkStart_) {
            atChunkStart_ = false;
            if (ch == ' ' && lastText_ == ' ') {
                pendingBlank_ = true;
                return;
            }
        } else if (pendingBlank_) {
            pendingBlank_ = false;
            if (ch != ' ') return textCharacter(ch);  // the single blank is dropped
            addBlank();
        }
        if (ch == ' ') {
            addBlank();
        } else {
            closeRun();
            character(ch);
        }
    }

    void addBlank() {
        if (blankRun_ == 0) runStart_ = text_.size();
        ++blankRun_;
        character(QChar(' '));
    }

    // Between two chunks: a control word, a group's brace, the end.
    void endChunk() {
        if (pendingBlank_) {
            pendingBlank_ = false;
            addBlank();
        }
        closeRun();
        atChunkStart_ = true;
    }

    void closeRun() {
        const int run = blankRun_;
        blankRun_ = 0;
        if (run < 2 || runStart_ + run != text_.size()) return;
        const QString blanks = text_.mid(runStart_);
        text_.truncate(runStart_);
        flushText();
        QTextCharFormat wide = charFormat();
        // As a share of the blank's own width, which holds on a device of any resolution.
        wide.setFontLetterSpacingType(QFont::PercentageSpacing);
        wide.setFontLetterSpacing(100 * (1 + 1 / (6 * blankWidth(wide))));
        cursor_.insertText(blanks, wide);
        blockHasText_ = true;
    }

    void finishFontEntry() {
        const QString name = fontName_.trimmed();
        if (!name.isEmpty() && !fonts_.count(fontNumber_)) fonts_[fontNumber_] = name;
        fontName_.clear();
    }

    void controlWord() {
        if (at_ >= rtf_.size()) return;
        const char first = rtf_[at_];
        if (!std::isalpha(static_cast<unsigned char>(first))) {
            ++at_;
            if (first != '\'') endChunk();
            symbol(first);
            return;
        }
        endChunk();
        // Every letter belongs to the control word; no name we read is longer than 32 letters.
        const size_t start = at_;
        while (at_ < rtf_.size() && std::isalpha(static_cast<unsigned char>(rtf_[at_])))
            ++at_;
        const std::string_view word = rtf_.substr(start, std::min<size_t>(at_ - start, 33));
        bool hasParam = false;
        long long param = 0;
        bool negative = false;
        if (at_ < rtf_.size() && rtf_[at_] == '-') {
            negative = true;
            ++at_;
        }
        size_t digits = 0;
        while (at_ < rtf_.size() && std::isdigit(static_cast<unsigned char>(rtf_[at_]))) {
            if (digits < 10) param = param * 10 + (rtf_[at_] - '0');
            ++digits;
            ++at_;
        }
        hasParam = digits > 0;
        if (negative) param = -param;
        if (at_ < rtf_.size() && rtf_[at_] == ' ') ++at_;  // the delimiter
        word_(word, hasParam, static_cast<int>(std::clamp<long long>(param, -1'000'000, 1'000'000)));
    }

    void symbol(char ch) {
        switch (ch) {
            case '\\':
            case '{':
            case '}':
                character(QChar(ch));
                break;
            case '\'': {
                int value = 0, got = 0;
                while (got < 2 && at_ < rtf_.size() && std::isxdigit(static_cast<unsigned char>(rtf_[at_]))) {
                    const char h = rtf_[at_++];
                    value = value * 16 +
                            (std::isdigit(static_cast<unsigned char>(h)) ? h - '0' : (h | 0x20) - 'a' + 10);
                    ++got;
                }
                if (got == 2) textCharacter(fromByte(static_cast<unsigned char>(value)));
                break;
            }
            case '~':
                character(QChar(0x00A0));
                break;
            case '_':
                character(QChar(0x2011));
                break;
            case '*':
                state().dest = State::Dest::Skip;
                break;
            case '\r':
            case '\n':
                if (state().dest == State::Dest::Text) paragraphEnd();
                break;
            default:  // \- optional hyphen, \| and the rest
                break;
        }
    }

    void word_(std::string_view w, bool hasParam, int n) {
        if (w == "bin") {
            // Binary data: its bytes are skipped, whatever they hold, in any destination.
            at_ += std::min(rtf_.size() - at_, static_cast<size_t>(std::max(0, n)));
            return;
        }
        State& s = state();
        if (s.dest == State::Dest::Skip) return;
        if (w == "fonttbl") {
            s.dest = State::Dest::FontTable;
            fontNumber_ = 0;
            return;
        }
        if (s.dest == State::Dest::FontTable || s.dest == State::Dest::FontEntry) {
            if (w == "f") {
                fontNumber_ = hasParam ? n : 0;
                s.dest = State::Dest::FontEntry;
            }
            return;  // family, charset and pitch change nothing here
        }
        if (w == "colortbl" || w == "stylesheet" || w == "info" || w == "header" || w == "footer" ||
            w == "headerl" || w == "headerr" || w == "footerl" || w == "footerr" || w == "pict" ||
            w == "object" || w == "footnote" || w == "listtable" || w == "listoverridetable") {
            flushText();
            s.dest = State::Dest::Skip;
            return;
        }
        if (w == "par") return paragraphEnd();
        if (w == "page") return pageBreak();
        if (w == "tab") return character(QChar('\t'));
        static const std::pair<std::string_view, char16_t> kSymbols[] = {
            {"lquote", 0x2018},    {"rquote", 0x2019},  {"ldblquote", 0x201C},
            {"rdblquote", 0x201D}, {"endash", 0x2013},  {"emdash", 0x2014},
            {"bullet", 0x2022},    {"enspace", 0x2002}, {"emspace", 0x2003}};
        for (const auto& [name, code] : kSymbols)
            if (w == name) return character(QChar(code));

        if (w == "line") return character(QChar(QChar::LineSeparator));
        if (w == "u" && hasParam) {
            skipFallback_ = 0;  // a character of its own, never the fallback of the one before
            character(QChar(static_cast<char16_t>(n < 0 ? n + 65536 : n)));
            skipFallback_ = s.unicodeSkip;
            return;
        }
        if (w == "uc") {
            s.unicodeSkip = std::clamp(n, 0, 8);
            return;
        }
        // Character properties.
        if (w == "plain") {
            flushText();
            s.bold = s.italic = s.underline = false;
            s.halfPoints = 24;
            s.font = defaultFont_;
        } else if (w == "b") {
            flushText();
            s.bold = !hasParam || n != 0;
        } else if (w == "i") {
            flushText();
            s.italic = !hasParam || n != 0;
        } else if (w == "ul") {
            flushText();
            s.underline = !hasParam || n != 0;
        } else if (w == "ulnone") {
            flushText();
            s.underline = false;
        } else if (w == "fs") {
            flushText();
            s.halfPoints = hasParam ? std::clamp(n, 2, 3276) : 24;
        } else if (w == "f") {
            flushText();
            s.font = hasParam ? n : 0;
        } else if (w == "deff") {
            defaultFont_ = hasParam ? n : 0;
            s.font = defaultFont_;
        }
        // Paragraph properties.
        else if (w == "pard") {
            paragraph_ = Paragraph{};
        } else if (w == "ql") {
            paragraph_.alignment = Qt::AlignLeft;
        } else if (w == "qc") {
            paragraph_.alignment = Qt::AlignHCenter;
        } else if (w == "qr") {
            paragraph_.alignment = Qt::AlignRight;
        } else if (w == "qj") {
            paragraph_.alignment = Qt::AlignJustify;
        } else if (w == "sb") {
            paragraph_.spaceBefore = std::clamp(n, 0, 31680);
        } else if (w == "sa") {
            paragraph_.spaceAfter = std::clamp(n, 0, 31680);
        } else if (w == "li") {
            paragraph_.leftIndent = std::clamp(n, -31680, 31680);
        } else if (w == "ri") {
            paragraph_.rightIndent = std::clamp(n, -31680, 31680);
        } else if (w == "fi") {
            paragraph_.firstIndent = std::clamp(n, -31680, 31680);
        } else if (w == "sl") {
            paragraph_.lineSpacing = hasParam ? std::clamp(n, -31680, 31680) : 0;
        } else if (w == "slmult") {
            paragraph_.lineMultiple = hasParam && n != 0;
        } else if (w == "tqr") {
            paragraph_.nextTab = QTextOption::RightTab;
        } else if (w == "tqc") {
            paragraph_.nextTab = QTextOption::CenterTab;
        } else if (w == "tx" && hasParam) {
            paragraph_.tabs.append(QTextOption::Tab(std::clamp(n, 0, 31680) / kTabUnit, paragraph_.nextTab));
            paragraph_.nextTab = QTextOption::LeftTab;
        } else if (w == "sbknone") {
            continuousSections_ = true;
        }
        // The page.
        else if (w == "paperw" && n > 0) {
            page_.paperWidth = std::clamp(n, 1440, 31680);
        } else if (w == "paperh" && n > 0) {
            page_.paperHeight = std::clamp(n, 1440, 31680);
        } else if (w == "margl") {
            page_.marginLeft = std::clamp(n, 0, 7200);
        } else if (w == "margr") {
            page_.marginRight = std::clamp(n, 0, 7200);
        } else if (w == "margt") {
            page_.marginTop = std::clamp(n, 0, 7200);
        } else if (w == "margb") {
            page_.marginBottom = std::clamp(n, 0, 7200);
        }
    }

    QTextCharFormat charFormat() {
        const State& s = state();
        QTextCharFormat format;
        QString family = viewFont_;
        if (family.isEmpty()) {
            // A font number the font table does not define shows in the desktop's sans-serif face,
            // as word processors show it; without any font table, text is in Times New Roman.
            auto it = fonts_.find(s.font);
            if (it != fonts_.end())
                family = familyFor(it->second);
            else if (!fonts_.empty())
                family = QStringLiteral("Sans Serif");
            else
                family = familyFor(QStringLiteral("Times New Roman"));
        }
        format.setFontFamilies({family});
        format.setFontPointSize(s.halfPoints / 2.0);
        format.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(s.italic);
        format.setFontUnderline(s.underline);
        return format;
    }

    void flushText() {
        if (text_.isEmpty()) return;
        cursor_.insertText(text_, charFormat());
        text_.clear();
        blockHasText_ = true;
    }

    // The height of a line in `format`'s font as word processors lay it out: the font's ascent, descent
    // and line gap at the size, the ascent rounded to whole dots of a 1200-dpi layout device, the line
    // in whole twips.
    // The width of a blank in `format`'s font, in ems.
    double blankWidth(const QTextCharFormat& format) {
        const QString family = format.fontFamilies().toStringList().value(0);
        const auto key = std::make_pair(family, format.fontWeight() * 2 + (format.fontItalic() ? 1 : 0));
        auto it = blankWidths_.find(key);
        if (it != blankWidths_.end()) return it->second;
        QFont font(family);
        font.setWeight(static_cast<QFont::Weight>(format.fontWeight()));
        font.setItalic(format.fontItalic());
        font.setPixelSize(2048);
        font.setHintingPreference(QFont::PreferNoHinting);
        const double width = std::max(0.05, QFontMetricsF(font).horizontalAdvance(' ') / 2048);
        blankWidths_.emplace(key, width);
        return width;
    }

    double lineHeight(const QTextCharFormat& format) {
        const QString family = format.fontFamilies().toStringList().value(0);
        const int twips = static_cast<int>(std::lround(format.fontPointSize() * 20));
        const auto key = std::make_tuple(family, format.fontWeight(), format.fontItalic(), twips);
        auto it = lineHeights_.find(key);
        if (it != lineHeights_.end()) return it->second;
        QFont font(family);
        font.setWeight(static_cast<QFont::Weight>(format.fontWeight()));
        font.setItalic(format.fontItalic());
        font.setPixelSize(2048);  // the fonts' design units, unhinted
        font.setHintingPreference(QFont::PreferNoHinting);
        const QFontMetricsF metrics(font);
        const double scale = twips / 2048.0 * 1200.0 / 1440.0;
        const double dots =
            std::round(metrics.ascent() * scale) + (metrics.descent() + metrics.leading()) * scale;
        const double height = std::max(1.0, std::round(dots * 1440.0 / 1200.0));
        lineHeights_.emplace(key, height);
        return height;
    }

    void applyParagraph() {
        QTextBlockFormat format;
        double height = 0;
        const QTextBlock block = cursor_.block();
        for (auto it = block.begin(); !it.atEnd(); ++it)
            height = std::max(height, lineHeight(it.fragment().charFormat()));
        if (height == 0) height = lineHeight(blockHasText_ ? block.charFormat() : charFormat());
        const int spacing = paragraph_.lineSpacing;
        if (paragraph_.lineMultiple && spacing > 0)
            height = std::round(height * spacing / 240.0);
        else if (spacing > 0)
            height = std::max(height, static_cast<double>(spacing));
        else if (spacing < 0)
            height = -spacing;
        // Like tab stops, a fixed line height is given in 96-dpi pixels.
        format.setLineHeight(height / kTabUnit, QTextBlockFormat::FixedHeight);
        format.setAlignment(paragraph_.alignment);
        format.setTabPositions(paragraph_.tabs);
        // Spacing, like tab stops, in 96-dpi pixels; indents in device units. The space after a
        // paragraph and the space before the next add up (Qt would take the larger one): both stand
        // above the next paragraph. Qt drops the first paragraph's top margin: the document's frame
        // carries it.
        const double above = (spaceAfterLast_ + paragraph_.spaceBefore) / kTabUnit;
        if (cursor_.block() == document_.begin()) {
            QTextFrameFormat frame = document_.rootFrame()->frameFormat();
            frame.setTopMargin(above);
            document_.rootFrame()->setFrameFormat(frame);
        } else {
            format.setTopMargin(above);
        }
        format.setBottomMargin(0);
        format.setLeftMargin(paragraph_.leftIndent / unit_);
        format.setRightMargin(paragraph_.rightIndent / unit_);
        format.setTextIndent(paragraph_.firstIndent / unit_);
        cursor_.setBlockFormat(format);
        // A page break before this paragraph is the break after the one before: Qt, asked to break
        // before a paragraph at the foot of a page, may leave a page empty.
        if (breakBefore_ && cursor_.block().previous().isValid()) {
            QTextCursor before(cursor_.block().previous());
            QTextBlockFormat previous = before.blockFormat();
            previous.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysAfter);
            before.setBlockFormat(previous);
        }
        // An empty paragraph keeps the height of its font.
        if (!blockHasText_) cursor_.setBlockCharFormat(charFormat());
    }

    void paragraphEnd() {
        if (state().dest != State::Dest::Text) return;
        flushText();
        applyParagraph();
        spaceAfterLast_ = paragraph_.spaceAfter;
        wordLength_ = 0;
        cursor_.insertBlock();
        breakBefore_ = false;
        blockHasText_ = false;
    }

    // A hard page break. In a document whose sections run on (\sbknone, as every generator writes),
    // word processors turn each break into a section break: the first one ends the paragraph and opens
    // the next page with an empty line; each later one moves the paragraph it stands in to the next
    // page and ends it there. Elsewhere the break ends the paragraph and the next one starts the page;
    // breaks with nothing between them make one.
    void pageBreak() {
        if (state().dest != State::Dest::Text) return;
        flushText();
        if (continuousSections_) {
            if (pageBreaks_++ == 0 && blockHasText_) {
                // The first break splits its paragraph before the last character, which opens the
                // next page.
                applyParagraph();
                QTextCursor split(cursor_);
                split.movePosition(QTextCursor::PreviousCharacter);
                split.insertBlock(cursor_.blockFormat(), split.charFormat());
                spaceAfterLast_ = 0;
            }
            breakBefore_ = true;
            paragraphEnd();
            return;
        }
        if (blockHasText_) {
            applyParagraph();
            cursor_.insertBlock();
            blockHasText_ = false;
        }
        breakBefore_ = true;
    }

    std::string_view rtf_;
    size_t at_ = 0;
    QTextDocument& document_;
    QTextCursor cursor_;
    QString viewFont_;
    double unit_ = 1;  // twips a device unit
    const ReadProgress& progress_;
    std::vector<State> stack_;
    Paragraph paragraph_;
    RtfPage page_;
    std::map<int, QString> fonts_;
    int defaultFont_ = 0;
    int fontNumber_ = 0;
    QString fontName_;
    QString text_;
    int skipFallback_ = 0;
    int blankRun_ = 0;
    bool atChunkStart_ = true, pendingBlank_ = false;
    QChar lastText_;
    int wordLength_ = 0;
    qsizetype runStart_ = 0;
    std::map<std::tuple<QString, int, bool, int>, double> lineHeights_;
    std::map<std::pair<QString, int>, double> blankWidths_;
    bool breakBefore_ = false;
    bool continuousSections_ = false;
    bool ended_ = false;
    int spaceAfterLast_ = 0;
    int pageBreaks_ = 0;
    bool blockHasText_ = false;
};

}  // namespace

QString familyFor(const QString& rtfFontName) {
    const QString name = rtfFontName.trimmed();
    if (name.compare("Times New Roman", Qt::CaseInsensitive) == 0 ||
        name.compare("Times", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    if (name.compare("Arial", Qt::CaseInsensitive) == 0 ||
        name.compare("Helvetica", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (name.compare("Courier New", Qt::CaseInsensitive) == 0) return QStringLiteral("Liberation Mono");
    return name;
}

RtfPage readRtf(std::string_view rtf, QTextDocument& document, const QString& viewFont, int twipsPerUnit,
                const ReadProgress& progress) {
    return Reader(rtf, document, viewFont, std::max(1, twipsPerUnit), progress).run();
}

}  // namespace qtview
