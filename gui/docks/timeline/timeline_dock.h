#pragma once

// The undo timeline: one thumbnail entry a stored undo point, oldest left.
// The main window stores and loads the points (folders "temp<n>" of the user
// folder, n from 0 to the newest index without gaps) and calls the dock to
// add, remove and highlight entries; the dock deletes points on request and
// the oldest ones when the limits of count and free space are exceeded.
// Entry n of every list belongs to undo point n.

#include "gui/docks/dock_host.h"

#include <QDockWidget>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

class HDRExposureLabel;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QScrollArea;

class HDRTimelineDockWidget : public QDockWidget, public CDockHostHolder
{
    Q_OBJECT

public:
    HDRTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);

    // thumbnail: 160 x 120 pixels of 16-bit RGB. The new entry becomes the
    // only highlighted one and the row scrolls to it.
    void AddEntry(const uint16_t* thumbnail, int undoIndex, const QString& title, bool refreshTitle);
    // Deletes point n on disk and its entry; the later points move down one.
    // False, with a message, when the folders could not be changed; the list
    // then still matches the folders.
    bool RemoveEntry(int undoIndex);
    // Keeps the entries while the keep flag is set (an undo point is loading).
    void RemoveAllEntries();
    void ClearLabelHighlights();
    void HighlightEntry(int index);
    void UpdateTitle();
    // Gigabytes of all files of the points 0 to the newest; below 0 without points.
    double GetUndoDiskUsage() const;
    // How many of the oldest points must go for at most `maximum` points and
    // `reserveGB` free; -1 when the limits are met or cannot be measured.
    int CountEntriesToRemove(int maximum, double reserveGB) const;
    // Removes the oldest point while the limits are exceeded, never the last.
    void RemoveOldestEntries(int maximum, double reserveGB, int announced);
    void RefreshToolTips();
    QString BuildEntryToolTip(int undoIndex, const QString& title) const;

    int GetEntryCount() const { return static_cast<int>(m_listLabels.size()); }
    int GetNewestIndex() const { return m_iNewestIndex; }
    void SetNewestIndex(int index) { m_iNewestIndex = index; }
    void SetKeepEntries(bool keep) { m_bKeepEntries = keep; }
    HDRExposureLabel* GetLabel(int index) const { return m_listLabels.value(index); }
    QString GetToolTipText(int index) const { return m_listToolTips.value(index); }
    QPushButton* GetLoadButton(int index) const { return m_listLoadButtons.value(index); }
    QPushButton* GetDeleteButton(int index) const { return m_listDeleteButtons.value(index); }
    QGroupBox* GetGroupBox(int index) const { return m_listGroupBoxes.value(index); }

    // "temp<n>" of the user folder, without a trailing slash.
    static QString UndoFolder(int undoIndex);

    // The drive's free space and the points' disk use in GB, measured unless
    // replaced (tests give figures no test drive could).
    std::function<double()> m_measureFreeGB;
    std::function<double()> m_measureUsageGB;

signals:
    void SigClosed();

public slots:
    void labelEntered();
    void labelLeft();
    void loadButtonClicked();
    void noteButtonClicked();
    void deleteButtonClicked();
    void labelClicked();
    void labelDoubleClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void LoadEntry(int index);
    void HighlightOnly(int index);
    void DeleteEntryWidgets(int index);
    double FreeSpaceGB() const;
    bool LimitsExceeded(int maximum, double reserveGB, double usage, double freeGB) const;

    QString m_strBaseTitle;
    int m_iNewestIndex = -1;
    bool m_bKeepEntries = false;
    QHBoxLayout* m_pRowLayout = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QWidget* m_pRowWidget = nullptr;
    QList<HDRExposureLabel*> m_listLabels;
    QList<QString> m_listTitles;
    QList<QPushButton*> m_listLoadButtons;
    QList<QPushButton*> m_listDeleteButtons;
    QList<QGroupBox*> m_listGroupBoxes;
    QList<QString> m_listToolTips;
};
