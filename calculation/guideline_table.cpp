#include "calculation/guideline_table.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "shared/guideline_chart.h"

namespace velt::calculation {
namespace {

constexpr int kMaxRecords = static_cast<int>(kChartRecords);
constexpr size_t kRecordSize = kChartRecordSize;
constexpr const auto& kPayerBounds = kChartPayerBounds;

// The leading number of a field: blanks skipped, an optional sign, digits with at most one point.
double fieldNumber(const char* p, const char* end) {
    while (p < end && (*p == ' ' || *p == '\t'))
        ++p;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
    double digits = 0;
    double scale = 1;
    bool point = false;
    for (; p < end; ++p) {
        if (*p >= '0' && *p <= '9') {
            digits = digits * 10 + (*p - '0');
            if (point) scale *= 10;
        } else if (*p == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    const double n = digits / scale;
    return negative ? -n : n;
}

// The same for the first field of a line known to hold a comma, which is usually digits alone
// followed by that comma, as a record's bound.
double leadingNumber(const char* p, const char* end) {
    std::uint64_t n = 0;
    int count = 0;
    for (unsigned digit; count < 15 && (digit = static_cast<unsigned char>(p[count]) - unsigned{'0'}) <= 9;
         ++count)
        n = n * 10 + digit;
    if (count > 0 && p[count] == ',') return static_cast<double>(n);
    return fieldNumber(p, end);
}

// The characters that end a field: the comma and the line ends.
constexpr std::array<bool, 256> kEndsField = [] {
    std::array<bool, 256> ends{};
    ends[','] = ends['\r'] = ends['\n'] = true;
    return ends;
}();

// What a line holds: where it ends (its line feed, or the end of the text) and how many commas
// and carriage returns stand before that.
struct LineMarks {
    const char* end = nullptr;
    size_t commas = 0;
    size_t returns = 0;
};

// Reads the line from `p` on: 16 characters at a time where the processor allows it (the last 16
// of the text for its rest), else one by one.
LineMarks scanLine(const char* p, const char* textEnd) {
    LineMarks line;
#if defined(__SSE2__)
    if (textEnd - p >= 16) {
        // Loaded at offset r, the lanes r to 15 of a chunk; at offset 32 - n, its first n lanes.
        alignas(16) static constexpr unsigned char kLanes[48] = {
            0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
            0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
            0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0};
        const auto lanes = [](ptrdiff_t offset) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(kLanes + offset));
        };
        const __m128i feed = _mm_set1_epi8('\n');
        const __m128i comma = _mm_set1_epi8(',');
        const __m128i cr = _mm_set1_epi8('\r');
        const __m128i zero = _mm_setzero_si128();
        // Each lane counts what it sees, for up to 255 chunks before the lanes are summed.
        __m128i commas = zero;
        __m128i returns = zero;
        const auto sum = [&] {
            const __m128i c = _mm_sad_epu8(commas, zero);
            const __m128i r = _mm_sad_epu8(returns, zero);
            line.commas +=
                static_cast<size_t>(_mm_cvtsi128_si32(c)) + static_cast<size_t>(_mm_extract_epi16(c, 4));
            line.returns +=
                static_cast<size_t>(_mm_cvtsi128_si32(r)) + static_cast<size_t>(_mm_extract_epi16(r, 4));
            commas = returns = zero;
        };
        // Whole chunks up to the one that holds the line feed or the text's end.
        const char* at = p;
        __m128i chunk;
        __m128i fresh = _mm_set1_epi8(-1);
        unsigned feeds = 0;
        int chunks = 0;
        // Two chunks at a time while neither holds a line feed.
        while (textEnd - p >= 32) {
            const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
            if (_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(first, feed), _mm_cmpeq_epi8(second, feed))) !=
                0)
                break;
            commas = _mm_sub_epi8(commas, _mm_cmpeq_epi8(first, comma));
            commas = _mm_sub_epi8(commas, _mm_cmpeq_epi8(second, comma));
            returns = _mm_sub_epi8(returns, _mm_cmpeq_epi8(first, cr));
            returns = _mm_sub_epi8(returns, _mm_cmpeq_epi8(second, cr));
            p += 32;
            if ((chunks += 2) >= 254) {
                sum();
                chunks = 0;
            }
        }
        for (;;) {
            if (textEnd - p < 16) {
                // The text's last 16 characters, of which the first were read already.
                at = textEnd - 16;
                fresh = lanes(textEnd - p);
                chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
                feeds = static_cast<unsigned>(
                    _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(chunk, feed), fresh)));
                break;
            }
            chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            feeds = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, feed)));
            if (feeds != 0) {
                at = p;
                break;
            }
            commas = _mm_sub_epi8(commas, _mm_cmpeq_epi8(chunk, comma));
            returns = _mm_sub_epi8(returns, _mm_cmpeq_epi8(chunk, cr));
            p += 16;
            if (++chunks == 255) {
                sum();
                chunks = 0;
            }
        }
        __m128i take = fresh;
        if (feeds != 0) {
            const int k = std::countr_zero(feeds);
            take = _mm_and_si128(fresh, lanes(32 - k));
            line.end = at + k;
        } else {
            line.end = textEnd;
        }
        commas = _mm_sub_epi8(commas, _mm_and_si128(_mm_cmpeq_epi8(chunk, comma), take));
        returns = _mm_sub_epi8(returns, _mm_and_si128(_mm_cmpeq_epi8(chunk, cr), take));
        sum();
        return line;
    }
