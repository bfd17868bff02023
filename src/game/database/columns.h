#pragma once

#include <string_view>

/// How a record names its columns, once. The functions of tables.h read and write any record from these lists.
///
///     DESIGN_TABLE("Material", COLUMN(Id), COLUMN(Name), COLUMN(SellCoin), COLUMN(Avatar));
///     SAVE_TABLE("Material", COLUMN(Id), COLUMN(Quantity));
///
/// A column goes through its field's getter and setter. The column "Id" of a save table is its key.

#define COLUMN_AS(Field, column) visit(column, &Record::get##Field, &Record::set##Field)
#define COLUMN(Field) COLUMN_AS(Field, #Field)

#define RECORD_TABLE(Table, table, ...)                  \
    struct Table {                                       \
        static constexpr std::string_view kName = table; \
        template <class Record, class Visit>             \
        static void forEachColumn(Visit&& visit) {       \
            (__VA_ARGS__);                               \
        }                                                \
    }

/// The record's table in the game data.
#define DESIGN_TABLE(table, ...) RECORD_TABLE(DesignTable, table, __VA_ARGS__)

/// The record's table in the save.
#define SAVE_TABLE(table, ...) RECORD_TABLE(SaveTable, table, __VA_ARGS__)
