#pragma once

// The window's state: themes, title, dock and view toggles and the start
// page; the online texts are a class of their own that this room owns.
// The window owns it and forwards its members here.

#include <QCoreApplication>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class HDRMainWindow;
class COnlineTexts;
class QAction;
class QWidget;

class CWindowStateManager
{
    // Texts keep the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    explicit CWindowStateManager(HDRMainWindow& window);
    ~CWindowStateManager();

    // The version file, the statistics text, the news and the welcome text.
    COnlineTexts& Online() { return *m_pOnline; }

    // ---- Window and dock arrangement, "window.ini" (window_layout.cpp) ----
    void restoreDefaultWindowState();
    // Floating state and area of every dock the dock table places, in its order.
    void placeDocksByDefault();
    void resetWindowState();
    void SaveRestoreWindowState(bool save);
    // Hides every dock, the preview and the image tool bar (start page).
    void HideAllSubWindows();
    void dockVisibilityChanged(bool visible);
    void highlightPostProcessingDockWidget();
    // A third of the screen width and 3:4 of that; the timeline's hover
    // picture and the undo picture use this size.
    static void GetThirdScreenSize(int& width, int& height);

    // ---- Themes and the start page, "stylecode.ini" (themes.cpp) ----
    void ReadStyleSettings();
    // The five readers of "stylecode.ini"; each logs the value it read.
    int ReadStyleCode();
    int ReadStyleColor();
    bool ReadStyleBorder();
    int ReadStyleFontSize();
    QString ReadStyleFontFamily();
    // Writes all five keys, then makes them the active theme.
    void WriteStyleSettings(int code, int color, bool rounded, int fontSize, const QString& fontFamily);
    // Applies the application style sheet of the active theme.
    void setStyleSheetFromCSS();
    // Every style, font-size and font-family action.
    void styleSheetActClicked();
    void UpdateStyleMenu();
    void UpdateFontSizeMenu();
    void UpdateFontMenuTitle();
    void BuildStartPageHtml();

    // ---- The window title (window_title.cpp) ----
    void UpdateWindowTitle();
    void SetProjectState(const QString& projectPath, bool videoLoaded, const QString& videoPath);

    // ---- View commands and the tool windows the window runs (view_toggles.cpp) ----
    void showInfoClicked();
    void showInfoClickedExternal(bool show);
    // Takes the help-button state of a closing tool window.
    void ApplyInfoDialogState(bool show);
    void infoDockClosed();
    void showExifClicked();
    void exifDockClosed();
    void showHistogramClicked();
    void histogramDockClosed();
    void OnCompareWindowAct();
    void OnCompareWindowClosed();
    void OnTimelineWindowAct();
    void OnTimelineWindowClosed();
    void showFullscreenClicked();
    void frameColorClicked(bool ambient);
    bool IsPostProcessingModeActive() const;
    void about();
    void shortcut();
    void statistic();
    void benchmark();
    void sequencePlayer();
    void panoramaView();
    void presetCombineClicked();
    void homepage();
    // Runs a tool window after the preset previews are done, and has them
    // recalculated afterwards, while the post-processing mode is on.
    void RunWithPresetPreviewWait(const std::function<void()>& run);

private:
    // The docks and the tool bar that the interface-hidden mode hides.
    QList<QWidget*> InterfaceWidgets() const;
    QList<QAction*> InterfaceActions() const;

    HDRMainWindow& m_window;
    std::unique_ptr<COnlineTexts> m_pOnline;
    // What the interface-hidden mode saved on entering, for leaving.
    struct SInterfaceHiddenState {
        QRect geometry;
        bool maximized = false;
        QList<bool> visible;
    } m_InterfaceHidden;
};
