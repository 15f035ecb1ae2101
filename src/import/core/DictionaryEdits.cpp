/*
 * Forwards each edit to the free store operation of the same name, handing it the recorder these
 * edits were built with, so that whatever the store changes is reported there.
 */
#include "import/core/DictionaryEdits.h"

#include "store/Edits.h"

namespace lq {

bool DictionaryEdits::addWord(Dictionary& dictionary, const WordRecord& word, Reporter& reporter) {
    // The lq:: qualification is needed because an unqualified addWord here would find this member
    // function, not the free store operation.
    return lq::addWord(dictionary, word, reporter, recorder_);
}

bool DictionaryEdits::addLanguage(Dictionary& dictionary, const LanguageRecord& language,
                                  Reporter& reporter) {
    return lq::addLanguage(dictionary, language, reporter, recorder_);
}

bool DictionaryEdits::addTheme(Dictionary& dictionary, const ThemeRecord& theme,
                               Reporter& reporter) {
    return lq::addTheme(dictionary, theme, reporter, recorder_);
}

bool DictionaryEdits::deleteWord(Dictionary& dictionary, int32_t index, Reporter& reporter) {
    return lq::deleteWord(dictionary, index, reporter, recorder_);
}

void DictionaryEdits::replaceWord(Dictionary& dictionary, int32_t index, const WordRecord& word) {
    lq::replaceWord(dictionary, index, word, recorder_);
}

DictionaryEdits& DictionaryEdits::store() {
    // One function-local instance, built on first use and made with a null recorder; runs use it
    // when no edits are passed.
    static DictionaryEdits edits;
    return edits;
}

}  // namespace lq
