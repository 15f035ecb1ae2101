// The indexed run against the plain scans, on many small random dictionaries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>

#include "import/ImportFakes.h"
#include "import/RandomDictionary.h"
#include "import/ReferenceImport.h"
#include "import/core/IndexedDictionary.h"
#include "store/DictionaryImage.h"
#include "store/TextField.h"
#include "support/RecordingReporter.h"

namespace lq::test {
namespace {

// Each seed from 1 to kSeeds builds its own dictionaries, and the trace names the seed, so a
// failure can be run again alone.
constexpr uint32_t kSeeds = 1500;

// One side of the comparison: its own reporter, clock and failing adds.
struct Side {
    // The member is a copy, so both sides start with the same failing call numbers and neither
    // side's calls touch the other's copy.
    explicit Side(const FailingEdits& failures) : edits(failures) {}
    FailingEdits edits;
    RecordingReporter reporter;
    TickingClock clock;
};

// Steps the run in random slices, as the window's clock cuts them, and stops it once
// `wordLimit` words are taken.
void runInSlices(ImportRun& run, int32_t wordLimit, RandomDictionaries& random) {
    while (!run.finished()) {
        // A random slice of at least one word.
        const int32_t slice = 1 + random.below(4);
        const int32_t room = wordLimit - run.wordsTaken();
        // Never steps past the limit: with limit 5, 3 words taken and a slice of 4, the step takes
        // 2 and the run is then stopped, as the reference stops at wordLimit.
        run.step(std::min(slice, room));
        if (slice > room) {
            run.stop();
        }
    }
}

TEST(ImportDifferentialTest, IndexedRunGivesWhatTheScansGive) {
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomDictionaries random(seed);
        // actual starts as a copy of expected, so both runs write into equal dictionaries.
        Dictionary expected = random.dictionary(4, 8, false);
        Dictionary actual = expected;
        // Two runs one after the other, the second on what the first left.
        for (int pass = 0; pass < 2; ++pass) {
            // A fresh source each pass, while expected and actual carry over.
            const Dictionary source = random.dictionary(4, 12, true);
            const ImportOptions options = random.options(source, expected);
            FailingEdits failures;
            // The same adds fail on both sides, since each side copies these failures.
            failures.failingWordAdds = random.callNumbers(7);
            failures.failingThemeAdds = random.callNumbers(7);
            failures.failingLanguageAdds = random.callNumbers(7);
            const auto sourceWords = static_cast<int32_t>(source.words.size());
            // In some seeds the run is cut short at a random word count, to compare stops partway
            // through.
            const int32_t wordLimit = random.oneIn(4) ? random.below(sourceWords + 1) : sourceWords;

            Side reference(failures);
            const ReferenceRun referenceRun =
                referenceImport(source, expected, options, reference.reporter, reference.clock,
                                reference.edits, wordLimit);

            Side indexed(failures);
            ImportRun run(source, actual, options, indexed.reporter, indexed.clock, indexed.edits);
            runInSlices(run, wordLimit, random);

            // Fatal asserts end the seed at the first difference, since the second pass would
            // build on dictionaries that already differ.
            ASSERT_EQ(run.summary(), referenceRun.summary) << "pass " << pass;
            ASSERT_EQ(dictionaryBytes(actual), dictionaryBytes(expected)) << "pass " << pass;
            ASSERT_EQ(indexed.reporter.shown, reference.reporter.shown) << "pass " << pass;
            ASSERT_EQ(run.wordsTaken(), referenceRun.wordsTaken) << "pass " << pass;
            ASSERT_TRUE(isConsistent(actual)) << "pass " << pass;
        }
    }
}

// The first index of every text in a table, found by one pass from index 0, plus a text
// that never occurs.
template <typename Record, std::size_t N>
std::unordered_map<std::string, int32_t> firstIndexes(const RecordTable<Record>& table,
                                                      char (Record::*field)[N]) {
    // Seeded with a text mapped to kNoIndex to check a miss; emplace keeps an existing key, so a
    // text seen again keeps its first index.
    std::unordered_map<std::string, int32_t> first{{"never", kNoIndex}};
    for (std::size_t i = 0; i < table.size(); ++i) {
        first.emplace(fieldText(table[i].*field), static_cast<int32_t>(i));
    }
    return first;
}

void expectLookupsLikeScans(const IndexedDictionary& indexed) {
    const Dictionary& d = indexed.dictionary();
    // Every word text, theme name and language name must be found at the index a scan from 0 would
    // give.
    for (const auto& [text, index] : firstIndexes(d.words, &WordRecord::word)) {
        ASSERT_EQ(indexed.findWord(text), index) << text;
    }
    for (const auto& [name, index] : firstIndexes(d.themes, &ThemeRecord::name)) {
        ASSERT_EQ(indexed.findEntry(Catalog::Themes, name), index) << name;
    }
    for (const auto& [name, index] : firstIndexes(d.languages, &LanguageRecord::name)) {
        ASSERT_EQ(indexed.findEntry(Catalog::Languages, name), index) << name;
    }
}

// A run of random adds, deletes and put-backs, with the lookups checked after each one.
void changeAtRandom(uint32_t seed, bool fewTexts, int changes) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomDictionaries random(seed);
    // With fewTexts the words come from a small set, so the same text recurs often.
    auto randomWord = [&] { return random.numberedWord(fewTexts ? 3 : 400); };
    Dictionary dictionary = random.dictionary(4, 10, false);
    RecordingReporter reporter;
    // The index edits `dictionary` in place, which is why later lines read its size and words
    // directly.
    IndexedDictionary indexed(dictionary, DictionaryEdits::store(), reporter);
    // With many texts, 100 words are added first so the lookups run over a fuller table.
    for (int i = 0; !fewTexts && i < 100; ++i) {
        ASSERT_TRUE(indexed.addWord(randomWord()));
    }
    // A dictionary with no words, used only as a source of theme and language records to add.
    const Dictionary pool = random.dictionary(4, 0, false);
    expectLookupsLikeScans(indexed);
    for (int change = 0; change < changes; ++change) {
        // Read afresh on each change, since adds and deletes change the size.
        const auto words = static_cast<int32_t>(dictionary.words.size());
        const int32_t themes = static_cast<int32_t>(pool.themes.size());
        const int32_t languages = static_cast<int32_t>(pool.languages.size());
        // Cases 2 and 3 both add a word, so adds come twice as often as each other change.
        switch (random.below(6)) {
            case 0:
                if (themes > 0) {
                    indexed.addEntry(pool.themes[random.below(themes)]);
                }
                break;
            case 1:
                if (languages > 0) {
                    indexed.addEntry(pool.languages[random.below(languages)]);
                }
                break;
            case 2:
            case 3:
                ASSERT_TRUE(indexed.addWord(randomWord()));
                break;
            case 4:
                if (words > 0) {
                    ASSERT_TRUE(indexed.deleteWord(random.below(words)));
                }
                break;
            default:
                if (words > 0) {
                    const int32_t index = random.below(words);
                    // A delete followed by a put-back at the same index must restore the
                    // dictionary byte for byte, with the lookups checked while the word is out.
                    const Dictionary before = dictionary;
                    const WordRecord removed = dictionary.words[index];
                    ASSERT_TRUE(indexed.deleteWord(index));
                    expectLookupsLikeScans(indexed);
                    ASSERT_TRUE(indexed.putBackWord(index, removed));
                    ASSERT_EQ(dictionaryBytes(dictionary), dictionaryBytes(before));
                }
                break;
        }
        expectLookupsLikeScans(indexed);
    }
}

// Few texts: every text many times over. Many texts: long probe runs in the hash table.
TEST(IndexedDictionaryTest, LookupsAnswerLikeScansAfterEveryChange) {
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        changeAtRandom(seed, true, 60);
    }
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        changeAtRandom(seed, false, 150);
    }
}

}  // namespace
}  // namespace lq::test
