#include "companions/formsbrowser/links.h"

#include <algorithm>
#include <cctype>

#include "companions/download/download.h"
#include "shared/text_file.h"

namespace velt {
namespace {

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string withoutFragment(const std::string& address) {
    return address.substr(0, address.find('#'));
}

bool validUtf8(std::string_view bytes) {
    const size_t n = bytes.size();
    for (size_t i = 0; i < n;) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        size_t more = 0;
        if (c < 0x80)
            more = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            more = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            more = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            more = 3;
        else
            return false;
        if (i + more >= n) return false;
        for (size_t k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) >> 6) != 2) return false;
        i += more + 1;
    }
    return true;
}

}  // namespace

LinkAction classifyLink(const std::string& link, const std::string& page, const std::string& server) {
    if (lower(link).rfind("mailto:", 0) == 0) return LinkAction::OpenOutside;
    const auto target = addressParts(link);
    if (!target) return LinkAction::Ignore;
    if (target->scheme != "http" && target->scheme != "https") return LinkAction::Ignore;
    if (link.find('#') != std::string::npos && withoutFragment(link) == withoutFragment(page))
        return LinkAction::SamePage;
    const auto home = addressParts(server);
    const std::string path = lower(target->path);
    const bool html = endsWith(path, ".htm") || endsWith(path, ".html") || endsWith(path, "/");
    if (home && html && target->scheme == home->scheme && target->host == home->host &&
        target->port == home->port)
        return LinkAction::ShowHere;
    return LinkAction::OpenOutside;
}

std::string pageText(std::string_view bytes) {
    return validUtf8(bytes) ? std::string(bytes) : fromWindows1252(bytes);
}

std::string noticePage(const std::string& line) {
    std::string escaped;
    for (char c : line) {
        if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else if (c == '&')
            escaped += "&amp;";
        else
            escaped.push_back(c);
    }
    return "<html><body><p>" + escaped + "</p></body></html>";
}

}  // namespace velt
