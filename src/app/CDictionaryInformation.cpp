/*
 * A read-only dialog that shows facts about one dictionary: its type, creation time, counts of
 * languages, themes and words, protection state and file size. Every field is filled once, in the
 * constructor, so the dialog does not follow later changes to the dictionary.
 */
#include "app/CDictionaryInformation.h"

#include "app/core/InfoText.h"
#include "store/Dictionary.h"
#include "store/Protection.h"
#include "ui/FieldWidth.h"
#include "ui/Pictures.h"
#include "ui/TextCodec.h"
#include "ui_CDictionaryInformation.h"

namespace lq {

CDictionaryInformation::CDictionaryInformation(const Dictionary& dictionary, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CDictionaryInformation>()) {
    ui_->setupUi(this);
    setButtonPicture(ui_->okButton, "button-single-ok");
    connect(ui_->okButton, &QPushButton::clicked, this, &CDictionaryInformation::accept);
    for (QLineEdit* count : {ui_->languageCountField, ui_->themeCountField, ui_->wordCountField}) {
        // The three count fields are sized for the longest count before any text is set, so a
        // large number fits without the field growing.
        reserveWidthFor(count, kLongestCount);
    }
    // Ten digits: the bytes of the largest dictionary a count of eight digits makes.
    reserveWidthFor(ui_->fileSizeField, QStringLiteral("8888888888"));
    const DictionaryHeader& header = dictionary.header;
    // The signature is read as exactly three bytes, so it needs no terminator.
    ui_->typeField->setText(displayText(std::string_view(header.signature, 3)));
    ui_->createdField->setText(QString::fromStdString(formatDateTime(header.created)));
    ui_->languageCountField->setText(QString::number(dictionary.languages.size()));
    ui_->themeCountField->setText(QString::number(dictionary.themes.size()));
    ui_->wordCountField->setText(QString::number(dictionary.words.size()));
    // The text depends only on the protection flag in the header.
    ui_->protectionField->setText(isProtected(header) ? QStringLiteral("< enabled >")
                                                      : QStringLiteral("< disabled >"));
    ui_->fileSizeField->setText(QString::number(fileSize(dictionary)));
}

CDictionaryInformation::~CDictionaryInformation() = default;

}  // namespace lq
