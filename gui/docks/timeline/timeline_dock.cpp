/*
 * Builds a horizontally scrolling row of undo thumbnails and keeps it in step with the numbered
 * undo folders on disk. AddEntry() appends to six parallel lists at the same position, and the
 * slots look up the sending widget in one of them to get the undo index. RemoveEntry() changes the
 * folders first and touches the lists only when that has worked; the clean-up of old points goes
 * through it too. Saving and loading are left to the host, which may be null. Title and limits are
 * worked out from the entry count, m_iNewestIndex and the disk on each call.
 */
#include "gui/docks/timeline/timeline_dock.h"

#include "app/thread_safe_pixmap.h"
#include "engine/convert/rgb8_conversion.h"
#include "engine/helper/helper_files.h"
#include "engine/progress/progress_functions.h"
#include "engine/settings.h"
#include "gui/docks/exposure/exposure_label.h"
#include "gui/mainwindow/project/folder_tree.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/screen_scaling.h"
#include "gui/widgets/text_helpers.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>
#include <new>
#include <vector>

namespace {

// AddEntry() reads this many pixels from the caller's buffer, so a change here must be matched
// wherever the thumbnails are made.
constexpr int kTimelineThumbWidth = 160;
constexpr int kTimelineThumbHeight = 120;
constexpr int kListReserve = 100;
constexpr uint32_t kTimelineCleanUpCategory = 17;
constexpr double kBytesPerGB = 1024.0 * 1048576.0;

bool isLargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

// The buttons mark their texts with QT_TRANSLATE_NOOP, which only makes them known to the
// translation tools. The lookup at run time happens here and needs the same context name.
QString timelineButtonToolTip(const char* text)
{
    return GUI::HeadlineToolTip(QCoreApplication::translate("HDRTimelineDockWidget", text));
}

bool renameFolder(const QString& from, const QString& to) { return QDir().rename(from, to); }

}  // namespace

HDRTimelineDockWidget::HDRTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_strBaseTitle(title)
{
    setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    setMinimumWidth(640);
    // The height is fixed, so it has to hold a 120 pixel thumbnail, the group box title and the
    // scroll bar together.
    setFixedHeight(isLargeScreen() ? 203 : 193);

    m_pRowWidget = new QWidget(this);
    m_pRowLayout = new QHBoxLayout(m_pRowWidget);
    m_pRowLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pScrollArea = new QScrollArea();
    m_pScrollArea->setWidget(m_pRowWidget);
    // The horizontal bar is shown permanently, so the room left for the entries does not change
    // when the row outgrows the dock.
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->setWidgetResizable(true);
    setWidget(m_pScrollArea);

    for (auto* list : {&m_listTitles, &m_listToolTips})
        list->reserve(kListReserve);
    m_listLabels.reserve(kListReserve);
    m_listLoadButtons.reserve(kListReserve);
    m_listDeleteButtons.reserve(kListReserve);
    m_listGroupBoxes.reserve(kListReserve);
    UpdateTitle();
}

QString HDRTimelineDockWidget::UndoFolder(int undoIndex)
{
    // The name is appended directly, so UserFolder() has to end with a separator.
    return Helper::UserFolder() + QString("temp%1").arg(undoIndex);
}

// ---------------------------------------------------------------------------
// Entries