#endif
    for (; p < textEnd && *p != '\n'; ++p) {
        line.commas += *p == ',';
        line.returns += *p == '\r';
    }
    line.end = p;
    return line;
}

// Takes the records of a table one by one, whatever the line breaks.
class Fields {
  public:
    explicit Fields(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    // Reads one record and gives its first number; the number at `position` is read when asked for
    // (wanted()). False when the text ends first.
    bool record(size_t position, double& first) {
        if (wholeLine(first)) return true;
        line_ = nullptr;
        if (!next(first)) return false;
        for (size_t i = 1; i < kRecordSize; ++i)
            if (!(i == position ? next(wanted_) : skip())) return false;
        return true;
    }

    // The number at `position` of the record just read.
    double wanted(size_t position) const {
        if (!line_) return wanted_;
        // The line holds 14 commas: the field after the position-th.
        const char* q = line_;
        for (size_t seen = 0; seen < position; ++seen)
            q = static_cast<const char*>(std::memchr(q, ',', static_cast<size_t>(lineEnd_ - q))) + 1;
        return fieldNumber(q, lineEnd_);
    }

  private:
    // The next number, or false at the end of the text.
    bool next(double& out) {
        const char* start = field();
        if (!start) return false;
        out = fieldNumber(start, p_);
        return true;
    }
    // Passes over the next number without reading it.
    bool skip() { return field() != nullptr; }

    // The usual layout, a record on a line of its own, read without going field by field: the rest
    // of the line holds exactly 14 commas, no carriage return but at its end, and a last number.
    bool wholeLine(double& first) {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\r' || *p_ == '\n'))
            ++p_;
        if (p_ >= end_) return false;
        const LineMarks line = scanLine(p_, end_);
        const bool returnEnds = line.end[-1] == '\r';
        const char* end = returnEnds ? line.end - 1 : line.end;
        if (line.commas != kRecordSize - 1 || line.returns != (returnEnds ? 1u : 0u)) return false;
        // The last field holds a number unless nothing but blanks follows the last comma.
        if (end[-1] == ',') return false;
        if (end[-1] == ' ' || end[-1] == '\t') {
            const char* last = end;
            while (last > p_ && last[-1] != ',')
                --last;
            while (last < end && (*last == ' ' || *last == '\t'))
                ++last;
            if (last == end) return false;  // the record goes on to the next line
        }

        first = leadingNumber(p_, end);
        line_ = p_;
        lineEnd_ = end;
        // On past the line feed: only blanks and line ends would be skipped before the next record.
        p_ = line.end < end_ ? line.end + 1 : end_;
        return true;
    }

    // Moves over the next field; its beginning, or nullptr at the end of the text.
    const char* field() {
        // Line ends only separate numbers; an empty line holds none.
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\r' || *p_ == '\n'))
            ++p_;
        if (p_ == end_) return nullptr;
        const char* start = p_;
        while (p_ < end_ && !kEndsField[static_cast<unsigned char>(*p_)])
            ++p_;
        if (p_ < end_ && *p_ == ',') ++p_;
        return start;
    }

    const char* p_;
    const char* end_;
    const char* line_ = nullptr;  // the record just read, when it was a line of its own
    const char* lineEnd_ = nullptr;
    double wanted_ = 0;  // its number at the position asked for, when it was not
};

}  // namespace

