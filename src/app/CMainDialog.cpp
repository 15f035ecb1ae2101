/*
 * The main window works on the store's current dictionary through a word list, a filter bar, a
 * search field and a word details editor. Buttons, menu commands and keys start modal dialogs or
 * edits, and each change is recorded as a step in the undo history. After a change the view is
 * refreshed in one of two ways. ResetView rebuilds the filters, name lists and control states.
 * RefilterWords only sorts again and refills the list. The list model is filled from the filters
 * and the search text, and its selection decides which word the details editor shows. Closing
 * always goes through reject, which sets updateOnExit_.
 */
#include "app/CMainDialog.h"

#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QSignalBlocker>

#include "app/CDictionaryInformation.h"
#include "app/CExit.h"
#include "app/CNewWord.h"
#include "app/CRenameWord.h"
#include "app/CWordInformation.h"
#include "app/FilterBar.h"
#include "app/WordDetailsEditor.h"
#include "app/WordListModel.h"
#include "app/WordSearchField.h"
#include "app/core/InfoText.h"
#include "app/core/WordFilter.h"
#include "catalog/CatalogDialogs.h"
#include "import/CImportCsv.h"
#include "import/CImportWords.h"
#include "import/core/CsvExport.h"
#include "import/core/CsvFormat.h"
#include "report/CReport.h"
#include "selftest/COptions.h"
#include "selftest/StartTest.h"
#include "store/DictionaryStore.h"
#include "store/Edits.h"
#include "store/Knowledge.h"
#include "store/TestRandom.h"
#include "store/TextField.h"
#include "store/TextSearch.h"
#include "store/WorkingFolder.h"
#include "ui/CAbout.h"
#include "ui/CBrowse.h"
#include "ui/CHowToUse.h"
#include "ui/FieldWidth.h"
#include "ui/NameOrder.h"
#include "ui/Pictures.h"
#include "ui/TextCodec.h"
#include "ui_CMainDialog.h"

