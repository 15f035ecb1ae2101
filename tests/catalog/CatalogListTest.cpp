/*
 * Drives the theme and language list dialogs through their widgets, running most cases once for
 * each side in kSides over a dictionary built by dictionaryWith. shownBy reads the rows, the
 * current row, the total field, the knowledge bar and the enabled state into a Shown, and
 * expectShown compares that with what a case expects. Sub-dialogs are answered through
 * openFromList, which installs the modal handler before the click that opens them. typeNewName
 * clears an edit, types a name and confirms with OK.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest/QTest>
#include <functional>

#include "CatalogFixture.h"
#include "NamedCatalogDialogs.h"
#include "support/GuiFixture.h"
#include "support/GuiHelpers.h"
#include "support/ModalHelpers.h"
#include "support/RecordingReporter.h"

namespace lq::test {
namespace {

using CatalogListTest = GuiFixture;

// What the list dialog shows.
struct Shown {
    // The model's rows in the order the view shows them, which is sorted order rather than table
    // order.
    QStringList names;
    QString current;  // the current entry's text
    QString totalWords;
    // The knowledge bar's value, between 0 and 100.
    int knowledge;
    bool entriesEnabled;  // the list, the total field, "&Delete" and "&Rename"
};

// Besides reading the widgets, checks that the four entry controls share one enabled state and
// that New is enabled; these are EXPECT checks, so a breach is reported while the caller's own
// comparisons still run.
Shown shownBy(const QWidget* dialog) {
    const auto* list = child<QListView>(dialog, "nameList");
    Shown shown;
    for (int i = 0; i < list->model()->rowCount(); ++i) {
        shown.names << list->model()->index(i, 0).data().toString();
    }
    // With no current row the index is invalid and its text is empty, which is what the
    // empty-table cases expect.
    shown.current = list->currentIndex().data().toString();
    shown.totalWords = child<QLineEdit>(dialog, "totalWordsEdit")->text();
    shown.knowledge = child<QProgressBar>(dialog, "knowledgeBar")->value();
    const bool total = child<QLineEdit>(dialog, "totalWordsEdit")->isEnabled();
    const bool del = child<QPushButton>(dialog, "deleteButton")->isEnabled();
    const bool ren = child<QPushButton>(dialog, "renameButton")->isEnabled();
    EXPECT_TRUE(list->isEnabled() == total && total == del && del == ren)
        << "the list, the total field, Delete and Rename go together";
    shown.entriesEnabled = list->isEnabled();
    EXPECT_TRUE(child<QPushButton>(dialog, "newButton")->isEnabled());
    return shown;
}

// Compares field by field so a failure names the field that differs, each tagged with `where`, the
// side label.
void expectShown(const QWidget* dialog, const Shown& expected, const std::string& where) {
    const Shown shown = shownBy(dialog);
    EXPECT_EQ(shown.names, expected.names) << where;
    EXPECT_EQ(shown.current, expected.current) << where;
    EXPECT_EQ(shown.totalWords, expected.totalWords) << where;
    EXPECT_EQ(shown.knowledge, expected.knowledge) << where;
    EXPECT_EQ(shown.entriesEnabled, expected.entriesEnabled) << where;
}

// Clicks a button of the list dialog and lets `answer` deal with the dialog that it opens.
void openFromList(QWidget* list, const char* button, const std::function<void(QWidget*)>& answer) {
    // The handler is installed before the click so that it is in place when the sub-dialog opens
    // during the click.
    whenModalOpens([&](QWidget* dialog) {
        answer(dialog);
        // A sub-dialog left open is failed and then cancelled, so the click can return instead of
        // the test hanging.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the sub-dialog stayed open";
            clickButton(dialog, "cancelButton");
        }
    });
    clickButton(list, button);
}

void typeNewName(QWidget* dialog, const char* editName, const QString& name) {
    auto* edit = child<QLineEdit>(dialog, editName);
    // Selecting all and deleting clears any text the edit starts with, so the typed name replaces
    // it rather than extending it.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    typeText(edit, name);
    clickButton(dialog, "okButton");
}

TEST_F(CatalogListTest, EachNamedListShowsItsSide) {
    // One language and one theme, so each dialog must show a different single name: Food for
    // themes, English for languages.
    Dictionary d = makeDictionary({"English"}, {"Food"}, {});
    RecordingReporter reporter;
    const CThemes themes(d, reporter);
    const CLanguages languages(d, reporter);
    EXPECT_EQ(themes.windowTitle(), "Themes");
    EXPECT_EQ(shownBy(&themes).names, QStringList{"Food"});
    EXPECT_EQ(languages.windowTitle(), "Languages");
    EXPECT_EQ(shownBy(&languages).names, QStringList{"English"});
    for (const QWidget* dialog : std::vector<const QWidget*>{&themes, &languages}) {
        EXPECT_EQ(labelText(dialog, "totalWordsLabel"), "Total words includes");
        EXPECT_EQ(labelText(dialog, "knowledgeLabel"), "Average Knowledge");
        const auto* bar = child<QProgressBar>(dialog, "knowledgeBar");
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), 100);
        const auto* ok = child<QPushButton>(dialog, "okButton");
        EXPECT_EQ(ok->text(), "&Ok");
        EXPECT_TRUE(ok->isDefault());
    }
}

TEST_F(CatalogListTest, EachSideRunsFromItsEntryPoint) {
    struct Case {
        // The dialog's entry point, called here with no parent and ChangeLog::none().
        int (*run)(Dictionary&, Reporter&, QWidget*, ChangeLog&);
        QString title;
    };
    const Case cases[] = {{&runThemesDialog, "Themes"}, {&runLanguagesDialog, "Languages"}};
    for (const Case& c : cases) {
        Dictionary d = makeDictionary({"English"}, {"Food"}, {});
        RecordingReporter reporter;
        QString title;
        // Records the title of the dialog the entry point opens and accepts it with OK, so the run
        // returns Accepted.
        whenModalOpens([&](QWidget* w) {
            title = w->windowTitle();
            clickButton(w, "okButton");
        });
        EXPECT_EQ(c.run(d, reporter, nullptr, ChangeLog::none()), QDialog::Accepted)
            << c.title.toStdString();
        EXPECT_EQ(title, c.title);
    }
}

TEST_F(CatalogListTest, AnEmptyTableDisablesAllButNewUntilAnEntryIsAdded) {
    for (const Side& s : kSides) {
        Dictionary d = dictionaryWith(*s.side, {});
        RecordingReporter reporter;
        const auto dialog = listDialog(*s.side, d, reporter);
        // Empty table: no rows, no current text, an empty total, the bar at 0 and the entry
        // controls disabled.
        expectShown(dialog.get(), {{}, {}, {}, 0, false}, s.label);

        openFromList(dialog.get(), "newButton",
                     [](QWidget* w) { typeNewName(w, "nameEdit", "Food"); });
        // After New, Food is current with total 0 because it has no words, and the entry controls
        // are enabled.
        expectShown(dialog.get(), {{"Food"}, "Food", "0", 0, true}, s.label);
    }
}

TEST_F(CatalogListTest, TheSelectedEntryShowsItsWordsAndPooledKnowledge) {
    for (const Side& s : kSides) {
        // Food: 1 right of 1 and 0 of 3 pool to 25, whatever its untested words.
        Dictionary d = dictionaryWith(*s.side, {"Food", "Animals"},
                                      {{0, 1, 1}, {0, 0, 3}, {0}, {0}, {1, 2, 3}});
        RecordingReporter reporter;
        const auto dialog = listDialog(*s.side, d, reporter);
        // Food is table index 0 but sorts after Animals, which is selected on opening; Animals'
        // one word, 2 right of 3, gives 200 / 3 = 66 after truncation.
        expectShown(dialog.get(), {{"Animals", "Food"}, "Animals", "1", 66, true}, s.label);
        // Row 1 of the sorted view is Food, whose total counts all four of its words, tested or
        // not.
        selectRow(child<QListView>(dialog.get(), "nameList"), 1);
        expectShown(dialog.get(), {{"Animals", "Food"}, "Food", "4", 25, true}, s.label);
    }
}

TEST_F(CatalogListTest, NamesAreSortedWithoutRegardToCase) {
    for (const Side& s : kSides) {
        Dictionary d = dictionaryWith(*s.side, {"banana", "Apple", "cherry", "apple"});
        RecordingReporter reporter;
        const auto dialog = listDialog(*s.side, d, reporter);
        // Apple and apple differ only in case and appear here in the order the table holds them.
        EXPECT_EQ(shownBy(dialog.get()).names, (QStringList{"Apple", "apple", "banana", "cherry"}))
            << s.label;
    }
}

// After every change that ends with OK the list is refilled and its first entry selected, not
// the entry that was just touched; a cancelled sub-dialog changes nothing.
TEST_F(CatalogListTest, EveryChangeSelectsTheFirstEntryAgain) {
    struct Case {
        const char* label;
        const char* button;
        // Answers the reporter gives to questions; a delete asks for confirmation, answered true
        // or false here.
        std::deque<bool> answers;
        std::function<void(QWidget*)> answer;
        QStringList names;
        QString current;
    };
    const Case cases[] = {
        {"new",
         "newButton",
         {},
         [](QWidget* w) { typeNewName(w, "nameEdit", "Date"); },
         {"Apple", "Banana", "Cherry", "Date"},
         "Apple"},
        {"rename",
         "renameButton",
         {},
         [](QWidget* w) { typeNewName(w, "newNameEdit", "Zucchini"); },
         {"Apple", "Banana", "Zucchini"},
         "Apple"},
        {"rename to itself",
         "renameButton",
         {},
         [](QWidget* w) { clickButton(w, "okButton"); },
         {"Apple", "Banana", "Cherry"},
         "Apple"},
        {"delete",
         "deleteButton",
         {true},
         [](QWidget* w) { clickButton(w, "okButton"); },
         {"Apple", "Banana"},
         "Apple"},
        {"new cancelled",
         "newButton",
         {},
         [](QWidget* w) { clickButton(w, "cancelButton"); },
         {"Apple", "Banana", "Cherry"},
         "Cherry"},
        {"delete declined",
         "deleteButton",
         {false},
         [](QWidget* w) {
             // OK raises the delete question, which the false answer declines, leaving the
             // sub-dialog open for Cancel to close.
             clickButton(w, "okButton");
             clickButton(w, "cancelButton");
         },
         {"Apple", "Banana", "Cherry"},
         "Cherry"},
    };
    for (const Side& s : kSides) {
        for (const Case& c : cases) {
            // Table order is Cherry, Banana, Apple, and both words belong to entry 0, Cherry, so
            // only Cherry shows a nonzero total.
            Dictionary d = dictionaryWith(*s.side, {"Cherry", "Banana", "Apple"}, {{0}, {0}});
            RecordingReporter reporter;
            reporter.answers = c.answers;
            const auto dialog = listDialog(*s.side, d, reporter);
            // Selecting the last sorted row first lets a return to row 0 be told apart from the
            // selection staying put.
            selectRow(child<QListView>(dialog.get(), "nameList"), 2);  // Cherry
            openFromList(dialog.get(), c.button, c.answer);
            const Shown shown = shownBy(dialog.get());
            EXPECT_EQ(shown.names, c.names) << s.label << " " << c.label;
            EXPECT_EQ(shown.current, c.current) << s.label << " " << c.label;
            // The figures follow the selection: only Cherry holds words.
            EXPECT_EQ(shown.totalWords, c.current == "Cherry" ? "2" : "0")
                << s.label << " " << c.label;
        }
    }
}

// The figures of the deleted entry are cleared with it, not left behind the disabled list.
TEST_F(CatalogListTest, DeletingTheLastEntryEmptiesTheList) {
    for (const Side& s : kSides) {
        // One word, 1 right of 4 tested, so Food shows total 1 and knowledge 25 before the delete.
        Dictionary d = dictionaryWith(*s.side, {"Food"}, {{0, 1, 4}});
        RecordingReporter reporter;
        reporter.answers = {true};
        const auto dialog = listDialog(*s.side, d, reporter);
        expectShown(dialog.get(), {{"Food"}, "Food", "1", 25, true}, s.label);
        openFromList(dialog.get(), "deleteButton", [](QWidget* w) { clickButton(w, "okButton"); });
        // With the only entry gone the dialog is back in the empty state, with no figures left
        // from Food.
        expectShown(dialog.get(), {{}, {}, {}, 0, false}, s.label);
        // Deleting the entry also removed its word from the dictionary.
        EXPECT_TRUE(d.words.empty()) << s.label;
    }
}

TEST_F(CatalogListTest, ACyrillicNameIsShownAndStoredAsTyped) {
    for (const Side& s : kSides) {
        Dictionary d = dictionaryWith(*s.side, {"Food"});
        RecordingReporter reporter;
        const auto dialog = listDialog(*s.side, d, reporter);
        openFromList(dialog.get(), "newButton",
                     [](QWidget* w) { typeNewName(w, "nameEdit", QString::fromUtf8("Еда")); });
        // The Cyrillic name sorts after Food in the list.
        EXPECT_EQ(shownBy(dialog.get()).names, (QStringList{"Food", QString::fromUtf8("Еда")}))
            << s.label;
        // The stored name equals the literal's UTF-8 bytes, so the name is kept as typed.
        EXPECT_EQ(namesOf(d, *s.side), (std::vector<std::string>{"Food", "Еда"})) << s.label;
    }
}

TEST_F(CatalogListTest, OkEnterAndEscapeCloseTheDialog) {
    struct Case {
        const char* label;
        std::function<void(QWidget*)> close;
        int result;
    };
    // Enter accepts through OK, the default button; Escape rejects.
    const Case cases[] = {
        {"Ok", [](QWidget* w) { clickButton(w, "okButton"); }, QDialog::Accepted},
        {"Enter", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }, QDialog::Accepted},
        {"Escape", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }, QDialog::Rejected},
    };
    for (const Side& s : kSides) {
        for (const Case& c : cases) {
            Dictionary d = dictionaryWith(*s.side, {"Food"});
            RecordingReporter reporter;
            const auto dialog = listDialog(*s.side, d, reporter);
            // The handler closes the dialog that exec opens, so exec returns the case's result.
            whenModalOpens(c.close);
            EXPECT_EQ(dialog->exec(), c.result) << s.label << " " << c.label;
        }
    }
}

}  // namespace
}  // namespace lq::test
