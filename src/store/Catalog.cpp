/*
 * Answers each per-catalog question by choosing between the theme and the language variant: the
 * noun, member pointers into word records and header filters, table size and bounds, and name
 * lookup. Any value other than Themes is treated as Languages. Size and name go through
 * visitTable, so one generic lambda serves both record tables.
 */
#include "store/Catalog.h"

namespace lq {

std::string_view catalogNoun(Catalog catalog) {
    return catalog == Catalog::Themes ? "theme" : "language";
}

int32_t WordRecord::*wordReference(Catalog catalog) {
    return catalog == Catalog::Themes ? &WordRecord::themeIndex : &WordRecord::languageIndex;
}

int32_t DictionaryHeader::*testFilter(Catalog catalog) {
    return catalog == Catalog::Themes ? &DictionaryHeader::testThemeFilter
                                      : &DictionaryHeader::testLanguageFilter;
}

int32_t entryCount(const Dictionary& dictionary, Catalog catalog) {
    return visitTable(dictionary, catalog,
                      [](const auto& table) { return static_cast<int32_t>(table.size()); });
}

bool hasEntry(const Dictionary& dictionary, Catalog catalog, int32_t index) {
    // The negative check comes first, so a negative index is refused before the table is counted.
    return index >= 0 && index < entryCount(dictionary, catalog);
}

std::string_view entryName(const Dictionary& dictionary, Catalog catalog, int32_t index) {
    return visitTable(dictionary, catalog, [index](const auto& table) -> std::string_view {
        const auto* entry = entryAt(table, index);
        // entryAt gives null for an index outside the table, so such an index yields an empty name
        // instead of throwing.
        return entry != nullptr ? fieldText(entry->name) : std::string_view();
    });
}

int32_t findEntry(const Dictionary& dictionary, Catalog catalog, std::string_view name) {
    return catalog == Catalog::Themes ? findTheme(dictionary, name)
                                      : findLanguage(dictionary, name);
}

}  // namespace lq
