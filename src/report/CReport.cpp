/*
 * Collects a folder, a file name, a theme and language filter and a format, then passes them to
 * saveReport as one request. The options start from the dictionary header via unpackReportOptions,
 * and the format list and the HTML options dialog change the copy in options_. The folder is held
 * twice, as the stored bytes and as the text shown, so a Path the user never edits is used with
 * its exact bytes. The dialog closes only when saveReport reports success; on failure it stays
 * open for another try.
 */
#include "report/CReport.h"

#include "report/CHtmlOptions.h"
#include "report/core/ReportSave.h"
#include "store/Dictionary.h"
#include "store/Reporter.h"
#include "ui/CBrowse.h"
#include "ui/NameList.h"
#include "ui/Pictures.h"
#include "ui/TextCodec.h"
#include "ui_CReport.h"

namespace lq {

CReport::CReport(Dictionary& dictionary, const DictionaryFolder* ownFiles, Reporter& reporter,
                 const Clock& clock, QWidget* parent, FileOps& ops)
    : QDialog(parent),
      ui_(std::make_unique<Ui::CReport>()),
      dictionary_(dictionary),
      ownFiles_(ownFiles),
      reporter_(reporter),
      ops_(ops),
      options_(unpackReportOptions(dictionary.header)) {
    ui_->setupUi(this);
    setButtonPicture(ui_->saveButton, "button-save");
    setButtonPicture(ui_->cancelButton, "button-cancel");
    fillFilterList(ui_->themeCombo, sortedNames(dictionary_.themes), AnyEntry::SortedIn);
    fillFilterList(ui_->languageCombo, sortedNames(dictionary_.languages), AnyEntry::SortedIn);
    // This runs before currentIndexChanged is connected, so setting the current index here does
    // not reach applyFormat through the signal; fillFormats therefore calls applyFormat itself.
    fillFormats();
    ui_->fileNameEdit->setText(displayText(defaultReportName(clock)));
    showFolder(savedFolder_.saved());

    connect(ui_->formatCombo, &QComboBox::currentIndexChanged, this, &CReport::applyFormat);
    connect(ui_->advancedButton, &QPushButton::clicked, this, &CReport::editHtmlOptions);
    connect(ui_->browseButton, &QPushButton::clicked, this, &CReport::browse);
    connect(ui_->saveButton, &QPushButton::clicked, this, &CReport::save);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

CReport::~CReport() = default;

void CReport::fillFormats() {
    ui_->formatCombo->addItem(QStringLiteral("HTML (.html)"));
    ui_->formatCombo->addItem(QStringLiteral("Text (.txt)"));
    // The combo position is taken to be the ReportFormat value, so the items added above must stay
    // in the order of that enum's values.
    const int position = static_cast<int>(options_.format);
    ui_->formatCombo->setCurrentIndex(position);
    applyFormat(position);
}

void CReport::applyFormat(int position) {
    // Every position other than Text's, including -1 for an empty combo, falls back to Html.
    options_.format =
        position == static_cast<int>(ReportFormat::Text) ? ReportFormat::Text : ReportFormat::Html;
    const bool html = options_.format == ReportFormat::Html;
    setLabelPicture(ui_->formatPicture, html ? "report-html" : "report-text", 48);
    // The advanced options belong to HTML only, so the button is greyed for Text.
    ui_->advancedButton->setEnabled(html);
}

void CReport::showFolder(const std::string& folder) {
    // folder() compares the edit's text with folderShown_ to decide whether these bytes still
    // hold.
    folderBytes_ = folder;
    folderShown_ = displayText(folder);
    ui_->pathEdit->setText(folderShown_);
}

std::string CReport::folder() const {
    const QString shown = ui_->pathEdit->text();
    // An untouched Path gives back the stored bytes, so a folder whose bytes change through
    // displayText and storedText is still used as it was chosen; an edited one is converted back
    // from the shown text.
    return shown == folderShown_ ? folderBytes_ : storedText(shown);
}

ReportFilter CReport::chosenFilter() const {
    return {firstNamedAs(dictionary_.themes, currentRecordIndex(ui_->themeCombo)),
            firstNamedAs(dictionary_.languages, currentRecordIndex(ui_->languageCombo))};
}

void CReport::editHtmlOptions() {
    // The options dialog works on a copy, so options_ changes only when it is accepted.
    CHtmlOptions dialog(options_, this);
    if (dialog.exec() == QDialog::Accepted) {
        options_ = dialog.options();
    }
}

void CReport::browse() {
    const WorkingFolderGuard keep;
    CBrowse dialog(folder(), BrowseMode::Report, reporter_, this);
    if (dialog.exec() == QDialog::Accepted) {
        // A chosen folder replaces both the bytes and the shown text, so folder() returns the
        // chosen bytes until the user edits Path.
        showFolder(dialog.chosenFolder());
    }
}

// The folder comes from Path alone: a name holding "/" would send the report into another
// folder than the one shown.
void CReport::save() {
    const QString name = ui_->fileNameEdit->text();
    if (name.contains(QLatin1Char('/'))) {
        reporter_.showError("Can't save report.",
                            "The file name \"" + storedText(name) +
                                "\" holds \"/\". Put the folder in Path and the name alone in "
                                "Filename.");
        return;
    }
    // The folder bytes, the stored file name, both filters and the current options go out
    // together; nothing is read from the form after this.
    const ReportRequest request{folder(), storedText(name), chosenFilter(), options_};
    // When the save fails the dialog stays open, so the user can change the name or folder and try
    // again.
    if (saveReport(dictionary_, request, ownFiles_, reporter_, ops_)) {
        accept();
    }
}

}  // namespace lq
