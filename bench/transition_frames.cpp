// Frames presented per pass of each transition on the real back end: the goal is exactly one
// frame for every pass. Run it under an X server (Xvfb will do):
//
//   transition_frames [ROUNDS] [SHOT_DIR]
//
// With SHOT_DIR it also saves the screen in the middle of each kind of transition.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "show/advance_character.h"
#include "show/character_table.h"
#include "show/form1.h"
#include "show/slide_in_transition.h"
#include "show/zoom_in_transition.h"
#include "show/zoom_out_transition.h"
#include "toolkit/platform.h"
#include "toolkit/pump.h"
#include "toolkit/qt/qt_backend.h"

namespace {

// The real back end with a count of pumps: each pass of a transition pumps exactly once.
class CountingBackend : public tk::Backend {
  public:
    explicit CountingBackend(tk::qt::QtBackend& real) : real_(real) {}

    long Pumps() const { return pumps_; }
    // Saves the screen at the start of the pump after `pumps` more pumps.
    void ShotAfter(long pumps, std::string path) {
        shot_at_ = pumps_ + pumps;
        shot_path_ = std::move(path);
    }

    float ScreenWidth() override { return real_.ScreenWidth(); }
    float ScreenHeight() override { return real_.ScreenHeight(); }
    float TwipsPerPixelX() override { return real_.TwipsPerPixelX(); }
    float TwipsPerPixelY() override { return real_.TwipsPerPixelY(); }
    std::int64_t NowUs() override { return real_.NowUs(); }
    tk::Text TimeOfDay() override { return real_.TimeOfDay(); }
    tk::Text CommandLine() override { return real_.CommandLine(); }
    bool PrevInstance() override { return real_.PrevInstance(); }
    [[noreturn]] void EndProcess() override {
        real_.EndProcess();
        std::abort();  // the real back end never returns from it
    }
    void FormLoaded(tk::Form& form) override { real_.FormLoaded(form); }
    void FormShown(tk::Form& form) override { real_.FormShown(form); }
    void FormHidden(tk::Form& form) override { real_.FormHidden(form); }
    void FormUnloaded(tk::Form& form) override { real_.FormUnloaded(form); }
    bool AwaitFrame() override { return real_.AwaitFrame(); }
    void Present(tk::Form& form) override { real_.Present(form); }
    tk::SizeF FrameSize(const tk::Form& form) override { return real_.FrameSize(form); }
    float TextWidth(const tk::Font& font, const tk::Text& text) override {
        return real_.TextWidth(font, text);
    }
    float TextHeight(const tk::Font& font) override { return real_.TextHeight(font); }
    void SetPointerVisible(bool visible) override { real_.SetPointerVisible(visible); }
    void Poll(std::vector<tk::InputEvent>& out) override {
        ++pumps_;
        real_.Poll(out);
        if (pumps_ == shot_at_) {
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                QString::fromStdString(shot_path_));
        }
    }
    void Wait(std::int64_t max_us) override { real_.Wait(max_us); }

  private:
    tk::qt::QtBackend& real_;
    long pumps_ = 0;
    long shot_at_ = -1;
    std::string shot_path_;
};

struct Kind {
    const char* name;
    void (*run)();
    long shot_pass;  // the pass whose frame the screenshot shows
};

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::stoi(argv[1]) : 10;
    const std::string shots = argc > 2 ? argv[2] : "";

    // Its own instance lock, so that it neither stops nor is stopped by a running show.
    const tk::qt::Identity identity{"ssstarwick-bench", "0", "ssstarwick-bench"};
    tk::qt::QtBackend real(argc, argv, identity);
    CountingBackend platform(real);
    tk::SetPlatform(&platform);

    tk::Load(form1);
    InitCharacters();
    tk::Show(form1);
    AdvanceCharacter();
    // Let the window come up and be drawn whole before counting.
    const std::int64_t settle_until = platform.NowUs() + 500'000;
    while (platform.NowUs() < settle_until) {
        tk::DoEvents();
    }

    const Kind kinds[] = {
        {"zoom-in", ZoomInTransition, 4},
        {"zoom-out", ZoomOutTransition, 2},
        {"slide-in", SlideInTransition, 60},
    };
    std::printf("screen %.0f x %.0f twips\n", platform.ScreenWidth(), platform.ScreenHeight());
    std::printf("%-9s %7s %7s %7s %10s\n", "kind", "passes", "frames", "per", "ms/frame");
    bool all_one = true;
    for (const Kind& kind : kinds) {
        long passes = 0;
        long frames = 0;
        std::int64_t us = 0;
        for (int r = 0; r < rounds; ++r) {
            if (!shots.empty() && r == 0) {
                platform.ShotAfter(kind.shot_pass + 1, shots + "/" + kind.name + ".png");
            }
            const long pumps_before = platform.Pumps();
            const long frames_before = real.FramesPresented();
            const std::int64_t start = platform.NowUs();
            kind.run();
            passes += platform.Pumps() - pumps_before;
            frames += real.FramesPresented() - frames_before;
            us += platform.NowUs() - start;
        }
        const double per =
            passes > 0 ? static_cast<double>(frames) / static_cast<double>(passes) : 0;
        all_one = all_one && frames == passes;
        std::printf(
            "%-9s %7.1f %7.1f %7.3f %10.2f\n", kind.name,
            static_cast<double>(passes) / static_cast<double>(rounds),
            static_cast<double>(frames) / static_cast<double>(rounds), per,
            frames > 0 ? static_cast<double>(us) / 1000.0 / static_cast<double>(frames) : 0.0);
    }
    std::printf(all_one ? "one frame per pass\n" : "NOT one frame per pass\n");
    std::fflush(stdout);
    tk::EndProcess();
}
