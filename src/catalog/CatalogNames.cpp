/*
 * Builds the list for a catalog's picker: each entry's display text paired with its record index,
 * sorted without regard to case. After sorting, the index, not the position, identifies the
 * record.
 */
#include "catalog/CatalogNames.h"

#include "catalog/core/CatalogSide.h"
#include "ui/TextCodec.h"

namespace lq {

std::vector<NamedIndex> catalogEntries(const Dictionary& dictionary, const CatalogSide& side) {
    std::vector<NamedIndex> entries;
    const auto count = entryCount(dictionary, side.catalog);
    entries.reserve(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        entries.push_back({displayText(entryName(dictionary, side.catalog, i)), i});
    }
    sortIgnoringCase(entries);
    return entries;
}

}  // namespace lq
