/*
 * A group box for choosing where imported words' themes or languages go. They can go into one
 * chosen existing entry, or as named in the source, with a second choice for names not yet
 * defined: add as new, or skip. setUp fills the texts and the target list, and placement and
 * targetRecord read the choice back. applyEnablingRule keeps the enabled controls in step with the
 * radios after every click.
 */
#include "import/PlacementColumn.h"

#include <QButtonGroup>

#include "ui/NameList.h"
#include "ui_PlacementColumn.h"

namespace lq {

// The plain import texts leave the last two fields to their defaults. The CSV texts add a skip
// choice and set targetForUnnamed, so a row that names nothing can go to the chosen entry.
const PlacementTexts kThemePlacementTexts{" Theme ", "Insert to existing theme:", "< no themes >",
                                          "If undefined theme encountered:", "Add theme as new"};
const PlacementTexts kLanguagePlacementTexts{
    " Language ", "Insert to existing language:", "< no languages >",
    "If undefined language encountered:", "Add language as new"};
const PlacementTexts kCsvThemePlacementTexts{" Theme ",
                                             "Insert to existing theme:",
                                             "< no themes >",
                                             "If undefined theme encountered:",
                                             "Add theme as new",
                                             "Skip the word",
                                             true};
const PlacementTexts kCsvLanguagePlacementTexts{" Language ",
                                                "Insert to existing language:",
                                                "< no languages >",
                                                "If undefined language encountered:",
                                                "Add language as new",
                                                "Skip the word",
                                                true};

PlacementColumn::PlacementColumn(QWidget* parent)
    : QGroupBox(parent), ui_(std::make_unique<Ui::PlacementColumn>()) {
    ui_->setupUi(this);
    // Each click on any of the four choices re-applies the rule; the button groups already
    // keep each pair exclusive.
    connect(ui_->sourceGroup, &QButtonGroup::buttonClicked, this,
            &PlacementColumn::applyEnablingRule);
    connect(ui_->undefinedGroup, &QButtonGroup::buttonClicked, this,
            &PlacementColumn::applyEnablingRule);
}

PlacementColumn::~PlacementColumn() = default;

// With entries, the last entry in the list is selected and the defaults are into-existing with
// skip. With none, the list holds only the noEntries text under kNoIndex, and the choices needing
// an existing entry are disabled, leaving insert-as-is with add-new.
void PlacementColumn::setUp(const PlacementTexts& texts, const std::vector<NamedIndex>& entries) {
    setTitle(QString::fromUtf8(texts.title));
    ui_->insertExistingRadio->setText(QString::fromUtf8(texts.insertExisting));
    ui_->undefinedLabel->setText(QString::fromUtf8(texts.undefined));
    ui_->addNewRadio->setText(QString::fromUtf8(texts.addNew));
    ui_->skipRadio->setText(QString::fromUtf8(texts.skip));
    targetForUnnamed_ = texts.targetForUnnamed;

    hasEntries_ = !entries.empty();
    if (hasEntries_) {
        showEntries(ui_->targetList, entries);
        selectRecord(ui_->targetList, static_cast<int32_t>(entries.size() - 1));
        ui_->insertExistingRadio->setChecked(true);
        ui_->skipRadio->setChecked(true);
    } else {
        showEntries(ui_->targetList, {{QString::fromUtf8(texts.noEntries), kNoIndex}});
        ui_->insertExistingRadio->setEnabled(false);
        ui_->skipRadio->setEnabled(false);
        ui_->insertAsIsRadio->setChecked(true);
        ui_->addNewRadio->setChecked(true);
    }
    applyEnablingRule();
}

void PlacementColumn::applyEnablingRule() {
    const bool intoExisting = ui_->insertExistingRadio->isChecked();
    // The list serves into-existing, and also unnamed rows when targetForUnnamed is set, but only
    // when there are entries to pick.
    ui_->targetList->setEnabled(intoExisting || (targetForUnnamed_ && hasEntries_));
    ui_->undefinedLabel->setEnabled(!intoExisting);
    ui_->addNewRadio->setEnabled(!intoExisting);
    // Without entries, skip stays disabled as setUp left it.
    if (hasEntries_) {
        ui_->skipRadio->setEnabled(!intoExisting);
    }
}

Placement PlacementColumn::placement() const {
    if (ui_->insertExistingRadio->isChecked()) {
        return Placement::IntoExisting;
    }
    // When inserting as is, the undefined-name pair decides between AddNew and Skip.
    return ui_->addNewRadio->isChecked() ? Placement::AddNew : Placement::Skip;
}

void PlacementColumn::choose(Placement placement) {
    if (!hasEntries_) {
        return;  // only "Insert as is:" with "Add ... as new" is possible
    }
    ui_->insertExistingRadio->setChecked(placement == Placement::IntoExisting);
    ui_->insertAsIsRadio->setChecked(placement != Placement::IntoExisting);
    // The undefined-name pair is set only for the as-is placements, so choosing IntoExisting keeps
    // the earlier add or skip choice.
    if (placement != Placement::IntoExisting) {
        ui_->addNewRadio->setChecked(placement == Placement::AddNew);
        ui_->skipRadio->setChecked(placement == Placement::Skip);
    }
    applyEnablingRule();
}

// Without entries the list holds only the placeholder row, so kNoIndex is returned instead of its
// index.
int32_t PlacementColumn::targetRecord() const {
    return hasEntries_ ? currentRecordIndex(ui_->targetList) : kNoIndex;
}

}  // namespace lq
