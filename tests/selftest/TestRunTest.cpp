/*
 * Checks the windowless core of a test. recordAnswer is tested for a single word, TestRun for
 * question order, answers and offered variants over a small fixture dictionary, and TestCountdown
 * for the time limit. TestRun takes word indexes, drops those outside the table and writes each
 * answer into the word's counters as soon as it is given.
 */
#include "selftest/core/TestRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "selftest/core/TestCountdown.h"
#include "selftest/core/TestOptions.h"
#include "store/DictionaryImage.h"
#include "support/FixedClock.h"
#include "support/TestDictionary.h"

namespace lq::test {
namespace {

// The counters' upper limit, used both for the saturation cases and as an index far outside the
// table.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

TEST(RecordAnswerTest, CountsAskingAndRightAnswers) {
    struct Case {
        const char* name;
        uint8_t mode;
        const char* chosen;
        int32_t right;
        int32_t tested;
        bool expectedRight;
        int32_t expectedRightCount;
        int32_t expectedTested;
    };
    // Mode 0 compares the choice with the translation and mode 1 with the word itself; the match
    // must be exact, case and length included. Counters at kMax stay there instead of wrapping,
    // while a right count below the limit still rises, 7 to 8.
    const Case cases[] = {
        {"right translation", 0, "Katze", 2, 5, true, 3, 6},
        {"wrong translation", 0, "Hund", 2, 5, false, 2, 6},
        {"word offered in names mode", 0, "cat", 0, 0, false, 0, 1},
        {"right word", 1, "cat", 0, 0, true, 1, 1},
        {"case counts", 0, "katze", 0, 0, false, 0, 1},
        {"prefix is not enough", 0, "Katz", 0, 0, false, 0, 1},
        {"counters at their limit stay", 0, "Katze", kMax, kMax, true, kMax, kMax},
        {"tested at its limit, right below", 0, "Katze", 7, kMax, true, 8, kMax},
    };
    for (const Case& c : cases) {
        WordRecord word = makeWord({"cat", 0, 0, c.right, c.tested, "Katze"});
        EXPECT_EQ(recordAnswer(word, c.mode, c.chosen), c.expectedRight) << c.name;
        EXPECT_EQ(word.rightCount, c.expectedRightCount) << c.name;
        EXPECT_EQ(word.testedCount, c.expectedTested) << c.name;
    }
}

class TestRunTest : public ::testing::Test {
  protected:
    // Two languages of three words each; "dog" and "hound" share a translation.
    Dictionary dictionary = makeDictionary({"English", "German"}, {"Animals"},
                                           {{"cat", 0, 0, 0, 0, "Katze"},
                                            {"dog", 0, 0, 0, 0, "Hund"},
                                            {"hound", 0, 0, 0, 0, "Hund"},
                                            {"Katze", 0, 1, 0, 0, "cat"},
                                            {"Hund", 0, 1, 0, 0, "dog"},
                                            {"Kuh", 0, 1, 0, 0, "cow"}});
    TestRandom random;
    FixedClock clock;
};

TEST_F(TestRunTest, AnswersUpdateTheWordsAndTheTally) {
    dictionary.header.variantCountIndex = 1;  // 2 variant-words
    // Indexes 1, 3 and 2 ask dog, Katze and hound, in that order.
    TestRun run(dictionary, {1, 3, 2}, random, clock);
    ASSERT_EQ(run.questionCount(), 3);

    EXPECT_EQ(run.questionText(), "dog");
    EXPECT_TRUE(run.answer("Hund"));
    EXPECT_EQ(run.questionText(), "Katze");
    EXPECT_FALSE(run.answer("dog"));
    EXPECT_EQ(run.questionText(), "hound");
    EXPECT_TRUE(run.answer("Hund"));  // the text of "dog" is right for "hound" too

    EXPECT_TRUE(run.finished());
    EXPECT_EQ(run.rightAnswers(), 2);
    // An answer after the last question returns false and leaves questionIndex at 3, the question
    // count.
    EXPECT_FALSE(run.answer("Hund"));
    EXPECT_EQ(run.questionIndex(), 3);

    // Only the asked words change: dog and hound are right once each, Katze is tested once but not
    // right, and the other words are untouched.
    const std::vector<std::pair<int32_t, int32_t>> rightAndTested = {{0, 0}, {1, 1}, {1, 1},
                                                                     {0, 1}, {0, 0}, {0, 0}};
    for (std::size_t i = 0; i < dictionary.words.size(); ++i) {
        EXPECT_EQ(dictionary.words[i].rightCount, rightAndTested[i].first) << i;
        EXPECT_EQ(dictionary.words[i].testedCount, rightAndTested[i].second) << i;
    }
}

// Indexes kept while the word table shrank: they are no questions, and asking past the last
// question shows, offers and counts nothing.
TEST_F(TestRunTest, WordsOutsideTheTableAreLeftOutAndAFinishedRunAsksNothing) {
    // With six words, index 6 is one past the end, so 6, -1, kMax and kNoIndex are dropped and
    // only 1 and 3 remain.
    TestRun run(dictionary, {6, 1, -1, kMax, 3, kNoIndex}, random, clock);
    EXPECT_EQ(run.testWords(), (TestWords{1, 3}));
    ASSERT_EQ(run.questionCount(), 2);
    EXPECT_EQ(run.questionWord(), 1);
    EXPECT_TRUE(run.answer("Hund"));
    EXPECT_EQ(run.questionWord(), 3);
    // Word 3, Katze, translates to "cat", so the typed "dog" is wrong but is still counted as
    // tested.
    EXPECT_FALSE(run.answerTyped("dog"));
    ASSERT_TRUE(run.finished());

    EXPECT_EQ(dictionary.words[1].rightCount, 1);
    EXPECT_EQ(dictionary.words[3].testedCount, 1);
    // These bytes, taken after the last answer, show that no later call on the finished run
    // changes the dictionary.
    const std::vector<uint8_t> before = dictionaryBytes(dictionary);
    EXPECT_EQ(run.questionWord(), kNoIndex);
    EXPECT_EQ(run.questionText(), "");
    EXPECT_EQ(run.rightAnswerText(), "");
    EXPECT_TRUE(run.offeredAnswers().empty());
    EXPECT_FALSE(run.answer("Hund"));
    EXPECT_FALSE(run.answerTyped("Hund"));
    EXPECT_EQ(run.givenAnswers().size(), 2u);
    EXPECT_EQ(dictionaryBytes(dictionary), before);

    // A run with no index inside the table is finished from the start.
    TestRun empty(dictionary, {6, 7}, random, clock);
    EXPECT_TRUE(empty.finished());
    EXPECT_EQ(empty.questionText(), "");
}

TEST_F(TestRunTest, OfferedAnswersAreTheVariantsThenTheRightOne) {
    struct Case {
        uint8_t mode;
        int8_t variantCountIndex;
        int32_t question;
        std::vector<std::string> possibleVariants;
        std::string right;
    };
    // Variants come from other words of the question's language, in the field the mode asks for,
    // and a text can repeat: both of cat's companions give "Hund".
    const Case cases[] = {
        {0, 1, 0, {"Hund"}, "Katze"},  // both companions translate to "Hund"
        {1, 1, 4, {"Katze", "Kuh"}, "Hund"},
        {1, 0, 5, {"Katze", "Hund"}, "Kuh"},
    };
    for (const Case& c : cases) {
        dictionary.header.testMode = c.mode;
        dictionary.header.variantCountIndex = c.variantCountIndex;
        TestRun run(dictionary, {c.question}, random, clock);
        const auto answers = run.offeredAnswers();
        // In each case the list holds variantCount plus one entries, with the right answer last.
        ASSERT_EQ(static_cast<int32_t>(answers.size()), variantCount(dictionary.header) + 1);
        EXPECT_EQ(answers.back(), c.right);
        for (std::size_t i = 0; i + 1 < answers.size(); ++i) {
            EXPECT_NE(std::find(c.possibleVariants.begin(), c.possibleVariants.end(), answers[i]),
                      c.possibleVariants.end())
                << answers[i];
        }
    }
}

TEST(TestCountdownTest, RunsFromTheLimitToZeroThenTimesUpOnce) {
    TestCountdown countdown;
    countdown.start(true, 10);
    std::vector<int32_t> shown;
    // Collects every Shown tick; the loop ends on the first tick that is not Shown.
    while (countdown.tick() == TestCountdown::Tick::Shown) {
        shown.push_back(countdown.secondsLeft());
    }
    // A ten second limit shows eleven values, 10 down to 0, so time-up comes on the twelfth tick,
    // and only once.
    EXPECT_EQ(shown, (std::vector<int32_t>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(countdown.secondsLeft(), -1);  // the tick that ended the loop was the time-up
    EXPECT_EQ(countdown.tick(), TestCountdown::Tick::Nothing);
}

TEST(TestCountdownTest, TimeUpIsTheTwelfthTickOfATenSecondLimit) {
    TestCountdown countdown;
    countdown.start(true, 10);
    for (int i = 0; i < 11; ++i) {
        ASSERT_EQ(countdown.tick(), TestCountdown::Tick::Shown) << i;
    }
    EXPECT_EQ(countdown.tick(), TestCountdown::Tick::TimeUp);
}

TEST(TestCountdownTest, WithoutALimitNothingTicks) {
    TestCountdown countdown;
    // Without a limit, the given seconds are ignored: no tick is reported and secondsLeft stays
    // -1.
    countdown.start(false, 60);
    EXPECT_EQ(countdown.tick(), TestCountdown::Tick::Nothing);
    EXPECT_EQ(countdown.secondsLeft(), -1);
}

}  // namespace
}  // namespace lq::test
