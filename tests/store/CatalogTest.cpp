// Themes and languages seen through one Catalog, and the one check of an index into a table.
#include "store/Catalog.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "store/DictionaryChange.h"
#include "store/DictionaryImage.h"
#include "store/Edits.h"
#include "support/RecordingReporter.h"
#include "support/TestDictionary.h"

namespace lq::test {
namespace {

// The largest int32_t stands for an index far past the end of any table, so it checks that the
// bounds test neither overflows nor wraps round.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// entryAt hands back a pointer into the table, so results are compared by address, and an index
// outside the table must give nullptr rather than a neighbouring entry.
TEST(EntryAtTest, GivesTheEntryInsideTheTableAndNothingOutside) {
    const std::vector<int32_t> words{7, 8, 9};
    struct Case {
        int32_t index;
        const int32_t* expected;
    };
    // In a table of three, 0 and 2 are its first and last entries, 3 is one past the end, and -1
    // and the int32_t minimum are negative.
    const Case cases[] = {{0, &words[0]},  {2, &words[2]},
                          {3, nullptr},    {-1, nullptr},
                          {kMax, nullptr}, {std::numeric_limits<int32_t>::min(), nullptr}};
    for (const Case& c : cases) {
        EXPECT_EQ(entryAt(words, c.index), c.expected) << c.index;
    }
    // In an empty table even index 0 lies outside.
    const std::vector<int32_t> none;
    EXPECT_EQ(entryAt(none, 0), nullptr);

    // On a table that is not const, entryAt gives a pointer through which the entry can be
    // changed.
    Dictionary d = makeDictionary({"English"}, {"Food"}, {{"apple"}});
    WordRecord* apple = entryAt(d.words, 0);
    ASSERT_EQ(apple, &d.words[0]);
    EXPECT_EQ(entryAt(d.words, 1), nullptr);
}

// Each catalog answers for its own table, and an index outside it names nothing.
TEST(CatalogTest, EachCatalogAnswersForItsOwnTable) {
    // "Food" is given twice so that a lookup by a repeated name can be checked, and tea refers to
    // theme 1 and language 0.
    const Dictionary d =
        makeDictionary({"English", "German"}, {"Food", "Drinks", "Food"}, {{"tea", 1, 0}});
    struct Case {
        Catalog catalog;
        std::string_view noun;
        int32_t count;
        std::string_view second;
        std::string_view repeated;  // found at its first index
        int32_t firstOfRepeated;
        int32_t reference;  // of the word
        int32_t filter;
    };
    // Each row holds what one catalog should report for the same dictionary, so both catalogs pass
    // through the same checks below.
    const Case cases[] = {
        {Catalog::Themes, "theme", 3, "Drinks", "Food", 0, 1, d.header.testThemeFilter},
        {Catalog::Languages, "language", 2, "German", "English", 0, 0, d.header.testLanguageFilter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.noun));
        EXPECT_EQ(catalogNoun(c.catalog), c.noun);
        EXPECT_EQ(entryCount(d, c.catalog), c.count);
        EXPECT_EQ(entryName(d, c.catalog, 1), c.second);
        // With "Food" at indexes 0 and 2, findEntry gives the first, 0.
        EXPECT_EQ(findEntry(d, c.catalog, c.repeated), c.firstOfRepeated);
        EXPECT_EQ(findEntry(d, c.catalog, "Snacks"), kNoIndex);
        // wordReference and testFilter give pointers to members, choosing the field of a word or
        // of the header that belongs to the catalog.
        EXPECT_EQ(d.words[0].*wordReference(c.catalog), c.reference);
        EXPECT_EQ(d.header.*testFilter(c.catalog), c.filter);
        // The last index, count - 1, is inside; -1, count and kMax are outside, and entryName
        // gives an empty name for each.
        EXPECT_TRUE(hasEntry(d, c.catalog, c.count - 1));
        for (const int32_t outside : {-1, c.count, kMax}) {
            EXPECT_FALSE(hasEntry(d, c.catalog, outside)) << outside;
            EXPECT_EQ(entryName(d, c.catalog, outside), "") << outside;
        }
        // otherCatalog swaps the two catalogs, so applying it twice gives back the one it started
        // from.
        EXPECT_EQ(otherCatalog(otherCatalog(c.catalog)), c.catalog);
        EXPECT_NE(otherCatalog(c.catalog), c.catalog);
    }
}

// The operations on either catalog are the typed ones: the same dictionary and the same step.
TEST(CatalogTest, OperationsOnACatalogDoWhatTheTypedOnesDo) {
    // Each word refers to a theme and a language, so deleting Drinks or English reaches words that
    // use it.
    const Dictionary start = makeDictionary({"English", "German"}, {"Food", "Drinks"},
                                            {{"tea", 1, 0}, {"bread", 0, 1}, {"milk", 1, 1}});
    struct Case {
        const char* name;
        std::function<void(Dictionary&, Reporter&, ChangeRecorder*)> typed;
        std::function<void(Dictionary&, Reporter&, ChangeRecorder*)> either;
    };
    // Each row pairs a typed operation with the call through a catalog, using the same arguments.
    const Case cases[] = {
        {"add theme",
         [](Dictionary& d, Reporter& r, ChangeRecorder* c) {
             addTheme(d, makeThemeRecord("Snacks"), r, c);
         },
         [](Dictionary& d, Reporter& r, ChangeRecorder* c) {
             addEntry(d, Catalog::Themes, "Snacks", r, c);
         }},
        {"add language",
         [](Dictionary& d, Reporter& r, ChangeRecorder* c) {
             addLanguage(d, makeLanguageRecord("French"), r, c);
         },
         [](Dictionary& d, Reporter& r, ChangeRecorder* c) {
             addEntry(d, Catalog::Languages, "French", r, c);
         }},
        {"rename theme",
         [](Dictionary& d, Reporter&, ChangeRecorder* c) { renameTheme(d, 1, "Tea", c); },
         [](Dictionary& d, Reporter&, ChangeRecorder* c) {
             renameEntry(d, Catalog::Themes, 1, "Tea", c);
         }},
        {"rename language",
         [](Dictionary& d, Reporter&, ChangeRecorder* c) { renameLanguage(d, 0, "British", c); },
         [](Dictionary& d, Reporter&, ChangeRecorder* c) {
             renameEntry(d, Catalog::Languages, 0, "British", c);
         }},
        {"delete theme",
         [](Dictionary& d, Reporter& r, ChangeRecorder* c) { deleteTheme(d, "Drinks", r, c); },
         [](Dictionary& d, Reporter& r, ChangeRecorder* c) {
             deleteEntry(d, Catalog::Themes, "Drinks", r, c);
         }},
        {"delete language",
         [](Dictionary& d, Reporter& r, ChangeRecorder* c) { deleteLanguage(d, "English", r, c); },
         [](Dictionary& d, Reporter& r, ChangeRecorder* c) {
             deleteEntry(d, Catalog::Languages, "English", r, c);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingReporter reporter;
        // Each path works on its own copy of start, so both begin from the same bytes.
        Dictionary typed = start;
        ChangeRecorder typedSteps;
        c.typed(typed, reporter, &typedSteps);
        Dictionary either = start;
        ChangeRecorder eitherSteps;
        c.either(either, reporter, &eitherSteps);
        // This guards against an operation that does nothing, which would let the equality check
        // below pass trivially.
        ASSERT_NE(dictionaryBytes(typed), dictionaryBytes(start));
        EXPECT_EQ(dictionaryBytes(either), dictionaryBytes(typed));
        // The same step, which takes the dictionary back to where it began.
        DictionaryChange change = eitherSteps.take();
        // The two recorders must hold byte-for-byte the same step, not just reach the same
        // dictionary.
        EXPECT_EQ(change.heldBytes(), typedSteps.take().heldBytes());
        change.revert(either);
        EXPECT_EQ(dictionaryBytes(either), dictionaryBytes(start));
        // One reporter serves both paths, so neither may have shown anything.
        EXPECT_TRUE(reporter.shown.empty());
    }
}

}  // namespace
}  // namespace lq::test
