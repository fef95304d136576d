/*
 * Keeps the index in memory behind a flag: loading or setting raises the flag, releasing drops it,
 * and the index getter trusts the stored value only while it is up.
 */
#include "gui/options/progress_bar_option.h"

#include "gui/options/options_file.h"

#include <QSettings>

namespace {

bool g_bOptionsWindow = false;
int g_iProgressBarIndex = ProgressBarAlways;

bool isChoice(int index) { return index >= ProgressBarNever && index <= ProgressBarAlways; }

}  // namespace

bool HasOptionsWindow() { return g_bOptionsWindow; }

int GetProgressBarComboIndex() { return g_bOptionsWindow ? g_iProgressBarIndex : int(ProgressBarAlways); }

void LoadProgressBarOption()
{
    g_bOptionsWindow = true;
    // Comes before the early return, so a missing key yields index 3 and not a value left from
    // before.
    g_iProgressBarIndex = ProgressBarAlways;

    const QString path = OptionsFilePath();
    QSettings settings(path, QSettings::IniFormat);
    const QString key = QStringLiteral("ProgressBar/m_pProgressBarComboBox");
    if (!settings.contains(key))
        return;
    bool ok = false;
    const int stored = settings.value(key).toInt(&ok);
    // A failed toInt returns 0, which isChoice alone would accept as ProgressBarNever.
    if (ok && isChoice(stored))
        g_iProgressBarIndex = stored;
}

void SetProgressBarComboIndex(int index)
{
    g_bOptionsWindow = true;
    if (isChoice(index))
        g_iProgressBarIndex = index;
}

void ReleaseOptionsWindow()
{
    g_bOptionsWindow = false;
    g_iProgressBarIndex = ProgressBarAlways;
}
