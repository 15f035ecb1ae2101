// Lists of theme and language names, which may hold a million entries. The entries live in a
// model of their own rather than one item object each, every entry is one line of the same
// height, and nothing measures every entry: a drop-down opens under its control, as wide as the
// control, and an entry longer than that is drawn elided, with the whole name as its tooltip.
#pragma once

#include <QAbstractListModel>
#include <cstdint>
#include <vector>

#include "ui/NameOrder.h"

class QAbstractItemView;
class QComboBox;
class QListView;

namespace lq {

class NameListModel : public QAbstractListModel {
    Q_OBJECT

  public:
    using QAbstractListModel::QAbstractListModel;

    void setEntries(std::vector<NamedIndex> entries);
    // The row of the entry of record `record`, or -1 when no entry has it.
    int rowOf(int32_t record) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    std::vector<NamedIndex> entries_;
};

// Shows the entries in their order, each with its record index as item data, in place of what
// the list showed. The first call gives the list its model.
void showEntries(QComboBox* list, std::vector<NamedIndex> entries);
void showEntries(QListView* list, std::vector<NamedIndex> entries);

// Makes the entry of record `record` current; false, and nothing current, when none has it.
bool selectRecord(QComboBox* list, int32_t record);
bool selectRecord(QListView* list, int32_t record);

// Where a filter list shows "< doesn't matter >": before the names, or sorted in among them.
enum class AnyEntry { First, SortedIn };

// Fills a filter list with "< doesn't matter >" (item data kNoIndex) and the entries in their
// order, and selects the entry of record `selected`, or "< doesn't matter >" when none has it.
void fillFilterList(QComboBox* list, std::vector<NamedIndex> entries, AnyEntry any,
                    int32_t selected = kNoIndex);

// The record index behind the current entry, or kNoIndex when nothing is current.
int32_t currentRecordIndex(const QComboBox* list);
int32_t currentRecordIndex(const QAbstractItemView* list);

}  // namespace lq
