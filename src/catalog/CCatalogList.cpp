/*
 * A modal dialog that lists the entries of one catalog side. The CatalogSide supplies the title,
 * the banner picture and, through catalogEntries, the names. For the current entry, the dialog
 * shows its word count and average knowledge from catalogFigures. New, delete and rename each open
 * an entry dialog made by a factory function and pass it the change log. The list is refilled only
 * if that dialog is accepted. changeLog_ starts as ChangeLog::none().
 */
#include "catalog/CCatalogList.h"

#include "catalog/CCatalogEntryDialog.h"
#include "catalog/CatalogNames.h"
#include "catalog/core/CatalogSide.h"
#include "store/ChangeLog.h"
#include "ui/FieldWidth.h"
#include "ui/NameList.h"
#include "ui/Pictures.h"
#include "ui_CCatalogList.h"

namespace lq {

namespace {
// The banner size is in device-independent pixels. devicePixelRatioF scales it for sharp display
// on high-density screens.
constexpr QSize kBannerSize(256, 64);
}

CCatalogList::CCatalogList(const CatalogSide& side, Dictionary& dictionary, Reporter& reporter,
                           QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::CCatalogList>()),
      side_(side),
      dictionary_(dictionary),
      reporter_(reporter),
      changeLog_(&ChangeLog::none()) {
    ui_->setupUi(this);
    setWindowTitle(side_.listTitle);
    reserveWidthFor(ui_->totalWordsEdit, kLongestCount);
    ui_->bannerLabel->setPixmap(
        picture(side_.bannerPicture).pixmap(kBannerSize, devicePixelRatioF()));
    setButtonPicture(ui_->newButton, "word-new");
    setButtonPicture(ui_->deleteButton, "word-delete");
    setButtonPicture(ui_->renameButton, "word-rename");
    setButtonPicture(ui_->okButton, "button-ok");
    connect(ui_->newButton, &QPushButton::clicked, this, &CCatalogList::newEntry);
    connect(ui_->deleteButton, &QPushButton::clicked, this, &CCatalogList::deleteEntry);
    connect(ui_->renameButton, &QPushButton::clicked, this, &CCatalogList::renameEntry);
    connect(ui_->okButton, &QPushButton::clicked, this, &QDialog::accept);
    refresh();
    // The list has its model once it is filled.
    connect(ui_->nameList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CCatalogList::showSelectedFigures);
}

CCatalogList::~CCatalogList() = default;

void CCatalogList::refresh() {
    // first stays kNoIndex when there are no entries, and that is what the empty case below is
    // tested by.
    int32_t first = kNoIndex;
    {
        // The figures are shown once, for the first entry, after the list is full.
        const QSignalBlocker quiet(ui_->nameList);
        std::vector<NamedIndex> entries = catalogEntries(dictionary_, side_);
        first = entries.empty() ? kNoIndex : entries.front().index;
        showEntries(ui_->nameList, std::move(entries));
    }
    const bool hasEntries = first != kNoIndex;
    // Without entries, the list, the count field and the delete and rename buttons are disabled.
    // New stays enabled.
    enableEntries(hasEntries);
    if (!hasEntries) {
        // The figures of an entry that is gone would mislead.
        ui_->totalWordsEdit->clear();
        ui_->knowledgeBar->setValue(0);
        return;
    }
    // In the constructor the currentChanged connection does not exist yet, so the figures are
    // shown here explicitly.
    selectRecord(ui_->nameList, first);
    showSelectedFigures();
}

void CCatalogList::enableEntries(bool enabled) {
    ui_->nameList->setEnabled(enabled);
    ui_->totalWordsEdit->setEnabled(enabled);
    ui_->deleteButton->setEnabled(enabled);
    ui_->renameButton->setEnabled(enabled);
}

void CCatalogList::showSelectedFigures() {
    const int32_t index = currentRecordIndex(ui_->nameList);
    // With no current entry, the figures already shown are kept.
    if (index < 0) {
        return;
    }
    const CatalogFigures figures = catalogFigures(dictionary_, side_, index);
    // The figures are fetched again at each change of the current entry.
    ui_->totalWordsEdit->setText(QString::number(figures.words));
    ui_->knowledgeBar->setValue(figures.averageKnowledge);
}

void CCatalogList::newEntry() {
    // Adding needs no selected entry, so no index check is made.
    refreshAfter(*newEntryDialog(dictionary_, reporter_));
}

void CCatalogList::deleteEntry() {
    const int32_t index = currentRecordIndex(ui_->nameList);
    // Delete and rename do nothing without a current entry.
    if (index >= 0) {
        refreshAfter(*deleteEntryDialog(dictionary_, index, reporter_));
    }
}

void CCatalogList::renameEntry() {
    const int32_t index = currentRecordIndex(ui_->nameList);
    if (index >= 0) {
        refreshAfter(*renameEntryDialog(dictionary_, index, reporter_));
    }
}

void CCatalogList::refreshAfter(CCatalogEntryDialog& dialog) {
    // The log is handed over at each use, so the entry dialog records its step into the change log
    // current at that moment.
    dialog.setChangeLog(*changeLog_);
    if (dialog.exec() == QDialog::Accepted) {
        refresh();
    }
}

}  // namespace lq
