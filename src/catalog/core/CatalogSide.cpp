/*
 * Defines the two sides, themes and languages, whose texts drive the shared New, Rename and Delete
 * dialogs. It also holds the name checks, the per-entry word figures, the delete question and the
 * undo step names those dialogs use. Name checks compare raw stored bytes, so names that differ
 * only in case or encoding count as different.
 */
#include "catalog/core/CatalogSide.h"

#include "store/ChangeLog.h"
#include "store/Knowledge.h"
#include "store/TextField.h"

namespace lq {

namespace {

// The first entry other than `except` whose name equals `name` byte for byte.
bool nameTaken(const Dictionary& dictionary, const CatalogSide& side, std::string_view name,
               int32_t except) {
    // A linear scan over the whole catalog, repeated on every check.
    const int32_t count = entryCount(dictionary, side.catalog);
    for (int32_t i = 0; i < count; ++i) {
        if (i != except && entryName(dictionary, side.catalog, i) == name) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The strings are matched to CatalogSide's members by position, so their order must follow the
// struct's.
const CatalogSide kThemeSide{
    "Themes",
    "banner-themes",
    "New Theme",
    " Theme' name ",
    "Can't add theme.",
    "Field \"Theme' name\" is blank, it must include atlast 1 character.",
    "Such theme already defined.",
    "Rename Theme",
    "Old theme' name",
    "New theme' name",
    "Can't rename theme.",
    "Name of the theme must include atlast 1 character.",
    "Delete Theme",
    "Select theme",
    "All words that belongs to theme '%s' will be deleted.",
    "New theme",
    "Rename theme",
    "Delete theme",
    Catalog::Themes,
};

const CatalogSide kLanguageSide{
    "Languages",
    "banner-languages",
    "New Language",
    " Language' name ",
    "Can't add language.",
    "Field \"Language' name\" is blank, it must include atlast 1 character.",
    "Such language already defined.",
    "Rename Language",
    "Old language' name",
    "New language' name",
    "Can't rename language.",
    "Name of the language must include atlast 1 character.",
    "Delete Language",
    "Select language",
    "All words that belongs to language '%s' will be deleted.",
    "New language",
    "Rename language",
    "Delete language",
    Catalog::Languages,
};

std::optional<Refusal> refuseNewName(const Dictionary& dictionary, const CatalogSide& side,
                                     std::string_view name) {
    if (name.empty()) {
        return Refusal{side.cantAdd, side.blankOnAdd};
    }
    if (nameTaken(dictionary, side, name, kNoIndex)) {
        return Refusal{side.cantAdd, side.alreadyDefined};
    }
    return std::nullopt;
}

std::optional<Refusal> refuseRename(const Dictionary& dictionary, const CatalogSide& side,
                                    int32_t index, std::string_view name) {
    if (name.empty()) {
        return Refusal{side.cantRename, side.blankOnRename};
    }
    if (nameTaken(dictionary, side, name, index)) {
        return Refusal{side.cantRename, side.alreadyDefined};
    }
    return std::nullopt;
}

// Scans every word once, reading the theme or language index through a member pointer chosen by
// the catalog, so both sides share one loop. Each word whose index equals `index` is counted and
// added to the tally that gives the average.
CatalogFigures catalogFigures(const Dictionary& dictionary, const CatalogSide& side,
                              int32_t index) {
    CatalogFigures figures;
    KnowledgeTally tally;
    int32_t WordRecord::*const wordIndex = wordReference(side.catalog);
    for (const WordRecord& word : dictionary.words) {
        if (word.*wordIndex == index) {
            ++figures.words;
            tally.add(word);
        }
    }
    figures.averageKnowledge = tally.average();
    return figures;
}

std::string deleteQuestion(const CatalogSide& side, std::string_view name) {
    const std::string_view question = side.deleteQuestion;
    const std::size_t slot = question.find("%s");
    std::string text(question.substr(0, slot));
    text.append(name);
    text.append(question.substr(slot + 2));
    return text;
}

namespace {

// Joins the step text and the quoted name with a space: "New theme" and Food give "New theme
// 'Food'".
std::string stepName(const char* what, std::string_view name) {
    std::string text = what;
    text += ' ';
    text += quotedName(name);
    return text;
}

}  // namespace

std::string newStepName(const CatalogSide& side, std::string_view name) {
    return stepName(side.newStep, name);
}

std::string renameStepName(const CatalogSide& side, std::string_view oldName,
                           std::string_view newName) {
    // The old name goes through stepName, and the quoted new name is appended after " to ".
    return stepName(side.renameStep, oldName) + " to " + quotedName(newName);
}

std::string deleteStepName(const CatalogSide& side, std::string_view name) {
    return stepName(side.deleteStep, name);
}

}  // namespace lq
