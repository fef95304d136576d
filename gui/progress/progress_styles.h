// Style-sheet templates of the progress window; the main window's style-token
// expansion resolves them for the active theme.
#pragma once

namespace progress_styles {

// %1: the theme's label colour, made readable on the window's background.
inline constexpr const char* kLabel = "QLabel { background-color: transparent; color: %1; }";

// Below a screen width of 3,840 pixels; from there on "font: bold 16px". %1:
// the text colour, readable on the bar's background; %2 to %4: the chunk's
// "STYLE_MAINCOLOR-1", "+3" and "-2", shaded where they must be to keep the
// text readable on them too.
inline constexpr const char* kProgressBar =
    "QProgressBar { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND, stop: 0.50 #STYLE_BACKGROUND+1, stop: 1.0 #STYLE_BACKGROUND); "
    "border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; "
    "color: %1; font: bold 11px; text-align: center; } "
    "QProgressBar::chunk { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 %2, stop: 0.50 %3, stop: 1.0 %4); "
    " border-radius: STYLE_BORDERRADIUS-2; margin:  2px;  color: %1; }";
// Must occur letter for letter in kProgressBar. On wide screens the progress window replaces this
// text by the large variant, and a replacement that finds nothing would leave the small font
// without any error.
inline constexpr const char* kProgressBarFontSmall = "font: bold 11px";
// Takes the place of the whole small declaration, so it has to stay a complete font declaration
// without the closing semicolon, which kProgressBar supplies itself.
inline constexpr const char* kProgressBarFontLarge = "font: bold 16px";

// Has only style tokens and no %1, so it goes straight to the token expansion. A # stands before
// each colour token here, while the %1 to %4 of the templates above have none, because
// QColor::name() brings its own. The order of the rules matters: between equally specific ones the
// later wins, so :pressed beats :hover. :hover:checked names two states and therefore beats the
// single ones wherever it stands. The continue button appends a further QPushButton rule that adds
// its padding.
inline constexpr const char* kButton =
    "QPushButton { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); "
    "border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-1; "
    " color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:disabled { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+4, stop: 1 #STYLE_BACKGROUND+5); "
    "border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-1; "
    " color: #STYLE_TEXTCOLOR-4; } "
    "QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR+1); "
    "border: 1px solid #STYLE_MAINCOLOR+3; border-radius: STYLE_BORDERRADIUS-1; "
    " color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:hover:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR+1, stop: 1 #STYLE_MAINCOLOR+3); "
    "border: 1px solid #STYLE_MAINCOLOR+3; border-radius: STYLE_BORDERRADIUS-1; "
    " color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR+1); "
    "border: 1px solid #STYLE_MAINCOLOR; border-radius: STYLE_BORDERRADIUS-1; "
    " color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:pressed { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-1); "
    "border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-1; "
    " color: #STYLE_TEXTCOLOR+1; }";

// The log's background runs from STYLE_BACKGROUND+3 to STYLE_BACKGROUND+2.
// HDRProgressWindow::receiveMessage names the same two tokens when it makes the message colours
// readable, so change them in both places. The scroll bar's margin of 22 pixels at the top and
// bottom holds the two line buttons, each 20 pixels high plus a border of 1 pixel above and below;
// subcontrol-origin: margin places them there. The handle's minimum height keeps it from shrinking
// to nothing when the log gets long.
inline constexpr const char* kMessageLog =
    "QTextEdit { border: 1px solid #STYLE_BORDERCOLOR; "
    "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+2) } "
    "QScrollBar:vertical { border: 1px solid #STYLE_BORDERCOLOR; "
    "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+2); "
    "width: 11px; margin: 22px 0 22px 0; } "
    "QScrollBar::handle:vertical { border: 1px solid #STYLE_BORDERCOLOR; "
    "border-radius: STYLE_BORDERRADIUS-2; "
    "background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #STYLE_MAINCOLOR-2, stop: 0.5 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR-1); "
    "min-height: 20px; } QScrollBar::handle:vertical:hover { border: 1px solid #STYLE_BORDERCOLOR; "
    "border-radius: STYLE_BORDERRADIUS-2; "
    "background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #STYLE_MAINCOLOR, stop: 0.5 #STYLE_MAINCOLOR+2, stop: 1 #STYLE_MAINCOLOR+1); "
    "min-height: 20px; } QScrollBar::add-line:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; "
    "border-radius: STYLE_BORDERRADIUS-2; "
    "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+6, stop:1 #STYLE_BACKGROUND+3); "
    "height: 20px; subcontrol-position: bottom; subcontrol-origin: margin; } "
    "QScrollBar::sub-line:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; "
    "border-radius: STYLE_BORDERRADIUS-2; "
    "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+6); "
    "height: 20px; subcontrol-position: top; subcontrol-origin: margin; } "
    "QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; "
    "width: 3px; height: 3px; background: white; } "
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }";

// The QWidget selector also matches the children of the window it is set on. That is why kLabel
// asks for a transparent background of its own; a child's own sheet wins over the one it inherits.
inline constexpr const char* kWindow = "QWidget { background-color: #STYLE_BACKGROUND; }";

}  // namespace progress_styles
