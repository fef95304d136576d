#pragma once

// Every text of a window as it is drawn: the text-bearing widgets below a
// top-level window (labels, buttons, line edits, combo boxes, tabs, group
// titles, item views' cells and headers, text views, the menu bar), each
// measured on the grabbed picture against the background around it.

#include "gui/mainwindow/text_contrast.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

namespace testsupport {

// What the pixels of one text area show.
struct SInkReadout {
    double contrast = 1.0;  // of its faintest ink against the background it stands on
    QColor ink;             // that ink's strongest pixel
    QColor background;
    int inks = 0;           // inks told apart; 0: nothing stands out
};

inline QRgb MostCommonColour(const QImage& image, const QRect& rect)
{
    QHash<QRgb, int> counts;
    QRgb common = 0;
    int most = -1;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xff000000u;
            const int count = ++counts[pixel];
            if (count > most) {
                most = count;
                common = pixel;
            }
        }
    }
    return common;
}

// Measures the inks drawn in an area. The background is taken row by row
// (the sheets' gradients run from top to bottom) as the colour most pixels
// of the row have, or the area's own where the row shows it. A pixel that
// stands out from it belongs to an ink, and the inks are told apart by the
// direction in which they leave the background. A smoothed glyph edge lies
// between its ink and the background, channel by channel, though blending
// may bend its direction a little: such a group joins the stronger ink it
// lies within. Each ink counts with its strongest pixel, and the area with
// its faintest ink. Where nothing stands out, the strongest pixel counts.
inline SInkReadout MeasureInks(const QImage& area)
{
    constexpr int kStandsOut = 24;  // channel difference below which a pixel is background or a faint edge
    constexpr int kInkPixels = 4;   // fewer pixels make no ink (a stray corner of a frame)
    struct Ink {
        int pixels = 0;
        double contrast = 1.0;
        QColor colour;
        QColor background;
        int d[3] = {0, 0, 0};
    };
    QHash<int, Ink> groups;
    SInkReadout faintest;
    const QRgb areaBackground = MostCommonColour(area, area.rect());
    for (int y = 0; y < area.height(); ++y) {
        // A row crossed by a dash is mostly ink: the area's background then.
        QRgb background = MostCommonColour(area, QRect(0, y, area.width(), 1));
        for (int x = 0; x < area.width(); ++x) {
            if ((area.pixel(x, y) | 0xff000000u) == areaBackground) {
                background = areaBackground;
                break;
            }
        }
        for (int x = 0; x < area.width(); ++x) {
            const QRgb pixel = area.pixel(x, y) | 0xff000000u;
            const int d[3] = {qRed(pixel) - qRed(background), qGreen(pixel) - qGreen(background),
                              qBlue(pixel) - qBlue(background)};
            const int reach = std::max({std::abs(d[0]), std::abs(d[1]), std::abs(d[2])});
            const double contrast = ContrastRatio(QColor(pixel), QColor(background));
            if (contrast > faintest.contrast) {
                faintest.contrast = contrast;
                faintest.ink = QColor(pixel);
                faintest.background = QColor(background);
            }
            if (reach < kStandsOut)
                continue;
            int key = 0;
            for (int c = 0; c < 3; ++c)
                key = key * 16 + (int(std::lround(4.0 * d[c] / reach)) + 4);
            Ink& group = groups[key];
            ++group.pixels;
            if (contrast > group.contrast) {
                group.contrast = contrast;
                group.colour = QColor(pixel);
                group.background = QColor(background);
                std::copy(d, d + 3, group.d);
            }
        }
    }
    std::vector<Ink> sorted(groups.begin(), groups.end());
    std::sort(sorted.begin(), sorted.end(), [](const Ink& a, const Ink& b) { return a.contrast > b.contrast; });
    const auto within = [](const Ink& edge, const Ink& ink) {
        double dot = 0.0, edgeLength = 0.0, inkLength = 0.0;
        for (int c = 0; c < 3; ++c) {
            const bool between = edge.d[c] == 0 || ((edge.d[c] > 0) == (ink.d[c] > 0) &&
                                                    std::abs(edge.d[c]) <= std::abs(ink.d[c]) + 8);
            if (!between && std::abs(edge.d[c]) > 8)
                return false;
            dot += double(edge.d[c]) * ink.d[c];
            edgeLength += double(edge.d[c]) * edge.d[c];
            inkLength += double(ink.d[c]) * ink.d[c];
        }
        return dot >= 0.9 * std::sqrt(edgeLength * inkLength);
    };
    std::vector<Ink> inks;
    for (const Ink& group : sorted) {
        auto joined = std::find_if(inks.begin(), inks.end(), [&](const Ink& ink) { return within(group, ink); });
        if (joined != inks.end())
            joined->pixels += group.pixels;
        else
            inks.push_back(group);
    }
    SInkReadout readout;
    readout.contrast = 21.0;
    for (const Ink& ink : inks) {
        if (ink.pixels < kInkPixels)
            continue;
        ++readout.inks;
        if (ink.contrast < readout.contrast) {
            readout.contrast = ink.contrast;
            readout.ink = ink.colour;
            readout.background = ink.background;
        }
    }
    return readout.inks > 0 ? readout : faintest;
}

