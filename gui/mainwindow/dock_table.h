#pragma once

// The main window's docks, one row each, in the order the window creates
// them. The window walks the rows to create each dock, to place it in the
// default arrangement and to hide it with the sub-windows; a new dock adds a
// row here and its own folder below gui/docks/.

#include <Qt>

#include <span>

class HDRMainWindow;
class QDockWidget;
class QString;

// The construction step that creates a dock, among the other windows.
enum class EDockStage : int {
    Panels,  // after the tool bars
    Info,    // after the start screen
    Tools,   // among the tool windows, after the sequence player
    Video,   // after the tool windows
};

struct SDockRow {
    EDockStage stage;
    // The creation's phase line.
    const char* phase;
    // The window-state file stores the dock by this name.
    const char* objectName;
    // Translated with the main window's context; null: no title.
    const char* title;
    // Where the default arrangement puts the dock, floating or not;
    // NoDockWidgetArea: it is never placed there.
    Qt::DockWidgetArea area;
    bool floating;
    // Position in the default arrangement, from 1; 0 with NoDockWidgetArea.
    int place;
    // Placed once already when created.
    bool placedWhenCreated;
    // Shown right after its creation (the others start hidden).
    bool startVisible;
    // Hidden with the sub-windows when the start page shows.
    bool subWindow;
    // The dock mode its showing asks for (1..4); 0: none.
    int dockMode;
    // Makes the dock, keeps it in its member and connects it; the walk names
    // it, shows or hides it and places it.
    QDockWidget* (*create)(HDRMainWindow& window, const QString& title);
};
