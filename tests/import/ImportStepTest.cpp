// An import run recorded as one step through the edits' recorder: taken back and again, on many
// small random dictionaries, for the import of a dictionary and for the import of a CSV text.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "import/ImportFakes.h"
#include "import/RandomDictionary.h"
#include "import/core/CsvImport.h"
#include "store/ChangeLog.h"
#include "store/DictionaryImage.h"
#include "support/KeptSteps.h"
#include "support/RecordingReporter.h"

namespace lq::test {
namespace {

constexpr uint32_t kSeeds = 1000;

// Takes the change back and again: the bytes from before the run, then those it left.
void expectOneStepBackAndForth(KeptSteps& log, const std::string& stepName, Dictionary& current,
                               const std::vector<uint8_t>& before) {
    const std::vector<uint8_t> after = dictionaryBytes(current);
    if (after == before) {
        return;
    }
    ASSERT_EQ(log.changes.size(), 1u);
    EXPECT_EQ(log.names.front(), stepName);
    DictionaryChange& change = log.changes.front();
    change.revert(current);
    ASSERT_EQ(dictionaryBytes(current), before);
    change.apply(current);
    ASSERT_EQ(dictionaryBytes(current), after);
}

// Overwrites, failed adds (and the words put back after them), new themes and languages: one
// run is one step, and taking it back gives the bytes from before the run.
TEST(ImportStepTest, ARunIsOneStepThatTakesTheDictionaryBackAndForth) {
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomDictionaries random(seed);
        Dictionary current = random.dictionary(4, 10, false);
        const Dictionary source = random.dictionary(4, 12, true);
        ImportOptions options = random.options(source, current);
        options.overwriteExisting = !random.oneIn(3);
        RecordingReporter reporter;
        TickingClock clock;
        KeptSteps log;
        const std::vector<uint8_t> before = dictionaryBytes(current);
        {
            RecordedStep step(log, "Import words");
            FailingEdits failures(step.recorder());
            failures.failingWordAdds = random.callNumbers(6);
            failures.failingThemeAdds = random.callNumbers(6);
            failures.failingLanguageAdds = random.callNumbers(6);
            ImportRun run(source, current, options, reporter, clock, failures);
            run.step(run.totalWords());
            ASSERT_TRUE(log.changes.empty()) << "the step is added when the step goes";
        }
        expectOneStepBackAndForth(log, "Import words", current, before);
    }
}

// Rows whose words, themes and languages come from small pools, so that they meet the words
// and names of a random dictionary; now and then a name is left out.
std::string randomRows(RandomDictionaries& random) {
    const char* const words[] = {"a", "b", "A", "ab", "ba", "c"};
    const char* const names[] = {"", "en", "de", "En", "fr", "a b"};
    std::string text = "word,translation,transcription,theme,language,right,tested,created\n";
    const int32_t rows = random.below(12);
    for (int32_t row = 0; row < rows; ++row) {
        text += std::string(words[random.below(6)]) + ",t" + std::to_string(random.below(3)) +
                ",," + names[random.below(6)] + "," + names[random.below(6)] + ",,,\n";
    }
    return text;
}

// The same for the rows of a CSV text, with the rows refused for a missing name or a word that
// is there already.
TEST(ImportStepTest, ACsvRunIsOneStepThatTakesTheDictionaryBackAndForth) {
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomDictionaries random(seed);
        Dictionary current = random.dictionary(4, 10, false);
        const std::string text = randomRows(random);
        const auto index = [&](std::size_t size) {
            return random.below(static_cast<int32_t>(size) + 2) - 1;
        };
        CsvImportOptions options;
        options.themePlacement = static_cast<Placement>(random.below(3));
        options.targetTheme = index(current.themes.size());
        options.languagePlacement = static_cast<Placement>(random.below(3));
        options.targetLanguage = index(current.languages.size());
        options.overwriteExisting = !random.oneIn(3);
        RecordingReporter reporter;
        TickingClock clock;
        KeptSteps log;
        const std::vector<uint8_t> before = dictionaryBytes(current);
        {
            RecordedStep step(log, "Import words from a CSV file");
            FailingEdits failures(step.recorder());
            failures.failingWordAdds = random.callNumbers(6);
            failures.failingThemeAdds = random.callNumbers(6);
            failures.failingLanguageAdds = random.callNumbers(6);
            CsvImportRun run(text, detectLayout(text), current, options, reporter, clock, failures);
            run.step(std::numeric_limits<int32_t>::max());
            ASSERT_TRUE(run.finished());
            ASSERT_TRUE(log.changes.empty()) << "the step is added when the step goes";
        }
        expectOneStepBackAndForth(log, "Import words from a CSV file", current, before);
    }
}

}  // namespace
}  // namespace lq::test
