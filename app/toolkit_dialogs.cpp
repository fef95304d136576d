#include "app/toolkit_dialogs.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace {

// Texts of the toolkit's own contexts, in its English, that its shipped
// French translation lacks (the file dialog's kinds of entry). The program's
// translation is searched before the toolkit's, so the program's words stand
// in the other languages too.
[[maybe_unused]] const char* const kToolkitDialogTexts[] = {
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "File"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Folder"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "File Folder"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Drive"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Alias"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Shortcut"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Unknown"),
};

const char kToolkitDialogWatched[] = "quorvelColumnsWatched";

// The detail columns after the name as wide as their heading and the entries
// shown need, never narrower than the dialog made them (nor than the user
// dragged them): Qt sizes them for English words ("mp3Folder"), which cuts
// "Verzeichnis" and "Dernière modification". The name column gives up what
// the others take, down to what its heading needs, while the view has no
// room for all.
void fitToolkitDialogColumns(QTreeView* view)
{
    QHeaderView* header = view->header();
    const auto* asView = static_cast<const QAbstractItemView*>(view);
    int grown = 0;
    for (int column = 1; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        const int wanted = std::max(header->sectionSizeHint(column), asView->sizeHintForColumn(column));
        if (header->sectionSize(column) < wanted) {
            grown += wanted - header->sectionSize(column);
            header->resizeSection(column, wanted);
        }
    }
    if (grown == 0 || header->count() == 0)
        return;
    const int overflow = header->length() - view->viewport()->width();
    if (overflow > 0)
        header->resizeSection(0, std::max(header->sectionSizeHint(0), header->sectionSize(0) - overflow));
}

void watchToolkitDialog(QFileDialog* dialog)
{
    auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view || !view->model() || !view->header())
        return;
    if (!view->property(kToolkitDialogWatched).toBool()) {
        view->setProperty(kToolkitDialogWatched, true);
        // Entries arrive and learn their kind and size after the dialog
        // shows: fitted once they have settled for a moment.
        auto* settle = new QTimer(view);
        settle->setSingleShot(true);
        settle->setInterval(0);
        QObject::connect(settle, &QTimer::timeout, view, [view] { fitToolkitDialogColumns(view); });
        const auto later = [settle] { settle->start(); };
        QAbstractItemModel* model = view->model();
        QObject::connect(model, &QAbstractItemModel::rowsInserted, settle, later);
        QObject::connect(model, &QAbstractItemModel::dataChanged, settle, later);
        QObject::connect(model, &QAbstractItemModel::layoutChanged, settle, later);
        QObject::connect(model, &QAbstractItemModel::modelReset, settle, later);
    }
    fitToolkitDialogColumns(view);
}

class CToolkitDialogRoom : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QFileDialog*>(watched))
                watchToolkitDialog(dialog);
        return false;
    }
};

}  // namespace

void GiveToolkitDialogsRoom(QCoreApplication* application)
{
    const QString name = QStringLiteral("toolkitDialogRoom");
    if (application->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* room = new CToolkitDialogRoom(application);
    room->setObjectName(name);
    application->installEventFilter(room);
}
