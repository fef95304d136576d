#pragma once

// The commands of the menus and the main tool bar, the menus, the tool bars
// and the window-wide zoom keys: built once by the window
// (main_window_actions.cpp, main_window_menus.cpp, main_window_toolbars.cpp,
// main_window_shortcuts.cpp), used by every room.

#include <QString>

class QAction;
class QComboBox;
class QMenu;
class QPushButton;
class QShortcut;
class QToolBar;

struct SWindowActions {
    // The commands of the menus and the main tool bar, built once.
    QAction* newProjectAct = nullptr;
    QAction* openProjectAct = nullptr;
    QAction* exampleProject1Act = nullptr;
    QAction* exampleProject2Act = nullptr;
    QAction* exampleProject3Act = nullptr;
    // Enabled exactly while the document has unsaved changes.
    QAction* saveProjectAct = nullptr;
    QAction* saveProjectAsAct = nullptr;
    QAction* loadVideoAct = nullptr;
    QAction* exposureSeriesBrowseAct = nullptr;
    QAction* saveResultImageAct = nullptr;
    QAction* saveResultVideoAct = nullptr;
    QAction* printResultImageAct = nullptr;
    QAction* clipboardResultImageAct = nullptr;
    QAction* sendResultImageToKaltrinAct = nullptr;
    QAction* sendResultImageToAct = nullptr;
    QAction* setUndoAct = nullptr;
    QAction* getUndoAct = nullptr;
    QAction* timelineWindowAct = nullptr;
    QAction* sequencePlayerAct = nullptr;
    QAction* panoramaViewAct = nullptr;
    QAction* compareWindowAct = nullptr;
    QAction* exitAct = nullptr;
    QAction* postProcessingAct = nullptr;
    // Opens the RAW adjustment window (rawModule) on the document.
    QAction* rawDevelopmentAct = nullptr;
    QAction* restoreDefaultWindowStateAct = nullptr;
    QAction* propertiesAct = nullptr;
    QAction* homepageAct = nullptr;
    QAction* statisticAct = nullptr;
    QAction* benchmarkAct = nullptr;
    QAction* updateCheckAct = nullptr;
    QAction* aboutAct = nullptr;
    QAction* shortcutAct = nullptr;
    QAction* showInfoAct = nullptr;
    QAction* showExifAct = nullptr;
    // The tool-bar button and the menu entry of the histogram.
    QAction* showHistogramAct = nullptr;
    QAction* showHistogramMenuAct = nullptr;
    QAction* showFullscreenAct = nullptr;
    QAction* styleSheet1Act = nullptr;
    QAction* styleSheet2Act = nullptr;
    QAction* styleSheet3Act = nullptr;
    QAction* styleSheet4Act = nullptr;
    QAction* styleSheet5Act = nullptr;
    QAction* styleSheet6Act = nullptr;
    QAction* styleSheet7Act = nullptr;
    QAction* styleSheetFreeAct = nullptr;
    QAction* fontSize1Act = nullptr;
    QAction* fontSize2Act = nullptr;
    QAction* fontSize3Act = nullptr;
    QAction* fontSize4Act = nullptr;
    QAction* fontSize5Act = nullptr;
    QAction* frameColorAct = nullptr;
    QAction* addonImportAct = nullptr;
    QAction* addonRemoveAct = nullptr;
    QAction* addonInfoAct = nullptr;
    // The publisher logo of the start tool bar.
    QPushButton* logoButton = nullptr;
    // The sibling program an image is sent to; never shown in a layout.
    QComboBox* selectedKaltrinComboBox = nullptr;
    QMenu* fileMenu = nullptr;
    QMenu* editMenu = nullptr;
    QMenu* viewMenu = nullptr;
    QMenu* extrasMenu = nullptr;
    QMenu* infoMenu = nullptr;
    // Built but never placed in the menu bar.
    QMenu* addonsMenu = nullptr;
    QMenu* styleMenu = nullptr;
    QMenu* fontFamilyMenu = nullptr;
    QMenu* fontSizeMenu = nullptr;
    // Place 0 is "Defaultfont" with the empty family; places after the last
    // offered family stay empty.
    static constexpr int kFontFamilyPlaces = 100;
    QAction* fontFamilyResetAct = nullptr;
    QAction* fontFamilyActs[kFontFamilyPlaces] = {};
    QString fontFamilyNames[kFontFamilyPlaces];
    QToolBar* toolBar = nullptr;
    QToolBar* toolBarImage = nullptr;
    // Window-wide zoom keys of the preview; null when none is configured.
    QShortcut* zoomInShortcut = nullptr;
    QShortcut* zoomOutShortcut = nullptr;
    QShortcut* zoomFitToScreenShortcut = nullptr;
    QShortcut* zoomActualSizeShortcut = nullptr;
};