void HDRTimelineDockWidget::AddEntry(const uint16_t* thumbnail, int undoIndex, const QString& title,
                                     bool refreshTitle)
{
    auto* entryLayout = new QHBoxLayout();
    entryLayout->setContentsMargins(1, isLargeScreen() ? 11 : 6, 1, 1);
    // Titles of up to 25 characters stay whole; a longer one is cut to 22 plus three dots, again
    // 25. m_listTitles and the tool tip keep the full text.
    auto* box = new QGroupBox(title.length() > 25 ? title.left(22) + "..." : title, this);
    box->setLayout(entryLayout);
    m_pRowLayout->addWidget(box, 0);
    m_listGroupBoxes.append(box);

    auto* label = new HDRExposureLabel(this);
    entryLayout->addWidget(label);
    label->setFixedSize(kTimelineThumbWidth, kTimelineThumbHeight);
    label->SetHighlighted(false);

    QString toolTip;
    // Running out of memory must not leave the lists at different lengths. The appends therefore
    // stand after the catch block and run with an empty tool tip if need be.
    try {
        std::vector<uint32_t> argb(kTimelineThumbWidth * kTimelineThumbHeight);
        MP_MT_ConvertRGB48ToARGB32(kTimelineThumbWidth, kTimelineThumbHeight, thumbnail, argb.data());
        // QImage only wraps the vector's memory here, with 640 bytes a row, so argb has to outlive
        // the image.
        const QImage image(reinterpret_cast<const uchar*>(argb.data()), kTimelineThumbWidth, kTimelineThumbHeight,
                           kTimelineThumbWidth * 4, QImage::Format_ARGB32);
        const CThreadSafePixmap request(&image);
        label->setPixmap(request.pixmap);
        label->setScaledContents(true);
        label->m_iBorderWidth = 2;
        label->m_bKeepHighlight = true;
        label->m_bIgnoreClicks = true;
        toolTip = BuildEntryToolTip(undoIndex, title);
        connect(label, &HDRExposureLabel::entered, this, &HDRTimelineDockWidget::labelEntered);
        connect(label, &HDRExposureLabel::left, this, &HDRTimelineDockWidget::labelLeft);
    } catch (const std::bad_alloc&) {
        // The entry stays without picture and tool tip.
    }

    // Runs before the new texts are appended and so rebuilds those of the older entries only; the
    // new one was built just above.
    RefreshToolTips();
    m_listLabels.append(label);
    m_listTitles.append(title);
    m_listToolTips.append(toolTip);

    auto* buttons = new QVBoxLayout();
    entryLayout->addLayout(buttons);
    const int size = isLargeScreen() ? 32 : 26;
    const auto entryButton = [&](const char* icon, const char* tip, Qt::Alignment alignment) {
        auto* button = new QPushButton(this);
        button->setIcon(QIcon::fromTheme(icon));
        button->setToolTip(timelineButtonToolTip(tip));
        button->setFixedSize(size, size);
        buttons->addWidget(button, 0, Qt::AlignHCenter | alignment);
        return button;
    };
    QPushButton* load = entryButton("TimelineLoad", QT_TRANSLATE_NOOP("HDRTimelineDockWidget", "tooltip Timeline-Punkt einladen"), Qt::AlignTop);
    connect(load, &QPushButton::clicked, this, &HDRTimelineDockWidget::loadButtonClicked);
    m_listLoadButtons.append(load);
    QPushButton* remove = entryButton("TimelineDelete", QT_TRANSLATE_NOOP("HDRTimelineDockWidget", "tooltip Timeline-Punkt löschen"), Qt::AlignBottom);
    connect(remove, &QPushButton::clicked, this, &HDRTimelineDockWidget::deleteButtonClicked);
    m_listDeleteButtons.append(remove);

    // GetEntryCount() counts the labels, so this works only after the new label has been appended.
    HighlightOnly(GetEntryCount() - 1);

    m_pRowWidget->adjustSize();
    // The scroll bar learns its new maximum only when the pending layout events have run. Without
    // this the row would scroll to the end it had before the new entry.
    QCoreApplication::processEvents();
    m_pScrollArea->horizontalScrollBar()->setValue(m_pScrollArea->horizontalScrollBar()->maximum());

    m_iNewestIndex = undoIndex;
    if (refreshTitle)
        UpdateTitle();
}

void HDRTimelineDockWidget::DeleteEntryWidgets(int index)
{
    // The label and buttons are children of the group box, which would delete them with itself.
    // They go first, so that no pointer is deleted twice. The index must be valid, as takeAt()
    // does not check it in release builds.
    delete m_listLabels.takeAt(index);
    m_listTitles.removeAt(index);
    delete m_listLoadButtons.takeAt(index);
    delete m_listDeleteButtons.takeAt(index);
    delete m_listGroupBoxes.takeAt(index);
    m_listToolTips.removeAt(index);
}

