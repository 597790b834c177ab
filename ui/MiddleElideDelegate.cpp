/*
 * Replaces the view's own elide mode for each cell, after the base class has filled the option
 * from the index.
 */
#include "MiddleElideDelegate.h"

void CMiddleElideDelegate::initStyleOption(QStyleOptionViewItem* option,
                                           const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->textElideMode = Qt::ElideMiddle;
}

#include "moc_MiddleElideDelegate.cpp"
