/*
 * Keeps lookup indexes beside a dictionary that changes only through DictionaryEdits: a map from
 * name to first index for themes and for languages, and a word index over the word texts. Every
 * add touches an index only after the edit has succeeded, and deleteWord puts back the index
 * entries it took out when the edit fails, so the indexes keep matching the tables. Overwriting a
 * word is a delete followed by an add, and putBackWord restores the deleted word when that add
 * fails.
 */
#include "import/core/IndexedDictionary.h"

#include <optional>
#include <type_traits>

#include "store/TextField.h"

namespace lq {

IndexedDictionary::IndexedDictionary(Dictionary& dictionary, DictionaryEdits& edits,
                                     Reporter& reporter, std::size_t expectedWordAdds)
    : dictionary_(dictionary),
      edits_(edits),
      reporter_(reporter),
      wordIndex_(dictionary.words, expectedWordAdds) {
    // Existing names are indexed once here; later additions are indexed as they are made.
    indexNames(dictionary_.themes, firstEntry_[Catalog::Themes]);
    indexNames(dictionary_.languages, firstEntry_[Catalog::Languages]);
}

template <typename Record>
void IndexedDictionary::indexNames(const RecordTable<Record>& table, TextMap<int32_t>& firstIndex) {
    // emplace keeps an existing entry, so a repeated name stays with its first index.
    for (std::size_t i = 0; i < table.size(); ++i) {
        firstIndex.emplace(fieldText(table[i].name), static_cast<int32_t>(i));
    }
}

int32_t IndexedDictionary::lookUp(const TextMap<int32_t>& firstIndex, std::string_view text) {
    const auto found = firstIndex.find(text);
    return found == firstIndex.end() ? kNoIndex : found->second;
}

int32_t IndexedDictionary::findEntry(Catalog catalog, std::string_view name) const {
    return lookUp(firstEntry_[catalog], name);
}

int32_t IndexedDictionary::findWord(std::string_view text) const {
    return wordIndex_.first(text);
}

template <typename Record>
int32_t IndexedDictionary::addEntry(const Record& record) {
    constexpr Catalog catalog = catalogOf<Record>();
    if (!edits_.addEntry(dictionary_, record, reporter_)) {
        return kNoIndex;
    }
    // The new record is taken to stand last in its table; emplace keeps an earlier entry with the
    // same name, so a repeated name still finds the first one.
    const int32_t index = entryCount(dictionary_, catalog) - 1;
    firstEntry_[catalog].emplace(fieldText(record.name), index);
    return index;
}

// Instantiated here for both entry records so that other files can link to this template, which is
// defined only in this file.
template int32_t IndexedDictionary::addEntry(const ThemeRecord& record);
template int32_t IndexedDictionary::addEntry(const LanguageRecord& record);

int32_t IndexedDictionary::addNamedEntry(Catalog catalog, std::string_view name) {
    return visitTable(dictionary_, catalog, [&](const auto& table) {
        using Record = typename std::decay_t<decltype(table)>::value_type;
        // The element type of the table that visitTable hands over picks the record type, so
        // namedRecord builds a theme or a language record from the name.
        return addEntry(namedRecord<Record>(name));
    });
}

bool IndexedDictionary::addWord(const WordRecord& word) {
    return addWord(word, wordHash(fieldText(word.word)));
}

bool IndexedDictionary::addWord(const WordRecord& word, uint32_t hash) {
    if (!edits_.addWord(dictionary_, word, reporter_)) {
        return false;
    }
    // The added word stands last, and the given hash saves the index from working it out again.
    wordIndex_.add(static_cast<int32_t>(dictionary_.words.size()) - 1, hash);
    return true;
}

bool IndexedDictionary::deleteWord(int32_t index) {
    // An index outside the table is refused with nothing touched; with an empty table last is -1,
    // so every index is refused.
    const auto last = static_cast<int32_t>(dictionary_.words.size()) - 1;
    if (index < 0 || index > last) {
        return false;
    }
    // The index reads the texts from the records, so both places go while they still hold them.
    wordIndex_.remove(index);
    // With 5 words and index 1, entries 1 and 4 leave the index, and after the delete the former
    // word 4 stands at 1 and is indexed there again.
    if (index != last) {
        wordIndex_.remove(last);
    }
    if (!edits_.deleteWord(dictionary_, index, reporter_)) {
        // A failed delete leaves the table as it was, so both entries go back.
        wordIndex_.add(index);
        if (index != last) {
            wordIndex_.add(last);
        }
        return false;
    }
    if (index != last) {
        wordIndex_.add(index);  // the former last word
    }
    return true;
}

bool IndexedDictionary::putBackWord(int32_t index, const WordRecord& removed) {
    WordTable& words = dictionary_.words;
    const auto size = static_cast<int32_t>(words.size());
    // An index equal to the size means the removed word stood last, so appending it restores the
    // table.
    if (index == size) {
        return addWord(removed);
    }
    if (index < 0 || index > size) {
        return false;
    }
    // The word here is the one deleteWord moved from the end; it is appended again first, so a
    // failure at this point leaves the table as deleteWord left it.
    const WordRecord moved = words[index];
    if (!addWord(moved)) {
        return false;
    }
    // The moved word stands at the end again; its old place gets the removed word's bytes back.
    wordIndex_.remove(index);
    edits_.replaceWord(dictionary_, index, removed);
    wordIndex_.add(index);
    return true;
}

IndexedDictionary::WordStored IndexedDictionary::addOrOverwriteWord(const WordRecord& word,
                                                                    int32_t existing,
                                                                    uint32_t hash) {
    std::optional<WordRecord> replaced;
    if (existing != kNoIndex) {
        // The old record is copied before the delete so that it can be put back.
        replaced = dictionary_.words[static_cast<std::size_t>(existing)];
        if (!deleteWord(existing)) {
            return WordStored::NotStored;  // its failure is shown; adding now would make it twice
        }
    }
    if (addWord(word, hash)) {
        return replaced ? WordStored::Overwritten : WordStored::Added;
    }
    // OutOfMemory is returned whether or not putting the old word back succeeds.
    if (replaced) {
        putBackWord(existing, *replaced);
    }
    return WordStored::OutOfMemory;
}

}  // namespace lq
