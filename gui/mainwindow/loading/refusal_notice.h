#pragma once

// The notice that loads were refused while a calculation runs. It holds
// nothing up (not modal, nobody waits for it), lists the refused starts,
// stands beside the progress window so that the progress stays readable, and
// keeps its texts readable on the background the theme gives it.

#include "gui/mainwindow/text_contrast.h"
#include "gui/widgets/message_box.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>

class CRefusalNotice : public HDRMessageBox
{
    // Texts keep the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    // The contrast its texts keep at least, in every theme.
    static constexpr double kMinimumContrast = kMinimumTextContrast;

    explicit CRefusalNotice(QWidget* parent);

    // Lists the starts (the latest last) and shows the notice beside the
    // progress window, when there is one.
    void ShowStarts(const QStringList& starts, QWidget* progress);

protected:
    // Placed once its size is known and before it appears, so that it
    // never shows at a first place and then jumps.
    void showEvent(QShowEvent* event) override;

private:
    void PlaceBesideProgress();

    QPointer<QWidget> m_progress;
};
