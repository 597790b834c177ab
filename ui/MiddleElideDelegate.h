#pragma once

#include <QStyledItemDelegate>

// Draws a cell whose text does not fit with the middle left out, so both the start of a path
// and its file name stay visible.
class CMiddleElideDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
