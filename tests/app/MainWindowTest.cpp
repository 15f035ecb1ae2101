/*
 * Checks the main window's visible state through the shared fixture. It covers which controls are
 * enabled for empty and filtered dictionaries, and the menu bar's commands and mnemonics. It
 * covers case-insensitive order in every list, with the "< doesn't matter >" entry first in
 * filters, and the counter's width. It also covers reselecting the first word after each refresh,
 * how the theme, language and knowledge filters combine, and where help and about links lead.
 * Tests build dictionaries with makeDictionary, drive widgets by object name and read opened links
 * from the fixture's openedUrls.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "app/MainWindowFixture.h"

namespace lq::test {
namespace {

using MainWindowTest = MainWindowFixture;

// The first entry of every filter list; choosing it lifts that filter.
const QString kAny = "< doesn't matter >";

// The controls a refresh enables or disables together.
const char* const kWordControls[] = {"wordThemeList",   "wordLanguageList",  "wordList",
                                     "translationEdit", "transcriptionEdit", "infoButton",
                                     "deleteButton",    "renameButton"};
// In these tests the filter lists are disabled only when the dictionary has no words. A filter
// that lets nothing through leaves them enabled.
const char* const kFilterLists[] = {"themeFilterList", "languageFilterList", "knowledgeFilterList"};

Dictionary fruit() {
    return makeDictionary({"English", "German"}, {"Food", "animals"},
                          {{.word = "cherry", .translation = "Kirsche"},
                           {.word = "apple", .translation = "Apfel", .transcription = "ˈæpəl"},
                           {.word = "Banana", .theme = 1, .language = 1}});
}

TEST_F(MainWindowTest, WindowWithoutWordsDisablesItsListsAndOffersNewOnlyWithBothTables) {
    struct Case {
        std::vector<std::string> languages;
        std::vector<std::string> themes;
        bool newEnabled;
    };
    // New needs at least one language and at least one theme. The word controls stay disabled in
    // every case, because there are no words.
    const Case cases[] = {
        {{}, {}, false},
        {{"English"}, {}, false},
        {{}, {"Animals"}, false},
        {{"English"}, {"Animals"}, true},
    };
    for (const Case& c : cases) {
        open(makeDictionary(c.languages, c.themes, {}));
        for (const char* name : kWordControls) {
            EXPECT_FALSE(child<QWidget>(name)->isEnabled()) << name;
        }
        for (const char* name : kFilterLists) {
            EXPECT_FALSE(combo(name)->isEnabled()) << name;
            // With no words, each filter list holds only the "< doesn't matter >" entry, even when
            // themes or languages exist.
            EXPECT_EQ(entries(combo(name)), QStringList{kAny}) << name;
        }
        EXPECT_EQ(counter(), "0 of 0");
        EXPECT_EQ(button("newButton")->isEnabled(), c.newEnabled)
            << c.languages.size() << " languages, " << c.themes.size() << " themes";
    }
}

TEST_F(MainWindowTest, MenuBarHoldsEveryCommandWithItsMnemonic) {
    open(fruit());
    EXPECT_EQ(window->windowTitle(), "Lexiquill");
    struct Case {
        const char* action;
        QString text;
        bool enabled;
    };
    const Case cases[] = {
        {"actionThemes", "&Themes...", true},
        {"actionLanguages", "&Languages...", true},
        {"actionImportWords", "Import &words...", true},
        {"actionExportWordsCsv", "Export words to a &CSV file...", true},
        {"actionImportWordsCsv", "Import words from a CS&V file...", true},
        {"actionReport", "&Report...", true},
        {"actionInformation", "&Information...", true},
        {"actionOptions", "&Options...", true},
        {"actionExit", "E&xit", true},
        {"actionUndo", "&Undo", false},
        {"actionRedo", "&Redo", false},
        {"actionTest", "&Test!", true},
        {"actionHelp", "&Help...", true},
        {"actionHowToUse", "How to &use...", true},
        {"actionAbout", "&About...", true},
    };
    for (const Case& c : cases) {
        const auto* action = child<QAction>(c.action);
        ASSERT_NE(action, nullptr) << c.action;
        EXPECT_EQ(action->text(), c.text);
        EXPECT_EQ(action->isEnabled(), c.enabled) << c.action;
    }
    auto* bar = child<QMenuBar>("menuBar");
    QStringList onBar;
    for (const QAction* action : bar->actions()) {
        onBar << action->text();
    }
    // The top bar holds File, Edit and Test! only; Help sits apart in a corner menu bar, checked
    // next.
    EXPECT_EQ(onBar, QStringList({"&File", "&Edit", "&Test!"}));
    // "&Help" sits in the bar's right-hand corner.
    auto* helpBar = qobject_cast<QMenuBar*>(bar->cornerWidget(Qt::TopRightCorner));
    ASSERT_NE(helpBar, nullptr);
    ASSERT_EQ(helpBar->actions().size(), 1);
    EXPECT_EQ(helpBar->actions().front()->text(), "&Help");
    QStringList file;
    for (const QAction* action : child<QMenu>("fileMenu")->actions()) {
        // Separators are written as "-", so the expected list shows where the File menu's groups
        // split.
        file << (action->isSeparator() ? "-" : action->text());
    }
    EXPECT_EQ(file,
              QStringList({"&Themes...", "&Languages...", "-", "Import &words...",
                           "Export words to a &CSV file...", "Import words from a CS&V file...",
                           "&Report...", "-", "&Information...", "&Options...", "-", "E&xit"}));
}

TEST_F(MainWindowTest, ListsSortIgnoringCaseWithDoesntMatterFirst) {
    // The names would sort differently if case counted. Case-sensitively, "Animals" would precede
    // "_misc", but folded to "animals" it follows, since "_" sorts before lowercase letters. "1st"
    // checks that digits come before letters.
    open(makeDictionary({"russian", "English", "1st"}, {"zoo", "Animals", "_misc", "birds"},
                        {{"cherry"}, {"apple"}, {"Banana"}}));
    EXPECT_EQ(listedWords(), QStringList({"apple", "Banana", "cherry"}));
    EXPECT_EQ(selectedWord(), "apple");
    EXPECT_EQ(entries(combo("themeFilterList")),
              QStringList({kAny, "_misc", "Animals", "birds", "zoo"}));
    EXPECT_EQ(entries(combo("wordThemeList")), QStringList({"_misc", "Animals", "birds", "zoo"}));
    EXPECT_EQ(entries(combo("languageFilterList")),
              QStringList({kAny, "1st", "English", "russian"}));
    EXPECT_EQ(entries(combo("wordLanguageList")), QStringList({"1st", "English", "russian"}));
    // The knowledge list keeps its fixed band order rather than an alphabetical one.
    EXPECT_EQ(entries(combo("knowledgeFilterList")),
              QStringList({kAny, "wasn't tested", "unknown (0-25%)", "badknown (25-50%)",
                           "wellknown (50-75%)", "goodknown (75-100%)", "100%-known (100%)"}));
    for (const char* name : kFilterLists) {
        EXPECT_EQ(combo(name)->currentText(), kAny) << name;
    }
}

// Eight digits of shown and of all words fit whole, however the window is laid out.
TEST_F(MainWindowTest, WordCounterShowsEightDigitsOfEightDigitsWhole) {
    open(makeDictionary({"English"}, {"Animals"}, {{"apple"}}));
    auto* counter = child<QLineEdit>("wordCounter");
    window->show();
    // Shrinking to the minimum size hint gives the tightest layout, so the width check also holds
    // for any larger window.
    window->resize(window->minimumSizeHint());
    QApplication::processEvents();
    const QString longest = "88888888 of 88888888";
    EXPECT_GE(counter->width(), counter->fontMetrics().horizontalAdvance(longest) + 4);
    window->hide();
}

TEST_F(MainWindowTest, FirstWordIsSelectedAfterEveryRefresh) {
    open(fruit());
    EXPECT_EQ(selectedWord(), "apple");
    EXPECT_EQ(edit("translationEdit")->text(), "Apfel");
    EXPECT_EQ(edit("transcriptionEdit")->text(), QString::fromUtf8("ˈæpəl"));

    // Each refresh path must drop the selection of "cherry" and reselect the first listed word.
    // The paths are a direct refilter, a full reset, and a choice in either filter list, even one
    // that picks the entry already shown.
    const std::vector<std::pair<const char*, std::function<void()>>> refreshes = {
        {"RefilterWords", [&] { window->RefilterWords(); }},
        {"ResetView", [&] { window->ResetView(); }},
        {"knowledge filter", [&] { choose("knowledgeFilterList", "wasn't tested"); }},
        {"theme filter", [&] { choose("themeFilterList", kAny); }},
    };
    for (const auto& [name, refresh] : refreshes) {
        // "cherry" is selected first, so a selection that survived the refresh would show as a
        // failure.
        selectWord("cherry");
        ASSERT_EQ(edit("translationEdit")->text(), "Kirsche");
        refresh();
        EXPECT_EQ(listedWords(), QStringList({"apple", "Banana", "cherry"})) << name;
        EXPECT_EQ(selectedWord(), "apple") << name;
        EXPECT_EQ(edit("translationEdit")->text(), "Apfel") << name;
    }
}

TEST_F(MainWindowTest, SelectedWordShowsItsThemeAndLanguage) {
    open(fruit());
    selectWord("Banana");
    EXPECT_EQ(combo("wordThemeList")->currentText(), "animals");
    EXPECT_EQ(combo("wordLanguageList")->currentText(), "German");
    selectWord("cherry");
    EXPECT_EQ(combo("wordThemeList")->currentText(), "Food");
    EXPECT_EQ(combo("wordLanguageList")->currentText(), "English");
}

// 40 words: 12 in theme "Verbs" (4 of them German), 28 in "Nouns" (10 German).
Dictionary fortyWords() {
    std::vector<WordSpec> words;
    for (int i = 0; i < 40; ++i) {
        const bool verb = i < 12;
        // Among the verbs, i from 0 to 3 are German (4). Among the nouns, i from 12 to 21 are
        // German (10), giving 14 German words in all.
        const bool german = verb ? i < 4 : i < 22;
        words.push_back(
            {.word = "w" + std::to_string(i), .theme = verb ? 1 : 0, .language = german ? 1 : 0});
    }
    return makeDictionary({"English", "German"}, {"Nouns", "Verbs"}, words);
}

TEST_F(MainWindowTest, FiltersNarrowTheListAndEachKeepsTheOthers) {
    open(fortyWords());
    EXPECT_EQ(counter(), "40 of 40");
    struct Step {
        const char* list;
        QString entry;
        QString counter;
    };
    // Each step keeps the other filter. Verbs alone give 12, and Verbs with German give 4. German
    // alone gives 4 + 10 = 14, no filter gives 40, and Nouns alone give 28.
    const Step steps[] = {
        {"themeFilterList", "Verbs", "12 of 40"}, {"languageFilterList", "German", "4 of 40"},
        {"themeFilterList", kAny, "14 of 40"},    {"languageFilterList", kAny, "40 of 40"},
        {"themeFilterList", "Nouns", "28 of 40"},
    };
    for (const Step& step : steps) {
        choose(step.list, step.entry);
        EXPECT_EQ(counter(), step.counter) << step.list << " " << step.entry.toStdString();
        // The number before " of " must match the rows actually listed.
        EXPECT_EQ(listedWords().size(), step.counter.split(' ').front().toInt());
    }
}

TEST_F(MainWindowTest, FiltersThatLetNothingThroughDisableTheWordControlsOnly) {
    open(fortyWords());
    // No word here falls in the 100% band, so the counter reads 0 of 40. Yet the filter lists stay
    // enabled, so the filter can be undone.
    choose("knowledgeFilterList", "100%-known (100%)");
    EXPECT_EQ(counter(), "0 of 40");
    EXPECT_TRUE(listedWords().isEmpty());
    for (const char* name : kWordControls) {
        EXPECT_FALSE(child<QWidget>(name)->isEnabled()) << name;
    }
    for (const char* name : kFilterLists) {
        EXPECT_TRUE(combo(name)->isEnabled()) << name;
    }
    EXPECT_TRUE(button("newButton")->isEnabled());

    choose("knowledgeFilterList", kAny);
    EXPECT_EQ(counter(), "40 of 40");
    for (const char* name : kWordControls) {
        EXPECT_TRUE(child<QWidget>(name)->isEnabled()) << name;
    }
}

TEST_F(MainWindowTest, KnowledgeFilterListsTheWordsOfTheBandIncludingItsEdges) {
    // Their ratios are: quarter 1/4 = 25%, half 1/2 = 50%, none 0/3 = 0% and all 5/5 = 100%.
    // "never" has no tests.
    open(makeDictionary({"English"}, {"Animals"},
                        {{.word = "quarter", .right = 1, .tested = 4},
                         {.word = "half", .right = 1, .tested = 2},
                         {.word = "never"},
                         {.word = "none", .right = 0, .tested = 3},
                         {.word = "all", .right = 5, .tested = 5}}));
    struct Case {
        QString band;
        QStringList listed;
    };
    // A ratio on a band edge is listed in both bands that meet there. So 25% shows as unknown and
    // badknown, and 50% as badknown and wellknown. 100% shows as goodknown and 100%-known.
    const Case cases[] = {
        {"wasn't tested", {"never"}},
        {"unknown (0-25%)", {"none", "quarter"}},
        {"badknown (25-50%)", {"half", "quarter"}},
        {"wellknown (50-75%)", {"half"}},
        {"goodknown (75-100%)", {"all"}},
        {"100%-known (100%)", {"all"}},
    };
    for (const Case& c : cases) {
        choose("knowledgeFilterList", c.band);
        EXPECT_EQ(listedWords(), c.listed) << c.band.toStdString();
    }
}

TEST_F(MainWindowTest, MovingAWordOutOfTheFilteredThemeOrLanguageRefillsTheList) {
    struct Case {
        const char* filterList;
        QString filter;
        const char* wordList;
        QString moveTo;
        QStringList listed;
        QString selected;
    };
    // Moving the selected "apple" out of the filtered theme or language drops it from the list,
    // leaving "cherry" selected. With no filter all three stay listed and "apple" stays first.
    const Case cases[] = {
        {"themeFilterList", "Food", "wordThemeList", "animals", {"cherry"}, "cherry"},
        {"themeFilterList",
         kAny,
         "wordThemeList",
         "animals",
         {"apple", "Banana", "cherry"},
         "apple"},
        {"languageFilterList", "English", "wordLanguageList", "German", {"cherry"}, "cherry"},
        {"languageFilterList",
         kAny,
         "wordLanguageList",
         "German",
         {"apple", "Banana", "cherry"},
         "apple"},
    };
    for (const Case& c : cases) {
        open(fruit());
        choose(c.filterList, c.filter);
        ASSERT_EQ(selectedWord(), "apple");
        choose(c.wordList, c.moveTo);
        EXPECT_EQ(listedWords(), c.listed) << c.filterList << " " << c.filter.toStdString();
        EXPECT_EQ(selectedWord(), c.selected);
        // apple is stored second, at index 1. Theme and language index 1 are "animals" and
        // "German".
        const WordRecord& apple = dictionary().words[1];
        EXPECT_EQ(
            std::string(c.wordList) == "wordThemeList" ? apple.themeIndex : apple.languageIndex, 1);
    }
}

TEST_F(MainWindowTest, HelpOpensTheHelpPageFromTheMenuAndWithF1Anywhere) {
    open(fruit());
    struct Case {
        const char* name;
        std::function<void()> act;
        bool opens;
    };
    // F1 opens help from any widget, but only when pressed alone. Shift or Ctrl with it, or
    // another function key, opens nothing.
    const Case cases[] = {
        {"menu", [&] { child<QAction>("actionHelp")->trigger(); }, true},
        {"F1 in a field", [&] { QTest::keyClick(edit("translationEdit"), Qt::Key_F1); }, true},
        {"F1 in the list", [&] { QTest::keyClick(wordList(), Qt::Key_F1); }, true},
        {"Shift+F1", [&] { QTest::keyClick(wordList(), Qt::Key_F1, Qt::ShiftModifier); }, false},
        {"Ctrl+F1", [&] { QTest::keyClick(wordList(), Qt::Key_F1, Qt::ControlModifier); }, false},
        {"F2", [&] { QTest::keyClick(wordList(), Qt::Key_F2); }, false},
    };
    for (const Case& c : cases) {
        openedUrls.clear();
        c.act();
        // ASSERT ends the case before front() could be read from an empty list.
        ASSERT_EQ(openedUrls.size(), c.opens ? 1u : 0u) << c.name;
        if (c.opens) {
            EXPECT_TRUE(openedUrls.front().isLocalFile()) << c.name;
            EXPECT_TRUE(openedUrls.front().path().endsWith("/Help/index.htm"))
                << openedUrls.front().toString().toStdString();
        }
    }
}

TEST_F(MainWindowTest, F1InAnotherDialogOpensHelpToo) {
    open(fruit());
    // Inside a modal dialog of its own, F1 still reaches help.
    whenModalOpens([](QWidget* information) {
        QTest::keyClick(information, Qt::Key_F1);
        clickButton(information, "okButton");
    });
    child<QAction>("actionInformation")->trigger();
    EXPECT_EQ(openedUrls.size(), 1u);
}

TEST_F(MainWindowTest, HelpPageInTheWorkingFolderIsOpenedByItsFullPath) {
    // The working folder is switched to the fixture's folder so a relative Help folder can be made
    // there. It is restored right after the trigger, before the checks that may end the test.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(folder.path())));
    ASSERT_TRUE(QDir().mkpath("Help"));
    QFile page("Help/index.htm");
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    open(fruit());
    child<QAction>("actionHelp")->trigger();
    QDir::setCurrent(previous);
    ASSERT_EQ(openedUrls.size(), 1u);
    // The working folder has already been restored, so a relative path would resolve elsewhere and
    // fail. Comparing canonical paths accepts any absolute form of the right file.
    EXPECT_EQ(QFileInfo(openedUrls.front().toLocalFile()).canonicalFilePath(),
              QFileInfo(QString::fromStdString(folder.file("Help/index.htm"))).canonicalFilePath());
}

TEST_F(MainWindowTest, HelpMenuShowsTheGuideAndTheAboutDialogWithItsLinks) {
    struct Case {
        const char* action;
        const char* title;
        const char* link;
        const char* target;
    };
    // The guide has no link and must open nothing. Each about case opens the dialog again and
    // clicks one link.
    const Case cases[] = {
        {"actionHowToUse", "How to use", nullptr, nullptr},
        {"actionAbout", "About Lexiquill", "webLink", "https://lexiquill.org"},
        {"actionAbout", "About Lexiquill", "supportLink",
         "mailto:support@lexiquill.org?subject=Lexiquill%20Support"},
    };
    open(fruit());
    for (const Case& c : cases) {
        openedUrls.clear();
        QString shownTitle;
        whenModalOpens([&](QWidget* dialog) {
            shownTitle = dialog->windowTitle();
            if (c.link != nullptr) {
                auto* link = child<QWidget>(dialog, c.link);
                ASSERT_NE(link, nullptr) << c.link;
                QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
            }
            clickButton(dialog, "okButton");
        });
        child<QAction>(c.action)->trigger();
        EXPECT_EQ(shownTitle, c.title) << c.action;
        if (c.target != nullptr) {
            ASSERT_EQ(openedUrls.size(), 1u) << c.link;
            // The fully encoded form is compared, so the link's escaped characters must stay
            // exactly as expected.
            EXPECT_EQ(openedUrls.front().toString(QUrl::FullyEncoded), c.target);
        } else {
            EXPECT_TRUE(openedUrls.empty()) << c.action;
        }
    }
}

}  // namespace
}  // namespace lq::test
