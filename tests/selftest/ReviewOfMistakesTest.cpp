/*
 * Checks the mistakes review in the test results dialog, and how a running test leads to it.
 * CTestResults is either filled directly through showMistakes or reached by answering a CTest,
 * whose wrong and unanswered words become review rows and, after the repeat button, its
 * wordsToRepeat. Hooks such as readReviewWhenItOpens and whenModalOpens are set up before the
 * answer that ends a test, because the next window opens modally from inside that answer.
 * RepeatedTestTest chains these hooks so that one startTest call runs a test, its repeat and the
 * repeat of that. The fixture dictionary's tested and right counts are then checked against what
 * was asked.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <functional>

#include "selftest/CTestResults.h"
#include "selftest/ResultsReader.h"
#include "selftest/StartTest.h"
#include "selftest/TestDialogFixture.h"
#include "support/GuiHelpers.h"
#include "support/RecordingReporter.h"
#include "ui/TextCodec.h"

namespace lq::test {
namespace {

using ReviewOfMistakesTest = TestDialogFixture;

// Visibility is judged relative to the dialog, so the check also works for a dialog that was never
// shown.
bool reviewVisible(const CTestResults& dialog) {
    return child<QTreeWidget>(&dialog, "mistakesList")->isVisibleTo(&dialog);
}

TEST_F(ReviewOfMistakesTest, ResultsListEveryMistake) {
    CTestResults dialog(1, 3);
    // A nullopt answer stands for a question left unanswered; its row shows "not answered" in
    // italics, while a given answer such as "Hund" is shown plainly.
    dialog.showMistakes({{"cat", QStringLiteral("Hund"), "Katze"}, {"cow", std::nullopt, "Kuh"}});
    EXPECT_TRUE(reviewVisible(dialog));
    EXPECT_EQ(labelText(&dialog, "mistakesLabel"), "Mistakes:");
    const auto* list = child<QTreeWidget>(&dialog, "mistakesList");
    const QTreeWidgetItem* header = list->headerItem();
    EXPECT_EQ((QStringList{header->text(0), header->text(1), header->text(2)}),
              (QStringList{"Question", "Your answer", "Right answer"}));
    EXPECT_EQ(reviewRows(&dialog),
              (std::vector<QStringList>{{"cat", "Hund", "Katze"}, {"cow", "not answered", "Kuh"}}));
    EXPECT_FALSE(list->topLevelItem(0)->font(1).italic());
    EXPECT_TRUE(list->topLevelItem(1)->font(1).italic()) << "not answered reads as a typed text";
    const auto* repeat = child<QPushButton>(&dialog, "repeatButton");
    EXPECT_TRUE(repeat->isVisibleTo(&dialog));
    EXPECT_EQ(repeat->text(), "&Repeat mistakes");
    // Repeat is not the default button, so Enter still ends the dialog as OK does, as
    // RepeatEndsTheResultsWithItsOwnResult checks.
    EXPECT_FALSE(repeat->isDefault());
    EXPECT_FALSE(repeat->icon().isNull());
    EXPECT_TRUE(child<QPushButton>(&dialog, "okButton")->isDefault());
    // Every text of the review can be read in full.
    for (int column = 0; column < 3; ++column) {
        // Each column is at least as wide as its header section's size hint, so no question,
        // answer or heading is cut short.
        EXPECT_GE(list->columnWidth(column), list->header()->sectionSizeHint(column)) << column;
    }
}

TEST_F(ReviewOfMistakesTest, WithoutMistakesTheResultsLookAsBefore) {
    CTestResults plain(10, 10);
    CTestResults reviewed(10, 10);
    // An empty list of mistakes must leave the dialog looking plain: the review, its label and the
    // repeat button stay hidden and the size hint is the same.
    reviewed.showMistakes({});
    for (const CTestResults* dialog : {&plain, &reviewed}) {
        EXPECT_FALSE(reviewVisible(*dialog));
        EXPECT_FALSE(child<QLabel>(dialog, "mistakesLabel")->isVisibleTo(dialog));
        EXPECT_FALSE(child<QPushButton>(dialog, "repeatButton")->isVisibleTo(dialog));
    }
    EXPECT_EQ(plain.sizeHint(), reviewed.sizeHint());
}

TEST_F(ReviewOfMistakesTest, RepeatEndsTheResultsWithItsOwnResult) {
    struct Case {
        const char* name;
        std::function<void(CTestResults&)> leave;
        int result;
    };
    // Each case closes the dialog its own way. Enter gives Accepted because OK is the default
    // button, Escape gives Rejected, and only the repeat button gives RepeatMistakes.
    const Case cases[] = {
        {"repeat", [](CTestResults& d) { clickButton(&d, "repeatButton"); },
         CTestResults::RepeatMistakes},
        {"OK", [](CTestResults& d) { clickButton(&d, "okButton"); }, QDialog::Accepted},
        {"Enter", [](CTestResults& d) { QTest::keyClick(&d, Qt::Key_Return); }, QDialog::Accepted},
        {"Escape", [](CTestResults& d) { QTest::keyClick(&d, Qt::Key_Escape); }, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        CTestResults dialog(0, 1);
        dialog.showMistakes({{"cat", std::nullopt, "Katze"}});
        dialog.show();
        c.leave(dialog);
        EXPECT_FALSE(dialog.isVisible()) << c.name;
        EXPECT_EQ(dialog.result(), c.result) << c.name;
    }
}

TEST_F(ReviewOfMistakesTest, TheTestHandsItsMistakesToTheResults) {
    struct Case {
        const char* name;
        const char* button;
        TestWords wordsToRepeat;
    };
    // Both cases give the same answers and differ only in the button that leaves the results; only
    // repeat fills wordsToRepeat, with the wrong words in the order they were asked.
    const Case cases[] = {
        {"OK", "okButton", {}},
        {"repeat", "repeatButton", {4, 2}},
    };
    for (const Case& c : cases) {
        dictionary = makeDictionary({"English"}, {"Numbers"}, numberedWords(12));
        RecordingReporter reporter;
        // Words 0, 4, 2 and 7 are asked in that order and answered right, wrong, wrong, right, so
        // the review holds the words at 4 and 2, in that order.
        CTest dialog(dictionary, {0, 4, 2, 7}, random, clock, reporter);
        dialog.show();
        answer(dialog, true);
        // The entry's text is read before the wrong answer is given, so the review row can be
        // compared with what the entry held.
        const QString givenForW05 = entry(dialog, false)->text();
        answer(dialog, false);
        const QString givenForW03 = entry(dialog, false)->text();
        answer(dialog, false);
        ShownReview results;
        // Set up before the last answer, because that answer opens the results modally and the
        // hook must already be waiting.
        readReviewWhenItOpens(results, c.button);
        answer(dialog, true);
        EXPECT_TRUE(results.seen) << c.name;
        EXPECT_TRUE(results.reviewShown) << c.name;
        EXPECT_EQ(results.rows, (std::vector<QStringList>{{"w05", givenForW05, "t05"},
                                                          {"w03", givenForW03, "t03"}}))
            << c.name;
        EXPECT_EQ(dialog.wordsToRepeat(), c.wordsToRepeat) << c.name;
    }
}

// Test words outside the table are no questions; words that leave the table while the test runs
// are left out of the review, and the results open all the same.
TEST_F(ReviewOfMistakesTest, WordsOutsideTheTableAreNeitherAskedNorReviewed) {
    dictionary.header.setLimitTestTime(true);
    dictionary.header.timeLimitIndex = 0;  // 10 seconds
    RecordingReporter reporter;
    // Indexes 99 and -1 lie outside the table, so the run keeps only 0, 4, 2 and 7 as its
    // questions.
    CTest dialog(dictionary, {0, 99, 4, -1, 2, 7}, random, clock, reporter);
    clockTimer(dialog)->stop();  // the test gives the seconds itself
    dialog.show();
    EXPECT_EQ(dialog.run().testWords(), (TestWords{0, 4, 2, 7}));
    const QString givenForW01 = entry(dialog, false)->text();
    answer(dialog, false);
    answer(dialog, false);
    dictionary.words.resize(4);  // w05 and w08 leave; w03, asked now, stays
    ShownReview results;
    readReviewWhenItOpens(results);
    // With the timer stopped, each tick() is one second. A ten second limit runs out on the
    // twelfth tick, so 20 ticks are enough; the loop ends early once the dialog closes.
    for (int second = 0; second < 20 && dialog.isVisible(); ++second) {
        dialog.tick();
    }
    EXPECT_TRUE(results.seen);
    // All four asked words count as incorrect: two wrong, w03 unanswered at time-up and the last
    // one never reached. Only words still in the table get a row.
    EXPECT_EQ(results.incorrect, "4");
    EXPECT_EQ(results.rows, (std::vector<QStringList>{{"w01", givenForW01, "t01"},
                                                      {"w03", "not answered", "t03"}}));
}

TEST_F(ReviewOfMistakesTest, AllRightShowsNoReview) {
    RecordingReporter reporter;
    // Both of the first two words are answered right, so the results open with no review and no
    // rows.
    CTest dialog(dictionary, firstWords(2), random, clock, reporter);
    dialog.show();
    answer(dialog, true);
    ShownReview results;
    readReviewWhenItOpens(results);
    answer(dialog, true);
    EXPECT_TRUE(results.seen);
    EXPECT_FALSE(results.reviewShown);
    EXPECT_TRUE(results.rows.empty());
}

// What one test of a run of tests asked, and what its results showed.
struct AskedTest {
    TestWords words;
    QString counter;
    bool typedField = false;
    ShownReview results;
};

// Runs started through startTest, where every test and results window opens modally and is
// answered by a hook set up before it opens.
class RepeatedTestTest : public ReviewOfMistakesTest {
  protected:
    // Picks or types the right answer, or a wrong one (and moves on past the right answer).
    void answerEitherWay(CTest& test, bool right) {
        // In variants mode the shared answer helper picks an offered answer; with typed answers,
        // text goes into the typed field instead.
        if (!dictionary.header.typedAnswers()) {
            answer(test, right);
            return;
        }
        auto* edit = child<QLineEdit>(&test, "typedAnswerEdit");
        // The right text is the displayed translation of the asked word; a wrong answer types
        // "no".
        typeText(edit, right ? displayField(askedWord(test).translation) : QStringLiteral("no"));
        QTest::keyClick(edit, Qt::Key_Return);
        if (!right) {
            // A wrong typed answer needs a second Return to move past the right answer shown after
            // it.
            QTest::keyClick(edit, Qt::Key_Return);
        }
    }

    // Answers the next test window that opens as `rightAnswers` say and leaves its results by
    // `button`; `next` then waits for the window after it.
    void answerNextTest(std::vector<bool> rightAnswers, AskedTest& asked, const char* button,
                        std::function<void()> next = {}) {
        // rightAnswers and next are copied and asked is held by reference, because the hook runs
        // later, when the window actually opens.
        whenModalOpens([=, this, &asked](QWidget* window) {
            auto* test = qobject_cast<CTest*>(window);
            ASSERT_NE(test, nullptr) << window->windowTitle().toStdString();
            asked.words = test->run().testWords();
            asked.counter = digitsOf(*test, "questionCounter");
            asked.typedField = child<QLineEdit>(test, "typedAnswerEdit")->isVisibleTo(test);
            ASSERT_EQ(asked.words.size(), rightAnswers.size());
            for (std::size_t question = 0; question < rightAnswers.size(); ++question) {
                // The results hook is set up just before the last answer, the one that opens the
                // results. next is passed along, so leaving the results sets up the hook for the
                // following test window.
                if (question + 1 == rightAnswers.size()) {
                    readReviewWhenItOpens(asked.results, button, next);
                }
                answerEitherWay(*test, rightAnswers[question]);
            }
        });
    }
};

TEST_F(RepeatedTestTest, RepeatAsksExactlyTheWrongWordsInTheSameMode) {
    for (const bool typed : {false, true}) {
        dictionary = makeDictionary({"English"}, {"Numbers"}, numberedWords(12));
        dictionary.header.setTypedAnswers(typed);
        dictionary.header.testCountIndex = 4;  // 5 questions
        AskedTest first;
        AskedTest repeat;
        AskedTest again;
        // In the first test, questions 2, 4 and 5 are wrong, so the repeat asks those three. In
        // the repeat only the second is wrong, so the third test asks wrongFirst[1] alone;
        // answered right, it is left through OK.
        answerNextTest({true, false, true, false, false}, first, "repeatButton", [&]() {
            answerNextTest({true, false, true}, repeat, "repeatButton",
                           [&]() { answerNextTest({true}, again, "okButton"); });
        });
        RecordingReporter reporter;
        startTest(dictionary, random, clock, reporter, nullptr);

        const std::string mode = typed ? "typed" : "variants";
        ASSERT_EQ(first.words.size(), 5u) << mode;
        EXPECT_EQ(first.results.rows.size(), 3u) << mode;
        const TestWords wrongFirst = {first.words[1], first.words[3], first.words[4]};
        EXPECT_EQ(repeat.words, wrongFirst) << mode;
        EXPECT_EQ(repeat.counter, "01/03") << mode;
        EXPECT_EQ(repeat.typedField, typed) << mode;
        EXPECT_EQ(repeat.results.correct, "2") << mode;
        EXPECT_EQ(repeat.results.incorrect, "1") << mode;
        EXPECT_EQ(again.words, TestWords{wrongFirst[1]}) << mode;
        EXPECT_EQ(again.counter, "01/01") << mode;
        // One right answer out of one leaves nothing to review.
        EXPECT_FALSE(again.results.reviewShown) << mode;
        EXPECT_TRUE(reporter.shown.empty()) << mode;
        // Each asking counted like any test, and in the end every word was answered right once.
        std::vector<int32_t> tested(12, 0);
        std::vector<int32_t> right(12, 0);
        for (const AskedTest* test : {&first, &repeat, &again}) {
            for (const int32_t word : test->words) {
                ++tested[static_cast<std::size_t>(word)];
                // Every asked word ends up answered right exactly once across the three tests, so
                // its expected right count is 1 whichever test that happened in; tested counts
                // every appearance.
                right[static_cast<std::size_t>(word)] = 1;
            }
        }
        EXPECT_EQ(testedCounts(), tested) << mode;
        EXPECT_EQ(rightCounts(), right) << mode;
    }
}

}  // namespace
}  // namespace lq::test
