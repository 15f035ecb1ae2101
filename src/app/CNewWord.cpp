/*
 * A modal dialog that adds one word, with its translation, transcription, theme and language, to
 * the dictionary. The three texts are limited in bytes as they are typed and checked together by
 * newWordRefusal when OK is pressed. A refusal reports the error and puts the focus on the field
 * at fault, leaving the dialog open. A word that passes is built as a new record, added through
 * addWord, and logged as one change step that can be undone.
 */
#include "app/CNewWord.h"

#include "app/core/WordChecks.h"
#include "store/ChangeLog.h"
#include "store/Clock.h"
#include "store/Edits.h"
#include "store/TextField.h"
#include "ui/NameList.h"
#include "ui/Pictures.h"
#include "ui/TextCodec.h"
#include "ui_CNewWord.h"

namespace lq {

namespace {

void fillAndSelectFirst(QListView* list, std::vector<NamedIndex> entries) {
    // The first index is read before the entries are moved away. An empty list selects kNoIndex.
    const int32_t first = entries.empty() ? kNoIndex : entries.front().index;
    showEntries(list, std::move(entries));
    selectRecord(list, first);
}

}  // namespace

CNewWord::CNewWord(Dictionary& dictionary, Reporter& reporter, const Clock& clock, ChangeLog& log,
                   QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::CNewWord>()),
      dictionary_(dictionary),
      reporter_(reporter),
      clock_(clock),
      log_(log) {
    ui_->setupUi(this);
    setButtonPicture(ui_->okButton, "button-ok");
    setButtonPicture(ui_->cancelButton, "button-cancel");
    // Each validator limits its field to one byte less than the matching size constant, counted in
    // stored bytes rather than in characters.
    ui_->wordEdit->setValidator(new ByteLimitValidator(kNameSize - 1, this));
    ui_->translationEdit->setValidator(new ByteLimitValidator(kTranslationSize - 1, this));
    ui_->transcriptionEdit->setValidator(new ByteLimitValidator(kNameSize - 1, this));
    fillAndSelectFirst(ui_->themeList, sortedNames(dictionary_.themes));
    fillAndSelectFirst(ui_->languageList, sortedNames(dictionary_.languages));
    connect(ui_->okButton, &QPushButton::clicked, this, &CNewWord::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &CNewWord::reject);
}

CNewWord::~CNewWord() = default;

// The refused text is selected, so that typing replaces it.
void CNewWord::focusField(NewWordField field) {
    QLineEdit* edit = field == NewWordField::Word          ? ui_->wordEdit
                      : field == NewWordField::Translation ? ui_->translationEdit
                                                           : ui_->transcriptionEdit;
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

void CNewWord::accept() {
    const std::string word = storedText(ui_->wordEdit->text());
    const std::string translation = storedText(ui_->translationEdit->text());
    const std::string transcription = storedText(ui_->transcriptionEdit->text());
    // The refusal names both the field at fault and the advice shown. The dialog stays open so the
    // text can be corrected.
    if (const auto refusal = newWordRefusal(dictionary_, word, translation, transcription)) {
        reporter_.showError(kCantAddWord, refusal->howToFix);
        focusField(refusal->field);
        return;
    }
    const int32_t theme = currentRecordIndex(ui_->themeList);
    const int32_t language = currentRecordIndex(ui_->languageList);
    // If no theme or language is current, nothing is added, yet the dialog still closes as
    // accepted.
    if (theme >= 0 && language >= 0) {
        // Value initialisation zeroes every field that is not set below.
        WordRecord record{};
        record.created = clock_.localTime();
        record.themeIndex = theme;
        record.languageIndex = language;
        setFieldText(record.word, word);
        setFieldText(record.translation, translation);
        setFieldText(record.transcription, transcription);
        // A failure is shown by addWord; the dialog closes either way.
        ChangeRecorder recorder;
        addWord(dictionary_, record, reporter_, &recorder);
        log_.addStep("New word " + quotedName(word), recorder.take());
    }
    QDialog::accept();
}

}  // namespace lq