std::string guidelineTableName(double children) {
    int file = 1;
    if (children >= 5)
        file = 5;
    else if (children > 1)
        file = static_cast<int>(children);
    std::string name = "vltnoc";
    name += static_cast<char>('0' + file);
    return name;
}

double wholeDollarsUp(double monthly) {
    // A binary rounding error in the sums behind an income is no cent of income.
    return std::ceil(monthly - 1e-7);
}

std::optional<double> searchGuidelineTable(std::string_view table, double custodial, double payer) {
    size_t column = kPayerBounds.size();
    for (size_t i = 0; i < kPayerBounds.size(); ++i) {
        if (payer <= kPayerBounds[i]) {
            column = i;
            break;
        }
    }
    const size_t position = 1 + column;

    Fields fields(table);
    double bound = 0;
    double percent = 0;
    for (int read = 0; read < kMaxRecords; ++read) {
        // Only the bound and the payer's column are wanted; the rest must be there all the same.
        if (!fields.record(position, bound)) return std::nullopt;
        if (bound >= custodial) {
            percent = fields.wanted(position);
            if (percent > 0) return percent;
        } else if (read == kMaxRecords - 1 && custodial > bound) {
            // Above the last bound: the last record's.
            percent = fields.wanted(position);
        }
    }
    return percent;
}

std::optional<double> guidelinePercent(const char* path, double custodial, double payer) {
    // Opened without waiting and read only when it is a regular file of a table's size, so a named
    // pipe, a device or an endless file in its place counts as a damaged table.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<unsigned long long>(st.st_size) > kTableLimit) {
        ::close(fd);
        return std::nullopt;
    }
    // A table is a few kilobytes: one read normally takes it whole, and a read that does not fill
    // the buffer has reached the end of the file.
    char buffer[16384];
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n >= 0 && static_cast<size_t>(n) < sizeof buffer) {
        ::close(fd);
        return searchGuidelineTable(std::string_view(buffer, static_cast<size_t>(n)), custodial, payer);
    }
    std::string bytes;
    while (n > 0 && bytes.size() <= kTableLimit) {
        bytes.append(buffer, static_cast<size_t>(n));
        n = ::read(fd, buffer, sizeof buffer);
    }
    ::close(fd);
    if (n < 0 || bytes.size() > kTableLimit) return std::nullopt;
    return searchGuidelineTable(bytes, custodial, payer);
}

double minimumSupport(double children, bool aboveThree) {
    if (children == 1) return 50;
    if (children == 2) return 75;
    if (children == 3) return 100;
    if (aboveThree ? children > 3 : children >= 4) return 125;
    return 0;
}

std::optional<double> visitationCredit(std::string_view band) {
    if (band.size() <= 2 || band.front() == '0') return std::nullopt;
    if (band.starts_with("128")) return 0.15;
    if (band.starts_with("148")) return 0.20;
    if (band.starts_with("167")) return 0.25;
    return 0.0;
}

}  // namespace velt::calculation
