#pragma once

// Least forms of the small tool windows the main window builds once: welcome,
// about, style windows, panorama view, sequence player and texture
// selector. Each full window replaces its class here.
// The free colour dialog has no colour field yet: it returns the colour it
// was given.

#include <QDialog>

class HDRWelcomeWindow : public QDialog
{
    Q_OBJECT
public:
    HDRWelcomeWindow(const QString& welcomeText, const QString& userFolder, QWidget* parent);
    // The window is to show at every start again: "ShowAlways" in "welcome.ini".
    void resetShowAlways();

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

    // The colour 0xRRGGBB and rounded-corner flag offered first; both the
    // result and the working values.
    void SetStyle(int color, bool rounded);
    // The result, read after the dialog has closed.
    int GetAppliedColor() const { return m_iAppliedColor; }
    bool GetAppliedBorder() const { return m_bAppliedBorder; }

private:
    int m_iAppliedColor = 0;
    bool m_bAppliedBorder = false;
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
