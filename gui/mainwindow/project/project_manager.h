#pragma once

// The project: its file, the undo levels, recovery, the history of used files
// and what the series asks of the window.
// The window owns it and forwards its members here.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class HDRMainWindow;
struct SRawModuleData;

class CProjectManager
{
    // Texts keep the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    explicit CProjectManager(HDRMainWindow& window);

    // ---- Commands (project_commands.cpp) ----
    // The document reset; false when the user keeps changed work.
    bool resetProject();
    // The reset with the compare dock's redraws held off around it.
    bool resetProjectWithCompareLocked();
    bool newProject();
    void openProject(QString FilePath = QString());
    // 1 discard, -1 keep (also for a box closed without a button), 0 not asked.
    int AskDiscardCurrentWork();
    // A load that asks for its file: the discard question comes before the
    // file dialog, the reset only once a file was chosen, so that a
    // cancelled dialog keeps the document. False when the user keeps it.
    bool AskDiscardBeforeFileDialog();
    bool ResetProjectForChosenFile(bool alreadyAsked);
    // The action table's commands.
    void newProjectFromAction();
    void openProjectFromAction();
    void exampleProject();
    void saveProject();
    void saveProjectAs();
    // Writes the document as the recovery project at path; false when there
    // is no document to save.
    bool SaveProjectForRecovery(const QString& path);

    // ---- The project file (project_file.cpp) ----
    // Written and read at the window's m_strProjectPath. A failed write has
    // shown its message and returns false.
    bool SaveProjectFiles();
    void LoadProjectFiles();
    // The compression mode of the last save or load.
    int GetSaveMode() const { return m_iSaveMode; }

    // ---- Recovery of an auto-saved project (recovery.cpp) ----
    // The question before loading, the clean-up after it.
    void AskForRecovery();
    void FinishRecovery();

    // ---- Undo levels (undo_levels.cpp) ----
    // Stores the newest index and sets the "Undopunkt holen" action by it.
    void SetUndoLevel(int level);
    void SaveUndoLevel();
    void LoadUndoLevel(int level);
    void setUndo();
    void getUndo();
    // Removes the oldest undo levels while the options' count or disk
    // reserve is exceeded; with ask, after the safety question.
    void CheckUndoSpace(bool ask);

    // ---- The history of used images and projects (history.cpp) ----
    // One INI entry file each in GetHistoryFolder() (user folder +
    // "History/"); a missing key reads as the default named.
    static QString GetHistoryFolder();
    static QString GetHistoryDateTime(const QString& entry);     // Date + ", " + Time
    static int GetHistoryImageCount(const QString& entry);       // 1
    static int GetHistoryDayNumber(const QString& entry);        // 134217727
    static QString GetHistoryCameraData(const QString& entry);   // empty
    static int GetHistoryWidth(const QString& entry);            // -1
    static int GetHistoryHeight(const QString& entry);           // -1
    static QString GetHistoryProjectPath(const QString& entry);  // empty
    static QStringList GetHistoryImagePaths(const QString& entry);
    // Removes every file of the history folder, names without a dot too.
    static void ClearHistory();

    // ---- What the document's series reads of the window and tells it (series_host.cpp) ----
    int GetWeightPresetIndex() const;
    void NoteSeriesCalculated();
    void RefreshCompareDockUnlessPostProcessing();
    bool GetVideoRawModuleRecord(SRawModuleData& record) const;

    // ---- The start record (start_record.cpp) ----
    void RecordStartTime();

private:
    // The undo levels a project's data folder holds, back into the user
    // folder and the timeline.
    void RestoreUndoLevels(const QString& dataFolder);

    HDRMainWindow& m_window;
    int m_iSaveMode = 8;
    // Set while an undo level is written as a project.
    bool m_bIsActualProjectUndo = false;
    // Set while the recovery question was asked; the answer.
    bool m_bRecoveryAsked = false;
    bool m_bRecoveryAccepted = false;
};
