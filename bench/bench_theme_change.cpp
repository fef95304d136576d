// What a change of the look costs on the shown main window, and what a
// question box costs to show in a theme: the window's own stop question (a
// child of the window) and a themed question box with its green and red
// buttons (no parent). Each box is built, shown, drawn once and closed.
// The figures to read are the CPU times: the style sheets are matched and
// the palettes resolved on the main thread.
#include "bench/bench_window_start.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/style_presets.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/mainwindow/themed_question_box.h"
#include "gui/widgets/message_box.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

#include <memory>

namespace {

HDRMainWindow* g_themeWindow = nullptr;

struct SBenchTheme {
    const char* name;
    int code;
    int color;
};

// The presets, the free default, and free colours whose texts must be moved.
const SBenchTheme kBenchThemes[] = {
    {"light preset", kStylePresets[3].code, kStylePresets[3].recordColor},
    {"dark preset", kStylePresets[0].code, kStylePresets[0].recordColor},
    {"free default", kFreeStyleCode, 0x63635B},
    {"free black", kFreeStyleCode, 0x000000},
    {"free light grey", kFreeStyleCode, 0x808080},
    {"free blue", kFreeStyleCode, 0x0000FF},
};

void applyBenchTheme(const SBenchTheme& theme)
{
    GetStyleState().m_iStyleCode = theme.code;
    GetStyleState().m_iStyleColor = theme.color;
    g_themeWindow->setStyleSheetFromCSS();
    QCoreApplication::sendPostedEvents();
}

// One theme after another, as the view menu switches them.
void BM_ThemeChangeOnTheMainWindow(benchmark::State& state)
{
    size_t next = 0;
    for (auto _ : state)
        applyBenchTheme(kBenchThemes[next++ % std::size(kBenchThemes)]);
    state.SetLabel("theme changes of the shown window");
}
BENCHMARK(BM_ThemeChangeOnTheMainWindow)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The boxes on their own, so that a count of instructions (callgrind's
// --toggle-collect) can take them apart from the theme they are shown in.
[[gnu::noinline]] void showStopQuestion()
{
    HDRMessageBox box(g_themeWindow, QMessageBox::Question, "Videobearbeitung",
                      "Soll die Videobearbeitung wirklich abgebrochen werden?", "Ja", "Nein");
    box.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eTWO_BUTTONS));
    box.show();
    benchmark::DoNotOptimize(box.grab());
    box.close();
}

[[gnu::noinline]] void showThemedQuestionBox()
{
    CThemedQuestionBox question(QMessageBox::Question, "Bildsequenz stapeln", "Welche Art?",
                                {"Weiter", "Abbrechen", "Später"}, 90, 0, 1, 1);
    question.Box().show();
    benchmark::DoNotOptimize(question.Box().grab());
    question.Box().close();
}

// The stop question of a video run, as the window asks it.
void BM_StopQuestionShownInATheme(benchmark::State& state)
{
    const SBenchTheme& theme = kBenchThemes[size_t(state.range(0))];
    applyBenchTheme(theme);
    for (auto _ : state)
        showStopQuestion();
    state.SetLabel(theme.name);
}
BENCHMARK(BM_StopQuestionShownInATheme)->DenseRange(0, int(std::size(kBenchThemes)) - 1)->Unit(benchmark::kMillisecond);

// A themed question box with a green and a red button.
void BM_ThemedQuestionBoxShownInATheme(benchmark::State& state)
{
    const SBenchTheme& theme = kBenchThemes[size_t(state.range(0))];
    applyBenchTheme(theme);
    for (auto _ : state)
        showThemedQuestionBox();
    state.SetLabel(theme.name);
}
BENCHMARK(BM_ThemedQuestionBoxShownInATheme)
    ->DenseRange(0, int(std::size(kBenchThemes)) - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    CWindowBenchmarkStart start(argc, argv, "theme-change", 2);
    auto window = std::make_unique<HDRMainWindow>(0, QString(), "bench");
    g_themeWindow = window.get();
    window->show();
    QCoreApplication::processEvents();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window.reset();
    return 0;
}
