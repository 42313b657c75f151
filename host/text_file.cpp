/*
 * Reads the cockpit's text files and takes them apart: a file is read whole, its lines are split
 * into words, and words are turned into numbers. The parsers report failure by returning false and
 * leave the caller's value as it was. Both ways of showing text share one quoting routine.
 */
#include "host/text_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace host {

namespace {
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
}

bool read_text_file(const std::string& path, std::string& text, std::string* error) {
    auto fail = [&](const std::string& reason) {
        if (error) *error = path + ": cannot be read: " + reason;
        return false;
    };
    std::error_code ec;
    // Asked first because on some systems a folder opens like a file and fails only when read.
    if (std::filesystem::is_directory(path, ec)) return fail("it is a folder, not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(std::strerror(errno));
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) return fail(std::strerror(errno));
    text = s.str();
    if (text.compare(0, ByteOrderMark.size(), ByteOrderMark) == 0) text.erase(0, ByteOrderMark.size());
    return true;
}

// The view points into the text, which must outlive it and stay unchanged.
std::string_view without_byte_order_mark(const std::string& text) {
    std::string_view view = text;
    if (view.substr(0, ByteOrderMark.size()) == ByteOrderMark) view.remove_prefix(ByteOrderMark.size());
    return view;
}

// On an unterminated quote, the words found before it remain in the list.
bool split_words(const std::string& line, std::vector<std::string>& words, std::string* error) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos) {
                if (error) *error = "unterminated quoted word";
                return false;
            }
            words.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            // A '#' ends a word even without a space: ab#c gives ab. A quote inside a word is an
            // ordinary character.
            size_t end = line.find_first_of(" \t\r#", i);
            if (end == std::string::npos) end = line.size();
            words.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return true;
}

bool parse_int(const std::string& word, long long& value) {
    if (word.empty()) return false;
    char* end = nullptr;
    errno = 0;
    // Base 0 lets the prefix choose: "0x10" is 16, "010" is 8.
    long long v = std::strtoll(word.c_str(), &end, 0);
    // A number out of range sets errno, and leftover characters such as the x in "12x" leave end
    // short of the terminator.
    if (errno || *end) return false;
    value = v;
    return true;
}

bool parse_real(const std::string& word, double& value) {
    if (word.empty()) return false;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(word.c_str(), &end);
    if (errno == ERANGE || *end) return false;
    value = v;
    return true;
}

namespace {

// In double quotes, unprintable bytes as \xNN, the upper half of the single-byte set as UTF-8
// where asked, cut after `longest` characters with "...".
std::string quoted(const std::string& text, size_t longest, bool upper_half_as_utf8) {
    std::string out = "\"";
    size_t kept = 0;
    for (unsigned char c : text) {
        // Counts characters of the input, not the longer escapes; text of exactly the longest
        // length is not cut.
        if (kept == longest) {
            out += "...";
            break;
        }
        ++kept;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (upper_half_as_utf8 && c >= 0xA0) {
            // Two-byte UTF-8: 0xB0 becomes 0xC2 0xB0.
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x20 || c >= 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

}  // namespace

std::string shown(const std::string& word, size_t longest) { return quoted(word, longest, false); }

// With npos as the limit, the text is never cut.
std::string shown_in_log(const std::string& text) { return quoted(text, std::string::npos, true); }

}  // namespace host
