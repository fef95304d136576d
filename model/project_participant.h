#pragma once

// Objects that keep state in a project. Constructing one registers it in one
// program-wide list (in construction order, each object once); destroying it
// removes it. Writing or reading a project walks that list once and lets each
// participant write or read its own keys and files.
//
// Only the GUI thread constructs and destroys participants and runs the walks.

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

protected:
    // Appends the object unless the list holds it already.
    void RegisterProjectParticipant();
};

// Call SaveProject / LoadProject on every participant in list order. The list
// is read afresh after every call, so a participant created during a walk is
// reached in the same walk.
void SaveAllProjectParticipants(QSettings* settings, const QString& dataFolder);
void LoadAllProjectParticipants(QSettings* settings, const QString& dataFolder);

// True exactly while LoadAllProjectParticipants runs.
bool IsProjectLoading();
