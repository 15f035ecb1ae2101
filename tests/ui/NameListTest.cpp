/*
 * These tests cover the helpers that fill combo boxes and list views with names tied to record
 * indexes. They select an entry by its record and read the current record back, and the record
 * numbers deliberately differ from row numbers. fillFilterList adds a "doesn't matter" entry,
 * either at the top or among the names, and picks it when the requested record is absent. The last
 * test opens the popup with and without a very long name and checks that its width stays within
 * the control.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListView>

#include "store/RecordIndex.h"
#include "support/GuiFixture.h"
#include "ui/NameList.h"

namespace lq::test {
namespace {

class NameListTest : public GuiFixture {};

// The record indexes 4, 0 and 7 do not follow row order, so mixing up row and record would fail.
std::vector<NamedIndex> fruit() {
    return {{"apple", 4}, {"Banana", 0}, {"cherry", 7}};
}

// Collects the display text of column 0 for each row, in row order.
QStringList shownTexts(const QAbstractItemModel* model) {
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row) {
        texts << model->index(row, 0).data().toString();
    }
    return texts;
}

TEST_F(NameListTest, EntriesAreFoundByTheirRecordInBothKindsOfList) {
    QComboBox combo;
    QListView view;
    showEntries(&combo, fruit());
    showEntries(&view, fruit());
    // Records are visited out of row order, and each must select the same text in both kinds of
    // widget.
    for (const auto& [record, shown] :
         std::vector<std::pair<int32_t, QString>>{{7, "cherry"}, {4, "apple"}, {0, "Banana"}}) {
        SCOPED_TRACE(record);
        EXPECT_TRUE(selectRecord(&combo, record));
        EXPECT_TRUE(selectRecord(&view, record));
        EXPECT_EQ(combo.currentText(), shown);
        EXPECT_EQ(view.currentIndex().data().toString(), shown);
        EXPECT_EQ(currentRecordIndex(&combo), record);
        EXPECT_EQ(currentRecordIndex(&view), record);
    }
    // A record no entry has leaves nothing current rather than a wrong entry.
    EXPECT_FALSE(selectRecord(&combo, 5));
    // Record 5 is in no entry, so selection fails and the current record becomes kNoIndex, not the
    // previously chosen 0.
    EXPECT_FALSE(selectRecord(&view, 5));
    EXPECT_EQ(currentRecordIndex(&combo), kNoIndex);
    EXPECT_EQ(currentRecordIndex(&view), kNoIndex);
}

TEST_F(NameListTest, NewEntriesReplaceTheOldOnesAndAnEmptyListHasNoCurrentEntry) {
    QComboBox combo;
    showEntries(&combo, fruit());
    // The second fill replaces the three fruit rather than adding to them.
    showEntries(&combo, {{"date", 1}});
    EXPECT_EQ(shownTexts(combo.model()), QStringList{"date"});
    showEntries(&combo, {});
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(currentRecordIndex(&combo), kNoIndex);
}

TEST_F(NameListTest, DoesNotMatterEntryGoesFirstOrWhereItSortsAndIsChosenWhenTheRecordIsGone) {
    struct Case {
        const char* label;
        AnyEntry any;
        int32_t selected;
        QStringList shown;
        QString current;
    };
    const QString any = QString::fromUtf8("< doesn't matter >");
    const std::vector<NamedIndex> names{{"!first", 3}, {"apple", 4}, {"Banana", 0}};
    // First puts the "doesn't matter" entry at row 0, and SortedIn puts it after "!first". Record
    // 9 has no entry, so the "doesn't matter" entry is chosen, and with no names it is the only
    // row.
    const Case cases[] = {
        {"first", AnyEntry::First, 0, {any, "!first", "apple", "Banana"}, "Banana"},
        {"sorted in", AnyEntry::SortedIn, 4, {"!first", any, "apple", "Banana"}, "apple"},
        {"record gone", AnyEntry::SortedIn, 9, {"!first", any, "apple", "Banana"}, any},
        {"no names", AnyEntry::First, 0, {any}, any},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QComboBox combo;
        // An expected list of one row marks the case with no names, so an empty vector is passed.
        fillFilterList(&combo, c.shown.size() == 1 ? std::vector<NamedIndex>{} : names, c.any,
                       c.selected);
        EXPECT_EQ(shownTexts(combo.model()), c.shown);
        EXPECT_EQ(combo.currentText(), c.current);
    }
}

// The drop-down is as wide as its control whatever the names: a long name is drawn elided and
// told whole in its tooltip, instead of every name being measured each time the list opens.
TEST_F(NameListTest, DropDownKeepsTheWidthOfItsControlAndTellsLongNamesInTheirTooltip) {
    const QString longName = QString(200, QChar('w'));
    int openWidth[2] = {};
    // The popup is opened twice, first without and then with the long name, so the two widths can
    // be compared.
    for (int withLongName = 0; withLongName < 2; ++withLongName) {
        QComboBox combo;
        std::vector<NamedIndex> entries = fruit();
        if (withLongName != 0) {
            entries.push_back({longName, 9});
        }
        showEntries(&combo, entries);
        combo.resize(160, combo.sizeHint().height());
        combo.show();
        combo.showPopup();
        QApplication::processEvents();
        openWidth[withLongName] = combo.view()->width();
        combo.hidePopup();
        if (withLongName != 0) {
            // The long name was appended after the three fruit, so it sits in row 3.
            const QModelIndex last = combo.model()->index(3, 0);
            EXPECT_EQ(last.data(Qt::ToolTipRole).toString(), longName);
        }
        combo.close();
    }
    // Adding the long name must not widen the popup, and it stays within the 160-pixel control.
    EXPECT_EQ(openWidth[1], openWidth[0]);
    EXPECT_LE(openWidth[1], 160);
}

}  // namespace
}  // namespace lq::test