// One text of a window: what it is, where it is drawn (in the window's
// coordinates) and whether its widget takes input (disabled texts are told
// apart by being faint, and are not held to the minimum).
struct STextArea {
    QString what;
    QRect rect;
    bool enabled = true;
    // A single sign ("+", "-") has no stroke wide enough for a pixel of full
    // ink where the glyphs are smoothed: its declared colour counts.
    QColor symbolInk;
};

// A text's readout: the area and what its pixels show.
struct STextReadout {
    STextArea area;
    SInkReadout ink;
};

namespace textareas {

inline QString shortText(QString text)
{
    text = text.simplified();
    return text.size() > 40 ? text.left(37) + "..." : text;
}

inline QString name(const QWidget* widget, const QString& text)
{
    return QString::fromLatin1(widget->metaObject()->className()) + " \"" + shortText(text) + "\"";
}

// The part of the widget the window shows, in the window's coordinates.
inline QRect shown(const QWidget* top, const QWidget* widget, const QRect& local)
{
    const QRect visible = widget->visibleRegion().boundingRect() & local;
    if (visible.isEmpty())
        return {};
    return QRect(widget->mapTo(top, visible.topLeft()), visible.size());
}

// A text line of the given width centred in the rectangle.
inline QRect centredLine(const QRect& rect, int width, int height)
{
    width = std::min(width + 4, rect.width());
    height = std::min(height + 2, rect.height());
    return QRect(rect.center().x() - width / 2, rect.center().y() - height / 2, width, height);
}

// Where a push button's text line stands, in the button's coordinates.
inline QRect buttonTextLine(const QAbstractButton* button)
{
    const QFontMetrics metrics(button->font());
    QRect line = centredLine(button->rect().adjusted(3, 3, -3, -3),
                             metrics.horizontalAdvance(QString(button->text()).remove('&')), metrics.height());
    // An icon stands left of the text.
    if (!button->icon().isNull())
        line.translate((button->iconSize().width() + 4) / 2, 0);
    return line & button->rect().adjusted(3, 3, -3, -3);
}

inline void itemViewCells(const QWidget* top, QAbstractItemView* view, std::vector<STextArea>& areas)
{
    QAbstractItemModel* model = view->model();
    if (!model)
        return;
    const QModelIndex root = view->rootIndex();
    const QRect viewport = view->viewport()->rect();
    int cells = 0;
    for (int row = 0; row < model->rowCount(root) && cells < 40; ++row) {
        for (int column = 0; column < model->columnCount(root) && cells < 40; ++column) {
            const QModelIndex index = model->index(row, column, root);
            const QString text = index.data(Qt::DisplayRole).toString();
            QRect cell = view->visualRect(index) & viewport;
            if (text.trimmed().isEmpty() || cell.height() < 8 || cell.width() < 8)
                continue;
            // The icon before the text is no text.
            if (!index.data(Qt::DecorationRole).isNull())
                cell.setLeft(cell.left() + std::max(view->iconSize().width(), cell.height()) + 6);
            const QRect rect = shown(top, view->viewport(), cell.adjusted(1, 1, -1, -1));
            if (rect.width() < 6)
                continue;
            areas.push_back({name(view, text), rect, view->isEnabled()});
            ++cells;
        }
    }
}

inline void headerSections(const QWidget* top, QHeaderView* header, std::vector<STextArea>& areas)
{
    if (!header->isVisible() || !header->model())
        return;
    const bool across = header->orientation() == Qt::Horizontal;
    const int count = across ? header->model()->columnCount(header->rootIndex()) : header->model()->rowCount(header->rootIndex());
    for (int section = 0; section < count; ++section) {
        if (header->isSectionHidden(section))
            continue;
        const QString text = header->model()->headerData(section, header->orientation()).toString();
        if (text.trimmed().isEmpty())
            continue;
        const int position = header->sectionViewportPosition(section);
        const int size = header->sectionSize(section);
        QRect rect = across ? QRect(position, 0, size, header->height()) : QRect(0, position, header->width(), size);
        // Borders and the sort arrow at the right end are no text.
        rect.adjust(2, 2, across ? -14 : -2, -2);
        rect = shown(top, header->viewport(), rect);
        if (rect.width() >= 6)
            areas.push_back({name(header, text), rect, header->isEnabled()});
    }
}

}  // namespace textareas