bool HDRTimelineDockWidget::RemoveEntry(int undoIndex)
{
    if (undoIndex < 0 || undoIndex >= GetEntryCount())
        return false;
    // The point's folder is moved aside first and deleted last, so that a
    // failed rename can be rolled back and the folders keep matching the list.
    const QString folder = UndoFolder(undoIndex);
    // With points 0 to 4 and undoIndex 1, temp1 becomes temp1-removed, then temp2, temp3 and temp4
    // each move down one, and only then is temp1-removed deleted.
    const QString aside = folder + "-removed";
    // A point without a folder can still be removed: its number is free already, so only the later
    // folders have to move.
    const bool hadFolder = QFileInfo::exists(folder);
    QString failure;
    if (hadFolder) {
        // A folder left over from an earlier removal would make the rename fail, since the target
        // name must not exist.
        RemoveFolderTree(aside);
        if (!renameFolder(folder, aside))
            failure = tr("Der Ordner %1 konnte nicht entfernt werden.").arg(QDir::toNativeSeparators(folder));
    }
    // Counts up to the first number whose folder has not been filled yet; the rollback below
    // starts from it.
    int renamed = undoIndex;
    while (failure.isEmpty() && renamed < m_iNewestIndex) {
        if (!renameFolder(UndoFolder(renamed + 1), UndoFolder(renamed))) {
            failure = tr("Der Ordner %1 konnte nicht in %2 umbenannt werden.")
                          .arg(QDir::toNativeSeparators(UndoFolder(renamed + 1)),
                               QDir::toNativeSeparators(UndoFolder(renamed)));
            break;
        }
        ++renamed;
    }
    if (!failure.isEmpty()) {
        bool restored = true;
        // Undoes the renames from the last one back, so each target name is free. If temp4 to
        // temp3 failed in the example, renamed is 3: temp2 goes back to temp3, then temp1 to
        // temp2. The rename stands left of && so that it is tried even after an earlier step
        // failed.
        for (int i = renamed - 1; i >= undoIndex; --i)
            restored = renameFolder(UndoFolder(i), UndoFolder(i + 1)) && restored;
        if (hadFolder && QFileInfo::exists(aside))
            restored = renameFolder(aside, folder) && restored;
        if (!restored)
            failure += " " + tr("Die Undo-Ordner konnten nicht wiederhergestellt werden.");
        std::cout << "HDRTimelineDockWidget::RemoveEntry() -> " << failure.toLocal8Bit().constData() << std::endl;
        GUI::CriticalMessage(this, tr("Löschen eines Undo-Punktes"),
                             tr("Der Undo-Punkt wurde nicht gelöscht.") + "\n" + failure, tr("OK"), true);
        return false;
    }
    // The numbering is already right at this point, so a failed delete is only logged. The next
    // removal of the same index tries to clear the leftover again.
    if (hadFolder && !RemoveFolderTree(aside))
        std::cout << "HDRTimelineDockWidget::RemoveEntry() -> Could not delete "
                  << aside.toLocal8Bit().constData() << std::endl;

    DeleteEntryWidgets(undoIndex);
    if (m_pHost)
        m_pHost->SetUndoLevel(m_pHost->GetUndoLevel() - 1);
    // Has to come before UpdateTitle(), which sums up the folders from 0 to this index.
    --m_iNewestIndex;
    UpdateTitle();
    RefreshToolTips();
    return true;
}

void HDRTimelineDockWidget::RemoveAllEntries()
{
    // The keep flag works for one call only and is cleared below. The newest index is reset even
    // when the entries stay, so it must be set again afterwards. The folders on disk are not
    // touched.
    if (!m_bKeepEntries) {
        while (GetEntryCount() > 0)
            DeleteEntryWidgets(GetEntryCount() - 1);
    }
    m_iNewestIndex = -1;
    m_bKeepEntries = false;
    UpdateTitle();
}

void HDRTimelineDockWidget::ClearLabelHighlights()
{
    for (HDRExposureLabel* label : std::as_const(m_listLabels))
        label->SetHighlighted(false);
}

void HDRTimelineDockWidget::HighlightEntry(int index)
{
    // value() gives null for an index outside the list, so such a call does nothing. Other
    // highlights stay as they are.
    if (HDRExposureLabel* label = m_listLabels.value(index))
        label->SetHighlighted(true);
}

void HDRTimelineDockWidget::HighlightOnly(int index)
{
    // An index that matches no entry, such as -1, clears all highlights.
    for (int i = 0; i < GetEntryCount(); ++i)
        m_listLabels[i]->SetHighlighted(i == index);
}