namespace lq {

CMainDialog::CMainDialog(DictionaryStore& store, TestRandom& random, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::CMainDialog>()),
      history_(store.currentDictionary),
      words_(new WordListModel(this)),
      store_(store),
      random_(random) {
    ui_->setupUi(this);
    menu_ = buildMainMenu(this, history_);
    layout()->setMenuBar(menu_.bar);
    prepareControls();
    // The counter is sized for eight-digit shown and total counts, so it keeps one width as the
    // counts change.
    reserveWidthFor(ui_->wordCounter, QString::fromStdString(wordCounterText(88888888, 88888888)));
    connectControls();
    // The filter watches the whole application, so the help key works whichever widget has the
    // focus. As a child of this dialog, it is deleted with the dialog.
    qApp->installEventFilter(new HelpKeyFilter([this] { help(); }, this));
}

CMainDialog::~CMainDialog() {
    // The filter is removed first, so eventFilter cannot run while the dialog is being torn down.
    ui_->wordList->removeEventFilter(this);
    // Once the selected-word callback is cleared, the editor's editedWord returns kNoIndex, so a
    // focus-out during teardown changes nothing.
    ui_->wordDetails->stopEditing();
}

Dictionary& CMainDialog::dictionary() {
    return store_.currentDictionary;
}

void CMainDialog::prepareControls() {
    setWindowIcon(picture("lexiquill"));
    setButtonPicture(ui_->infoButton, "word-info");
    setButtonPicture(ui_->newButton, "word-new");
    setButtonPicture(ui_->renameButton, "word-rename");
    setButtonPicture(ui_->deleteButton, "word-delete");
    // The model must be set before connectControls runs, because the view's selection model, which
    // it connects to, comes with the model.
    ui_->wordList->setModel(words_);
    ui_->wordList->installEventFilter(this);
    ui_->wordList->setFocus(Qt::OtherFocusReason);
    ui_->deleteButton->setToolTip("Delete the selected word (" +
                                  QKeySequence(Qt::Key_Delete).toString(QKeySequence::NativeText) +
                                  ")");
    // The editor asks for the selected word each time it edits, through this callback, rather than
    // keeping an index that could go stale.
    ui_->wordDetails->setUp(dictionary(), store_.reporter(), history_,
                            [this] { return selectedWordIndex(); });
}

void CMainDialog::connectControls() {
    connect(ui_->wordList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CMainDialog::ShowSelectedWord);
    connect(ui_->wordList, &QListView::doubleClicked, this, &CMainDialog::wordInformation);
    connect(ui_->filterGroup, &FilterBar::filtersChanged, this, &CMainDialog::narrowWordList);
    connect(ui_->searchEdit, &QLineEdit::textChanged, this, &CMainDialog::narrowWordList);
    connect(ui_->searchEdit, &WordSearchField::listWanted, this, &CMainDialog::focusWordList);
    connect(ui_->wordDetails, &WordDetailsEditor::wordMoved, this, &CMainDialog::wordMoved);
    connect(ui_->infoButton, &QPushButton::clicked, this, &CMainDialog::wordInformation);
    connect(ui_->newButton, &QPushButton::clicked, this, &CMainDialog::newWord);
    connect(ui_->renameButton, &QPushButton::clicked, this, &CMainDialog::renameWord);
    connect(ui_->deleteButton, &QPushButton::clicked, this, &CMainDialog::deleteWord);
    connect(&history_, &UndoHistory::dictionaryStepped, this, &CMainDialog::showSteppedDictionary);
    // A change still being typed is taken first, so that an undo takes back the newest step.
    history_.setBeforeStep([this] { return ui_->wordDetails->finishEditing(); });

    connectCommand(menu_.themes, &CMainDialog::themes);
    connectCommand(menu_.languages, &CMainDialog::languages);
    connectCommand(menu_.information, &CMainDialog::dictionaryInformation);
    connectCommand(menu_.report, &CMainDialog::report);
    connectCommand(menu_.importWords, &CMainDialog::importWords);
    connectCommand(menu_.exportWordsCsv, &CMainDialog::exportWordsCsv);
    connectCommand(menu_.importWordsCsv, &CMainDialog::importWordsCsv);
    connectCommand(menu_.options, &CMainDialog::options);
    connectCommand(menu_.exit, &CMainDialog::exitWindow);
    connectCommand(menu_.test, &CMainDialog::test);
    connectCommand(menu_.help, &CMainDialog::help);
    connectCommand(menu_.howToUse, &CMainDialog::howToUse);
    connectCommand(menu_.about, &CMainDialog::about);
}

void CMainDialog::connectCommand(QAction* action, void (CMainDialog::*command)()) {
    connect(action, &QAction::triggered, this, command);
}

bool CMainDialog::loadDictionary() {
    // Success is read from store_.dictionaryLoaded, not from a return value. On failure the view
    // is left as it was.
    store_.loadDictionary("", store_.currentDictionary);
    if (!store_.dictionaryLoaded) {
        return false;
    }
    ResetView();
    return true;
}

void CMainDialog::ResetView() {
    words_->clear();
    const bool hasWords = !dictionary().words.empty();
    ui_->filterGroup->reset(dictionary(), hasWords);
    ui_->filterGroup->enableLists(hasWords);
    clearSearch();
    ui_->searchEdit->setEnabled(hasWords);
    ui_->wordDetails->fillNameLists(hasWords);
    enableWordControls(hasWords);
    if (hasWords) {
        // A preset order is used only if it has one entry per word. For example, a preset of 5
        // entries against 6 words is ignored, and the words are sorted instead.
        if (presetOrder_.size() == dictionary().words.size()) {
            words_->useOrder(dictionary(), std::move(presetOrder_));
        } else {
            words_->sortWords(dictionary());
        }
        // The order is cleared after it is moved, so it applies to this one reset only.
        presetOrder_ = {};
        FillWordList();
        ShowSelectedWord();
    } else {
        showWordCounter();
    }
    // Adding a word needs at least one language and one theme, whether or not any words exist.
    // This is why the button is handled apart from the other word controls.
    ui_->newButton->setEnabled(!dictionary().languages.empty() && !dictionary().themes.empty());
}

// Any command may have added, deleted or renamed words, so they are sorted again.
void CMainDialog::RefilterWords() {
    words_->sortWords(dictionary());
    narrowWordList();
}

// The filters or the search changed and the words did not: their sorted order still holds, so
// that typing into the search over 100,000 words refills the list within a frame.
void CMainDialog::narrowWordList() {
    words_->clear();
    FillWordList();
    // When no word matches, the list and the word buttons are disabled.
    const bool anyShown = words_->rowCount() != 0;
    enableWordControls(anyShown);
    if (anyShown) {
        selectFirstWord();
        ShowSelectedWord();
    }
}

void CMainDialog::FillWordList() {
    // The search text is converted to the stored encoding, so it is compared with the words' own
    // bytes.
    const TextSearch search(storedText(ui_->searchEdit->text()));
    words_->fill(dictionary(), ui_->filterGroup->filters(), search);
    selectFirstWord();
    showWordCounter();
}

void CMainDialog::showWordCounter() {
    ui_->wordCounter->setText(QString::fromStdString(
        wordCounterText(words_->rowCount(), static_cast<int64_t>(dictionary().words.size()))));
}

void CMainDialog::selectFirstWord() {
    if (words_->rowCount() == 0) {
        return;
    }
    const QModelIndex first = words_->index(0);
    // Making the first row current triggers selectionChanged, which calls ShowSelectedWord.
    ui_->wordList->selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect);
    ui_->wordList->scrollTo(first);
}