// The texts of a top-level window that it shows now.
inline std::vector<STextArea> TextAreas(QWidget* top)
{
    using namespace textareas;
    std::vector<STextArea> areas;
    const auto add = [&](const QWidget* widget, const QString& text, const QRect& local) {
        const QRect rect = shown(top, widget, local);
        if (rect.width() < 4 || rect.height() < 4)
            return;
        const bool symbol = text.simplified().size() == 1;
        areas.push_back({name(widget, text), rect, widget->isEnabled(),
                         symbol ? widget->palette().color(widget->foregroundRole()) : QColor()});
    };
    for (QWidget* widget : top->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(top) || widget->window() != top)
            continue;
        const QFontMetrics metrics(widget->font());
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // With the background beside its text.
            if (!label->text().trimmed().isEmpty())
                add(label, label->text(), label->contentsRect().adjusted(-3, 0, 3, 0));
        } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
            headerSections(top, header, areas);
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            // A combo box's list shows only while it is open.
            if (view->window() == top)
                itemViewCells(top, view, areas);
        } else if (auto* check = qobject_cast<QCheckBox*>(widget); check || qobject_cast<QRadioButton*>(widget)) {
            auto* button = static_cast<QAbstractButton*>(widget);
            // The indicator picture comes first.
            if (!button->text().trimmed().isEmpty())
                add(button, button->text(), button->rect().adjusted(22, 0, 0, 0));
        } else if (auto* tool = qobject_cast<QToolButton*>(widget)) {
            if (tool->toolButtonStyle() != Qt::ToolButtonIconOnly && !tool->text().trimmed().isEmpty() &&
                tool->icon().isNull())
                add(tool, tool->text(), tool->rect().adjusted(3, 3, -3, -3));
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (!button->text().trimmed().isEmpty())
                add(button, button->text(), buttonTextLine(button));
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            if (edit->text().trimmed().isEmpty() || edit->echoMode() != QLineEdit::Normal)
                continue;
            QRect rect = edit->rect().adjusted(3, 3, -3, -3);
            // A selected text stands on the selection's colour: only it.
            if (edit->hasSelectedText() && edit->alignment() & Qt::AlignLeft) {
                const int left = edit->contentsRect().left() + edit->textMargins().left() + 2;
                const int from = left + metrics.horizontalAdvance(edit->text().left(edit->selectionStart()));
                rect = QRect(from + 3, edit->height() / 2 - metrics.height() / 2 + 2,
                             metrics.horizontalAdvance(edit->selectedText()) - 6, metrics.height() - 4);
            }
            add(edit, edit->text(), rect);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // An editable box shows its text in its line edit.
            if (!combo->isEditable() && !combo->currentText().trimmed().isEmpty()) {
                const bool icon = !combo->itemIcon(combo->currentIndex()).isNull();
                add(combo, combo->currentText(),
                    combo->rect().adjusted(3 + (icon ? combo->iconSize().width() + 4 : 0), 3, -18, -3));
            }
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->tabText(i).trimmed().isEmpty())
                    add(tabs, tabs->tabText(i), tabs->tabRect(i).adjusted(3, 3, -3, -3));
            }
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            if (!group->title().trimmed().isEmpty()) {
                const int left = group->isCheckable() ? 22 : 2;
                add(group, group->title(),
                    QRect(left, 0, metrics.horizontalAdvance(group->title()) + 6, metrics.height() + 4));
            }
        } else if (auto* text = qobject_cast<QTextEdit*>(widget)) {
            if (!text->toPlainText().trimmed().isEmpty())
                add(text->viewport(), text->toPlainText(), text->viewport()->rect().adjusted(2, 2, -2, -2));
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
            if (!plain->toPlainText().trimmed().isEmpty())
                add(plain->viewport(), plain->toPlainText(), plain->viewport()->rect().adjusted(2, 2, -2, -2));
        } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            for (QAction* action : bar->actions()) {
                if (action->isVisible() && !action->text().isEmpty())
                    add(bar, action->text(), bar->actionGeometry(action).adjusted(2, 2, -2, -2));
            }
        } else if (auto* dock = qobject_cast<QDockWidget*>(widget)) {
            if (!dock->windowTitle().isEmpty() && !dock->titleBarWidget() && !dock->isFloating())
                add(dock, dock->windowTitle(),
                    centredLine(QRect(0, 0, dock->width(), metrics.height() + 6),
                                metrics.horizontalAdvance(dock->windowTitle()), metrics.height()));
        }
    }
    return areas;
}

