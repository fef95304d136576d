#pragma once

// The application style sheet: the token template ":/styles/style_flat_os.css"
// expanded for the active theme and set on the main window, from which it
// cascades to every dock and tool window.

class QWidget;

// Expands the template with all token groups (which also hands the engine its
// view colours) and sets it on the window. The sheet goes through Latin-1, so
// a font family outside Latin-1 arrives with "?" in place of those
// characters. A missing resource keeps the window's sheet.
void ApplyStyleSheetFromCSS(QWidget* window);
