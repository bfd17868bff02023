/*
 * Reads comma-separated text into a Table. CsvReader consumes the source from the front and keeps
 * the line number in step, so that rows and faults carry their place. readTable takes the first
 * row as the column names and refuses any later row of another width, which lets Table::text use a
 * column's position as an index into the cells.
 */
#include "content/data/tables.h"

#include "content/data/words.h"

#include <fmt/format.h>

#include <algorithm>

namespace ferrowick::content {

namespace {

class CsvReader {
public:
    // The reader only views the text, so the source must outlive it.
    explicit CsvReader(const Source& source) : rest_(source.text), where_{source.path, 1} {}

    std::optional<Table::Row> nextRow() {
        // Comments and blank lines are skipped only where a row begins, so a quoted cell may
        // contain both.
        while (!rest_.empty() && (rest_.starts_with('#') || trim(rest_.substr(0, rest_.find('\n'))).empty())) {
            takeUntil("\n");
            skip('\n');
        }
        if (rest_.empty())
            return std::nullopt;
        Table::Row row{where_, {}};
        // The loop runs once before it looks for a comma, so "a," gives two cells, the second one
        // empty.
        do
            row.cells.push_back({nextCell()});
        while (skip(','));
        skip('\n');
        return row;
    }

private:
    std::string_view takeUntil(std::string_view ends) {
        const std::string_view taken = rest_.substr(0, rest_.find_first_of(ends));
        // A quoted cell can span lines, and these must count too, or later rows would report the
        // wrong line.
        where_.line += static_cast<int>(std::ranges::count(taken, '\n'));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    bool skip(char letter) {
        if (!rest_.starts_with(letter))
            return false;
        where_.line += letter == '\n' ? 1 : 0;
        rest_.remove_prefix(1);
        return true;
    }

    std::string nextCell() {
        const Location start = where_;
        while (skip(' ')) {
        }
        if (!skip('"'))
            return std::string(trim(takeUntil(",\n")));
        std::string text(takeUntil("\""));
        // A doubled quote stands for one. After the opening quote, a ""b""" yields a, then "b,
        // then the last ", and leaves one quote to close the cell.
        for (; rest_.starts_with("\"\""); text += takeUntil("\"")) {
            rest_.remove_prefix(2);
            text += '"';
        }
        // Only blanks may stand between the closing quote and the next comma or line end. The
        // error names the start of the cell, because an unclosed quote runs on to the end of the
        // file.
        if (!skip('"') || !trim(takeUntil(",\n")).empty())
            throw SourceError(start, "a quoted cell does not end properly");
        return text;
    }

    std::string_view rest_;
    Location where_;
};

} // namespace

std::string_view Table::text(const Row& row, std::string_view column) const {
    const auto found = std::ranges::find(columns, column);
    return found == columns.end() ? std::string_view()
                                  : row.cells[static_cast<std::size_t>(found - columns.begin())].text;
}

double Table::number(const Row& row, std::string_view column) const {
    return parseNumber(text(row, column)).value_or(0);
}

Table readTable(const Source& source) {
    CsvReader reader(source);
    const std::optional<Table::Row> header = reader.nextRow();
    if (!header)
        throw SourceError({source.path}, "the line of column names is missing");
    Table table{source.baseName(), header->where, {}, {}};
    for (const Table::Cell& cell : header->cells)
        table.columns.push_back(cell.text);
    while (std::optional<Table::Row> row = reader.nextRow()) {
        if (row->cells.size() != table.columns.size())
            throw SourceError(row->where,
                              fmt::format("{} cells under {} columns", row->cells.size(), table.columns.size()),
                              "a cell that holds a comma needs quotes");
        table.rows.push_back(std::move(*row));
    }
    return table;
}

} // namespace ferrowick::content
