// Fuzzes the client-file readers (the current layout, the older "VELT00" to "VELT06" and the 1999
// layout) with any bytes. Whatever the reader accepts must survive the writer: written again and
// read back it gives the same values, lists and children, and a password verifier it accepts is one
// of the writer's own kind (never one whose costs could freeze the program).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "affidavit/affidavit_lists.h"
#include "clientfiles/client_file_format.h"
#include "clientfiles/password.h"
#include "shared/text_file.h"

namespace {

void check(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velt;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const clientfile::ReadOutcome first = clientfile::readClientFile(splitLines(fromWindows1252(bytes)));
    if (!first.file) {
        check(!first.problem.empty());
        return 0;
    }

    const std::string& password = first.file->passwordLine();
    check(!clientfile::isVerifier(password) || clientfile::isSoundVerifier(password));

    AffidavitLists lists;
    for (int list = 1; list <= kAffidavitListCount; ++list)
        lists.store(list, first.file->lists[list - 1]);
    std::vector<std::string> written;
    check(static_cast<bool>(
        clientfile::buildClientFile(first.file->head, lists, first.file->children, written)));
    const clientfile::ReadOutcome again =
        clientfile::readClientFile(splitLines(fromWindows1252(toWindows1252(joinLines(written)))));
    check(again.file.has_value());
    for (const clientfile::LineField& field : clientfile::lineTable())
        if (first.file->head[field.line]) check(again.file->head[field.line] == first.file->head[field.line]);
    check(again.file->passwordLine() == first.file->passwordLine());
    check(again.file->lists == first.file->lists);
    check(again.file->children == first.file->children);
    return 0;
}
