#include "shared/sample_tables.h"

#include <sodium.h>

#include <array>

#include "shared/text_file.h"

namespace velt {

const char* const kSampleTablesNotice =
    "Sample guideline tables: these figures come from sample tables, not the official Iowa chart, "
    "and are not for filing.";

namespace {

// The digests of the supplied sample tables data/vltnoc1 to data/vltnoc5, in that order. They are
// fixed here rather than taken from data/ when the program is built: a firm that replaces the
// tables in data/ with the official chart before building must not see its chart marked as sample.
// The tests check that the supplied files still give these digests.
constexpr std::array<const char*, 5> kSampleDigests = {
    "e8aa618245412e8e06e1ef3dd0842925465323b21cb05e6e1a2110e3890b417e",
    "1273b6155f2ace2b7e7dd3fbea6304ad3830c65cea90c707947f0fabfb28b7b1",
    "98c0e72c4646822ffc0ad8a2a1cf7839ab782a1682a514d31c4f2a23f1f0172c",
    "0eaef2bc2b559849ed3184751a74514f2246c58de270ba44dc1b4dc2493e6379",
    "3084088df5752f4c02595aac058c3269544443bc1495fa4f92fe55946987147f",
};

// A table is a few kilobytes; anything larger than this is not one of ours.
constexpr size_t kMaxTableBytes = 1024 * 1024;

}  // namespace

std::string tableDigest(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r') {
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            text += '\n';
        } else {
            text += c;
        }
    }
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(text.data()), text.size());
    static const char* const hex = "0123456789abcdef";
    std::string out;
    out.reserve(2 * digest.size());
    for (unsigned char b : digest) {
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

bool sampleGuidelineTables(const std::filesystem::path& programFolder) {
    for (size_t n = 0; n < kSampleDigests.size(); ++n) {
        const BoundedRead read =
            readRegularFile(programFolder / ("vltnoc" + std::to_string(n + 1)), kMaxTableBytes);
        if (read.outcome != BoundedRead::Outcome::Read) return false;
        if (tableDigest(read.bytes) != kSampleDigests[n]) return false;
    }
    return true;
}

}  // namespace velt
