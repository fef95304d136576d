#include "gui/mainwindow/style_sheet.h"

#include "gui/mainwindow/style_tokens.h"
#include "gui/mainwindow/text_contrast.h"
#include "gui/widgets/message_box.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <QWidget>

// The template lives in a static library; make sure the linker keeps it.
static void initStyleResources() { Q_INIT_RESOURCE(styles); }

void ApplyStyleSheetFromCSS(QWidget* window)
{
    initStyleResources();
    if (!window)
        return;
    QFile file(QStringLiteral(":/styles/style_flat_os.css"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Latin1);
    // The boxes' texts keep their contrast where the template's shades would not.
    const QString boxRules = ReadableBoxStyleSheet();
    const QString sheet = ExpandStyleTokens(stream.readAll(), STYLE_ALL_GROUPS) + boxRules;
    file.close();
    // What the sheets give no colour, the palette does; boxes without a
    // parent take the box rules when they show.
    const QPalette palette = ReadableThemePalette();
    if (palette != QApplication::palette())
        QApplication::setPalette(palette);
    GUI::SetBoxRulesOfTheTheme(boxRules);
    window->setStyleSheet(QString::fromLatin1(sheet.toLatin1()));
}
