/*
 * A dialog that renames the theme or language at a given index. It shows the current name in both
 * fields and checks the new one with refuseRename. It then renames the entry through the store and
 * logs the change as one step named from the old and new names.
 */
#include "catalog/CRenameCatalogEntry.h"

#include "catalog/core/CatalogSide.h"
#include "store/ChangeLog.h"
#include "store/Edits.h"
#include "ui/TextCodec.h"
#include "ui_CRenameCatalogEntry.h"

namespace lq {

CRenameCatalogEntry::CRenameCatalogEntry(const CatalogSide& side, Dictionary& dictionary,
                                         int32_t index, Reporter& reporter, QWidget* parent)
    : CCatalogEntryDialog(side, dictionary, reporter, parent),
      ui_(std::make_unique<Ui::CRenameCatalogEntry>()),
      index_(index) {
    ui_->setupUi(this);
    setWindowTitle(side_.renameTitle);
    ui_->oldNameLabel->setText(side_.oldNameLabel);
    ui_->newNameLabel->setText(side_.newNameLabel);
    const QString oldName = displayText(entryName(dictionary_, side_.catalog, index_));
    ui_->oldNameEdit->setText(oldName);
    // The new-name field starts as the old name and is selected whole below, so typing replaces
    // it.
    ui_->newNameEdit->setText(oldName);
    ui_->newNameEdit->setValidator(new ByteLimitValidator(kNameSize - 1, this));
    ui_->newNameEdit->selectAll();
    setUpButtons(ui_->okButton, ui_->cancelButton);
}

CRenameCatalogEntry::~CRenameCatalogEntry() = default;

void CRenameCatalogEntry::accept() {
    // An untouched name keeps its bytes, whatever encoding it came in.
    const std::string name = ui_->newNameEdit->isModified()
                                 ? storedText(ui_->newNameEdit->text())
                                 : std::string(entryName(dictionary_, side_.catalog, index_));
    // Keeping the same name passes, because refuseRename leaves this entry out of the duplicate
    // search. An empty name is refused and the dialog stays open.
    if (const auto refusal = refuseRename(dictionary_, side_, index_, name)) {
        reporter_.showError(refusal->message, refusal->howToFix);
        return;
    }
    // The old name is read before renameEntry changes it, so that the step's name can still
    // mention it.
    const std::string oldName(entryName(dictionary_, side_.catalog, index_));
    ChangeRecorder recorder;
    renameEntry(dictionary_, side_.catalog, index_, name, &recorder);
    changeLog_->addStep(renameStepName(side_, oldName, name), recorder.take());
    QDialog::accept();
}

}  // namespace lq
