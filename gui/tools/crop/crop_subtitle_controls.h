#pragma once

// The crop window's subtitle row (result-image mode only): text, background
// box, size and position of the subtitle, written straight into the window's
// record.

#include <QWidget>

class CCropWindow;
class QButtonGroup;
class QPushButton;
struct SCropData;

namespace GUI {
class CLineEdit;
class CPushButton;
}  // namespace GUI

class CCropSubtitleControls : public QWidget
{
    Q_OBJECT

public:
    CCropSubtitleControls(QWidget* parent, CCropWindow* window);

    // Shows the record in the controls without emitting anything.
    void SetFromData(const SCropData& data);
    // Empties the text and checks the buttons the window's record names.
    void Reset();

    GUI::CLineEdit* m_pTextEdit;
    GUI::CPushButton* m_pBackgroundButton;
    QButtonGroup* m_pSizeGroup;
    QButtonGroup* m_pPositionGroup;

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnSubTitleChanged(const QString& strSubTitle);
    void OnBackgroundChanged(bool bState);
    void OnSizeChanged(int iButtonId);
    void OnPositionChanged(int iButtonId);

private:
    QPushButton* AddGroupButton(QButtonGroup* group, int id, const char* icon, const char* tooltipKey);

    CCropWindow* m_pWindow;
};
