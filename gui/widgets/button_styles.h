#pragma once

// Style sheets of single push buttons on top of the application sheet: the
// green and red accent buttons, a button with four given fills, and the
// checkable-button style tinted from the engine's view background. Borders,
// radii and text colours still come from the theme. A null button is ignored.

class QPushButton;

void SetGreenButtonStyle(QPushButton* button);
void SetRedButtonStyle(QPushButton* button);
// Fills as red, green, blue: checked, hover, hover and checked, normal.
void SetButtonColorStyle(QPushButton* button, int checkedR, int checkedG, int checkedB, int hoverR, int hoverG,
                         int hoverB, int hoverCheckedR, int hoverCheckedG, int hoverCheckedB, int normalR,
                         int normalG, int normalB);
// Off: the background a third of the way towards green; under the mouse
// nearly green; checked: full green.
void SetCheckableButtonStyle(QPushButton* button);
