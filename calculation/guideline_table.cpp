#include "calculation/guideline_table.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velt::calculation {
namespace {

constexpr int kMaxRecords = 64;
constexpr size_t kRecordSize = 15;
constexpr std::array<double, 13> kPayerBounds = {600,  700,  800,  900,  1000, 2000, 3000,
                                                 4000, 5000, 6000, 7000, 8000, 9000};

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

// The characters that end a field: the comma and the line ends.
constexpr std::array<bool, 256> kEndsField = [] {
    std::array<bool, 256> ends{};
    ends[','] = ends['\r'] = ends['\n'] = true;
    return ends;
}();

// Whether a line holds exactly `commas` commas and no carriage return: 16 characters at a time
// where the processor allows it, the rest one by one.
bool holdsCommasOnly(const char* p, const char* end, size_t commas) {
    size_t seen = 0;
    bool returns = false;
#if defined(__SSE2__)
    const __m128i comma = _mm_set1_epi8(',');
    const __m128i cr = _mm_set1_epi8('\r');
    for (; end - p >= 16; p += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        seen += static_cast<size_t>(std::popcount(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, comma)))));
        returns |= _mm_movemask_epi8(_mm_cmpeq_epi8(chunk, cr)) != 0;
    }
#endif
    for (; p < end; ++p) {
        seen += *p == ',';
        returns |= *p == '\r';
    }
    return seen == commas && !returns;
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
        const char* q = line_;
        for (size_t seen = 0; seen < position; ++q)
            seen += *q == ',';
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
        const char* lineEnd = static_cast<const char*>(std::memchr(p_, '\n', static_cast<size_t>(end_ - p_)));
        if (!lineEnd) lineEnd = end_;
        const char* end = lineEnd > p_ && lineEnd[-1] == '\r' ? lineEnd - 1 : lineEnd;
        if (!holdsCommasOnly(p_, end, kRecordSize - 1)) return false;
        const char* last = end;
        while (last > p_ && last[-1] != ',')
            --last;
        const char* blank = last;
        while (blank < end && (*blank == ' ' || *blank == '\t'))
            ++blank;
        if (blank == end) return false;  // an empty last field: the record goes on to the next line

        first = fieldNumber(p_, end);
        line_ = p_;
        lineEnd_ = end;
        p_ = end;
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
    return "vltnoc" + std::to_string(file);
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

std::optional<double> guidelinePercent(const std::string& path, double custodial, double payer) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // A table is a few kilobytes: one read normally takes it whole, and a read that does not fill
    // the buffer has reached the end of the file.
    char buffer[16384];
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n >= 0 && static_cast<size_t>(n) < sizeof buffer) {
        ::close(fd);
        return searchGuidelineTable(std::string_view(buffer, static_cast<size_t>(n)), custodial, payer);
    }
    std::string bytes;
    while (n > 0) {
        bytes.append(buffer, static_cast<size_t>(n));
        n = ::read(fd, buffer, sizeof buffer);
    }
    ::close(fd);
    if (n < 0) return std::nullopt;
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
