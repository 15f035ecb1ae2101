/*
 * Checks the main window's keyboard handling through the shared window fixture. The Delete key in
 * the word list asks through the fixture's reporter and deletes only on a yes. A modifier, or a
 * press inside another field, deletes nothing. Shortcuts are shown on their commands. Refused
 * rename and new-word dialogs put the focus back in the field at fault. Each test opens a fresh
 * three-word dictionary and queues the reporter's answers before the key press. For a modal dialog
 * it registers a handler with whenModalOpens before the click, so the handler runs while that
 * dialog is open.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QListView>
#include <QTest>

#include "app/MainWindowFixture.h"
#include "store/TextField.h"
#include "support/GuiHelpers.h"

namespace lq::test {
namespace {

using MainWindowKeyboardTest = MainWindowFixture;

// Sorted ignoring case, the list reads apple, Banana, cherry. So "apple", stored second at index
// 1, is listed and selected first. Banana is the only word in theme 1 and language 1.
Dictionary fruit() {
    return makeDictionary({"English", "German"}, {"Food", "animals"},
                          {{.word = "cherry", .translation = "Kirsche"},
                           {.word = "apple", .translation = "Apfel"},
                           {.word = "Banana", .theme = 1, .language = 1}});
}

TEST_F(MainWindowKeyboardTest, DeleteKeyInTheListAsksAndDeletesOnlyOnOk) {
    struct Case {
        const char* name;
        bool answer;
        std::vector<std::string> left;
        QStringList listed;
    };
    // With OK both the store and the list lose "apple". With Cancel the store keeps its insertion
    // order and the list keeps its sorted one.
    const Case cases[] = {
        {"ok", true, {"cherry", "Banana"}, {"Banana", "cherry"}},
        {"cancel", false, {"cherry", "apple", "Banana"}, {"apple", "Banana", "cherry"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(fruit());
        // Messages from opening are dropped, so only what the key press shows is compared.
        reporter.shown.clear();
        reporter.answers = {c.answer};
        ASSERT_EQ(selectedWord(), "apple");
        // Delete goes straight to the word list, where "apple" is current.
        QTest::keyClick(wordList(), Qt::Key_Delete);
        EXPECT_EQ(reporter.shown,
                  std::vector<ShownMessage>(
                      {{ShownMessage::Kind::Warning, "The word \"apple\" will be deleted.", {}}}));
        EXPECT_EQ(wordTexts(dictionary()), c.left);
        EXPECT_EQ(listedWords(), c.listed);
    }
}

TEST_F(MainWindowKeyboardTest, DeleteKeyDeletesTheWordFoundAndKeepsTheSearch) {
    open(fruit());
    // Typing "ban" leaves only "Banana" listed, so Delete acts on it. Afterwards the search still
    // holds "ban", which matches neither of the two words left, giving "0 of 2".
    typeText(edit("searchEdit"), "ban");
    reporter.answers = {true};
    QTest::keyClick(wordList(), Qt::Key_Delete);
    EXPECT_EQ(wordTexts(dictionary()), (std::vector<std::string>{"cherry", "apple"}));
    EXPECT_EQ(edit("searchEdit")->text(), "ban");
    EXPECT_EQ(listedWords(), QStringList());
    EXPECT_EQ(counter(), "0 of 2");
}

TEST_F(MainWindowKeyboardTest, DeleteKeyWithAModifierOrInAFieldDeletesNothing) {
    open(fruit());
    reporter.answers = {true};
    // Neither Shift+Delete in the list nor Delete inside the translation field may ask or delete,
    // even though a yes is queued.
    QTest::keyClick(wordList(), Qt::Key_Delete, Qt::ShiftModifier);
    QTest::keyClick(edit("translationEdit"), Qt::Key_Delete);
    EXPECT_TRUE(reporter.shown.empty());
    EXPECT_EQ(dictionary().words.size(), 3u);
}

TEST_F(MainWindowKeyboardTest, ShortcutsShowWhereTheirCommandsAre) {
    open(fruit());
    EXPECT_EQ(child<QAction>("actionHelp")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_TRUE(button("deleteButton")->toolTip().contains("(Del)"))
        << button("deleteButton")->toolTip().toStdString();
}

TEST_F(MainWindowKeyboardTest, RenameOpensWithTheNewNameSelectedAndReturnsThereAfterARefusal) {
    open(fruit());
    // The handler runs while the rename dialog is modal. It checks that the new name starts
    // focused and fully selected, so typing replaces it.
    whenModalOpens([&](QWidget* dialog) {
        auto* newName = child<QLineEdit>(dialog, "newNameEdit");
        EXPECT_EQ(dialog->focusWidget(), newName);
        EXPECT_EQ(newName->selectedText(), "apple");
        // Typing goes straight into the new name.
        typeText(dialog->focusWidget(), "cherry");
        EXPECT_EQ(newName->text(), "cherry");
        // The focus is moved away first, which proves the refusal itself brings it back to the new
        // name with its text selected.
        child<QLineEdit>(dialog, "oldNameEdit")->setFocus();
        clickButton(dialog, "okButton");  // refused: another word's name
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->focusWidget(), newName);
        EXPECT_EQ(newName->selectedText(), "cherry");
        clickButton(dialog, "cancelButton");
    });
    button("renameButton")->click();
    // Cancelling after the refusal adds nothing, so the one refused OK leaves exactly one error.
    EXPECT_EQ(reporter.errorMessages(), std::vector<std::string>{"Can't rename word."});
}

struct NewWordTyping {
    QString word;
    QString translation;
    QString transcription;
};

// Each field is emptied before typing, so it ends up holding only the given text.
void typeNewWord(QWidget* dialog, const NewWordTyping& input) {
    for (auto [name, text] : {std::pair{"wordEdit", input.word},
                              {"translationEdit", input.translation},
                              {"transcriptionEdit", input.transcription}}) {
        auto* field = child<QLineEdit>(dialog, name);
        field->clear();
        typeText(field, text);
    }
}

TEST_F(MainWindowKeyboardTest, NewWordRefusalPutsTheFocusInTheFieldAtFault) {
    struct Case {
        NewWordTyping input;
        const char* atFault;
    };
    // A blank word is blamed on wordEdit, a "?" translation counts as blank, and an existing word
    // is blamed on wordEdit too.
    const Case cases[] = {
        {{"", "Birne", "p"}, "wordEdit"},
        {{"pear", "?", "p"}, "translationEdit"},
        {{"pear", "Birne", ""}, "transcriptionEdit"},
        {{"apple", "Apfel", "a"}, "wordEdit"},  // the word exists
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atFault);
        open(fruit());
        whenModalOpens([&](QWidget* dialog) {
            typeNewWord(dialog, c.input);
            // The focus is parked on the theme list, so the check sees the refusal move it to the
            // field at fault.
            child<QListView>(dialog, "themeList")->setFocus();
            clickButton(dialog, "okButton");
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(dialog->focusWidget(), child<QLineEdit>(dialog, c.atFault));
            clickButton(dialog, "cancelButton");
        });
        button("newButton")->click();
        EXPECT_EQ(dictionary().words.size(), 3u);
    }
}

TEST_F(MainWindowKeyboardTest, AfterNewWordTheFocusIsBackInTheWordList) {
    for (const char* closeWith : {"okButton", "cancelButton"}) {
        SCOPED_TRACE(closeWith);
        open(fruit());
        // The translation field is focused before the dialog opens. Closing with either button
        // must still return the focus to the word list, leaving no text selected in that field.
        focus(edit("translationEdit"));
        whenModalOpens([&](QWidget* dialog) {
            typeNewWord(dialog, {"pear", "Birne", "pɛə"});
            clickButton(dialog, closeWith);
        });
        button("newButton")->click();
        EXPECT_EQ(window->focusWidget(), wordList());
        EXPECT_EQ(edit("translationEdit")->selectedText(), "");
        window->hide();
    }
}

}  // namespace
}  // namespace lq::test
