#include "selftest/StartTest.h"

#include <utility>

#include "selftest/CTest.h"
#include "selftest/core/TestGeneration.h"

namespace lq {

namespace {

// The asked words as a test finds them, so that what its answers changed can be recorded. An
// index outside the word table names no word: a test counts nothing there, so it is passed over.
class AskedWords {
  public:
    AskedWords(const Dictionary& dictionary, const TestWords& testWords) {
        for (const int32_t index : testWords) {
            if (const WordRecord* word = entryAt(dictionary.words, index)) {
                before_.emplace_back(index, *word);
            }
        }
    }

    DictionaryChange changes(const Dictionary& dictionary) const {
        ChangeRecorder recorder;
        for (const auto& [index, word] : before_) {
            if (const WordRecord* now = entryAt(dictionary.words, index)) {
                recorder.replaced(index, word, *now);
            }
        }
        return recorder.take();
    }

  private:
    std::vector<std::pair<int32_t, WordRecord>> before_;
};

}  // namespace

void startTest(Dictionary& dictionary, TestRandom& random, const Clock& clock, Reporter& reporter,
               QWidget* parent, ChangeLog& log) {
    TestWords testWords;
    if (!prepareTest(dictionary, random, clock, reporter, testWords)) {
        return;
    }
    // A test whose mistakes the learner asks to repeat is followed by one of just those words.
    while (!testWords.empty()) {
        const AskedWords asked(dictionary, testWords);
        CTest dialog(dictionary, std::move(testWords), random, clock, reporter, parent);
        QObject::connect(&dialog, &CTest::answerCounted, [&log] { log.stepUnderWay(); });
        dialog.exec();
        log.addStep("Test answers", asked.changes(dictionary));
        testWords = dialog.wordsToRepeat();
    }
}

}  // namespace lq
