#include "model/project_participant.h"

#include <QVector>

namespace {

// Released after main returns; holds no owning pointers.
QVector<IProject*>& participants()
{
    static QVector<IProject*> list;
    return list;
}

bool g_bProjectLoading = false;

}  // namespace

IProject::IProject() { RegisterProjectParticipant(); }

IProject::~IProject()
{
    QVector<IProject*>& list = participants();
    const qsizetype index = list.indexOf(this);
    if (index >= 0)
        list.remove(index);
}

void IProject::RegisterProjectParticipant()
{
    QVector<IProject*>& list = participants();
    if (!list.contains(this))
        list.append(this);
}

void SaveAllProjectParticipants(QSettings* settings, const QString& dataFolder)
{
    const QVector<IProject*>& list = participants();
    // No iterator across a call: a participant may be created or destroyed.
    for (qsizetype i = 0; i < list.size(); ++i)
        list.at(i)->SaveProject(settings, dataFolder);
}

void LoadAllProjectParticipants(QSettings* settings, const QString& dataFolder)
{
    g_bProjectLoading = true;
    const QVector<IProject*>& list = participants();
    for (qsizetype i = 0; i < list.size(); ++i)
        list.at(i)->LoadProject(settings, dataFolder);
    g_bProjectLoading = false;
}

bool IsProjectLoading() { return g_bProjectLoading; }
