#pragma once
// The show with its first character on, as each transition finds it, and the frames that a
// transition presents.

#include <vector>

#include "show/advance_character.h"
#include "show_fixture.h"

class TransitionTest : public ShowTest {
  protected:
    void Begin(float width = 15360, float height = 11520) {
        StartShow(width, height);
        AdvanceCharacter();
        platform.ClearFrames();
        pumps_before_ = platform.Pumps();
    }

    // Each pass of a transition processes events once.
    int Passes() const { return platform.Pumps() - pumps_before_; }

    std::vector<tk::script::FrameControl> Frames(const std::string& control) const {
        std::vector<tk::script::FrameControl> out;
        for (const auto& frame : ShowFrames()) {
            out.push_back(frame[control]);
        }
        return out;
    }

  private:
    int pumps_before_ = 0;
};
