/*
 * A dialog that asks for a new theme or language name and checks it with refuseNewName. On
 * acceptance it adds the entry through the store and files the recorded changes as one change-log
 * step, named by newStepName.
 */
#include "catalog/CNewCatalogEntry.h"

#include "catalog/core/CatalogSide.h"
#include "store/ChangeLog.h"
#include "store/Edits.h"
#include "ui/TextCodec.h"
#include "ui_CNewCatalogEntry.h"

namespace lq {

CNewCatalogEntry::CNewCatalogEntry(const CatalogSide& side, Dictionary& dictionary,
                                   Reporter& reporter, QWidget* parent)
    : CCatalogEntryDialog(side, dictionary, reporter, parent),
      ui_(std::make_unique<Ui::CNewCatalogEntry>()) {
    ui_->setupUi(this);
    setWindowTitle(side_.newTitle);
    ui_->nameFrame->setTitle(side_.nameFrame);
    // Caps the typed name at kNameSize - 1 bytes, the same limit the CSV import applies to names.
    ui_->nameEdit->setValidator(new ByteLimitValidator(kNameSize - 1, this));
    setUpButtons(ui_->okButton, ui_->cancelButton);
}

CNewCatalogEntry::~CNewCatalogEntry() = default;

void CNewCatalogEntry::accept() {
    const std::string name = storedText(ui_->nameEdit->text());
    // A refused name leaves the dialog open for correction, and nothing is added or recorded.
    if (const auto refusal = refuseNewName(dictionary_, side_, name)) {
        reporter_.showError(refusal->message, refusal->howToFix);
        return;
    }
    // The store shows its own failure; the dialog has done its part either way.
    ChangeRecorder recorder;
    addEntry(dictionary_, side_.catalog, name, reporter_, &recorder);
    changeLog_->addStep(newStepName(side_, name), recorder.take());
    QDialog::accept();
}

}  // namespace lq
