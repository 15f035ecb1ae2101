// Themes and languages are managed by the same dialogs; a side holds the words shown to the user
// for one catalog, and the catalog.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/Catalog.h"
#include "store/Dictionary.h"

namespace lq {

struct CatalogSide {
    // The list dialog.
    const char* listTitle;
    const char* bannerPicture;
    // The New dialog.
    const char* newTitle;
    const char* nameFrame;
    const char* cantAdd;
    const char* blankOnAdd;
    // The New and Rename dialogs.
    const char* alreadyDefined;
    // The Rename dialog.
    const char* renameTitle;
    const char* oldNameLabel;
    const char* newNameLabel;
    const char* cantRename;
    const char* blankOnRename;
    // The Delete dialog; the question holds one %s for the name.
    const char* deleteTitle;
    const char* selectLabel;
    const char* deleteQuestion;
    // The undo history's names of the three changes, each followed by the quoted name.
    const char* newStep;
    const char* renameStep;
    const char* deleteStep;

    // The table the dialogs act on, through the store's operations on either catalog
    // (store/Catalog.h, store/Edits.h), which report what they changed.
    Catalog catalog;
};

extern const CatalogSide kThemeSide;
extern const CatalogSide kLanguageSide;

// Why a name is refused: the message and its how-to-fix text.
struct Refusal {
    std::string_view message;
    std::string_view howToFix;
};

// A new name must not be blank and must differ, byte for byte, from every name of its table.
std::optional<Refusal> refuseNewName(const Dictionary& dictionary, const CatalogSide& side,
                                     std::string_view name);
// As for a new name, except that the entry being renamed may keep its own name.
std::optional<Refusal> refuseRename(const Dictionary& dictionary, const CatalogSide& side,
                                    int32_t index, std::string_view name);

// How many words an entry holds and how well they are known (pooled, 0 to 100).
struct CatalogFigures {
    int32_t words = 0;
    int32_t averageKnowledge = 0;
};
CatalogFigures catalogFigures(const Dictionary& dictionary, const CatalogSide& side, int32_t index);

// The question asked before an entry and its words are deleted.
std::string deleteQuestion(const CatalogSide& side, std::string_view name);

// The names of the steps in the undo history: "New theme 'Food'", "Rename theme 'Food' to
// 'Meals'", "Delete theme 'Food'".
std::string newStepName(const CatalogSide& side, std::string_view name);
std::string renameStepName(const CatalogSide& side, std::string_view oldName,
                           std::string_view newName);
std::string deleteStepName(const CatalogSide& side, std::string_view name);

}  // namespace lq
