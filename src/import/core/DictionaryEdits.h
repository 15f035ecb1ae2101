// The store operations through which an import changes the current dictionary. Each reports
// what it changed to the recorder the edits were made with, the one that the store's operations
// take (store/Edits.h), so that a whole run becomes one step in the undo history; the store's
// own edits record nothing. Tests put an implementation in their place that fails, to prove that
// a run survives a failed add: what it lets through is done and recorded by these.
#pragma once

#include <cstdint>

#include "store/Dictionary.h"
#include "store/DictionaryChange.h"
#include "store/Reporter.h"

namespace lq {

class DictionaryEdits {
  public:
    // Edits that report to `recorder`, or to no one when it is null. The recorder must outlive
    // them.
    explicit DictionaryEdits(ChangeRecorder* recorder = nullptr) : recorder_(recorder) {}
    virtual ~DictionaryEdits() = default;

    // Each is the store operation of the same name (store/Edits.h), given the recorder.
    virtual bool addWord(Dictionary& dictionary, const WordRecord& word, Reporter& reporter);
    virtual bool addLanguage(Dictionary& dictionary, const LanguageRecord& language,
                             Reporter& reporter);
    virtual bool addTheme(Dictionary& dictionary, const ThemeRecord& theme, Reporter& reporter);
    virtual bool deleteWord(Dictionary& dictionary, int32_t index, Reporter& reporter);
    // Overwrites the word at the index; not pure, so that fakes written before it keep building.
    virtual void replaceWord(Dictionary& dictionary, int32_t index, const WordRecord& word);

    // addTheme or addLanguage, as the record's type says.
    bool addEntry(Dictionary& dictionary, const ThemeRecord& theme, Reporter& reporter) {
        return addTheme(dictionary, theme, reporter);
    }
    bool addEntry(Dictionary& dictionary, const LanguageRecord& language, Reporter& reporter) {
        return addLanguage(dictionary, language, reporter);
    }

    // The store's own operations, recording nothing.
    static DictionaryEdits& store();

  private:
    ChangeRecorder* recorder_;
};

}  // namespace lq
