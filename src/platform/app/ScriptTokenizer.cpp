/*
 * Cuts a script line into words in one pass, steered by two flags: quoted holds between quotes,
 * and inWord holds once a word has begun, even if it has no characters yet.
 */
#include "platform/app/ScriptTokenizer.h"

namespace platform {
namespace {

// A "#" opens a comment at the start of a line or before a blank; glued to
// a path ("#Canvas/Menu") it is a word.
bool IsCommentStart(const std::string& line, std::size_t i, bool firstWord) {
    return firstWord || i + 1 == line.size() || line[i + 1] == ' ' || line[i + 1] == '\t';
}

}  // namespace

std::optional<std::vector<std::string>> ScriptTokenizer::Split(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            // Other backslashes stay as typed, so "a\b" keeps its backslash.
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                word += line[++i];
            } else if (c == '"') {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == '"') {
            // Setting inWord here makes "" an empty word, and lets ab"c d" become the one word abc
            // d.
            quoted = inWord = true;
        } else if (c == '#' && !inWord && IsCommentStart(line, i, words.empty())) {
            // The carriage return counts as a blank, so lines ending in CR LF leave no stray
            // character on the last word.
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) return std::nullopt;
    if (inWord) words.push_back(std::move(word));
    return words;
}

}  // namespace platform
