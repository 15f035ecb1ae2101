// Records refer to each other by their index in a table: a word to its theme and language, the
// test options to the theme and language they are limited to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lq {

// The index of no record: a lookup that found nothing, a list entry without a record, and a
// filter that lets every record through.
constexpr int32_t kNoIndex = -1;

// How a list shows the filter that lets every record through.
constexpr std::string_view kAnyFilterText = "< doesn't matter >";

// Whether a record's index passes a filter: the filter lets every record through, or names
// this one.
constexpr bool passesFilter(int32_t filter, int32_t index) {
    return filter == kNoIndex || filter == index;
}

// The one check for an index into a table: the entry of `table` (a record table, a test's list
// of words) at `index`, or nullptr when the index is outside the table. An index kept from earlier
// (a test's question, a mistake in its review) may no longer be inside when it is used; the caller
// passes over such an index instead of asserting with at(), whose exception would cross Qt's
// event loop from a slot.
template <typename Table>
auto entryAt(Table& table, int32_t index) -> decltype(table.data()) {
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) {
        return nullptr;
    }
    return table.data() + index;
}

}  // namespace lq
