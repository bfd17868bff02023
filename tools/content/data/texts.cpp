/*
 * Builds one table from the text files of all languages, with a row for each English key.
 * readTexts turns each file into a map from key to text, which also keeps the line for later
 * messages. compileTexts then walks the English keys, declares them, and compares the other
 * languages with them both ways: for keys they lack and for keys that only they have.
 */
#include "content/data/texts.h"

#include "content/data/words.h"

#include <fmt/format.h>

#include <algorithm>

namespace ferrowick::content {

namespace {

// The name is the base name of the language's file, the column its heading in the table.
struct Language {
    std::string_view name;
    std::string_view column;
};

/// The first is the one that the others are checked against.
constexpr Language kLanguages[] = {
    {"english", "English"}, {"vietnamese", "VietNam"}, {"portuguese", "Portugal"}, {"spanish", "Spain"},
    {"russian", "Russian"}, {"french", "French"},      {"german", "Germany"},      {"polish", "Polish"},
};

using Texts = std::map<std::string, Yaml>;

/// How a text writes the characters that cannot be seen: the line break and the no-break space.
constexpr std::pair<std::string_view, std::string_view> kEscapes[] = {{"\\n", "\n"}, {"~", "\u00A0"}};

std::string unescaped(std::string text) {
    for (const auto& [written, meant] : kEscapes) {
        // The search goes on at the replacement itself, which comes to an end only because no
        // replacement contains its own written form. Keep to that when adding an escape.
        for (std::size_t at = 0; (at = text.find(written, at)) != std::string::npos;)
            text.replace(at, written.size(), meant);
    }
    return text;
}

Texts readTexts(const Source& source, Output& output) {
    Texts texts;
    Location where{source.path};
    for (const std::string& line : split(source.text, "\n")) {
        // Counted before any line is skipped, so that comments and blank lines keep the numbers
        // right.
        ++where.line;
        if (line.empty() || line.starts_with('#'))
            continue;
        // Only the first equals sign divides, so "a = b = c" gives the key "a" and the text "b =
        // c". Without one, the whole line becomes the key and the text stays empty, which the
        // check below refuses.
        const std::size_t equals = std::min(line.find('='), line.size());
        const std::string key(trim(std::string_view(line).substr(0, equals)));
        const std::string text = unescaped(std::string(trim(line.substr(std::min(equals + 1, line.size())))));
        if (key.empty() || key.find(' ') != std::string::npos || text.empty()) {
            output.fail(where, "expected 'key = text'");
            continue;
        }
        // The first entry stays when a key comes again. A repeat with the same text passes, and a
        // new key is merely compared with itself.
        const Yaml& first = texts.try_emplace(key, text, where).first->second;
        if (first.text() != text)
            output.fail(where, fmt::format("'{}' has two different texts", key),
                        fmt::format("also on line {}", first.where().line));
    }
    return texts;
}

/// The conversions of a format in order, such as "%d %g". A percent sign that begins none is plain text.
std::string placeholdersOf(std::string_view text) {
    std::vector<std::string_view> found;
    for (std::size_t start = 0; (start = text.find('%', start)) != std::string_view::npos; ++start) {
        // Digits, dots and l may stand between the percent sign and its letter: "%.2f of %d" gives
        // "%.2f %d", while the sign in "50% off" is followed by a blank and does not count.
        const std::size_t end = text.find_first_not_of("0123456789.l", start + 1);
        if (text.substr(start).starts_with("%%"))
            ++start;
        else if (end != std::string_view::npos && std::string_view("dfgisu").find(text[end]) != std::string_view::npos)
            found.push_back(text.substr(start, end + 1 - start));
    }
    return fmt::to_string(fmt::join(found, " "));
}

} // namespace

Table compileTexts(const SourceList& files, Output& output) {
    std::vector<Texts> languages(std::size(kLanguages));
    // The choice yields the position in kLanguages, so both lists share their indices. A language
    // without a file keeps an empty map, and each English key is then reported as missing from it.
    for (const Source* file : files)
        languages[Yaml(file->baseName(), {file->path}).choice(namesOf(kLanguages), "language")] =
            readTexts(*file, output);

    Table table{"GameLanguage", {"text"}, {"Id"}, {}};
    const Texts& english = languages.front();
    for (std::size_t i = 0; i < languages.size(); ++i) {
        table.columns.emplace_back(kLanguages[i].column);
        for (const auto& [key, text] : languages[i])
            if (!english.contains(key))
                output.fail(text.where(), fmt::format("'{}' has no English text", key));
    }
    for (const auto& [key, original] : english) {
        output.declare(Kind::Text, key, original.where());
        const std::string placeholders = placeholdersOf(original.text());
        // The key is marked as text, so that one such as "7" is not stored as a number.
        Table::Row row{original.where(), {{key, true}}};
        for (std::size_t i = 0; i < languages.size(); ++i) {
            const auto found = languages[i].find(key);
            // The English text stands in for a missing one. The row thus keeps a cell for every
            // column, and the placeholder check does not report the same gap again.
            const Yaml& text = found == languages[i].end() ? original : found->second;
            if (found == languages[i].end())
                output.fail(text.where(), fmt::format("'{}' is missing in text/{}.txt", key, kLanguages[i].name));
            if (placeholdersOf(text.text()) != placeholders)
                output.fail(text.where(),
                            fmt::format("'{}' has the placeholders [{}]", key, placeholdersOf(text.text())),
                            fmt::format("the English text has [{}]", placeholders));
            row.cells.push_back({text.text(), true});
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

} // namespace ferrowick::content
