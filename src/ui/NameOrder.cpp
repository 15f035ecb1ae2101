/*
 * Sorts names ignoring case. Each entry gets a key that packs its first four case-folded UTF-16
 * units into a 64-bit prefix. Keys compare by that prefix, and by full text only on a tie. The
 * sorted keys' item positions then put the entries in order.
 */
#include "ui/NameOrder.h"

#include <algorithm>

namespace lq {

bool lessIgnoringCase(QStringView left, QStringView right) {
    const int order = left.compare(right, Qt::CaseInsensitive);
    // Names that are equal apart from case fall back to a case-sensitive compare, so "Cherry" and
    // "cherry" always come out in one fixed order.
    return order != 0 ? order < 0 : left.compare(right, Qt::CaseSensitive) < 0;
}

// The first four case-folded UTF-16 units, most significant first.
OrderKey orderKey(QStringView text, uint32_t item) {
    uint64_t prefix = 0;
    for (qsizetype i = 0; i < 4; ++i) {
        prefix <<= 16;
        if (i < text.size()) {
            prefix |= text.at(i).toCaseFolded().unicode();
        }
    }
    return {prefix, text, item};
}

void sortKeys(std::vector<OrderKey>& keys) {
    std::sort(keys.begin(), keys.end(), [](const OrderKey& a, const OrderKey& b) {
        return a.prefix != b.prefix ? a.prefix < b.prefix : lessIgnoringCase(a.text, b.text);
    });
}

void sortIgnoringCase(std::vector<NamedIndex>& entries) {
    std::vector<OrderKey> keys;
    keys.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        keys.push_back(orderKey(entries[i].text, static_cast<uint32_t>(i)));
    }
    sortKeys(keys);
    std::vector<NamedIndex> sorted;
    sorted.reserve(entries.size());
    // Entries are moved only after sorting, because each key's text views its entry's string.
    for (const OrderKey& key : keys) {
        sorted.push_back(std::move(entries[key.item]));
    }
    entries = std::move(sorted);
}

}  // namespace lq
