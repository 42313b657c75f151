// The cockpit's text files (layouts and scenarios): reading one whole, splitting its lines into
// words, reading numbers, and showing what was read in a message.
#pragma once

#include <string>
#include <vector>

namespace host {

// A file's text, without a leading UTF-8 byte-order mark; or false with
// "<path>: cannot be read: <the system's reason>".
bool read_text_file(const std::string& path, std::string& text, std::string* error);
// The text without a leading UTF-8 byte-order mark.
std::string_view without_byte_order_mark(const std::string& text);
// Splits a line into words; a double-quoted word may hold spaces; '#' starts a comment.
bool split_words(const std::string& line, std::vector<std::string>& words, std::string* error);
// Whole-word number parsing: false unless the word is a number and nothing else.
bool parse_int(const std::string& word, long long& value);
bool parse_real(const std::string& word, double& value);
// A word as a message shows it: in double quotes, unprintable bytes as \xNN, cut after
// `longest` characters with "..." so that a long value does not bury the message.
std::string shown(const std::string& word, size_t longest = 40);
// A module's text (a readout, a sound's path or id) as the log shows it: in double quotes, the
// Western European single-byte characters the modules write (the degree sign is 0xB0) as the
// same characters in UTF-8, other unprintable bytes as \xNN.
std::string shown_in_log(const std::string& text);

}  // namespace host