// Grabs the window as it is drawn and measures each of its texts.
inline std::vector<STextReadout> ReadTexts(QWidget* top)
{
    const std::vector<STextArea> areas = TextAreas(top);
    const QImage drawn = top->grab().toImage();
    std::vector<STextReadout> readouts;
    for (const STextArea& area : areas) {
        const QRect rect = area.rect & drawn.rect();
        if (rect.width() < 4 || rect.height() < 4)
            continue;
        SInkReadout ink = MeasureInks(drawn.copy(rect));
        if (area.symbolInk.isValid()) {
            ink.background = QColor(MostCommonColour(drawn, rect));
            ink.ink = area.symbolInk;
            ink.contrast = ContrastRatio(ink.ink, ink.background);
        }
        readouts.push_back({area, ink});
    }
    return readouts;
}

// The text of a push button as the window draws it now; nothing where the
// window shows too little of it.
inline std::optional<SInkReadout> ReadButtonText(QWidget* top, const QAbstractButton* button)
{
    const QRect rect = textareas::shown(top, button, textareas::buttonTextLine(button));
    if (rect.width() < 4 || rect.height() < 4)
        return std::nullopt;
    return MeasureInks(top->grab(rect).toImage());
}

// How far a check box's checked look stands from its unchecked one: the
// strongest contrast between the two at one pixel of its indicator. The box
// is left as it was, and no signal goes out.
inline double CheckMarkContrast(QWidget* top, QCheckBox* check)
{
    QStyleOptionButton option;
    option.initFrom(check);
    const QRect local = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
    const QRect rect(check->mapTo(top, local.topLeft()), local.size());
    const bool was = check->isChecked();
    QImage looks[2];
    {
        const QSignalBlocker quiet(check);
        for (const bool checked : {false, true}) {
            check->setChecked(checked);
            looks[checked] = top->grab(rect).toImage();
        }
        check->setChecked(was);
    }
    double mark = 1.0;
    for (int y = 0; y < looks[0].height(); ++y) {
        for (int x = 0; x < looks[0].width(); ++x)
            mark = std::max(mark, ContrastRatio(QColor(looks[0].pixel(x, y)), QColor(looks[1].pixel(x, y))));
    }
    return mark;
}

}  // namespace testsupport
