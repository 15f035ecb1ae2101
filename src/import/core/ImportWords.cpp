/*
 * Drives a merge of one dictionary's words into another, one slice per step call. Each source word
 * is filtered, its theme and language are placed by name or by the chosen target, and the copy is
 * added or overwrites a word with the same text through IndexedDictionary, which keeps its name
 * and word indexes in step with the edits. The summary grows as words and entries are stored, and
 * finish shows it once, either on the step that takes the last word or when stop is called.
 */
#include "import/core/ImportWords.h"

#include <cstdio>

#include "store/TextField.h"

namespace lq {

namespace {

// How many source words ahead the word index is asked to have a slot ready.
constexpr int32_t kLookAhead = 8;

// Narrows the table's size to the int32_t that the run counts in.
template <typename Record>
int32_t tableSize(const RecordTable<Record>& table) {
    return static_cast<int32_t>(table.size());
}

}  // namespace

std::string importSummaryText(const ImportSummary& summary, const Dictionary& current) {
    // snprintf cuts the notice to fit this buffer rather than write past it.
    char text[512];
    std::snprintf(
        text, sizeof text,
        "Total words added:\t%4i (now %ld), overwritten: %i\n"
        "Total themes added:\t%4i (now %ld)\n"
        "Total languages added:\t%4i (now %ld)%s",
        summary.wordsAdded, static_cast<long>(current.words.size()), summary.wordsOverwritten,
        summary.themesAdded, static_cast<long>(current.themes.size()), summary.languagesAdded,
        static_cast<long>(current.languages.size()),
        summary.allocationFailed ? "\n( Attention: memory allocation errors encounered )" : "");
    return text;
}

// The word index is sized for as many adds as the source has words, since each source word leads
// to at most one addWord.
ImportRun::ImportRun(const Dictionary& source, Dictionary& current, const ImportOptions& options,
                     Reporter& reporter, const Clock& clock, DictionaryEdits& edits)
    : source_(source),
      current_(current, edits, reporter, source.words.size()),
      options_(options),
      reporter_(reporter),
      clock_(clock),
      totalWords_(tableSize(source.words)) {}

bool ImportRun::step(int32_t wordCount) {
    // The loop also stops at the end of the source, so a count larger than what remains takes only
    // what is left, and a count of zero or less takes nothing.
    for (int32_t taken = 0; taken < wordCount && !finished_ && nextWord_ < totalWords_; ++taken) {
        // Hints the index about the word kLookAhead places ahead: with 100 source words, taking
        // word 91 hints word 99, and from word 92 on nothing is hinted because 92 + 8 is not below
        // 100.
        if (nextWord_ + kLookAhead < totalWords_) {
            current_.prefetchWord(fieldText(source_.words[nextWord_ + kLookAhead].word));
        }
        importWord(source_.words[nextWord_]);
        ++nextWord_;
    }
    // Finishing here shows the summary on the step that takes the last word, and an empty source
    // finishes on its first step.
    if (!finished_ && nextWord_ >= totalWords_) {
        finish();
    }
    return finished_;
}

void ImportRun::stop() {
    // The guard keeps the summary from being shown a second time.
    if (!finished_) {
        finish();
    }
}

void ImportRun::finish() {
    finished_ = true;
    reporter_.showInformation(importSummaryText(summary_, current_.dictionary()));
}

void ImportRun::importWord(const WordRecord& sourceWord) {
    // A word that refers outside the source's tables is dropped here, before its references are
    // used as indexes below.
    if (!passesFilters(sourceWord) || !refersInsideSource(sourceWord)) {
        return;
    }
    // Both catalogs are matched by name up front because placing one catalog needs to know whether
    // the other found a match.
    PerCatalog<int32_t> matched;
    for (const Catalog catalog : kCatalogs) {
        matched[catalog] = current_.findEntry(
            catalog, entryName(source_, catalog, sourceWord.*wordReference(catalog)));
    }
    // Themes are placed before languages, so a theme added here stays even when the language then
    // finds no place and the word is left out.
    const int32_t theme = place(Catalog::Themes, sourceWord, matched);
    if (theme == kNoIndex) {
        return;
    }
    const int32_t language = place(Catalog::Languages, sourceWord, matched);
    if (language == kNoIndex) {
        return;
    }
    addOrOverwrite(importedCopy(sourceWord, theme, language));
}

bool ImportRun::passesFilters(const WordRecord& sourceWord) const {
    return passesFilter(options_.themeFilter, sourceWord.themeIndex) &&
           passesFilter(options_.languageFilter, sourceWord.languageIndex);
}

bool ImportRun::refersInsideSource(const WordRecord& sourceWord) const {
    // A validated load never yields anything else; a word that points outside is left out.
    return hasEntry(source_, Catalog::Themes, sourceWord.themeIndex) &&
           hasEntry(source_, Catalog::Languages, sourceWord.languageIndex);
}

int32_t ImportRun::place(Catalog catalog, const WordRecord& sourceWord,
                         const PerCatalog<int32_t>& matched) {
    switch (placementOf(options_, catalog)) {
        case Placement::IntoExisting: {
            // A target outside the table would break the word's reference; such a word has no
            // place to go.
            const int32_t target = targetOf(options_, catalog);
            return hasEntry(current_.dictionary(), catalog, target) ? target : kNoIndex;
        }
        case Placement::Skip:
            // The match, or kNoIndex, which leaves the word out.
            return matched[catalog];
        case Placement::AddNew: {
            if (matched[catalog] != kNoIndex) {
                return matched[catalog];
            }
            // An AddNew column adds nothing for a word that the other column skips.
            const Catalog other = otherCatalog(catalog);
            // With themes on AddNew and languages on Skip, a word whose theme and language both
            // lack a match adds no theme; had its language matched, the theme would be added.
            if (matched[other] == kNoIndex && placementOf(options_, other) == Placement::Skip) {
                return kNoIndex;
            }
            // The source's record as it is, every byte of it.
            const auto sourceEntry = static_cast<std::size_t>(sourceWord.*wordReference(catalog));
            // visitTable hands over the catalog's typed table, and the current dictionary appends
            // the record and indexes its name, giving kNoIndex when the add fails.
            const int32_t added = visitTable(source_, catalog, [&](const auto& table) {
                return current_.addEntry(table[sourceEntry]);
            });
            // Only a successful add is counted; a failed one leaves the word without a place.
            if (added != kNoIndex) {
                ++entriesAdded(summary_, catalog);
            }
            return added;
        }
    }
    // A Placement value outside the three listed gives the word no place.
    return kNoIndex;
}

WordRecord ImportRun::importedCopy(const WordRecord& sourceWord, int32_t theme,
                                   int32_t language) const {
    WordRecord copy = sourceWord;
    copy.themeIndex = theme;
    copy.languageIndex = language;
    // Apart from the two places, only the test counts and the creation time can differ from the
    // source word, each kept only when the options say so.
    if (!options_.keepTestData) {
        copy.rightCount = 0;
        copy.testedCount = 0;
    }
    if (!options_.keepCreationDate) {
        copy.created = clock_.localTime();
    }
    return copy;
}

void ImportRun::addOrOverwrite(const WordRecord& copy) {
    const std::string_view text = fieldText(copy.word);
    // The text is hashed once, and the same hash serves both the lookup and the add.
    const uint32_t hash = IndexedDictionary::wordHash(text);
    const int32_t existing = current_.findWord(text, hash);
    // A word with the same text is left as it is unless overwriting is on, and nothing is counted.
    if (existing != kNoIndex && !options_.overwriteExisting) {
        return;
    }
    countStoredWord(current_.addOrOverwriteWord(copy, existing, hash), summary_);
}

}  // namespace lq
