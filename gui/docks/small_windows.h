#pragma once

// Least forms of the small tool windows the main window builds once: welcome,
// about, shortcuts, style windows, panorama view, sequence player, texture
// selector and the statistics page. Each full window replaces its class here.

#include <QDialog>

class HDRWelcomeWindow : public QDialog
{
    Q_OBJECT
public:
    HDRWelcomeWindow(const QString& welcomeText, const QString& userFolder, QWidget* parent);

private:
    QString m_strWelcomeText;
    QString m_strUserFolder;
};

class HDRAboutWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HDRAboutWindow(QWidget* parent);
};

class HDRShortcutWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HDRShortcutWindow(QWidget* parent);
};

class HDRTMStyleWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HDRTMStyleWindow(QWidget* parent);
};

class HDRStyleSelectWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HDRStyleSelectWindow(QWidget* parent);
};

class HDRPanoramaView : public QDialog
{
    Q_OBJECT
public:
    explicit HDRPanoramaView(QWidget* parent);
};

class CSequencePlayer : public QDialog
{
    Q_OBJECT
public:
    explicit CSequencePlayer(QWidget* parent);
};

class CTextureSelector : public QDialog
{
    Q_OBJECT
public:
    explicit CTextureSelector(QWidget* parent);
};

class HDRStatisticWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HDRStatisticWindow(QWidget* parent);
};