const std::vector<int32_t>& CMainDialog::listedWords() const {
    return words_->listedWords();
}

// Emptied as the filters are cleared, without a refill of its own.
void CMainDialog::clearSearch() {
    // The blocker stops textChanged from calling narrowWordList. ResetView fills the list itself
    // afterwards.
    const QSignalBlocker quiet(ui_->searchEdit);
    ui_->searchEdit->clear();
}

void CMainDialog::focusWordList() {
    ui_->wordList->setFocus(Qt::OtherFocusReason);
}

int32_t CMainDialog::selectedWordIndex() const {
    const QModelIndexList selected = ui_->wordList->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        return kNoIndex;
    }
    // Only the first selected row is used. The model maps it to a dictionary index, and any index
    // outside the words vector becomes kNoIndex, so callers can index words without checking
    // again.
    const int32_t index = words_->wordIndexAt(selected.front().row());
    return index >= 0 && static_cast<std::size_t>(index) < store_.currentDictionary.words.size()
               ? index
               : kNoIndex;
}

void CMainDialog::ShowSelectedWord() {
    const int32_t index = selectedWordIndex();
    // With no selection the editor keeps showing whatever it showed before.
    if (index != kNoIndex) {
        ui_->wordDetails->showWord(index);
    }
}

void CMainDialog::enableWordControls(bool enabled) {
    // The new button is not part of this group, because it depends on languages and themes, not on
    // listed words.
    ui_->wordDetails->enableEditing(enabled);
    for (QWidget* control :
         {static_cast<QWidget*>(ui_->wordList), static_cast<QWidget*>(ui_->infoButton),
          static_cast<QWidget*>(ui_->deleteButton), static_cast<QWidget*>(ui_->renameButton)}) {
        control->setEnabled(enabled);
    }
}

// A word moved out of the filtered theme or language leaves the list.
void CMainDialog::wordMoved(int32_t index) {
    // The editor has already stored the changed record before emitting, so the new theme and
    // language are checked here.
    const WordRecord& word = dictionary().words[static_cast<std::size_t>(index)];
    if (!passesThemeAndLanguage(word, ui_->filterGroup->filters())) {
        RefilterWords();
    }
}

