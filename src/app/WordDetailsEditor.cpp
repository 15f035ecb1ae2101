/*
 * An editor for the selected word's translation, transcription, theme and language. setUp must be
 * called before any other use, because the pointers it sets are dereferenced without checks. The
 * word to edit is fetched through the callback at each change. Text edits are applied when a field
 * loses focus or when finishEditing is called. A theme or language choice is applied at once and
 * reported with wordMoved. Every change copies the record, alters the copy and stores it through
 * replaceWord, which is logged as one step.
 */
#include "app/WordDetailsEditor.h"

#include <QFocusEvent>
#include <string>

#include "app/core/WordChecks.h"
#include "store/ChangeLog.h"
#include "store/Dictionary.h"
#include "store/Edits.h"
#include "store/Reporter.h"
#include "store/TextField.h"
#include "ui/NameList.h"
#include "ui/TextCodec.h"
#include "ui_WordDetailsEditor.h"

namespace lq {

namespace {}  // namespace

WordDetailsEditor::WordDetailsEditor(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::WordDetailsEditor>()) {
    ui_->setupUi(this);
    // There is no word field here: the word itself is renamed elsewhere.
    ui_->translationEdit->setValidator(new ByteLimitValidator(kTranslationSize - 1, this));
    ui_->transcriptionEdit->setValidator(new ByteLimitValidator(kNameSize - 1, this));
    // The editor filters its own line edits to catch focus-out.
    ui_->translationEdit->installEventFilter(this);
    ui_->transcriptionEdit->installEventFilter(this);
    connect(ui_->wordThemeList, &QComboBox::activated, this,
            [this] { moveWord(ui_->wordThemeList, &WordRecord::themeIndex, "Change theme of"); });
    connect(ui_->wordLanguageList, &QComboBox::activated, this, [this] {
        moveWord(ui_->wordLanguageList, &WordRecord::languageIndex, "Change language of");
    });
}

WordDetailsEditor::~WordDetailsEditor() {
    // The filters are removed before the edits are destroyed, so no focus event reaches a
    // half-destroyed editor.
    ui_->translationEdit->removeEventFilter(this);
    ui_->transcriptionEdit->removeEventFilter(this);
}

void WordDetailsEditor::setUp(Dictionary& dictionary, Reporter& reporter, ChangeLog& log,
                              std::function<int32_t()> selectedWord) {
    dictionary_ = &dictionary;
    reporter_ = &reporter;
    log_ = &log;
    selectedWord_ = std::move(selectedWord);
}

void WordDetailsEditor::stopEditing() {
    // After this, editedWord returns kNoIndex, and every change call returns without editing.
    selectedWord_ = nullptr;
}

// The translation is checked only if it was modified. A refused, blank translation returns false,
// which stops the undo step from running. The transcription has no check, so it cannot make the
// result false.
bool WordDetailsEditor::finishEditing() {
    if (ui_->translationEdit->isModified() && !changeTranslation()) {
        return false;
    }
    changeTranscription();
    return true;
}

int32_t WordDetailsEditor::editedWord() const {
    // Without a callback, kNoIndex is returned.
    return selectedWord_ ? selectedWord_() : kNoIndex;
}

void WordDetailsEditor::fillNameLists(bool withNames) {
    // dictionary_ must already be set by setUp.
    showEntries(ui_->wordThemeList,
                withNames ? sortedNames(dictionary_->themes) : std::vector<NamedIndex>{});
    showEntries(ui_->wordLanguageList,
                withNames ? sortedNames(dictionary_->languages) : std::vector<NamedIndex>{});
}

void WordDetailsEditor::showWord(int32_t index) {
    const WordRecord& word = dictionary_->words[static_cast<std::size_t>(index)];
    // QLineEdit::setText clears the modified flag, so a newly shown word has no pending change.
    ui_->translationEdit->setText(displayField(word.translation));
    ui_->transcriptionEdit->setText(displayField(word.transcription));
    selectRecord(ui_->wordLanguageList, word.languageIndex);
    selectRecord(ui_->wordThemeList, word.themeIndex);
}

void WordDetailsEditor::enableEditing(bool enabled) {
    ui_->translationEdit->setEnabled(enabled);
    ui_->transcriptionEdit->setEnabled(enabled);
    ui_->wordThemeList->setEnabled(enabled);
    ui_->wordLanguageList->setEnabled(enabled);
}

bool WordDetailsEditor::eventFilter(QObject* watched, QEvent* event) {
    // A context menu takes the focus only for a moment; the edit is not finished.
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        if (watched == ui_->translationEdit) {
            // Both fields apply their changes on any focus-out except a popup.
            changeTranslation();
        } else if (watched == ui_->transcriptionEdit) {
            changeTranscription();
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool WordDetailsEditor::changeTranslation() {
    const int32_t index = editedWord();
    // No edited word counts as success, so a step before any selection is not blocked.
    if (index < 0) {
        return true;
    }
    QLineEdit* edit = ui_->translationEdit;
    const std::string typed = storedText(edit->text());
    // The blank check comes before the modified check, so leaving an untouched blank translation
    // is refused as well.
    if (isBlankTranslation(typed)) {
        reporter_->showError(kCantChangeTranslation, kTranslationMustHaveText);
        // The focus is put back, so the user stays in the field to correct it.
        edit->setFocus();
        return false;
    }
    // Text the user did not touch keeps its bytes, whatever encoding it came in.
    if (edit->isModified()) {
        WordRecord word = dictionary_->words[static_cast<std::size_t>(index)];
        setFieldText(word.translation, typed);
        // The flag is cleared before storing, so a second focus-out does not record a duplicate
        // step.
        edit->setModified(false);
        storeWord(index, word, "Change translation of");
    }
    return true;
}

void WordDetailsEditor::changeTranscription() {
    const int32_t index = editedWord();
    QLineEdit* edit = ui_->transcriptionEdit;
    if (index < 0 || !edit->isModified()) {
        return;
    }
    WordRecord word = dictionary_->words[static_cast<std::size_t>(index)];
    setFieldText(word.transcription, storedText(edit->text()));
    edit->setModified(false);
    storeWord(index, word, "Change transcription of");
}

void WordDetailsEditor::moveWord(const QComboBox* list, int32_t WordRecord::*field,
                                 const char* stepName) {
    const int32_t index = editedWord();
    // A negative target means the list has no current entry.
    const int32_t target = currentRecordIndex(list);
    if (index < 0 || target < 0) {
        return;
    }
    WordRecord word = dictionary_->words[static_cast<std::size_t>(index)];
    // The member pointer picks either themeIndex or languageIndex on the copied record.
    word.*field = target;
    storeWord(index, word, stepName);
    // The signal is emitted after storing, so its receiver sees the updated record.
    emit wordMoved(index);
}

void WordDetailsEditor::storeWord(int32_t index, const WordRecord& word, const char* stepName) {
    ChangeRecorder recorder;
    replaceWord(*dictionary_, index, word, &recorder);
    // The step name is the given phrase, a space, and the quoted word, for example "Change theme
    // of" followed by the quoted word.
    log_->addStep(std::string(stepName) + ' ' + quotedName(fieldText(word.word)), recorder.take());
}

}  // namespace lq
