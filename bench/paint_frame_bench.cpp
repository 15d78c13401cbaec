// The cost of painting the show window: one whole 1920 x 1080 frame, and the frame of one
// slide-in step, which repaints only what moved.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "assets/program_pictures.h"
#include "show/form1.h"
#include "toolkit/platform.h"
#include "toolkit/pump.h"
#include "toolkit/qt/fonts.h"
#include "toolkit/qt/form_painter.h"
#include "toolkit/qt/form_snapshot.h"
#include "toolkit/script/scripted_backend.h"

namespace {

constexpr int kWidthPx = 1920;
constexpr int kHeightPx = 1080;
// At 96 dpi a pixel is 15 twips, which makes the stage 28800 by 16200 twips.
constexpr float kTwipsPerPixel = 15;

// Freezes form1 part-way through a slide-in. Image2, designed 4500 wide, sits at 12150 and so
// centres on 14400, half the screen, while Image3 stands to its right. Each benchmark run builds
// its own stage because form1 is global and the slide loop moves its pictures.
struct Stage {
    Stage() {
        platform.SetScreen(kWidthPx * kTwipsPerPixel, kHeightPx * kTwipsPerPixel);
        tk::ResetForms();
        tk::SetPlatform(&platform);
        tk::Load(form1);
        form1.Image2.SetPicture(CharacterPicture(0));
        form1.Image2.SetLeft(12150);
        form1.Image2.SetTop(6600);
        form1.Image3.SetStretch(false);
        form1.Image3.SetPicture(CharacterPicture(1));
        form1.Image3.SetLeft(17000);
        form1.Image3.SetTop(6600);
        form1.Label1.SetCaption(u"Rika Ogura");
        form1.Label1.SetLeft(13192.5f);
        form1.Label1.SetTop(6100);
        form1.Label2.SetCaption(
            u"小倉　理香（おぐら　りか）　４月２日生まれ　愛称：りっか　趣味：写真を撮ること、"
            u"絵を描くこと　部活：美術部");
        form1.Label2.SetLeft(9000);
        form1.Label2.SetTop(10100);
        form1.Label3.SetCaption(u"09:05");
    }
    tk::script::ScriptedBackend platform;
};

void BM_FullFrame(benchmark::State& state) {
    Stage stage;
    // Taken outside the loop, so that only painting is timed.
    const tk::qt::FormSnapshot snapshot = tk::qt::TakeSnapshot(form1, QSize(kWidthPx, kHeightPx));
    QImage target(kWidthPx, kHeightPx, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&target);
        tk::qt::PaintSnapshot(painter, snapshot, target.rect());
        painter.end();
        benchmark::DoNotOptimize(target.bits());
    }
}
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMicrosecond);

void BM_SlideStepFrame(benchmark::State& state) {
    Stage stage;
    QImage target(kWidthPx, kHeightPx, QImage::Format_RGB32);
    float left = form1.Image3.Left();
    tk::qt::FormSnapshot before = tk::qt::TakeSnapshot(form1, target.size());
    for (auto _ : state) {
        left -= 200;
        form1.Image3.SetLeft(left);
        form1.Image2.SetLeft(form1.Image2.Left() - 200);
        // The snapshot and the damage are timed along with the painting, unlike in BM_FullFrame.
        tk::qt::FormSnapshot after = tk::qt::TakeSnapshot(form1, target.size());
        const QRect damage = tk::qt::Damage(before, after);
        QPainter painter(&target);
        tk::qt::PaintSnapshot(painter, after, damage);
        painter.end();
        // The next damage has to be measured against what target now holds, or changed areas could
        // be missed.
        before = std::move(after);
        // From 17000, the 86th step reaches -200 and resets left, so the next step puts Image3 at
        // 16800.
        if (left < 0) {
            left = 17000;
        }
    }
}
BENCHMARK(BM_SlideStepFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Has to precede QGuiApplication, which picks its platform plugin while being constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    tk::qt::InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
