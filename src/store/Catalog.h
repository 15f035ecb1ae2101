// Themes and languages: the two catalogs, tables of named entries (records of one name field)
// that every word refers to by index and that a test may be limited to. Code that handles either
// takes a Catalog; what the two tables differ in is answered here.
#pragma once

#include <cstdint>
#include <string_view>

#include "store/Dictionary.h"
#include "store/TextField.h"

namespace lq {

enum class Catalog : uint8_t { Themes, Languages };

constexpr Catalog kCatalogs[] = {Catalog::Themes, Catalog::Languages};

constexpr Catalog otherCatalog(Catalog catalog) {
    return catalog == Catalog::Themes ? Catalog::Languages : Catalog::Themes;
}

// One `T` for each catalog.
template <typename T>
struct PerCatalog {
    T themes{};
    T languages{};

    T& operator[](Catalog catalog) { return catalog == Catalog::Themes ? themes : languages; }
    const T& operator[](Catalog catalog) const {
        return catalog == Catalog::Themes ? themes : languages;
    }
};

// "theme" or "language".
std::string_view catalogNoun(Catalog catalog);
// Where a word refers to its entry, and where the test options name the one a test is limited to.
int32_t WordRecord::*wordReference(Catalog catalog);
int32_t DictionaryHeader::*testFilter(Catalog catalog);

int32_t entryCount(const Dictionary& dictionary, Catalog catalog);
bool hasEntry(const Dictionary& dictionary, Catalog catalog, int32_t index);
// The name of entry `index`; empty for an index outside the table.
std::string_view entryName(const Dictionary& dictionary, Catalog catalog, int32_t index);
// The first entry whose name equals `name` byte for byte, scanning from index 0; kNoIndex when
// there is none.
int32_t findEntry(const Dictionary& dictionary, Catalog catalog, std::string_view name);

// Calls `visit` with the catalog's table, the ThemeTable or the LanguageTable, and returns what it
// returns: code that needs the record type is written once, as a generic lambda, for both.
template <typename Visit>
decltype(auto) visitTable(Dictionary& dictionary, Catalog catalog, Visit&& visit) {
    return catalog == Catalog::Themes ? visit(dictionary.themes) : visit(dictionary.languages);
}
template <typename Visit>
decltype(auto) visitTable(const Dictionary& dictionary, Catalog catalog, Visit&& visit) {
    return catalog == Catalog::Themes ? visit(dictionary.themes) : visit(dictionary.languages);
}

// The catalog whose table holds `Record`s.
template <typename Record>
constexpr Catalog catalogOf();
template <>
constexpr Catalog catalogOf<ThemeRecord>() {
    return Catalog::Themes;
}
template <>
constexpr Catalog catalogOf<LanguageRecord>() {
    return Catalog::Languages;
}

// A new entry's record named `name`, every other byte clear, as a new record must be.
template <typename Record>
Record namedRecord(std::string_view name) {
    Record record{};
    setFieldText(record.name, name);
    return record;
}

}  // namespace lq
