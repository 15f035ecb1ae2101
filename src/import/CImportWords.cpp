/*
 * A dialog that imports words from another dictionary file into the current one. openSource loads
 * the file at sourcePath_, asks for the password if the file is protected, and fills the theme and
 * language filter lists. The Import button gathers the chosen filters, placements and flags, then
 * starts a sliced run whose edits become one "Import words" step of the change log. While a run
 * goes, the options are disabled and the OK button shows as cancel, and closing stops the run
 * instead of closing the dialog.
 */
#include "import/CImportWords.h"

#include <algorithm>

#include "store/ChangeLog.h"
#include "store/DictionaryImage.h"
#include "store/DictionaryStore.h"
#include "store/Protection.h"
#include "ui/CPasswordProtection.h"
#include "ui/NameList.h"
#include "ui/Pictures.h"
#include "ui_CImportWords.h"

namespace lq {

namespace {

// Words taken between two looks at the slice's clock, and so the least a slice takes.
constexpr int32_t kWordsBetweenClockReads = 64;

// The load's own hints for a damaged file or a name taken by something else speak of the
// program's own dictionary; a source is only to be left alone.
std::string_view sourceLoadHint(LoadStatus status) {
    switch (status) {
        case LoadStatus::Damaged:
            return "The dictionary file is damaged: its records don't match its header. Import "
                   "from another dictionary, or from a good copy of this one.";
        case LoadStatus::NotAFile:
            return "The name Lexiquill.lqd in that folder is taken by something that is not a "
                   "dictionary file (a folder, a pipe, a socket or a device). Import from another "
                   "folder.";
        // Every other status keeps the general load hint.
        default:
            return loadFailureHint(status);
    }
}

}  // namespace

CImportWords::CImportWords(DictionaryStore& store, std::string sourcePath, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::CImportWords>()),
      store_(store),
      sourcePath_(std::move(sourcePath)),
      changeLog_(&ChangeLog::none()),
      importer_(
          store_.reporter(), kWordsBetweenClockReads,
          [this](const ImportRun& run) { ui_->importProgress->setValue(run.wordsTaken()); },
          [this] { showRunning(false); }) {
    ui_->setupUi(this);
    setButtonPicture(ui_->okButton, "button-ok");
    setButtonPicture(ui_->importButton, "button-import");
    const Dictionary& current = store_.currentDictionary;
    ui_->themeColumn->setUp(kThemePlacementTexts, sortedNames(current.themes));
    ui_->languageColumn->setUp(kLanguagePlacementTexts, sortedNames(current.languages));

    connect(ui_->importButton, &QPushButton::clicked, this, &CImportWords::startImport);
    connect(ui_->okButton, &QPushButton::clicked, this, &QDialog::accept);
}

CImportWords::~CImportWords() = default;

bool CImportWords::openSource() {
    // The load fills source_. On any failure it is reset to an empty Dictionary, so no partly
    // loaded data is used for filters or import.
    const LoadStatus status = store_.loadDictionary(sourcePath_, source_);
    if (status != LoadStatus::Loaded) {
        store_.reporter().showError("Can't load the dictionary.", sourceLoadHint(status));
        source_ = Dictionary();
        return false;
    }
    if (!sourceUnlocked()) {
        source_ = Dictionary();
        return false;
    }
    fillFilterLists();
    return true;
}

// An unprotected source passes straight away; a protected one needs the password dialog to be
// accepted.
bool CImportWords::sourceUnlocked() {
    if (!isProtected(source_.header)) {
        return true;
    }
    CPasswordProtection prompt(source_.header, store_.reporter(), parentWidget());
    prompt.setAccessForm(QStringLiteral("Type correct password for accessing."));
    return prompt.exec() == QDialog::Accepted;
}

void CImportWords::fillFilterLists() {
    fillFilterList(ui_->themeFilterList, sortedNames(source_.themes), AnyEntry::SortedIn);
    fillFilterList(ui_->languageFilterList, sortedNames(source_.languages), AnyEntry::SortedIn);
}

ImportOptions CImportWords::chosenOptions() const {
    // A picked entry stands for its name, so each maps to the first record of that name.
    const Dictionary& current = store_.currentDictionary;
    ImportOptions options;
    options.themeFilter = firstNamedAs(source_.themes, currentRecordIndex(ui_->themeFilterList));
    options.languageFilter =
        firstNamedAs(source_.languages, currentRecordIndex(ui_->languageFilterList));
    options.themePlacement = ui_->themeColumn->placement();
    options.targetTheme = firstNamedAs(current.themes, ui_->themeColumn->targetRecord());
    options.languagePlacement = ui_->languageColumn->placement();
    options.targetLanguage = firstNamedAs(current.languages, ui_->languageColumn->targetRecord());
    options.keepTestData = ui_->keepTestDataCheck->isChecked();
    options.keepCreationDate = ui_->keepCreationDateCheck->isChecked();
    options.overwriteExisting = ui_->overwriteCheck->isChecked();
    return options;
}

void CImportWords::startImport() {
    if (importRunning()) {
        return;
    }
    importer_.start(
        *changeLog_, "Import words", [this](DictionaryEdits& edits, Reporter& reporter) {
            // The run is made inside start so that it gets the edits and reporter the importer
            // owns. chosenOptions is read once, here.
            return std::make_unique<ImportRun>(source_, store_.currentDictionary, chosenOptions(),
                                               reporter, store_.clock(), edits);
        });
    // The upper end is at least 1, so a source with no words does not give a 0-to-0 range, which a
    // QProgressBar shows as busy.
    ui_->importProgress->setRange(0, std::max(importer_.run().totalWords(), 1));
    ui_->importProgress->setValue(0);
    showRunning(true);
}

// The options do not change a run once it has started, so they rest while it goes.
void CImportWords::showRunning(bool running) {
    ui_->importProgress->setVisible(running);
    ui_->importButton->setEnabled(!running);
    ui_->filterGroup->setEnabled(!running);
    ui_->themeColumn->setEnabled(!running);
    ui_->languageColumn->setEnabled(!running);
    ui_->keepTestDataCheck->setEnabled(!running);
    ui_->keepCreationDateCheck->setEnabled(!running);
    ui_->overwriteCheck->setEnabled(!running);
    // While running, OK shows as cancel, since done() stops the run rather than closing.
    setButtonPicture(ui_->okButton, running ? "button-cancel" : "button-ok");
    if (running) {
        ui_->okButton->setFocus();
    } else {
        ui_->importButton->setFocus();
    }
}

// Any accept or reject during a run stops the run and keeps the dialog open; the next one closes
// it.
void CImportWords::done(int result) {
    if (importRunning()) {
        // stop shows the run's summary and then calls the ended callback, which re-enables the
        // controls.
        importer_.stop();
        return;
    }
    QDialog::done(result);
}

}  // namespace lq
