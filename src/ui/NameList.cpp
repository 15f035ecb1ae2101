#include "ui/NameList.h"

#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QPointer>
#include <QProxyStyle>
#include <algorithm>

namespace lq {

namespace {

// A drop-down that opens below its control, as a plain list: the style's own popup is sized to
// its widest entry, which means measuring every entry each time it opens.
class PlainDropDownStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_ComboBox_Popup) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

QStyle* plainDropDownStyle() {
    // One for the whole program, owned by the application so that it outlives every list.
    static QPointer<QStyle> style;
    if (style.isNull()) {
        style = new PlainDropDownStyle;
        style->setParent(qApp);
    }
    return style.data();
}

// Room for this many characters whatever the names; the layout may give the control more.
constexpr int kShownCharacters = 16;

void prepareView(QListView* view) {
    view->setUniformItemSizes(true);
    view->setTextElideMode(Qt::ElideRight);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

NameListModel* nameModelOf(QComboBox* list) {
    if (auto* model = qobject_cast<NameListModel*>(list->model())) {
        return model;
    }
    auto* model = new NameListModel(list);
    list->setModel(model);
    list->setStyle(plainDropDownStyle());
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(kShownCharacters);
    if (auto* view = qobject_cast<QListView*>(list->view())) {
        prepareView(view);
    }
    return model;
}

NameListModel* nameModelOf(QListView* list) {
    if (auto* model = qobject_cast<NameListModel*>(list->model())) {
        return model;
    }
    auto* model = new NameListModel(list);
    list->setModel(model);
    prepareView(list);
    return model;
}

}  // namespace

void NameListModel::setEntries(std::vector<NamedIndex> entries) {
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

int NameListModel::rowOf(int32_t record) const {
    for (std::size_t row = 0; row < entries_.size(); ++row) {
        if (entries_[row].index == record) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

int NameListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant NameListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 ||
        static_cast<std::size_t>(index.row()) >= entries_.size()) {
        return {};
    }
    const NamedIndex& entry = entries_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
        case Qt::ToolTipRole:
            return entry.text;
        case Qt::UserRole:
            return entry.index;
        default:
            return {};
    }
}

void showEntries(QComboBox* list, std::vector<NamedIndex> entries) {
    nameModelOf(list)->setEntries(std::move(entries));
}

void showEntries(QListView* list, std::vector<NamedIndex> entries) {
    nameModelOf(list)->setEntries(std::move(entries));
}

bool selectRecord(QComboBox* list, int32_t record) {
    const int row = nameModelOf(list)->rowOf(record);
    list->setCurrentIndex(row);
    return row >= 0;
}

bool selectRecord(QListView* list, int32_t record) {
    NameListModel* model = nameModelOf(list);
    const int row = model->rowOf(record);
    list->setCurrentIndex(row >= 0 ? model->index(row) : QModelIndex());
    return row >= 0;
}

void fillFilterList(QComboBox* list, std::vector<NamedIndex> entries, AnyEntry any,
                    int32_t selected) {
    NamedIndex anyEntry{displayText(kAnyFilterText), kNoIndex};
    if (any == AnyEntry::First) {
        entries.insert(entries.begin(), std::move(anyEntry));
    } else {
        // The names are sorted already: "< doesn't matter >" goes where it sorts in.
        const auto at = std::lower_bound(entries.begin(), entries.end(), anyEntry,
                                         [](const NamedIndex& a, const NamedIndex& b) {
                                             return lessIgnoringCase(a.text, b.text);
                                         });
        entries.insert(at, std::move(anyEntry));
    }
    showEntries(list, std::move(entries));
    if (!selectRecord(list, selected)) {
        selectRecord(list, kNoIndex);
    }
}

int32_t currentRecordIndex(const QComboBox* list) {
    return list->currentIndex() < 0 ? kNoIndex : list->currentData().toInt();
}

int32_t currentRecordIndex(const QAbstractItemView* list) {
    // The current entry, not the selection: a Ctrl+click can empty the selection, but there is
    // always a current entry once the list has one.
    const QModelIndex current = list->currentIndex();
    return current.isValid() ? current.data(Qt::UserRole).toInt() : kNoIndex;
}

}  // namespace lq
