/*
 * Puts list boxes and combo boxes on Qt's widgets so that choices reach one handler. The user's
 * come as a Qt signal and go through ReportUserChoice, which drops them while input is held.
 * SetListIndex instead blocks the signals, selects and calls the handler itself. No index is
 * stored: ListIndex asks the widget, by selection in a list box and by text in a combo box.
 */
#include "platform/ui/lists.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <algorithm>
#include <array>

#include "platform/graphics/internal/qt_values.h"
#include "platform/ui/internal/native.h"
#include "platform/ui/internal/theme.h"

namespace zelmora {
namespace {

constexpr int kDropDownRows = 16;
constexpr int kRowHeight = 13;
constexpr int kRowPadding = 3;

bool IsChoosingKey(int key) {
    constexpr std::array kKeys{Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Home, Qt::Key_End,
                               Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Space};
    return std::ranges::find(kKeys, key) != kKeys.end();
}

// Given with each item: the font's own line spacing lets the rows touch, and Qt would measure the
// text anew whenever the selection moves.
QSize RowSize(const QWidget& list, const QString& text) {
    return {list.fontMetrics().horizontalAdvance(text) + 2 * kRowPadding, kRowHeight};
}

// Signals itemSelectionChanged for every choice, not only for one that moves the selection.
class ListWidget : public QListWidget {
public:
    ListWidget() {
        setTextElideMode(Qt::ElideNone);
        // Colours the strip that resizeEvent leaves under the last row, which lies outside the
        // viewport.
        setBackgroundRole(QPalette::Base);
        setAutoFillBackground(true);
    }

    int SelectedRow() const {
        return selectedIndexes().isEmpty() ? ChoiceList::kNoItem : selectedIndexes().first().row();
    }

protected:
    // No row is shown cut in half at the bottom, with or without a scroll bar there.
    void resizeEvent(QResizeEvent* event) override {
        QListWidget::resizeEvent(event);
        // Adds back the margin set last time, so that the sum is the full room. With 100 pixels
        // the margin is 9, leaving 91 for 7 rows; the next event sees 91 + 9 and settles on 9
        // again.
        const int room = viewport()->height() + viewportMargins().bottom();
        setViewportMargins(0, 0, 0, room % kRowHeight);
    }

    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent*) const override {
        return index.isValid() ? QItemSelectionModel::ClearAndSelect
                               : QItemSelectionModel::NoUpdate;
    }

    // Qt would put the cursor on the first item, and the first arrow key would then skip it.
    void focusInEvent(QFocusEvent* event) override { QAbstractScrollArea::focusInEvent(event); }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || !indexAt(event->pos()).isValid()) return;
        // Read before Qt handles the click: if the row changes, Qt signals by itself, and only an
        // unchanged one is signalled below.
        const int before = SelectedRow();
        QListWidget::mousePressEvent(event);
        SignalIfStillAt(before);
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (event->buttons() == Qt::LeftButton && indexAt(event->pos()).isValid()) {
            setCurrentIndex(indexAt(event->pos()));
        }
    }

    void keyPressEvent(QKeyEvent* event) override {
        const int before = SelectedRow();
        QListWidget::keyPressEvent(event);
        if (IsChoosingKey(event->key())) SignalIfStillAt(before);
    }

private:
    void SignalIfStillAt(int row) {
        // Down on the last row ends here: the row was 4 and still is. With nothing selected there
        // is no choice to repeat.
        if (row != ChoiceList::kNoItem && row == SelectedRow()) emit itemSelectionChanged();
    }
};

// Walks up from the end and stops at an equal text, so duplicates keep the order added. Into
// apple, Pear, plum, "pear" goes to row 2, after Pear. The rows must already be sorted.
int SortedPosition(const QListWidget& list, const QString& text) {
    int row = list.count();
    while (row > 0 && text.compare(list.item(row - 1)->text(), Qt::CaseInsensitive) < 0) --row;
    return row;
}

}  // namespace

std::optional<std::string> ChoiceList::ChosenItem() const {
    if (ListIndex() == kNoItem) return std::nullopt;
    return Item(ListIndex());
}

void ChoiceList::SetListIndex(int index) {
    {
        const QSignalBlocker notTheUser(As<QObject>(*this));
        Select(index);
    }
    // Called directly, not through RunHandler, so it runs even while input is held, and what it
    // throws goes to the caller. The blocker is gone by now, so signals work again.
    if (onClick_) onClick_();
}

ListBox::ListBox(Component& container, const char* name, Place place, Order order)
    : ChoiceList(MakeNative<ListWidget>(), container, name, place), order_(order) {
    QObject::connect(&As<ListWidget>(*this), &QListWidget::itemSelectionChanged,
                     [this] { ReportUserChoice(); });
}

void ListBox::AddItem(const std::string& text) {
    ListWidget& list = As<ListWidget>(*this);
    auto* item = new QListWidgetItem(ToQt(text));
    item->setSizeHint(RowSize(list, item->text()));
    // The list owns the item from here on. A sorted insertion above the chosen row raises that
    // row's index.
    list.insertItem(order_ == kSorted ? SortedPosition(list, item->text()) : Count(), item);
}

int ListBox::Count() const {
    return As<ListWidget>(*this).count();
}

// The index must be from 0 to Count() - 1: QListWidget gives null for others.
std::string ListBox::Item(int index) const {
    return As<ListWidget>(*this).item(index)->text().toStdString();
}

int ListBox::ListIndex() const {
    return As<ListWidget>(*this).SelectedRow();
}

void ListBox::Select(int index) {
    As<ListWidget>(*this).setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

ComboBox::ComboBox(Component& container, const char* name, Place place)
    : ChoiceList(MakeNative<QComboBox>(), container, name, place) {
    QComboBox& box = As<QComboBox>(*this);
    UseCompactStyle(box);
    box.setEditable(true);
    box.setInsertPolicy(QComboBox::NoInsert);
    // Must follow setEditable(), which brings a completer that would add to what the user types.
    box.setCompleter(nullptr);
    box.setMaxVisibleItems(kDropDownRows);
    // Fires for typing and picking alike, also when the text matches nothing. With items 1 and 12,
    // typing 12 reports both in turn.
    QObject::connect(&box, &QComboBox::editTextChanged, [this, &box] {
        // The drop-down list and the arrow keys go on from an item that was typed.
        if (ListIndex() != kNoItem) box.setCurrentIndex(ListIndex());
        ReportUserChoice();
    });
}

void ComboBox::AddItem(const std::string& text) {
    QComboBox& box = As<QComboBox>(*this);
    const QSignalBlocker notTheUser(box);
    const int chosen = box.currentIndex();
    box.addItem(ToQt(text));
    box.setItemData(Count() - 1, RowSize(box, ToQt(text)), Qt::SizeHintRole);
    box.setCurrentIndex(chosen);  // Qt chooses the first item of its own accord.
}

int ComboBox::Count() const {
    return As<QComboBox>(*this).count();
}

std::string ComboBox::Item(int index) const {
    return As<QComboBox>(*this).itemText(index).toStdString();
}

int ComboBox::ListIndex() const {
    const QComboBox& box = As<QComboBox>(*this);
    // By text, since currentIndex() stays on the old item while the user types. The match is exact
    // and respects case, the first of equal items wins, and no match gives -1, which is kNoItem.
    return box.findText(box.currentText());
}

void ComboBox::Select(int index) {
    As<QComboBox>(*this).setCurrentIndex(index);
}

}  // namespace zelmora
