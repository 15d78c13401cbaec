// The whole show through SaverMain on the screens people have, at 96 DPI and at 2x scaling, for
// three full cycles of the characters: every transition brings in every row once, and every frame
// of the show window holds the positions that the show's arithmetic gives on that screen, with
// no wrap past 16 bits and no read outside the tables.
//
// At 2x scaling Qt keeps the logical DPI at 96 and halves the screen's logical size, so the real
// back end reports half as many pixels at 15 twips each: that is what is run here.

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "assets/program_pictures.h"
#include "saver_fixture.h"
#include "show/character_table.h"
#include "show/show_state.h"
#include "store/settings_store.h"

namespace {

using tk::script::Frame;
using tk::script::FrameControl;
using tk::script::ProcessEnded;

// 1440 twips an inch over 96 logical dots an inch, with or without device scaling.
constexpr float kTwipsPerPixel = 15;
// A tick in every pump, so every scroll step is one pump and one frame.
constexpr std::int64_t kStepUs = 100'000;
// Every row comes in once by each of the three transitions.
constexpr int kCycles = 3;
constexpr float kPictureWidth = 4500;
constexpr float kPictureHeight = 3000;
constexpr float kNameWidth = 2415;

struct Screen {
    int width_px, height_px;
};
constexpr Screen kScreens[] = {{320, 200},   {640, 480},   {1024, 768},
                               {1920, 1080}, {2560, 1440}, {3840, 2160}};
constexpr int kScales[] = {1, 2};

enum Kind { kZoomOut = 1, kZoomIn = 2, kSlideIn = 3 };

// A value of the generator that draws `kind`: the integer part of 3r, plus one.
float DrawOf(int kind) {
    return (static_cast<float>(kind) - 1.0f) / 3.0f + 0.1f;
}

struct Box {
    float left, top, width, height;
};

long Round(float v) {
    return std::lrint(v);  // nearest, ties to even, in the default rounding mode
}

// Where a transition puts the incoming and the current picture, frame by frame.
void ExpectedTransition(int kind, float W, float H, std::vector<Box>& in, std::vector<Box>& cur) {
    const float current_left = (W - kPictureWidth) / 2;
    const float current_top = (H - kPictureHeight) / 2;
    auto zoom_frame = [&](float w) {
        const auto h = static_cast<float>(static_cast<double>(w) / 1.5);
        in.push_back({(W - w) / 2, (H - h) / 2, w, h});
        cur.push_back({current_left, current_top, kPictureWidth, kPictureHeight});
    };
    if (kind == kZoomOut) {
        for (float w = W; w > kPictureWidth; w = static_cast<float>(static_cast<double>(w) / 1.5)) {
            zoom_frame(w);
        }
    } else if (kind == kZoomIn) {
        for (long w = 1500; w <= 4500; w += 500) {
            zoom_frame(static_cast<float>(w));
        }
    } else {
        const float top = (H - kPictureHeight) / 2;
        float left_now = W;
        for (long left = Round(W); left >= Round(current_left + kPictureWidth); left -= 100) {
            left_now = static_cast<float>(left);
            in.push_back({left_now, top, kPictureWidth, kPictureHeight});
            cur.push_back({current_left, current_top, kPictureWidth, kPictureHeight});
        }
        float pushed = current_left;
        for (long left = Round(left_now); left >= Round((W - kPictureWidth) / 2); left -= 200) {
            pushed -= 200;
            in.push_back({static_cast<float>(left), top, kPictureWidth, kPictureHeight});
            cur.push_back({pushed, current_top, kPictureWidth, kPictureHeight});
        }
    }
}

std::string Differs(const char* what, std::size_t frame, const FrameControl& got, const Box& want) {
    if (got.left == want.left && got.top == want.top && got.width == want.width &&
        got.height == want.height) {
        return {};
    }
    std::ostringstream s;
    s << what << " in frame " << frame << " at " << got.left << "," << got.top << " " << got.width
      << "x" << got.height << ", not " << want.left << "," << want.top << " " << want.width << "x"
      << want.height;
    return s.str();
}

// One pass of the show, as the frames since the draw before show it: the transition drawn then
// (none before the first scroll), then the scroll of the row it brought on. Empty when every
// frame holds what the arithmetic gives.
std::string CheckPass(const std::vector<Frame>& frames, int kind, int out_row, int in_row, float W,
                      float H) {
    std::vector<Box> in;
    std::vector<Box> cur;
    if (kind != 0) {
        ExpectedTransition(kind, W, H, in, cur);
    }
    const float width = tk::script::ScriptedBackend::kFixedCharTwips *
                        static_cast<float>(CharacterProfiles[in_row].size());
    std::vector<long> line;
    for (long position = Round(W); static_cast<float>(position) > -width;) {
        position -= 100;
        line.push_back(position);
    }
    if (frames.size() != in.size() + line.size()) {
        return std::to_string(frames.size()) + " frames, not " + std::to_string(in.size()) +
               " of the transition and " + std::to_string(line.size()) + " of the scroll";
    }
    const std::string out_picture = CharacterPicture(out_row).Name();
    const std::string in_picture = CharacterPicture(in_row).Name();
    for (std::size_t i = 0; i < in.size(); ++i) {
        const Frame& f = frames[i];
        if (!f["Image3"].visible || f["Image3"].picture != in_picture ||
            f["Image2"].picture != out_picture || f["Image3"].stretch != (kind != kSlideIn)) {
            return "frame " + std::to_string(i) + " of the transition shows the wrong pictures";
        }
        for (const std::string& problem : {Differs("incoming", i, f["Image3"], in[i]),
                                           Differs("current", i, f["Image2"], cur[i])}) {
            if (!problem.empty()) {
                return problem;
            }
        }
    }
    const Box picture{(W - kPictureWidth) / 2, (H - kPictureHeight) / 2, kPictureWidth,
                      kPictureHeight};
    const float name_top = picture.top - 500;
    for (std::size_t k = 0; k < line.size(); ++k) {
        const std::size_t i = in.size() + k;
        const Frame& f = frames[i];
        if (f["Image3"].visible || f["Image2"].picture != in_picture ||
            f["Label1"].caption != CharacterNames[in_row] ||
            f["Label2"].caption != CharacterProfiles[in_row]) {
            return "frame " + std::to_string(i) + " of the scroll shows the wrong character";
        }
        for (const std::string& problem :
             {Differs("picture", i, f["Image2"], picture),
              Differs("name", i, f["Label1"], {(W - kNameWidth) / 2, name_top, kNameWidth, 285}),
              Differs("profile", i, f["Label2"],
                      {static_cast<float>(line[k]), name_top + 4000, width, f["Label2"].height}),
              Differs("clock", i, f["Label3"], {0, 0, 1455, 255})}) {
            if (!problem.empty()) {
                return problem;
            }
        }
    }
    return {};
}

class ScreensTest : public SaverTest {
  protected:
    // Runs the show on a W x H twips screen for kCycles cycles of `rows` characters; empty when
    // every pass held what the arithmetic gives.
    std::string RunCycles(float W, float H, int rows) {
        platform.SetScreen(W, H, kTwipsPerPixel);
        platform.SetStepUs(kStepUs);
        platform.SetCommandLine(u"/S");
        const int passes = kCycles * rows;
        int pass = 0;
        int kind_before = 0;
        int row_before = 0;
        std::string problem;
        // Each draw checks the frames since the one before, then draws the next transition:
        // by the row it brings in and the cycle, so that each row meets each transition.
        tk::SetRandomSource([&]() -> float {
            std::vector<Frame> frames;
            for (const Frame& f : platform.Frames()) {
                if (f.form == "Form1") {
                    frames.push_back(f);
                }
            }
            platform.ClearFrames();
            if (CurrentIndex != pass % rows) {
                problem =
                    "row " + std::to_string(CurrentIndex) + " on at pass " + std::to_string(pass);
            } else {
                problem = CheckPass(frames, kind_before, row_before, CurrentIndex, W, H);
            }
            if (!problem.empty()) {
                problem = "pass " + std::to_string(pass) + ": " + problem;
            }
            if (!problem.empty() || pass == passes) {
                throw ProcessEnded{tk::script::kStoppedByTest};
            }
            kind_before = 1 + (pass + pass / rows) % 3;
            row_before = CurrentIndex;
            ++pass;
            return DrawOf(kind_before);
        });
        EXPECT_EQ(Run(), tk::script::kStoppedByTest);
        return problem;
    }
};

TEST_F(ScreensTest, EveryTransitionBringsInEveryRowAtTheArithmeticsPositions) {
    for (const bool nine : {false, true}) {
        for (const Screen& screen : kScreens) {
            for (const int scale : kScales) {
                const float W = static_cast<float>(screen.width_px / scale) * kTwipsPerPixel;
                const float H = static_cast<float>(screen.height_px / scale) * kTwipsPerPixel;
                SCOPED_TRACE(std::to_string(screen.width_px) + "x" +
                             std::to_string(screen.height_px) + " at " + std::to_string(scale) +
                             "x, " + (nine ? "nine" : "six") + " characters");
                Restart();
                if (nine) {
                    ASSERT_TRUE(
                        store::SaveSetting(store::kApplication, store::kSection, u"Rocco", u"Yes"));
                }
                EXPECT_EQ(RunCycles(W, H, nine ? 9 : 6), "");
            }
        }
    }
}

}  // namespace