void HDRTimelineDockWidget::RefreshToolTips()
{
    // The texts contain the folder number, so they must be rebuilt whenever entries change their
    // index.
    for (int i = 0; i < m_listToolTips.size(); ++i)
        m_listToolTips[i] = BuildEntryToolTip(i, m_listTitles.value(i));
}

QString HDRTimelineDockWidget::BuildEntryToolTip(int undoIndex, const QString& title) const
{
    const QString folder = UndoFolder(undoIndex) + "/";
    // The PNG file wins when both exist. The JPG path is taken without a check, so the choice
    // holds only for the time of the call.
    const QString path = QFileInfo::exists(folder + "undo.png") ? folder + "undo.png" : folder + "undo.jpg";
    return "<H3>" + title + "<br/>" + "</H3>" + "<img src = '" + path + "'" + ">";
}

// ---------------------------------------------------------------------------
// Title and limits

double HDRTimelineDockWidget::FreeSpaceGB() const
{
    if (m_measureFreeGB)
        return m_measureFreeGB();
    double total = 0.0;
    // Starts below 0 to stand for unknown: UpdateTitle() then leaves the figure out and
    // LimitsExceeded() returns false.
    double free = -1.0;
    MP_GetDiskSpace(Helper::UserFolder().toLocal8Bit().constData(), &total, &free);
    return free;
}

void HDRTimelineDockWidget::UpdateTitle()
{
    QString title = m_strBaseTitle;
    const int count = GetEntryCount();
    if (count > 0) {
        // Gives for example "<base> - 3 Undo-Einträge - 1.25 GB (200.00 GB verfügbar)". Usage and
        // free space are each left out when they could not be measured.
        title += QString::asprintf(" - %d ", count) + (count == 1 ? tr("Undo-Eintrag") : tr("Undo-Einträge"));
        const double usage = GetUndoDiskUsage();
        if (usage > 0.0)
            title += QString::asprintf(" - %.2f GB ", usage);
        const double free = FreeSpaceGB();
        if (free >= 0.0)
            title += QString::asprintf("(%.2f GB ", free) + tr("verfügbar") + ")";
    }
    setWindowTitle(title);
}

double HDRTimelineDockWidget::GetUndoDiskUsage() const
{
    // A tiny negative number says that there are no points, as opposed to 0 for points without
    // data.
    if (m_iNewestIndex < 0)
        return -1.0 / kBytesPerGB;
    if (m_measureUsageGB)
        return m_measureUsageGB();
    qint64 bytes = 0;
    for (int n = 0; n <= m_iNewestIndex; ++n) {
        // Walks through every folder again on each call, subfolders, hidden and system files
        // included, so the cost grows with the number of stored files.
        QDirIterator files(UndoFolder(n), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            files.next();
            bytes += files.fileInfo().size();
        }
    }
    return static_cast<double>(bytes) / 1024.0 / 1048576.0;
}

bool HDRTimelineDockWidget::LimitsExceeded(int maximum, double reserveGB, double usage, double freeGB) const
{
    // The newest index is one less than the number of points: with a maximum of 10, index 9 is
    // allowed and index 10, the eleventh point, is too much. If usage or free space is unknown,
    // nothing counts as exceeded, not even the number of points.
    return usage > 0.0 && freeGB > 0.0 && (reserveGB > freeGB || m_iNewestIndex >= maximum);
}

int HDRTimelineDockWidget::CountEntriesToRemove(int maximum, double reserveGB) const
{
    const double usage = GetUndoDiskUsage();
    const double free = FreeSpaceGB();
    // A single point is never offered for removal, whatever the limits say.
    if (!LimitsExceeded(maximum, reserveGB, usage, free) || m_iNewestIndex < 1)
        return -1;
    const int newest = m_iNewestIndex;
    // With newest index 11 and a maximum of 10 there are 12 points, and 11 - 10 + 1 = 2 must go.
    const int byCount = newest < maximum ? 0 : newest - maximum + 1;
    // Divides the missing space by the average size of a point: 5 GB short with 10 GB in 10 points
    // gives 5. The result is cut to a whole number and is an estimate, as points differ in size.
    const int bySpace = reserveGB > free ? static_cast<int>((reserveGB - free) / (usage / (newest + 1))) : 0;
    return std::max(byCount, bySpace);
}

