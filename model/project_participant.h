#pragma once

// Objects that keep state in a project. Constructing one registers it in one
// program-wide list (in construction order, each object once); destroying it
// removes it. Writing or reading a project walks that list once and lets each
// participant write or read its own keys and files.
//
// Only the GUI thread constructs and destroys participants and runs the walks.

#include <QByteArray>
#include <QString>

class QSettings;

class IProject
{
public:
    IProject();
    virtual ~IProject();
    IProject(const IProject&) = delete;
    IProject& operator=(const IProject&) = delete;

    // Writes this participant's state into the settings and, where it needs
    // files, into the data folder.
    virtual void SaveProject(QSettings* settings, QString dataFolder) = 0;
    // Resets this participant and reads its state back from the same places.
    virtual void LoadProject(QSettings* settings, QString dataFolder) = 0;

    // What this participant keeps of the work, as bytes that are equal
    // exactly when two takes keep the same: asked after a load or a save and
    // again when a road would replace the document. `scratchFolder` is an
    // empty folder of this process's own that the take may write into. The
    // default is what SaveProject writes there (the keys IsViewKey names
    // left out, the files it writes beside them included); a participant
    // that writes large data files, or keeps what no project file holds (an
    // open window's unapplied values), gives its own.
    virtual QByteArray KeptState(const QString& scratchFolder);

protected:
    // A key SaveProject writes only for the view (a fold, a filter of a
    // list, a scroll position): changing it changes no work.
    virtual bool IsViewKey(const QString& key) const;

    // Appends the object unless the list holds it already.
    void RegisterProjectParticipant();
};

// Call SaveProject / LoadProject on every participant in list order. The list
// is read afresh after every call, so a participant created during a walk is
// reached in the same walk.
void SaveAllProjectParticipants(QSettings* settings, const QString& dataFolder);
void LoadAllProjectParticipants(QSettings* settings, const QString& dataFolder);

// Every participant's KeptState, in list order, taken in one private folder
// that is gone again when it returns. Empty when no such folder can be had:
// the caller then cannot tell a change and should take it for one.
QByteArray KeptStateOfAllProjectParticipants();

// True exactly while LoadAllProjectParticipants runs.
bool IsProjectLoading();