// Adding or deleting the first word rebuilds everything, as the word commands do.
void CMainDialog::showSteppedDictionary(bool wordsOnly) {
    // Two words is the threshold. For example, an undo that leaves one or no words goes through
    // ResetView, so that the filter lists and controls match the emptied or newly filled
    // dictionary.
    if (wordsOnly && dictionary().words.size() >= 2) {
        RefilterWords();
    } else {
        ResetView();
    }
}

void CMainDialog::newWord() {
    CNewWord dialog(dictionary(), store_.reporter(), store_.clock(), history_, this);
    const int result = dialog.exec();
    // Not back into whichever field last had it, where a Tab and typing would overwrite a text.
    focusWordList();
    if (result != QDialog::Accepted) {
        return;
    }
    // With fewer than two words the list may have just stopped being empty, and only ResetView
    // turns its disabled controls back on.
    if (dictionary().words.size() < 2) {
        ResetView();
    } else {
        RefilterWords();
    }
}

void CMainDialog::renameWord() {
    const int32_t index = selectedWordIndex();
    if (index == kNoIndex) {
        return;
    }
    CRenameWord dialog(dictionary(), index, store_.reporter(), history_, this);
    if (dialog.exec() == QDialog::Accepted) {
        RefilterWords();
    }
}

void CMainDialog::deleteWord() {
    const int32_t index = selectedWordIndex();
    if (index == kNoIndex) {
        return;
    }
    // The text is copied before the deletion, because the record is gone afterwards and the
    // question and step name still need it.
    const std::string text(fieldText(dictionary().words[static_cast<std::size_t>(index)].word));
    if (!store_.reporter().askWarning("The word \"" + text + "\" will be deleted.", false)) {
        return;
    }
    // The recorder collects the changes made by the deletion, and take hands them to the history
    // step that undo reverts.
    ChangeRecorder recorder;
    lq::deleteWord(dictionary(), index, store_.reporter(), &recorder);
    history_.addStep("Delete word " + quotedName(text), recorder.take());
    // Deleting the last word leaves an empty dictionary, whose controls only ResetView disables.
    if (!dictionary().words.empty()) {
        RefilterWords();
    } else {
        ResetView();
    }
}

void CMainDialog::wordInformation() {
    const int32_t index = selectedWordIndex();
    if (index == kNoIndex) {
        return;
    }
    CWordInformation dialog(dictionary(), index, this);
    dialog.exec();
}

// The lists are rebuilt whatever the dialog returned: it may have changed the tables and
// closed with Escape.
void CMainDialog::themes() {
    runThemesDialog(dictionary(), store_.reporter(), this, history_);
    ResetView();
}

void CMainDialog::languages() {
    runLanguagesDialog(dictionary(), store_.reporter(), this, history_);
    ResetView();
}

void CMainDialog::dictionaryInformation() {
    CDictionaryInformation dialog(dictionary(), this);
    dialog.exec();
}

// A report changes nothing the window shows, so nothing is refreshed afterwards.
void CMainDialog::report() {
    CReport dialog(dictionary(), &store_.folder(), store_.reporter(), store_.clock(), this);
    dialog.exec();
}

void CMainDialog::options() {
    COptions dialog(dictionary(), store_.reporter(), random_, this);
    dialog.setChangeLog(history_);
    if (dialog.exec() == QDialog::Accepted) {
        ResetView();
    }
}

// The new test counters show in the knowledge filter after the next refresh, not at once.
void CMainDialog::test() {
    startTest(dictionary(), random_, store_.clock(), store_.reporter(), this, history_);
}

// The source is chosen by its folder; browsing moves the working folder, which is put back
// whatever the user does.
void CMainDialog::importWords() {
    // The guard restores the saved working folder when the function leaves, including on the early
    // return.
    const WorkingFolderGuard keep;
    CBrowse browse(keep.saved(), BrowseMode::Import, store_.reporter(), this);
    if (browse.exec() != QDialog::Accepted) {
        return;
    }
    // The import source is always the dictionary file inside the chosen folder.
    CImportWords dialog(store_, joinFolder(browse.chosenFolder(), kDictionaryFileName), this);
    dialog.setChangeLog(history_);
    // The dialog runs only if the source opened. The view is reset either way, because openSource
    // may already have reported or changed something.
    if (dialog.openSource()) {
        dialog.exec();
    }
    ResetView();
}