void HDRTimelineDockWidget::RemoveOldestEntries(int maximum, double reserveGB, int announced)
{
    // Both 0 and -1 from CountEntriesToRemove() end here.
    if (announced <= 0)
        return;
    int removed = 0;
    // The limits are measured anew after each removal, so the real number may differ from
    // announced, which only scales the progress. The final call below therefore sets the progress
    // to 1 in any case.
    while (LimitsExceeded(maximum, reserveGB, GetUndoDiskUsage(), FreeSpaceGB()) && m_iNewestIndex > 0) {
        // A point that cannot be removed would be tried forever.
        if (!RemoveEntry(0))
            break;
        ++removed;
        ProgressSetValue(kTimelineCleanUpCategory, static_cast<float>(removed) / static_cast<float>(announced));
    }
    ProgressSetValue(kTimelineCleanUpCategory, 1.0f);
}

// ---------------------------------------------------------------------------
// Slots

void HDRTimelineDockWidget::labelEntered()
{
    // sender() is null when the slot is called directly; the search then finds nothing and gives
    // -1.
    const int index = m_listLabels.indexOf(qobject_cast<HDRExposureLabel*>(sender()));
    if (index < 0 || !m_pHost)
        return;
    int width = 0;
    int height = 0;
    ThirdScreenSize(width, height);
    const QRect frame = m_pHost->GetWindowGeometry();
    // Centres a box of a third of the screen, plus a margin of 20 by 30 pixels, over the host's
    // window. For a window at x 100, 1900 wide, and a width of 620, x is 100 + 950 - 320 = 730.
    const QPoint position(frame.x() + frame.width() / 2 - (width + 20) / 2,
                          frame.y() + frame.height() / 2 - (height + 30) / 2);
    QToolTip::showText(position, m_listToolTips.value(index), m_listLabels[index]);
}

void HDRTimelineDockWidget::labelLeft() {}

void HDRTimelineDockWidget::noteButtonClicked() {}

void HDRTimelineDockWidget::LoadEntry(int index)
{
    if (index < 0)
        return;
    // Must be set before the host loads, so that a RemoveAllEntries() during loading leaves the
    // row alone.
    m_bKeepEntries = true;
    if (m_pHost)
        m_pHost->LoadUndoLevel(index);
    // Comes after loading, so that the loaded entry ends up as the only highlighted one.
    HighlightOnly(index);
}

void HDRTimelineDockWidget::loadButtonClicked()
{
    const int index = m_listLoadButtons.indexOf(qobject_cast<QPushButton*>(sender()));
    // Loading replaces the current state, so four or more changes since the last point are stored
    // first. A double click on a label does so from three changes on.
    if (m_pHost && m_pHost->GetChangesSinceUndo() > 3)
        m_pHost->SaveUndoLevel();
    LoadEntry(index);
}

void HDRTimelineDockWidget::labelDoubleClicked()
{
    const int index = m_listLabels.indexOf(qobject_cast<HDRExposureLabel*>(sender()));
    if (m_pHost && m_pHost->GetChangesSinceUndo() > 2)
        m_pHost->SaveUndoLevel();
    LoadEntry(index);
}

void HDRTimelineDockWidget::deleteButtonClicked()
{
    const int index = m_listDeleteButtons.indexOf(qobject_cast<QPushButton*>(sender()));
    if (index < 0)
        return;
    if (!GUI::SecurityQuery(this, tr("Löschen eines Undo-Punktes"),
                            tr("Soll dieser Undo-Punkt wirklich gelöscht werden?"), tr("Ja"), tr("Nein"), true, true))
        return;
    RemoveEntry(index);
}

void HDRTimelineDockWidget::labelClicked()
{
    const int index = m_listLabels.indexOf(qobject_cast<HDRExposureLabel*>(sender()));
    if (index >= 0)
        HighlightOnly(index);
}

void HDRTimelineDockWidget::closeEvent(QCloseEvent* event)
{
    // Sent before the base class handles the event, so receivers run while the dock has not yet
    // closed.
    emit SigClosed();
    QDockWidget::closeEvent(event);
}
