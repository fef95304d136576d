#pragma once

// Least forms of the compare dock and the undo timeline dock; the full docks
// replace them here.

#include <QByteArray>
#include <QDockWidget>
#include <QList>
#include <QString>

class CCompareDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags);
    // Redraws the view when the dock is visible; false (and nothing done)
    // otherwise.
    bool UpdateIfVisible();
signals:
    void SigClosed();
};

class HDRTimelineDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    HDRTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);

    // One entry a stored undo level: its 160 x 120 thumbnail, index, time
    // text, and whether it is the newest. Least form: the entries are kept,
    // not shown yet.
    struct SEntry {
        QByteArray thumbnail;
        int index = 0;
        QString dateTime;
        bool newest = false;
    };
    void AddEntry(const QByteArray& thumbnail, int index, const QString& dateTime, bool newest);
    void RemoveAllEntries();
    const QList<SEntry>& Entries() const { return m_entries; }

signals:
    void SigClosed();

private:
    QList<SEntry> m_entries;
};
