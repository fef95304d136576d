#pragma once

// The application style sheet: the token template ":/styles/style_flat_os.css"
// expanded for the active theme.

class QWidget;

// Sets the expanded sheet on the window; a missing resource keeps its sheet.
void ApplyStyleSheetFromCSS(QWidget* window);
