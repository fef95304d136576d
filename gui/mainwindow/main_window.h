#pragma once

// Least form of the program's main window: the construction with its docks
// and tool windows replaces it.

#include <QMainWindow>
#include <QString>

class HDRMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // OpenCL failure flag (no effect), the joined command line, the system name.
    HDRMainWindow(int openCLError, QString arguments, QString systemName);
    ~HDRMainWindow() override;

    // Home folder + "/Quorvel 1/".
    static QString GetUserFolder();
    // Writes the recovery project; false while projects cannot be saved.
    bool SaveProjectForRecovery();

public slots:
    // The command line of a second start.
    void receiveMessage(QString message);

private:
    QString m_strArguments;
    QString m_strSystemName;
};

// The one main window; null until its constructor has begun.
extern HDRMainWindow* g_pMainWindow;
