/*
 * Holds one test over the words named by a list of indexes. Indexes outside the word table are
 * dropped at the start, then questionIndex_ steps through the rest. For each question it gives the
 * question and answer text in the header's test mode, draws the offered answers with the help of
 * companions_, and records each answer before moving on. An answer is counted on the word's
 * testedCount and rightCount, and also in rightAnswers_ and givenAnswers_. Past the last question,
 * questionWord gives kNoIndex, and each method that checks for a missing current word returns an
 * empty result or false.
 */
#include "selftest/core/TestRun.h"

#include <limits>
#include <utility>
#include <vector>

#include "selftest/core/TestOptions.h"
#include "selftest/core/TypedAnswers.h"

namespace lq {

namespace {

// The counter stops at the int32_t maximum rather than overflowing, so a much-tested word keeps
// its highest count.
void countUp(int32_t& counter) {
    if (counter < std::numeric_limits<int32_t>::max()) {
        ++counter;
    }
}

void countAnswer(WordRecord& word, bool right) {
    countUp(word.testedCount);
    if (right) {
        countUp(word.rightCount);
    }
}

// The test words that name a word of the table, in their order.
TestWords wordsInTable(const WordTable& words, TestWords testWords) {
    // The indexes are filtered once, at construction, so every question of the run names a word
    // that was present at the start.
    std::erase_if(testWords, [&words](int32_t index) { return entryAt(words, index) == nullptr; });
    return testWords;
}

}  // namespace

bool recordAnswer(WordRecord& word, uint8_t testMode, std::string_view chosenText) {
    // An offered answer must match the stored answer byte for byte; the leniency settings apply
    // only to typed answers.
    const bool right = chosenText == answerText(word, testMode);
    countAnswer(word, right);
    return right;
}

// companions_ is built from testWords_ after filtering, which holds only if testWords_ is declared
// before companions_ in the class.
TestRun::TestRun(Dictionary& dictionary, TestWords testWords, TestRandom& random,
                 const Clock& clock)
    : dictionary_(dictionary),
      testWords_(wordsInTable(dictionary.words, std::move(testWords))),
      companions_(dictionary.words, testWords_),
      random_(random),
      clock_(clock) {}

int32_t TestRun::questionWord() const {
    // Once every question has been answered, questionIndex_ is past the end and this gives
    // kNoIndex.
    const int32_t* word = entryAt(testWords_, questionIndex_);
    return word != nullptr ? *word : kNoIndex;
}

WordRecord* TestRun::currentWord() {
    return entryAt(dictionary_.words, questionWord());
}

const WordRecord* TestRun::currentWord() const {
    return entryAt(dictionary_.words, questionWord());
}

std::string_view TestRun::questionText() const {
    const WordRecord* word = currentWord();
    return word != nullptr ? lq::questionText(*word, dictionary_.header.testMode)
                           : std::string_view();
}

std::string_view TestRun::rightAnswerText() const {
    const WordRecord* word = currentWord();
    return word != nullptr ? lq::answerText(*word, dictionary_.header.testMode)
                           : std::string_view();
}

std::vector<std::string> TestRun::offeredAnswers() {
    const WordRecord* word = currentWord();
    if (word == nullptr) {
        return {};
    }
    const auto& words = dictionary_.words;
    const uint8_t mode = dictionary_.header.testMode;
    std::vector<std::string> answers;
    // The wrong answers are drawn afresh on each call, so a caller must keep the returned vector
    // for as long as it refers to these answers.
    const auto variants =
        drawVariants(static_cast<int32_t>(words.size()), companions_.companionsOf(questionWord()),
                     variantCount(dictionary_.header), random_, clock_);
    for (const int32_t variant : variants) {
        answers.emplace_back(answerText(words[static_cast<std::size_t>(variant)], mode));
    }
    // The right answer is always added last, so it is among the offered answers whatever was
    // drawn; any display order is up to the caller.
    answers.emplace_back(answerText(*word, mode));
    return answers;
}

bool TestRun::answer(std::string_view chosenText) {
    WordRecord* word = currentWord();
    if (word == nullptr) {
        return false;
    }
    // recordAnswer counts on the word itself, and record counts in the run and moves it to the
    // next question.
    return record(chosenText, recordAnswer(*word, dictionary_.header.testMode, chosenText));
}

bool TestRun::answerTyped(std::string_view typedText) {
    WordRecord* word = currentWord();
    if (word == nullptr) {
        return false;
    }
    // A typed answer is judged by isRightTypedAnswer, which gets the header with its leniency
    // settings.
    const bool right = isRightTypedAnswer(dictionary_.header, *word, typedText);
    countAnswer(*word, right);
    return record(typedText, right);
}

bool TestRun::record(std::string_view given, bool right) {
    if (right) {
        ++rightAnswers_;
    }
    // The answer is kept exactly as given, and the index moves only after that, so the run is on
    // the next question by the time this returns.
    givenAnswers_.push_back({std::string(given), right});
    ++questionIndex_;
    return right;
}

}  // namespace lq
