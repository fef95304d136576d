#pragma once

// The texts a person can see in a window, each with where it stands: the
// window title, and of shown widgets only their tool tips, labels, buttons,
// group titles, combo entries, tab titles, dock titles, text views, line
// edits' placeholders, the menu bar's menus (entries and their tool tips)
// and item views' headers and the cells they show.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QPair>
#include <QString>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QWidget>

namespace testsupport {

// The text, less its markup where it is rich text.
inline QString PlainVisibleText(const QString& text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

inline void AddMenuVisibleTexts(const QMenu* menu, const QString& where, QList<QPair<QString, QString>>& texts)
{
    for (const QAction* action : menu->actions()) {
        if (!action->isVisible())
            continue;
        texts.append({action->text(), where + " menu"});
        texts.append({PlainVisibleText(action->toolTip()), where + " menu tool tip"});
        if (action->menu())
            AddMenuVisibleTexts(action->menu(), where, texts);
    }
}

// An item view's header texts and the texts of the cells it shows now.
inline void AddItemViewVisibleTexts(const QAbstractItemView* view, const QString& where,
                                    QList<QPair<QString, QString>>& texts)
{
    const QAbstractItemModel* model = view->model();
    if (!model)
        return;
    for (const QHeaderView* header : view->findChildren<QHeaderView*>()) {
        if (!header->isVisible())
            continue;
        for (int section = 0; section < header->count(); ++section)
            if (!header->isSectionHidden(section))
                texts.append({model->headerData(section, header->orientation()).toString(), where + " header"});
    }
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < model->rowCount(root); ++row) {
        for (int column = 0; column < model->columnCount(root); ++column) {
            const QModelIndex index = model->index(row, column, root);
            if (view->visualRect(index).intersects(view->viewport()->rect()))
                texts.append({index.data().toString(), where + QString(" cell %1,%2").arg(row).arg(column)});
        }
    }
}

inline QList<QPair<QString, QString>> VisibleTexts(QWidget* top)
{
    QList<QPair<QString, QString>> texts;
    texts.append({top->windowTitle(), "window title"});
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* widget : widgets) {
        if (!widget->isVisible())
            continue;
        const QString where = QString(widget->metaObject()->className()) + " " + widget->objectName();
        texts.append({PlainVisibleText(widget->toolTip()), where + " tool tip"});
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts.append({PlainVisibleText(label->text()), where});
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts.append({button->text(), where});
        else if (auto* box = qobject_cast<QGroupBox*>(widget))
            texts.append({box->title(), where});
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i)
                texts.append({combo->itemText(i), where + " entry"});
        else if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                texts.append({tabs->tabText(i), where + " tab"});
        else if (auto* dock = qobject_cast<QDockWidget*>(widget))
            texts.append({dock->windowTitle(), where + " title"});
        else if (auto* browser = qobject_cast<QTextBrowser*>(widget))
            texts.append({browser->toPlainText(), where});
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            texts.append({edit->placeholderText(), where + " placeholder"});
        else if (auto* bar = qobject_cast<QMenuBar*>(widget))
            for (const QAction* action : bar->actions())
                if (action->menu())
                    AddMenuVisibleTexts(action->menu(), action->text(), texts);
        if (auto* view = qobject_cast<QAbstractItemView*>(widget))
            AddItemViewVisibleTexts(view, where, texts);
    }
    return texts;
}

}  // namespace testsupport