// The words as the list shows them, filters and search applied, in its order. The file dialog
// asks before an existing file is replaced.
void CMainDialog::exportWordsCsv() {
    const QString csvFilter = QStringLiteral("CSV (*.csv)");
    const QString tabFilter = QStringLiteral("Tab-separated (*.tsv *.txt)");
    // The dialog starts in the current working folder, with a default file name and two filters.
    // The chosen filter also decides the separator.
    const FileAnswer answer = fileChooser_(this, {QStringLiteral("Export words"),
                                                  QFile::decodeName(currentFolder().c_str()),
                                                  QStringLiteral("Lexiquill words.csv"),
                                                  {csvFilter, tabFilter},
                                                  true});
    if (answer.path.isEmpty()) {
        return;
    }
    // The path is encoded with QFile::encodeName for the file system. The tab filter gives kTab,
    // and any other choice gives a comma.
    lq::exportWordsCsv(QFile::encodeName(answer.path).toStdString(), dictionary(), listedWords(),
                       answer.filter == tabFilter ? kTab : kComma, &store_.folder(),
                       store_.reporter());
}

void CMainDialog::importWordsCsv() {
    const FileAnswer answer =
        fileChooser_(this, {QStringLiteral("Import words from a CSV file"),
                            QFile::decodeName(currentFolder().c_str()),
                            {},
                            {QStringLiteral("CSV and tab-separated (*.csv *.tsv *.txt)"),
                             QStringLiteral("All files (*)")},
                            false});
    if (answer.path.isEmpty()) {
        return;
    }
    // The path is handed on in the file-system encoding. The dialog runs only if openFile
    // succeeded.
    CImportCsv dialog(store_, QFile::encodeName(answer.path).toStdString(), this);
    dialog.setChangeLog(history_);
    if (dialog.openFile()) {
        dialog.exec();
    }
    ResetView();
}

// "E&xit" leaves exactly as the close box does.
void CMainDialog::exitWindow() {
    close();
}

void CMainDialog::help() {
    openHelpPage(urlOpener_);
}

void CMainDialog::howToUse() {
    CHowToUse dialog(this);
    dialog.exec();
}

void CMainDialog::about() {
    CAbout dialog(this);
    dialog.setUrlOpener(urlOpener_);
    dialog.exec();
}

void CMainDialog::keyPressEvent(QKeyEvent* event) {
    // Both the main Return key and the keypad Enter count.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad flag is masked out, so a plain keypad Enter qualifies. Shift+Enter or Ctrl+Enter
    // goes to the default QDialog handling.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Leaving the edit field first applies a pending change, with its checks.
        ui_->wordList->setFocus(Qt::OtherFocusReason);
        wordInformation();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool CMainDialog::eventFilter(QObject* watched, QEvent* event) {
    // Only the word list is watched for Delete, so Delete in the edit fields still removes
    // characters.
    if (watched == ui_->wordList && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            deleteWord();
            // Returning true consumes the key, so the list does not handle it as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Escape, the close box and Exit all arrive here. Returning without calling QDialog::reject keeps
// the window open.
void CMainDialog::reject() {
    // If no dictionary is loaded, updateOnExit_ is left as it was.
    if (store_.dictionaryLoaded) {
        if (dictionary().header.askUpdateOnExit()) {
            const std::optional<bool> update = askExit();
            if (!update) {
                return;
            }
            updateOnExit_ = *update;
        } else {
            // Nobody was asked, and changes are never dropped silently.
            updateOnExit_ = true;
        }
    }
    QDialog::reject();
}

std::optional<bool> CMainDialog::askExit() {
    // Cancelling the question returns nullopt, which keeps the window open. Accepting it returns
    // the user's choice about updating.
    CExit question(this);
    if (question.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return question.updateDictionary();
}

}  // namespace lq
