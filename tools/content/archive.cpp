/*
 * Turns an archive into one string of bytes and back. Writer and Reader must agree field by field:
 * numbers are 32-bit words in the byte order of the machine, and a text or list has its length in
 * front, so nothing else marks where a field ends. The format line comes first, which lets unpack
 * refuse another layout before it reads a number.
 */
#include "content/archive.h"

#include <cstdint>
#include <cstring>

namespace ferrowick::content {

namespace {

/// Changes whenever the layout below or the numbering of Kind does.
constexpr std::string_view kFormat = "ferrowick content 2\n";

class Writer {
public:
    void number(std::size_t value) {
        const auto word = static_cast<std::uint32_t>(value);
        bytes.append(reinterpret_cast<const char*>(&word), sizeof word);
    }

    // The text "ab" takes six bytes: the word 2, then the two letters.
    void text(const std::string& value) {
        number(value.size());
        bytes += value;
    }

    void symbols(const std::vector<Symbol>& list) {
        number(list.size());
        for (const Symbol& symbol : list) {
            number(static_cast<std::size_t>(symbol.kind));
            text(symbol.name);
            text(symbol.where.file);
            number(static_cast<std::size_t>(symbol.where.line));
            text(symbol.detail);
        }
    }

    std::string bytes{kFormat};
};

class Reader {
public:
    struct CutShort {};

    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    std::uint32_t number() {
        std::uint32_t word = 0;
        std::memcpy(&word, take(sizeof word).data(), sizeof word);
        return word;
    }

    std::string text() { return std::string(take(number())); }

    std::vector<Symbol> symbols() {
        std::vector<Symbol> list;
        // Braces evaluate their items from left to right, so the fields are read in the order they
        // were written.
        for (std::uint32_t left = number(); left > 0; --left)
            list.push_back({static_cast<Kind>(number()), text(), {text(), static_cast<int>(number())}, text()});
        return list;
    }

private:
    std::string_view take(std::size_t count) {
        // Checked before anything is taken, so a damaged length cannot lead past the end of the
        // bytes.
        if (count > rest_.size())
            throw CutShort{};
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    std::string_view rest_;
};

} // namespace

std::string pack(const Archive& archive) {
    Writer out;
    out.number(archive.size());
    for (const auto& [name, record] : archive) {
        out.text(name);
        out.text(record.hash);
        out.number(record.output.files.size());
        for (const auto& [path, bytes] : record.output.files) {
            out.text(path);
            out.text(bytes);
        }
        out.symbols(record.output.declarations);
        out.symbols(record.output.references);
    }
    // A member of a local object is not moved by a plain return; without the move all the bytes
    // would be copied.
    return std::move(out.bytes);
}

Archive unpack(std::string_view bytes) {
    if (!bytes.starts_with(kFormat))
        return {};
    try {
        Reader in(bytes.substr(kFormat.size()));
        Archive archive;
        for (std::uint32_t records = in.number(); records > 0; --records) {
            JobRecord& record = archive[in.text()];
            record.hash = in.text();
            for (std::uint32_t files = in.number(); files > 0; --files) {
                // The path is read in a statement of its own, because an assignment evaluates its
                // right side first and would take the path for the contents.
                const std::string path = in.text();
                record.output.files[path] = in.text();
            }
            record.output.declarations = in.symbols();
            record.output.references = in.symbols();
        }
        return archive;
    } catch (const Reader::CutShort&) {
        return {};
    }
}

} // namespace ferrowick::content
